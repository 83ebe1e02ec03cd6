/*
 * Exercises a key-value preference store that is kept in memory and written to prefs.json in the
 * application's persistent data folder. The store is reached through static calls, so it is state
 * shared by the whole process, and the fixture points it at a fresh folder for each test. Setters
 * change memory and Save writes the file. Reload drops what is in memory but reads nothing itself:
 * the next access does, so tests that plant a file call Reload, then read a key, then look at the
 * console or the disk. Damaged content is moved aside and the store starts empty, while a file
 * that cannot be read is left alone and saving is refused.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FileSystem.hpp"
#include "engine/Json.hpp"
#include "engine/Preferences.hpp"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The path must be set before a test touches the store. Two random numbers in the folder name
    // keep test processes running at the same time apart.
    PreferencesTest() {
        Console::SetEcho(false);
        std::random_device rd;
        dir = fs::temp_directory_path() / ("pixelrun-prefs-" + std::to_string(rd()) + std::to_string(rd()));
        Application::SetPersistentDataPath(dir);
        fs::create_directories(dir);
    }
    ~PreferencesTest() override {
        Application::SetPersistentDataPath({});
        // The overload taking an error code does not throw on a file system error; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(dir, ec);
        Console::SetEcho(true);
    }

    // Saves and reads the store back as a new run would.
    void Restart() {
        // A failed ASSERT returns only from this helper: Reload is then skipped, but the calling
        // test goes on with the values still in memory.
        ASSERT_TRUE(Preferences::Save());
        Preferences::Reload();
    }

    fs::path File() const { return dir / "prefs.json"; }
    // The first name tried for a damaged file. When it is taken, copies get _1, _2 and so on
    // appended.
    fs::path Corrupted() const { return dir / "prefs.json_corrupted"; }

    fs::path dir;
    ConsoleCapture console;
};

TEST_F(PreferencesTest, MissingKeysReadAsTheDefault) {
    EXPECT_FALSE(Preferences::HasKey("SK.Input.Player1"));
    EXPECT_EQ(Preferences::GetString("SK.Input.Player1", "fallback"), "fallback");
    EXPECT_EQ(Preferences::GetInt("x", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("x", 1.5f), 1.5f);
    EXPECT_EQ(Preferences::GetString("x"), "");
    EXPECT_FALSE(fs::exists(File())) << "reading writes nothing";
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    const std::string xml = "<StandardInputData><key name=\"JUMP\">Space</key></StandardInputData>";
    // Holds two- and three-byte UTF-8 sequences, plus quotes and a newline, which JSON text must
    // escape.
    const std::string unicode = "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \"quoted\"\n";
    Preferences::SetString("SK.Input.Player1", xml);
    Preferences::SetString("unicode", unicode);
    Preferences::SetString("", "empty key");
    Preferences::SetInt("SK.Persistent.CharacterHealth.Lives", 3);
    Preferences::SetInt("min", std::numeric_limits<int>::min());
    Preferences::SetInt("max", std::numeric_limits<int>::max());
    // 0.1 has no exact binary form, so the file must carry enough digits to give back the same
    // float. The smallest denormal below would turn into zero if precision or range were lost.
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON has no number for infinity or NaN, so these two need a form of their own in the file,
    // and the reader must accept it as a float.
    Preferences::SetFloat("inf", -std::numeric_limits<float>::infinity());
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());

    Restart();

    EXPECT_EQ(Preferences::GetString("SK.Input.Player1"), xml);
    EXPECT_EQ(Preferences::GetString("unicode"), unicode);
    EXPECT_EQ(Preferences::GetString(""), "empty key");
    EXPECT_EQ(Preferences::GetInt("SK.Persistent.CharacterHealth.Lives"), 3);
    EXPECT_EQ(Preferences::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f) << "floats come back bit for bit";
    EXPECT_EQ(Preferences::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Preferences::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so an equality check would fail even on a correct result.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    // A warning here would mean that the store took its own output for a damaged file.
    EXPECT_FALSE(console.Contains(ConsoleLevel::Warning, "Preferences"));
}

TEST_F(PreferencesTest, ReloadDropsWhatWasNotSaved) {
    Preferences::SetInt("kept", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("kept", 2);
    Preferences::SetInt("lost", 3);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Preferences::HasKey("lost"));
}

TEST_F(PreferencesTest, ReadingWithAnotherTypeGivesTheDefault) {
    Preferences::SetString("s", "12");
    Preferences::SetInt("i", 12);
    Preferences::SetFloat("f", 12.0f);
    // The first pass checks the types held in memory; the Restart at its end makes the second pass
    // check the types read back from the file. The float 12.0 must still not read as an int then,
    // although its value is whole.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after a restart");
        EXPECT_EQ(Preferences::GetInt("s", -1), -1);
        EXPECT_EQ(Preferences::GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(Preferences::GetString("i", "d"), "d");
        EXPECT_EQ(Preferences::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(Preferences::GetString("f", "d"), "d");
        EXPECT_EQ(Preferences::GetInt("f", -1), -1);
        EXPECT_TRUE(Preferences::HasKey("s") && Preferences::HasKey("i") && Preferences::HasKey("f"));
        Restart();
    }
    Preferences::SetFloat("i", 2.5f);
    EXPECT_EQ(Preferences::GetFloat("i"), 2.5f) << "setting with another type replaces the value";
    EXPECT_EQ(Preferences::GetInt("i", -1), -1);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFile) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::SetInt("c", 3);
    Restart();
    Preferences::DeleteKey("a");
    // Deleting a key that does not exist is allowed and changes nothing.
    Preferences::DeleteKey("never set");
    EXPECT_FALSE(Preferences::HasKey("a"));
    Restart();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("b"));
    // DeleteAll clears memory; the save inside Restart has to carry the now empty store to the
    // file, or b and c would come back.
    Restart();
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_FALSE(Preferences::HasKey("c"));
}

TEST_F(PreferencesTest, FileHoldsTypedEntries) {
    Preferences::SetString("s", "text");
    Preferences::SetInt("i", -4);
    Preferences::SetFloat("f", 0.5f);
    ASSERT_TRUE(Preferences::Save());
    const auto json = JsonValue::Parse(FileSystem::ReadAllText(File()));
    // Comparing parsed values instead of text leaves the file's spacing free. The "t" member is
    // what tells an int from a float when the file is read.
    EXPECT_EQ(json, JsonValue::Parse(R"({"f":{"t":"f","v":0.5},"i":{"t":"i","v":-4},"s":{"t":"s","v":"text"}})"));
    EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "prefs.json") << "no temporary file is left";
}

TEST_F(PreferencesTest, ChangingTheDataFolderReadsThatFoldersStore) {
    Preferences::SetString("where", "first");
    ASSERT_TRUE(Preferences::Save());
    // No Reload is called: the change of path alone must make the next access use the other
    // folder. The test does not create that folder, yet the save below has to succeed.
    Application::SetPersistentDataPath(dir / "other");
    EXPECT_FALSE(Preferences::HasKey("where"));
    Preferences::SetString("where", "second");
    ASSERT_TRUE(Preferences::Save());
    Application::SetPersistentDataPath(dir);
    EXPECT_EQ(Preferences::GetString("where"), "first");
}

TEST_F(PreferencesTest, InvalidUtf8IsRefused) {
    // The byte ff occurs nowhere in UTF-8, and c3 opens a two-byte sequence that the key below
    // cuts short. Keys are checked as well as values.
    EXPECT_THROW(Preferences::SetString("k", "bad \xff byte"), std::invalid_argument);
    EXPECT_THROW(Preferences::SetInt("bad \xc3", 1), std::invalid_argument);
    EXPECT_FALSE(Preferences::HasKey("k"));
    EXPECT_TRUE(Preferences::Save()) << "a refused value does not block saving";
}

TEST_F(PreferencesTest, AKeyGivenTwiceInTheFileTakesItsLastEntry) {
    FileSystem::WriteAllText(File(), R"({"k": {"t": "i", "v": 1}, "j": {"t": "s", "v": "x"}, "k": {"t": "i", "v": 2}})");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("k"), 2);
    EXPECT_EQ(Preferences::GetString("j"), "x");
    EXPECT_TRUE(fs::exists(File())) << "not taken for a damaged file";
}

TEST_F(PreferencesTest, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    // Covers broken JSON, valid JSON that is not an object, and entries with a wrong shape.
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits; 18446744073709551615 is 2^64 - 1
    // and would become -1. In the last case one bad entry makes the whole file unusable, so the
    // good "ok" entry must not appear either.
    const char* bad[] = {
        "",
        "{not json",
        "[1, 2]",
        "null",
        R"({"a": 5})",
        R"({"a": {"t": "i", "v": "five"}})",
        R"({"a": {"t": "i", "v": 1.5}})",
        R"({"a": {"t": "i", "v": 4294967296}})",
        R"({"a": {"t": "i", "v": 18446744073709551615}})",
        R"({"a": {"t": "x", "v": 1}})",
        R"({"a": {"t": "s"}})",
        R"({"ok": {"t": "s", "v": "x"}, "a": {"t": "f", "v": "many"}})",
    };
    for (const char* content : bad) {
        SCOPED_TRACE(content);
        // Frees the unnumbered name; otherwise the copy from the previous round would push this
        // one to a numbered name.
        FileSystem::Delete(Corrupted());
        FileSystem::WriteAllText(File(), content);
        Preferences::Reload();
        // Cleared after Reload and before the first read, so the warning expected below can only
        // come from the read that opens the store.
        console.Clear();

        EXPECT_FALSE(Preferences::HasKey("ok"));
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "prefs.json_corrupted"));
        EXPECT_FALSE(fs::exists(File()));
        ASSERT_TRUE(fs::exists(Corrupted()));
        EXPECT_EQ(FileSystem::ReadAllText(Corrupted()), content) << "the unreadable file is kept as it was";
    }

    Preferences::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
    EXPECT_TRUE(fs::exists(Corrupted()));
}

TEST_F(PreferencesTest, UnreadableFileThatCannotBeSetAsideIsNeverOverwritten) {
    FileSystem::WriteAllText(File(), "{broken");
    // Every name a set-aside copy may take is taken.
    FileSystem::WriteAllText(Corrupted(), "older");
    // Fills _1 to _1000, which together with the unnumbered name leaves no place to move the
    // damaged file to.
    for (int n = 1; n <= 1000; ++n) FileSystem::WriteAllText(Corrupted().string() + "_" + std::to_string(n), "older");
    Preferences::Reload();

    EXPECT_FALSE(Preferences::HasKey("x"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Preferences"));
    Preferences::SetInt("x", 1);
    console.Clear();
    // Saving now would destroy the only copy of the damaged content, so it must fail, although the
    // new value stays in memory.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Preferences"));
    EXPECT_EQ(FileSystem::ReadAllText(File()), "{broken");

    // Once the way is clear the next save sets the file aside and writes the store.
    FileSystem::Delete(Corrupted());
    // The save tries again to move the file aside and finds the unnumbered name free. Only then
    // does it write x, which was set while saving was blocked.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(FileSystem::ReadAllText(Corrupted()), "{broken");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("x"), 1);
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndKeepsTheValues) {
    Preferences::SetInt("x", 5);
    // Makes prefs.json a directory with something in it, which a file cannot replace. The store
    // has been used before this, so the fault shows up in saving and not in reading.
    FileSystem::CreateDirectory(File() / "in the way");
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Preferences: cannot save"));
    EXPECT_EQ(Preferences::GetInt("x"), 5);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUnderANewNumberedName) {
    const char* damaged[] = {"{first", "{second", "{third"};
    for (const char* content : damaged) {
        FileSystem::WriteAllText(File(), content);
        Preferences::Reload();
        // This read is what opens the store and moves the file aside. Without it the next round
        // would simply overwrite the content.
        EXPECT_FALSE(Preferences::HasKey("k"));
    }
    EXPECT_EQ(FileSystem::ReadAllText(Corrupted()), "{first");
    EXPECT_EQ(FileSystem::ReadAllText(Corrupted().string() + "_1"), "{second");
    EXPECT_EQ(FileSystem::ReadAllText(Corrupted().string() + "_2"), "{third");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "prefs.json_corrupted_2"));
}

// A file that cannot be read now may hold the player's key bindings: it is not damaged, so
// it is neither moved aside nor replaced by the defaults. (Root ignores file modes, so the
// faults are made another way: a folder where the file should be, no descriptors left.)
TEST_F(PreferencesTest, AFileThatCannotBeReadNowIsNeitherSetAsideNorWrittenOver) {
    FileSystem::CreateDirectory(File() / "settings");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7) << "the defaults";
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Preferences: cannot read"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "not saved over it"));
    // The setter still works in memory; only writing to disk is blocked while the existing file
    // remains unread.
    Preferences::SetInt("volume", 3);
    console.Clear();
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Preferences: not saved"));
    EXPECT_TRUE(fs::is_directory(File() / "settings"));
    EXPECT_FALSE(fs::exists(Corrupted()));
}

TEST_F(PreferencesTest, WithNoFileDescriptorLeftTheFileIsKeptAsItWas) {
    Preferences::SetInt("jump", 32);
    ASSERT_TRUE(Preferences::Save());
    const std::string saved = FileSystem::ReadAllText(File());
    // The descriptor limit is set in a child process, so the parent can still open files for the
    // checks afterwards.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The sanitizers need descriptors of their own the first time they check a type: let them
        // meet the file error before none are left.
        try {
            (void)Engine::FileSystem::ReadAllBytes("/no/such/file");
        } catch (const Engine::FileError& e) { (void)e.what(); }
        // Makes the child forget the values inherited from the parent. The file is only opened at
        // GetInt, when the limit is already in force.
        Preferences::Reload();
        rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        // Failed checks in the child would not reach the parent's test result, so they travel as
        // bits in the exit code: 1 for a value that was read, 2 for a save that succeeded, 3 for
        // both.
        int code = Preferences::GetInt("jump", -1) == -1 ? 0 : 1;  // not read: the defaults
        Preferences::SetInt("jump", 1);
        code |= Preferences::Save() ? 2 : 0;
        // Leaves without running the fixture's destructor, which would delete the folder the
        // parent still needs.
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The exit code means something only if the child ended normally; a signal would make this
    // fail first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the file was read, 2: the save went through";
    EXPECT_EQ(FileSystem::ReadAllText(File()), saved);
    EXPECT_FALSE(fs::exists(Corrupted()));
    // The parent still has 32 in memory, so only a fresh read proves that the file is intact.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("jump"), 32);
}

TEST_F(PreferencesTest, AFileTooLargeToReadIsRefusedAndKept) {
    FileSystem::WriteAllText(File(), "{}");
    // One byte over the limit, the smallest size that must be refused.
    FileSystem::Truncate(File(), Preferences::MaxFileBytes + 1);  // sparse: no disk space taken
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("k"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "larger than the 16 MB allowed"));
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(FileSystem::Length(File()), Preferences::MaxFileBytes + 1);
    EXPECT_FALSE(fs::exists(Corrupted())) << "nothing is set aside for its size alone";
}

TEST_F(PreferencesTest, OpeningTheStoreRemovesTheTemporaryFilesOfInterruptedSaves) {
    const char* ours[] = {".prefs.json.k3j2h4x1.tmp", ".prefs.json.00000000.abc"};
    // Each name departs from .prefs.json.k3j2h4x1.tmp in one way: capital letters, seven
    // characters instead of eight, no leading dot, another base name, an extra ending. The
    // clean-up must match the whole name strictly so as not to delete files it did not make.
    const char* others[] = {".prefs.json.K3J2H4X1.tmp", ".prefs.json.k3j2h4x.tmp", "prefs.json.k3j2h4x1.tmp",
                            ".other.json.k3j2h4x1.tmp", ".prefs.json.k3j2h4x1.tmp.keep"};
    for (const char* name : ours) FileSystem::WriteAllText(dir / name, "cut short");
    for (const char* name : others) FileSystem::WriteAllText(dir / name, "not ours");
    Preferences::SetInt("k", 1);
    ASSERT_TRUE(Preferences::Save());
    // Written again because the SetInt above may already have opened the store and removed them.
    // This time the store is opened with a saved file present.
    for (const char* name : ours) FileSystem::WriteAllText(dir / name, "cut short");
    Preferences::Reload();
    // Opens the store, so it has to come before the checks for removed files; it also shows that
    // prefs.json itself survives the clean-up.
    EXPECT_EQ(Preferences::GetInt("k"), 1);
    for (const char* name : ours) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const char* name : others) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

}  // namespace
