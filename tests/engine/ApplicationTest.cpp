/*
 * Checks where the application finds its data and content folders, and which addresses it will
 * hand to the desktop. The folder answers depend on process-wide settings, environment variables
 * and the working directory, so the fixture and ScopedEnv put back what a test changes. The tests
 * lay out files below a fresh temporary directory, call the static Application functions and
 * compare paths, console warnings or the record left by a fake xdg-open.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FileSystem.hpp"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Sets (or unsets, with nullopt) an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is copied before setenv runs, because the storage getenv points to may change
    // with it. Only the name's pointer is kept, so the name must outlive the object, as the string
    // literals passed here do.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    // Objects for the same variable must end in reverse order of creation, which nested scopes
    // give: the inner one puts back the outer one's value, and the outer one the value from before
    // both.
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        Console::SetEcho(false);
        std::random_device rd;
        dir = fs::temp_directory_path() / ("pixelrun-app-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~ApplicationTest() override {
        // Empty paths drop the overrides, which are static and would otherwise carry over into the
        // next test.
        Application::SetPersistentDataPath({});
        Application::SetContentPath({});
        // Given an error code, remove_all reports a failed removal there instead of throwing,
        // which in a destructor would end the program.
        std::error_code ec;
        fs::remove_all(dir, ec);
        Console::SetEcho(true);
    }

    fs::path dir;
    ConsoleCapture console;
};

TEST_F(ApplicationTest, OverriddenDataFolderIsCreatedOnFirstUse) {
    Application::SetPersistentDataPath(dir / "a" / "b");
    // Setting the path alone creates nothing; asking for it on the next line makes both levels.
    EXPECT_FALSE(fs::exists(dir / "a"));
    EXPECT_EQ(Application::PersistentDataPath(), dir / "a" / "b");
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
}

TEST_F(ApplicationTest, DefaultDataFolderFollowsTheEnvironment) {
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    const Case cases[] = {
        {"xdg data home", (dir / "xdg").string(), (dir / "home").string(), dir / "xdg" / "pixelrun"},
        {"no xdg", std::nullopt, (dir / "home").string(), dir / "home" / ".local" / "share" / "pixelrun"},
        {"empty xdg", "", (dir / "home").string(), dir / "home" / ".local" / "share" / "pixelrun"},
        {"relative xdg is ignored", "relative/data", (dir / "home").string(),
         dir / "home" / ".local" / "share" / "pixelrun"},
    };
    Application::SetPersistentDataPath({});
    // The expected path changes between the first two cases without a reset, so a default
    // remembered from the first call would fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Application::PersistentDataPath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(ApplicationTest, UncreatableDataFolderIsAFileError) {
    // A regular file where a parent folder is needed stops creation even for root, which missing
    // permissions would not.
    FileSystem::WriteAllText(dir / "file", "x");
    Application::SetPersistentDataPath(dir / "file" / "data");
    EXPECT_THROW(Application::PersistentDataPath(), FileError);
}

TEST_F(ApplicationTest, ContentFolderPrecedence) {
    // The quoted name is the environment variable; the bare PIXELRUN_CONTENT_DIR on the next line
    // is a macro fixed at build time, the answer expected when nothing else is set.
    ScopedEnv unset("PIXELRUN_CONTENT_DIR", std::nullopt);
    EXPECT_EQ(Application::ContentPath(), fs::path(PIXELRUN_CONTENT_DIR));
    {
        ScopedEnv env("PIXELRUN_CONTENT_DIR", (dir / "env").string());
        EXPECT_EQ(Application::ContentPath(), dir / "env");
        Application::SetContentPath(dir / "set");
        EXPECT_EQ(Application::ContentPath(), dir / "set");
        EXPECT_EQ(Application::StreamingAssetsPath(), dir / "set" / "StreamingAssets");
        Application::SetContentPath({});
        EXPECT_EQ(Application::ContentPath(), dir / "env");
    }
}

TEST_F(ApplicationTest, ContentIsFoundFromTheExecutablesPlace) {
    const fs::path installed = dir / "prefix" / "share" / "pixelrun";
    const fs::path shared = dir / "xdg" / "pixelrun";
    for (const fs::path& folder : {installed, shared}) {
        fs::create_directories(folder);
        FileSystem::WriteAllText(folder / "BuildList.json", "[]");
    }
    // This decoy has a BuildList.json too, so the relative entry has to be passed over for being
    // relative, not for lacking content.
    fs::create_directories(dir / "relative" / "pixelrun");
    FileSystem::WriteAllText(dir / "relative" / "pixelrun" / "BuildList.json", "[]");
    struct Case {
        const char* name;
        fs::path executable;
        std::string dataDirs;
        fs::path expected;
    } cases[] = {
        {"installed beside the executable", dir / "prefix" / "bin" / "pixelrun", (dir / "none").string(), installed},
        {"the installed layout comes first", dir / "prefix" / "bin" / "pixelrun", (dir / "xdg").string(), installed},
        // A relative data directory would depend on the working folder: skipped.
        {"in a data directory", dir / "bare" / "bin" / "pixelrun",
         "relative:" + (dir / "none").string() + ":" + (dir / "xdg").string(), shared},
        {"nowhere: the installed layout, for the error", dir / "bare" / "bin" / "pixelrun", (dir / "none").string(),
         dir / "bare" / "share" / "pixelrun"},
        // This test binary lies in the build folder, which reads the source tree's content.
        {"the build tree", fs::read_symlink("/proc/self/exe"), (dir / "none").string(), PIXELRUN_CONTENT_DIR},
    };
    ScopedEnv unset("PIXELRUN_CONTENT_DIR", std::nullopt);
    const fs::path before = fs::current_path();
    // From here the entry "relative" would resolve to the decoy.
    fs::current_path(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv dirs("XDG_DATA_DIRS", c.dataDirs);
        EXPECT_EQ(Application::FindContent(c.executable), c.expected);
    }
    // EXPECT_EQ does not leave the function, so a failed case still gets here before the fixture
    // deletes the current folder.
    fs::current_path(before);
}

TEST_F(ApplicationTest, OpenURLRefusesEverythingButWebAddresses) {
    // An opener that would record its call shows that nothing was started.
    const char* refused[] = {"file:///etc/passwd",
                             "javascript:alert(1)",
                             "mailto:a@b.c",
                             "",
                             "http:/x",
                             "httpx://a",
                             " https://a",
                             "ftp://a",
                             "https://a\nb",
                             "--help"};
    ScopedEnv path("PATH", dir.string());
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        // Clearing makes each address earn its own warning instead of passing on an earlier one's.
        console.Clear();
        EXPECT_FALSE(Application::IsWebURL(url));
        EXPECT_FALSE(Application::OpenURL(url));
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "OpenURL"));
    }
    EXPECT_TRUE(Application::IsWebURL("https://example.org/a?b=c"));
    EXPECT_TRUE(Application::IsWebURL("HTTP://example.org"));
}

TEST_F(ApplicationTest, OpenURLPassesTheAddressAsOneArgumentWithoutAShell) {
    // A stand-in opener records how many arguments it got and the first one.
    const fs::path record = dir / "record";
    const fs::path opener = dir / "xdg-open";
    // The script writes a .part file and then renames it, so the waiting loop below cannot see a
    // half-written record.
    FileSystem::WriteAllText(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + record.string() +
                                         ".part\"\nmv \"" + record.string() + ".part\" \"" + record.string() + "\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    // The stub's folder comes first to win over an installed xdg-open; the other two let the
    // script find mv.
    ScopedEnv path("PATH", dir.string() + ":/usr/bin:/bin");

    // A shell would split this at the space and the semicolon and expand $HOME and the backquotes.
    // The record must show one argument with the text unchanged.
    const std::string url = "HTTPS://example.test/a b;touch \"$HOME/x\"&q=`id`";
    ASSERT_TRUE(Application::OpenURL(url));
    // The opener runs on its own; give it a generous while to finish.
    for (int i = 0; i < 1000 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(record));
    EXPECT_EQ(FileSystem::ReadAllText(record), "1|" + url);
}

TEST_F(ApplicationTest, OpenURLWithoutAnOpenerReportsFailure) {
    ScopedEnv path("PATH", dir.string());
    // The address itself is acceptable, so the failure comes from a PATH without an opener.
    EXPECT_FALSE(Application::OpenURL("https://example.test/"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "xdg-open"));
}

}  // namespace
