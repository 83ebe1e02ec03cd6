/*
 * Starts the game's executable as a separate process with input scripts and judges it from
 * outside, by exit code, error text, log, screenshot and save files. The tests cover scripts that
 * are refused, a script played twice, touches, and a play recorded in a window and replayed
 * without one. Plays that are compared start from separate data folders, so none reads another's
 * saves. The environment for the process is kept in the fixture and handed over at each run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "GameProcess.hpp"
#include "engine/platform/InputScript.hpp"
#include "support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kSpikes = fs::path(PIXELRUN_TEST_SOURCE_DIR) / "routes" / "022.input";

// The game's executable playing input scripts, from data folders of the test's own.
class ScriptedInput : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        // The usual data location is moved into the temporary folder, so a run that ignored
        // --data-dir would leave its traces there, where a test can look for them.
        env["XDG_DATA_HOME"] = (TempDir() / "xdg").string();
        env["PIXELRUN_CONTENT_DIR"] = "";
    }
    // Reads env at the time of the call, so a test may add variables first, as the windowed play
    // does.
    AppTests::GameRun Run(const std::vector<std::string>& args) { return AppTests::RunGame(args, env, TempDir()); }
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = TempDir() / name;
        // Binary mode keeps the line ends as given; the temporary stream closes at the end of the
        // statement, so the file is complete before a run reads it.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::map<std::string, std::string> env;
};

TEST_F(ScriptedInput, AScriptThatCannotBePlayedIsRefusedBeforeTheFirstFrameWithItsLine) {
    struct Case {
        const char* what;
        std::string text;  // empty: no file at all
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a malformed line", "# walk\n0 down Right\n10 hold Right\n", ":3: expected 'FRAME down NAME'"},
        {"an unknown key", "0 down Right\n\n5 down Banana\n", ":3: unknown key 'Banana'"},
        {"an unknown pad button", "0 down pad:a\n1 down pad:turbo\n", ":2: unknown controller button 'pad:turbo'"},
        {"frames out of order", "10 down Z\n9 up Z\n", ":2: frame 9 comes after frame 10"},
        {"a missing file", "", "cannot read the input script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path script = c.text.empty() ? TempDir() / "missing.input" : Write("script.input", c.text);
        // The cases share this path, so the checks for its absence hold only if no earlier case
        // created it either.
        const fs::path data = TempDir() / "data";
        const fs::path shot = TempDir() / "shot.png";
        const AppTests::GameRun r =
            Run({"--headless", "--input", script.string(), "--data-dir", data.string(), "--screenshot", shot.string()});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The missing file has no line to name, so the path with a colon is asked for just where a
        // script was written.
        if (!c.text.empty()) {
            EXPECT_NE(r.err.find(script.string() + ":"), std::string::npos) << r.err;
        }
        EXPECT_FALSE(fs::exists(data)) << "the data folder is left untouched";
        EXPECT_FALSE(fs::exists(TempDir() / "xdg")) << "and so is the usual one";
        EXPECT_FALSE(fs::exists(shot)) << "no frame ran";
    }
}

TEST_F(ScriptedInput, AScriptPlayedTwiceGivesTheSameScreenshotAndTheSameSaveFilesByteForByte) {
    std::vector<std::map<std::string, std::string>> plays;
    for (int play = 0; play < 2; ++play) {
        const fs::path data = TempDir() / ("data" + std::to_string(play));
        const fs::path shot = TempDir() / ("shot" + std::to_string(play) + ".png");
        const AppTests::GameRun r = Run({"--headless", "--input", kSpikes.string(), "--frames", "3200", "--data-dir",
                                         data.string(), "--screenshot", shot.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::map<std::string, std::string> files{{"screenshot", AppTests::ReadFile(shot)}};
        for (const char* name : {"data.sav", "options.sav", "prefs.json"})
            files[name] = AppTests::ReadFile(data / name);
        plays.push_back(files);
    }
    // Without this, two plays that both saved nothing would compare as equal.
    ASSERT_FALSE(plays[0]["data.sav"].empty()) << "the run's ending was saved";
    // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its binary
    // contents.
    for (const auto& [name, bytes] : plays[0]) EXPECT_TRUE(bytes == plays[1][name]) << name << " differs";
}

TEST_F(ScriptedInput, TouchesOfAHeadlessScriptLandOnTheGamesScreen) {
    // A tap on "Español" and one on OK of the first screen (fractions of the screen from its top
    // left) choose the language and move on; without them the language panel stays.
    const fs::path taps = Write("taps.input",
                                "60 down touch:0 0.5 0.461\n62 up touch:0 0.5 0.461\n"
                                "80 down touch:0 0.5 0.811\n82 up touch:0 0.5 0.811\n");
    const fs::path none = Write("none.input", "# no input\n");
    std::vector<std::string> shots;
    for (const fs::path& script : {taps, none}) {
        const fs::path shot = TempDir() / (script.stem().string() + ".png");
        // The last touch ends in frame 82, which leaves over 200 of the 300 frames for the screens
        // to move on.
        const AppTests::GameRun r = Run({"--headless", "--input", script.string(), "--frames", "300", "--data-dir",
                                         (TempDir() / script.stem()).string(), "--screenshot", shot.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        shots.push_back(AppTests::ReadFile(shot));
    }
    ASSERT_FALSE(shots[0].empty());
    EXPECT_TRUE(shots[0] != shots[1]) << "the taps went past the language panel";
}

TEST_F(ScriptedInput, APlayRecordedInAWindowReplaysWithoutOneToTheSameEnding) {
    // A window of SDL's display-less driver: the frames run in real time as on a screen.
    env["SDL_VIDEODRIVER"] = "dummy";
    const fs::path recorded = TempDir() / "recorded.input";
    const fs::path windowData = TempDir() / "window";
    const AppTests::GameRun played =
        Run({"--input", kSpikes.string(), "--record", recorded.string(), "--data-dir", windowData.string()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    // The slash closes the number, so an ending such as 220 would not match.
    ASSERT_NE(AppTests::GameLog(windowData).find("The ending scene shows ending 22/"), std::string::npos);

    // The recording holds the keys as the game took them, each in the frame it was taken in.
    const Engine::InputScript script = Engine::InputScript::Load(kSpikes);
    const Engine::InputScript recording = Engine::InputScript::Load(recorded);
    // Fatal on a mismatch, because the loop below indexes both lists by the script's size.
    ASSERT_EQ(recording.Events().size(), script.Events().size());
    for (size_t i = 0; i < script.Events().size(); ++i)
        EXPECT_EQ(Engine::InputScript::Line(recording.Events()[i]), Engine::InputScript::Line(script.Events()[i]));

    const fs::path headlessData = TempDir() / "headless";
    // Replays the recording and not the original route, so it is the recorder's output that has to
    // lead to the same save.
    const AppTests::GameRun replayed =
        Run({"--headless", "--input", recorded.string(), "--data-dir", headlessData.string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_NE(AppTests::GameLog(headlessData).find("The ending scene shows ending 22/"), std::string::npos);
    EXPECT_EQ(AppTests::ReadFile(headlessData / "data.sav"), AppTests::ReadFile(windowData / "data.sav"));
}

}  // namespace
