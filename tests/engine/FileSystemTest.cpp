/*
 * Exercises the file helpers and FileStream on a real disk: whole-file reads and writes, links,
 * deletion, moves, temporary files and durable writes. Each test gets an empty folder of its own
 * from the fixture and looks at what is left in it afterwards, either by reading files back or by
 * listing the names. Failures in the middle of a write are produced by lowering the file size
 * limit of the process, once as an ordinary error and once as a signal that kills a forked child.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/FileSystem.hpp"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Owns one temporary folder per test: the constructor makes it and the destructor removes it with
// its contents. Tests must stay below dir, since nothing outside it is cleaned up.
class FileSystemTest : public ::testing::Test {
protected:
    FileSystemTest() {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("pixelrun-fs-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~FileSystemTest() override {
        // The overload with an error code does not report a failed removal by throwing, which in a
        // destructor would end the process.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Lists one level only, folders included. The set makes the result independent of the order in
    // which the directory is read, so tests can compare it with a fixed list.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path dir;
};

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Caps the size of files this process may write, with the signal that would kill it ignored, so
// that a write past the cap fails the way a full disk does.
class FileSizeCap {
public:
    // Lowers only the soft limit and keeps the hard one as it was. A process without privileges
    // may raise its soft limit again up to the hard one, and the destructor depends on that.
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit cap = saved_;
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    // Puts back both the limit and the signal handler, because they belong to the whole process
    // and would otherwise affect the tests that follow.
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(FileSystemTest, BytesAndTextRoundTrip) {
    // The zeros inside the data would cut it short if it were handled as a C string, and 0xff is
    // not valid UTF-8, so this shows that bytes pass through untouched.
    const std::vector<std::uint8_t> binary{0, 1, 2, 0xff, 0, 'x'};
    FileSystem::WriteAllBytes(dir / "a.bin", binary);
    EXPECT_EQ(FileSystem::ReadAllBytes(dir / "a.bin"), binary);
    EXPECT_EQ(FileSystem::Length(dir / "a.bin"), binary.size());

    // The two escaped bytes are one accented letter in UTF-8. The second escape ends before the
    // letter l, which is not a hexadecimal digit.
    FileSystem::WriteAllText(dir / "a.txt", "h\xc3\xa9llo");
    EXPECT_EQ(FileSystem::ReadAllText(dir / "a.txt"), "h\xc3\xa9llo");

    FileSystem::WriteAllText(dir / "a.txt", "x");
    EXPECT_EQ(FileSystem::ReadAllText(dir / "a.txt"), "x") << "writing truncates";

    FileSystem::WriteAllText(dir / "empty", "");
    EXPECT_TRUE(FileSystem::ReadAllBytes(dir / "empty").empty());

    EXPECT_TRUE(FileSystem::Exists(dir / "a.txt"));
    EXPECT_FALSE(FileSystem::IsDirectory(dir / "a.txt"));
    EXPECT_TRUE(FileSystem::IsDirectory(dir));
    EXPECT_FALSE(FileSystem::Exists(dir / "missing"));
}

TEST_F(FileSystemTest, AppendTextCreatesThenAppends) {
    FileSystem::AppendText(dir / "log.log", "one\n");
    FileSystem::AppendText(dir / "log.log", "two\n");
    EXPECT_EQ(FileSystem::ReadAllText(dir / "log.log"), "one\ntwo\n");
}

TEST_F(FileSystemTest, FailuresThrowFileErrorNamingThePath) {
    const fs::path missing = dir / "missing.sav";
    FileSystem::WriteAllText(dir / "file", "x");
    // The operations are stored as closures and run later in the loop. They capture by reference,
    // so missing and the fixture's folder have to outlive the table, as they do here.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"read", [&] { FileSystem::ReadAllBytes(missing); }},
        {"length", [&] { FileSystem::Length(missing); }},
        {"truncate", [&] { FileSystem::Truncate(missing, 0); }},
        {"move", [&] { FileSystem::Move(missing, dir / "b"); }},
        {"move into a missing folder", [&] { FileSystem::MoveIfPresent(dir / "file", missing / "b"); }},
        {"open", [&] { FileStream(missing, FileStream::Mode::Open); }},
        {"write into a missing folder", [&] { FileSystem::WriteAllText(missing / "x", "x"); }},
        {"durable write into a missing folder", [&] { FileSystem::WriteDurable(missing / "x", "x"); }},
        {"folder over a file", [&] { FileSystem::CreateDirectory(dir / "file" / "sub"); }},
        {"read a folder", [&] { FileSystem::ReadAllBytes(dir); }},
        {"flush a missing folder", [&] { FileSystem::FlushFolder(missing); }},
    };
    for (const auto& [name, operation] : cases) {
        SCOPED_TRACE(name);
        try {
            operation();
            // Reached only if the operation did not throw. It records the failure without leaving
            // the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            // The paths used in the table start with dir, so finding that text in the message
            // shows that the error names the place.
            EXPECT_NE(std::string(e.what()).find(dir.string()), std::string::npos) << e.what();
            EXPECT_FALSE(e.Path().empty());
        }
    }
}

// Inside is where a path leads with its links followed, not how it is written.
TEST_F(FileSystemTest, IsInsideFollowsLinksOfThePathAndOfTheFolder) {
    const fs::path content = dir / "content";
    fs::create_directories(content / "Sprites");
    fs::create_directories(dir / "outside");
    FileSystem::WriteAllText(dir / "outside" / "secret.txt", "x");
    fs::create_symlink(dir / "outside" / "secret.txt", content / "Sprites" / "file-link.png");
    fs::create_directory_symlink(dir / "outside", content / "Sprites" / "folder-link");
    fs::create_directory_symlink(content, dir / "content-link");
    struct Case {
        fs::path path;
        fs::path folder;
        bool inside;
    };
    // The third case starts with the content folder as text but leaves it through "..", and the
    // link cases leave it without any sign in the path. The last three go through a link to the
    // content folder itself, once in the path and twice in the folder argument.
    const Case cases[] = {
        {content / "Sprites" / "Sheet.png", content, true},  // not there yet: judged by its folder
        {content / "Sprites" / ".." / "Sprites" / "a.png", content, true},
        {content / ".." / "outside" / "secret.txt", content, false},
        {content / "Sprites" / "file-link.png", content, false},
        {content / "Sprites" / "folder-link" / "secret.txt", content, false},
        {content / "Sprites" / "folder-link" / "missing.png", content, false},
        {dir / "content-link" / "Sprites" / "a.png", content, true},
        {content / "Sprites" / "a.png", dir / "content-link", true},
        {dir / "outside" / "secret.txt", dir / "content-link", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string() + " in " + c.folder.string());
        EXPECT_EQ(FileSystem::IsInside(c.path, c.folder), c.inside);
    }
}

TEST_F(FileSystemTest, DeleteReportsWhetherSomethingWasThere) {
    FileSystem::WriteAllText(dir / "f", "x");
    EXPECT_TRUE(FileSystem::Delete(dir / "f"));
    EXPECT_FALSE(FileSystem::Exists(dir / "f"));
    EXPECT_FALSE(FileSystem::Delete(dir / "f"));

    FileSystem::CreateDirectory(dir / "full");
    FileSystem::WriteAllText(dir / "full" / "f", "x");
    // Delete does not work recursively: a folder with something in it is an error, and its
    // contents stay.
    EXPECT_THROW(FileSystem::Delete(dir / "full"), FileError);
    EXPECT_TRUE(FileSystem::Exists(dir / "full" / "f"));
}

TEST_F(FileSystemTest, MoveReplacesTheTarget) {
    FileSystem::WriteAllText(dir / "new", "new");
    FileSystem::WriteAllText(dir / "old", "old");
    FileSystem::Move(dir / "new", dir / "old");
    EXPECT_FALSE(FileSystem::Exists(dir / "new"));
    EXPECT_EQ(FileSystem::ReadAllText(dir / "old"), "new");
}

TEST_F(FileSystemTest, MoveIfPresentMovesWhatIsThereAndSaysWhenNothingIs) {
    FileSystem::WriteAllText(dir / "new", "new");
    FileSystem::WriteAllText(dir / "old", "old");
    EXPECT_TRUE(FileSystem::MoveIfPresent(dir / "new", dir / "old"));
    EXPECT_EQ(FileSystem::ReadAllText(dir / "old"), "new");
    // The source went with the first move. Here a missing source is an ordinary answer, false,
    // where Move throws for it.
    EXPECT_FALSE(FileSystem::MoveIfPresent(dir / "new", dir / "old"));
    EXPECT_EQ(FileSystem::ReadAllText(dir / "old"), "new") << "the target is left alone";
}

TEST_F(FileSystemTest, CreateDirectoryMakesParentsAndAcceptsAnExistingFolder) {
    FileSystem::CreateDirectory(dir / "a" / "b" / "c");
    EXPECT_TRUE(FileSystem::IsDirectory(dir / "a" / "b" / "c"));
    // An existing folder is accepted, so callers need not check for it first. A file in the way is
    // still an error, as the table of failures shows.
    EXPECT_NO_THROW(FileSystem::CreateDirectory(dir / "a" / "b"));
    EXPECT_NO_THROW(FileSystem::FlushFolder(dir / "a"));
}

TEST_F(FileSystemTest, TruncateCutsAndPads) {
    FileSystem::WriteAllText(dir / "f", "abcdef");
    FileSystem::Truncate(dir / "f", 2);
    EXPECT_EQ(FileSystem::ReadAllText(dir / "f"), "ab");
    // Growing from 2 to 4 bytes fills the new part with zeros. The result is compared as bytes
    // because a string literal compared as text would end at the first zero.
    FileSystem::Truncate(dir / "f", 4);
    EXPECT_EQ(FileSystem::ReadAllBytes(dir / "f"), (std::vector<std::uint8_t>{'a', 'b', 0, 0}));
}

TEST_F(FileSystemTest, RandomFileNamesHaveTheTemporaryFormAndDiffer) {
    // Eight characters, a dot and three more, in lower case letters and digits only.
    // IsRandomFileName accepts the same form after a prefix.
    const std::regex form("[a-z0-9]{8}\\.[a-z0-9]{3}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string name = FileSystem::RandomFileName();
        EXPECT_TRUE(std::regex_match(name, form)) << name;
        seen.insert(name);
    }
    // A repeated name would be stored once and make the set smaller than 50.
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(FileSystemTest, OnlyNamesOfARandomFileAfterThePrefixCountAsTemporary) {
    EXPECT_TRUE(FileSystem::IsRandomFileName(".a.json." + FileSystem::RandomFileName(), ".a.json."));
    EXPECT_TRUE(FileSystem::IsRandomFileName("data.sav.0a1b2c3d.x9z", "data.sav."));
    // Each name breaks the form in one way: an extension of two characters, nine characters before
    // the dot, a capital letter, text after the extension, nothing random at all, and a prefix
    // that does not stand at the start.
    for (const char* name : {"data.sav.0a1b2c3d.x9", "data.sav.0a1b2c3dx.x9z", "data.sav.0A1b2c3d.x9z",
                             "data.sav.0a1b2c3d.x9z.old", "data.sav", "old_data.sav.0a1b2c3d.x9z"})
        EXPECT_FALSE(FileSystem::IsRandomFileName(name, "data.sav.")) << name;
    // A durable write's temporary file is one of them.
    EXPECT_EQ(FileSystem::DurableTemporaryPrefix(dir / "prefs.json"), ".prefs.json.");
}

TEST_F(FileSystemTest, RemovingTemporaryFilesTakesOnlyThoseOfTheGivenStore) {
    for (const char* name :
         {"data.sav.aaaaaaaa.tmp", "data.sav.12345678.abc", "data.sav", "data.sav.keep", "options.sav.aaaaaaaa.tmp"})
        FileSystem::WriteAllText(dir / name, "x");
    FileSystem::CreateDirectory(dir / "data.sav.bbbbbbbb.tmp");  // a folder is never ours
    // Two of the names fit the prefix and the random form and belong to files. The store itself,
    // the .keep file, the other store's file and the folder stay.
    EXPECT_EQ(FileSystem::RemoveTemporaryFiles(dir, "data.sav."), 2);
    EXPECT_EQ(Names(), (std::set<std::string>{"data.sav", "data.sav.keep", "options.sav.aaaaaaaa.tmp",
                                              "data.sav.bbbbbbbb.tmp"}));
    // A folder that does not exist has nothing to remove, so it counts as 0 and is not an error.
    EXPECT_EQ(FileSystem::RemoveTemporaryFiles(dir / "missing", "data.sav."), 0);
}

TEST_F(FileSystemTest, AWholeFileReadRefusesAFileLongerThanItsLimitBeforeReadingIt) {
    FileSystem::WriteAllText(dir / "big", "");
    // The file is made long by setting its length, one byte over the limit, so the test need not
    // write 64 MB.
    FileSystem::Truncate(dir / "big", FileSystem::DefaultMaxReadBytes + 1);  // sparse
    try {
        FileSystem::ReadAllBytes(dir / "big");
        ADD_FAILURE() << "read a file over the limit";
    } catch (const FileTooLargeError& e) {
        EXPECT_EQ(e.Path(), dir / "big");
        EXPECT_EQ(e.Length(), FileSystem::DefaultMaxReadBytes + 1);
        // The one extra byte disappears in rounding to one decimal, which is why the message says
        // 64.0 MB is larger than 64 MB.
        EXPECT_NE(std::string(e.what()).find("it is 64.0 MB, larger than the 64 MB allowed"), std::string::npos)
            << e.what();
    }
    FileSystem::WriteAllText(dir / "small", "12345");
    // The second argument replaces the default limit and is inclusive: five bytes pass with 5 and
    // are refused with 4.
    EXPECT_EQ(FileSystem::ReadAllText(dir / "small", 5), "12345") << "a file of exactly the limit is read";
    EXPECT_THROW(FileSystem::ReadAllText(dir / "small", 4), FileTooLargeError);
    EXPECT_THROW(FileSystem::ReadAllText(dir / "small", 4), FileError) << "a kind of file error";
}

TEST_F(FileSystemTest, DurableWriteCreatesOrReplacesAndLeavesNothingElse) {
    FileSystem::WriteDurable(dir / "data.sav", "first");
    EXPECT_EQ(FileSystem::ReadAllText(dir / "data.sav"), "first");
    FileSystem::WriteDurable(dir / "data.sav", "second, longer");
    EXPECT_EQ(FileSystem::ReadAllText(dir / "data.sav"), "second, longer");
    FileSystem::WriteDurable(dir / "data.sav", "");
    EXPECT_EQ(FileSystem::Length(dir / "data.sav"), 0u);
    // The listing shows that three durable writes, one of them empty, left none of their temporary
    // files behind.
    EXPECT_EQ(Names(), (std::set<std::string>{"data.sav"}));
}

TEST_F(FileSystemTest, FailedDurableWriteKeepsTheOldFileAndRemovesTheTemporary) {
    FileSystem::WriteDurable(dir / "data.sav", "old body");
    // Four times the cap set below, so the write is certain to run into it partway.
    const std::string big(256 * 1024, 'n');
    {
        // The block ends the cap before the checks. With the signal ignored, the write past 64 KiB
        // returns an error, which WriteDurable has to turn into a FileError after removing its
        // temporary file.
        FileSizeCap cap(64 * 1024);
        EXPECT_THROW(FileSystem::WriteDurable(dir / "data.sav", big), FileError);
    }
    EXPECT_EQ(FileSystem::ReadAllText(dir / "data.sav"), "old body");
    EXPECT_EQ(Names(), (std::set<std::string>{"data.sav"}));
}

TEST_F(FileSystemTest, FailedRenameKeepsTheTargetAndRemovesTheTemporary) {
    // A folder that is not empty cannot be replaced by renaming a file over it, so the write gets
    // as far as the last step and fails there.
    FileSystem::CreateDirectory(dir / "data.sav" / "in the way");
    EXPECT_THROW(FileSystem::WriteDurable(dir / "data.sav", "body"), FileError);
    EXPECT_TRUE(FileSystem::IsDirectory(dir / "data.sav" / "in the way"));
    EXPECT_EQ(Names(), (std::set<std::string>{"data.sav"}));
}

// A process killed in the middle of writing leaves the old file whole; at most its temporary
// file is left behind.
TEST_F(FileSystemTest, CrashDuringDurableWriteLeavesTheOldFile) {
    FileSystem::WriteDurable(dir / "data.sav", "old body");
    // The child shares the folder on disk but has its own copy of the process limits, so the cap
    // and the kill do not touch the parent.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The size cap kills this process with SIGXFSZ partway through the temporary file.
        rlimit cap{};
        getrlimit(RLIMIT_FSIZE, &cap);
        cap.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &cap);
        // A signal that is ignored stays ignored across fork. Restoring the default action makes
        // sure that the write past the cap kills the child and does not merely fail.
        std::signal(SIGXFSZ, SIG_DFL);
        try {
            FileSystem::WriteDurable(dir / "data.sav", std::string(256 * 1024, 'n'));
        } catch (...) { _exit(2); }
        // Ends the child at once, without returning into the test runner, where it would go on as
        // a second copy and remove the shared folder. Either exit code makes the parent's check
        // for a signal fail.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write should have been cut off";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(FileSystem::ReadAllText(dir / "data.sav"), "old body");
    // The killed child had no chance to clean up, so a temporary file is allowed here if its name
    // starts with the prefix of durable writes. Searching backwards from position 0 can match only
    // at the start.
    for (const auto& name : Names()) {
        if (name == "data.sav") continue;
        EXPECT_EQ(name.rfind(".data.sav.", 0), 0u) << "unexpected file " << name;
    }
}

TEST_F(FileSystemTest, StreamReadsWritesAndResizesAtItsPosition) {
    FileStream stream(dir / "db", FileStream::Mode::OpenOrCreate);
    EXPECT_TRUE(FileSystem::Exists(dir / "db"));
    EXPECT_EQ(stream.Length(), 0u);

    stream.Write("hello world");
    EXPECT_EQ(stream.Position(), 11u);
    // Reads and writes share one position. Writing five bytes at 6 turns "hello world" into "hello
    // there", and after going back to 0 the first read takes "hello" and ReadToEnd the remaining "
    // there".
    stream.Seek(6);
    stream.Write("there");
    stream.Flush();
    stream.Seek(0);
    std::vector<std::uint8_t> five(5);
    EXPECT_EQ(stream.Read(five), 5u);
    EXPECT_EQ(five, Bytes("hello"));
    EXPECT_EQ(stream.ReadToEnd(), Bytes(" there"));
    EXPECT_EQ(stream.Read(five), 0u) << "nothing past the end";

    stream.SetLength(5);
    EXPECT_EQ(stream.Length(), 5u);
    stream.Close();
    // Closing twice is allowed and the second call does nothing, while writing to a closed stream
    // throws.
    stream.Close();
    EXPECT_THROW(stream.Write("x"), FileError);
    EXPECT_EQ(FileSystem::ReadAllText(dir / "db"), "hello");

    FileStream reopened(dir / "db", FileStream::Mode::OpenOrCreate);
    EXPECT_EQ(reopened.ReadToEnd(), Bytes("hello")) << "open-or-create keeps an existing file";
    // Comes last because it empties the file that the streams before it have read.
    FileStream created(dir / "db", FileStream::Mode::Create);
    EXPECT_EQ(created.Length(), 0u) << "create truncates";
}

TEST_F(FileSystemTest, AppendStreamWritesAtTheEnd) {
    FileSystem::WriteAllText(dir / "log", "a");
    FileStream stream(dir / "log", FileStream::Mode::Append);
    // Append mode ignores the position when writing: without that, the seek to 0 would make the
    // file "b" and not "ab".
    stream.Seek(0);
    stream.Write("b");
    stream.Close();
    EXPECT_EQ(FileSystem::ReadAllText(dir / "log"), "ab");
}

}  // namespace
