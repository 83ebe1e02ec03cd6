#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "GameProcess.hpp"
#include "engine/render/Image.hpp"
#include "support/EngineFixture.hpp"
#include "support/MountedFolder.hpp"

namespace {

namespace fs = std::filesystem;

using RunResult = AppTests::GameRun;
using AppTests::RunGame;
using AppTests::RunProgram;

class HeadlessRun : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        // Nothing of the machine's own data folder is touched.
        env["XDG_DATA_HOME"] = (TempDir() / "xdg").string();
        env["PIXELRUN_CONTENT_DIR"] = "";
    }
    RunResult Run(const std::vector<std::string>& args) { return RunGame(args, env, TempDir()); }

    std::map<std::string, std::string> env;
};

TEST_F(HeadlessRun, AScreenshotShowsTheTestLevelWithTheHeroAndTheDataFolderHoldsThePreferences) {
    const fs::path shot = TempDir() / "shots" / "shot.png";
    fs::create_directories(shot.parent_path());
    const fs::path data = TempDir() / "data";
    RunResult r = Run(
        {"--headless", "--test-level", "--frames", "120", "--screenshot", shot.string(), "--data-dir", data.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Screenshot written to"), std::string::npos) << r.out;

    ASSERT_TRUE(fs::exists(shot));
    Engine::Image image = Engine::Image::Load(shot);
    ASSERT_EQ(image.Width(), 320);
    ASSERT_EQ(image.Height(), 180);
    std::set<std::tuple<int, int, int>> colours;
    for (const Engine::Color32& c : image.Pixels()) colours.insert({c.r, c.g, c.b});
    EXPECT_GT(colours.size(), 10u) << "the picture is not one flat colour";
    // Sky at the top, ground at the bottom.
    EXPECT_EQ(image.GetPixel(300, 2), Engine::Color32::Hex(0x7ec4ea));
    EXPECT_NE(image.GetPixel(2, 178), Engine::Color32::Hex(0x7ec4ea));
    // The hero stands on the floor near the level's start, on the left of the view: its shirt
    // shows there and nowhere else.
    int shirt = 0, shirtOnTheLeft = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.GetPixel(x, y) == Engine::Color32::Hex(0xd9483b)) {
                ++shirt;
                if (x < 80 && y > 90) ++shirtOnTheLeft;
            }
    EXPECT_GE(shirt, 15) << "the hero is in the picture";
    EXPECT_EQ(shirtOnTheLeft, shirt);

    EXPECT_TRUE(fs::exists(data / "prefs.json")) << "the preferences are saved at quit into the given folder";
    EXPECT_FALSE(fs::exists(TempDir() / "xdg" / "pixelrun")) << "nothing goes to the usual folder";
}

TEST_F(HeadlessRun, WithoutADataFolderOptionTheDataGoesUnderTheXdgDataHome) {
    RunResult r = Run({"--headless", "--frames", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(TempDir() / "xdg" / "pixelrun" / "prefs.json"));
}

TEST_F(HeadlessRun, TheCommandLineIsCheckedBeforeAnythingRuns) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* stdoutHas;
        const char* stderrHas;
    };
    const Case cases[] = {
        {{"--help"}, 0, "--data-dir DIR", ""},
        {{"--help"}, 0, "--test-level", ""},
        {{"--test-level=yes"}, 2, "", "--test-level takes no value"},
        {{"--bogus"}, 2, "", "unknown option '--bogus'"},
        {{"--frames", "0"}, 2, "", "--frames needs a whole number of at least 1, not '0'"},
        {{"--frames"}, 2, "", "--frames needs a number of frames"},
        {{"--headless", "--screenshot"}, 2, "", "--screenshot needs a file name"},
        {{"--data-dir="}, 2, "", "--data-dir needs a folder"},
        {{"--headless=yes"}, 2, "", "--headless takes no value"},
        {{"--headless", "--screenshot", "--data-dir", "D"},
         2,
         "",
         "--screenshot needs a file name, not the option '--data-dir'"},
        {{"--data-dir", "--headless"}, 2, "", "--data-dir needs a folder, not the option '--headless'"},
        {{"--frames", "--headless"}, 2, "", "--frames needs a number of frames, not the option '--headless'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        RunResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.out.find(c.stdoutHas), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(TempDir() / "xdg" / "pixelrun")) << "no run wrote a data folder";
}

TEST_F(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    RunResult r = Run({"--headless", "--frames", "1", "--screenshot", (TempDir() / "missing" / "shot.png").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("pixelrun: "), std::string::npos) << r.err;
}

// The content folder given by the environment, with its test level broken or without content.
TEST_F(HeadlessRun, MissingOrBrokenContentEndsTheRunWithAMessage) {
    const fs::path empty = TempDir() / "empty";
    fs::create_directories(empty);
    env["PIXELRUN_CONTENT_DIR"] = empty.string();
    RunResult r = Run({"--headless", "--frames", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no game content in"), std::string::npos) << r.err;

    const fs::path broken = TempDir() / "content";
    fs::copy(PIXELRUN_CONTENT_DIR, broken, fs::copy_options::recursive);
    std::string level = AppTests::ReadFile(broken / "Scenes" / "TestLevel.json");
    const std::string dummy = "\"type\": \"TrainingDummy\"";
    ASSERT_NE(level.find(dummy), std::string::npos);
    level.replace(level.find(dummy), dummy.size(), "\"type\": \"NoSuchThing\"");
    std::ofstream(broken / "Scenes" / "TestLevel.json", std::ios::trunc) << level;
    env["PIXELRUN_CONTENT_DIR"] = broken.string();
    r = Run({"--headless", "--test-level", "--frames", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Scenes/TestLevel.json: object 'Dummy'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("NoSuchThing"), std::string::npos) << r.err;
}

// The file-size limit of the shell (ulimit -f) stops a write part-way, as a full disk would: the
// game reports it and fails the run instead of being killed by the signal.
TEST_F(HeadlessRun, AWriteStoppedByTheFileSizeLimitIsReportedAndFailsTheRun) {
    const fs::path data = TempDir() / "data";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Through a pipe, which the limit does not cover, so that the messages get out.
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        rlimit limit{2, 2};
        setrlimit(RLIMIT_FSIZE, &limit);
        setenv("XDG_DATA_HOME", (TempDir() / "xdg").c_str(), 1);
        unsetenv("PIXELRUN_CONTENT_DIR");
        execl(PIXELRUN_EXECUTABLE, PIXELRUN_EXECUTABLE, "--headless", "--frames", "1", "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n"
                                   << text;
    EXPECT_EQ(WEXITSTATUS(status), 1) << text;
    EXPECT_NE(text.find("Preferences: cannot save"), std::string::npos) << text;
    EXPECT_NE(text.find("File too large"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(data / "prefs.json")) << "no cut-off file in place";
}

// Both are told at once, before any frame runs (a long run would otherwise be lost at its end).
TEST_F(HeadlessRun, AScreenshotFolderOrDataFolderThatCannotBeUsedIsToldBeforeTheFirstFrame) {
    const fs::path file = TempDir() / "a file";
    std::ofstream(file) << "not a folder";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {"screenshot into a missing folder",
         {"--screenshot", (TempDir() / "missing" / "shot.png").string()},
         "the folder '" + (TempDir() / "missing").string() + "' does not exist"},
        {"screenshot into a file", {"--screenshot", (file / "shot.png").string()}, "is not a folder"},
        {"screenshot onto a folder", {"--screenshot", TempDir().string()}, "it is a folder"},
        {"data folder that is a file", {"--data-dir", file.string()}, "the data folder cannot be used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--headless", "--frames", "100000000"};  // hours, were it run
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = Run(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(TempDir() / "xdg" / "pixelrun" / "prefs.json")) << "nothing ran";
}

// Every file of a folder and its bytes, by path relative to it.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = AppTests::ReadFile(entry.path());
    return files;
}

// A data folder that cannot be written (a read-only disk, or a full one) does not stop the game:
// it plays with warnings, the log goes to the console, and the saves are left as they were.
// The run still ends as failed, because its preferences could not be saved, and says so.
TEST_F(HeadlessRun, AReadOnlyOrFullDataFolderPlaysWithWarningsAndLeavesTheSavesUntouched) {
    TestSupport::MountedFolder disk(TempDir() / "disk", 1 << 20);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const fs::path data = disk.Path() / "data";
    const std::vector<std::string> args = {"--headless", "--frames", "300", "--data-dir", data.string()};
    RunResult first = Run(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_TRUE(fs::exists(data / "data.sav"));
    ASSERT_TRUE(fs::exists(data / "GameLog.log"));
    // The saves and the preferences, the files that must come through untouched.
    auto saves = [&] {
        std::map<std::string, std::string> files = FilesIn(data);
        std::erase_if(files, [](const auto& file) { return file.first.find(".log") != std::string::npos; });
        return files;
    };
    const std::map<std::string, std::string> before = saves();
    ASSERT_TRUE(before.count("data.sav") && before.count("prefs.json") && before.count("Backup/old_data.sav"));

    fs::path filler;
    for (const char* kind : {"full", "read-only"}) {
        SCOPED_TRACE(kind);
        if (std::string(kind) == "full") {
            filler = disk.Fill();
        } else {
            fs::remove(filler);
            if (!disk.MakeReadOnly()) GTEST_SKIP() << disk.Why();
        }
        // The picture of its last frame, outside the disk: the game played all its frames.
        const fs::path shot = TempDir() / (std::string(kind) + ".png");
        std::vector<std::string> played = args;
        played.insert(played.end(), {"--screenshot", shot.string()});
        RunResult r = Run(played);
        const std::string all = r.out + r.err;
        EXPECT_EQ(r.exitCode, 1) << all;
        EXPECT_TRUE(fs::exists(shot)) << "the game played\n" << all;
        EXPECT_NE(all.find("Preferences: cannot save"), std::string::npos) << all;
        // Made and then not written to (full), or not made at all (read-only).
        EXPECT_NE(all.find("the log file " + (data / "GameLog.log").string()), std::string::npos) << all;
        EXPECT_EQ(saves(), before) << "the saves are as they were";
    }
}

// A scene that cannot be read after the first one (here the run's level, behind the loading
// screen) ends the run with a message naming the file, as a broken first scene does, instead
// of a loading screen left on for ever.
TEST_F(HeadlessRun, ABrokenSceneAfterTheFirstEndsTheRunWithAMessageNamingTheFile) {
    const fs::path broken = TempDir() / "content";
    fs::copy(PIXELRUN_CONTENT_DIR, broken, fs::copy_options::recursive);
    std::string title = AppTests::ReadFile(broken / "Scenes" / "Title.json");
    const std::string type = "\"type\": \"";
    ASSERT_NE(title.find(type), std::string::npos);
    title.insert(title.find(type) + type.size(), "NoSuchThing");
    std::ofstream(broken / "Scenes" / "Title.json", std::ios::trunc) << title;
    // The first screens' answers, after which the title is loaded.
    const fs::path script = TempDir() / "answers.input";
    std::ofstream(script) << "# English, OK, jump scares allowed.\n60 down Return\n61 up Return\n70 down Down\n"
                             "71 up Down\n80 down Down\n81 up Down\n90 down Return\n91 up Return\n"
                             "400 down Return\n401 up Return\n";
    env["PIXELRUN_CONTENT_DIR"] = broken.string();
    RunResult r = Run({"--headless", "--frames", "3000", "--input", script.string(), "--data-dir",
                       (TempDir() / "data").string()});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("pixelrun: loading the scene 'Scenes/Title' failed: content/Scenes/Title.json"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("NoSuchThing"), std::string::npos) << r.err;
}

// A symbolic link inside the content folder that leads out of it is refused like a path that
// says "..": what is checked is where the file is, not how its path is written.
TEST_F(HeadlessRun, ContentReachedThroughALinkOutOfTheContentFolderIsRefused) {
    const fs::path outside = TempDir() / "outside";
    fs::create_directories(outside);
    const fs::path content = TempDir() / "content";
    fs::copy(PIXELRUN_CONTENT_DIR, content, fs::copy_options::recursive);
    // The picture sheet of the test level's hills, moved out and linked back in.
    const fs::path hills = content / "Sprites" / "TestLevel" / "FarHills.png";
    ASSERT_TRUE(fs::exists(hills));
    fs::rename(hills, outside / "FarHills.png");
    fs::create_symlink(outside / "FarHills.png", hills);
    env["PIXELRUN_CONTENT_DIR"] = content.string();
    RunResult r = Run({"--headless", "--test-level", "--frames", "2", "--data-dir", (TempDir() / "data").string()});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE((r.out + r.err).find("Image path must stay inside the content folder: \"Sprites/TestLevel/FarHills.png\""),
              std::string::npos)
        << r.out << r.err;
}

// ./play builds the game and starts it; listing the options needs no display. The set-up, the
// build tool and the game are stand-ins here, so only the script's own decisions run.
TEST_F(HeadlessRun, ThePlayScriptListsTheOptionsWithoutADisplay) {
    const fs::path tree = TempDir() / "tree";
    const fs::path tools = TempDir() / "bin";
    fs::create_directories(tree / "tools");
    fs::create_directories(tree / "build" / "release");
    fs::create_directories(tools);
    fs::copy_file(fs::path(PIXELRUN_TEST_SOURCE_DIR) / ".." / "play", tree / "play");
    auto script = [](const fs::path& path, const std::string& body) {
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
    };
    script(tree / "tools" / "setup.sh", "exit 0");
    script(tools / "cmake", "exit 0");
    script(tree / "build" / "release" / "pixelrun", "echo \"the game with: $*\"");
    env["DISPLAY"] = "";
    env["WAYLAND_DISPLAY"] = "";
    env["PATH"] = tools.string() + ":/usr/bin:/bin";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* stdoutHas;
        const char* stderrHas;
    };
    const Case cases[] = {
        {{"--help"}, 0, "the game with: --help", ""},
        {{"-h"}, 0, "the game with: -h", ""},
        {{"--headless", "--frames", "2"}, 0, "the game with: --headless --frames 2", ""},
        {{}, 1, "", "No display found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args[0]);
        std::vector<std::string> args = {(tree / "play").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = RunProgram("/bin/bash", args, env, TempDir());
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.out.find(c.stdoutHas), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    }
}

}  // namespace
