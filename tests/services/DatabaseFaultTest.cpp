#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DatabaseTestSupport.hpp"
#include "engine/FileSystem.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "support/EngineFixture.hpp"

using namespace Brem::Services;
using namespace DatabaseTests;
namespace fs = std::filesystem;

namespace {

// A save that cannot be read now is not a damaged save: the player's progress may be in it.
// Root ignores file modes, so the faults are made in ways that hold for every user: a folder
// where a file should be, a file too large to read, no file descriptors left.
class DatabaseFault : public TestSupport::EngineFixture {
public:
    fs::path DataPath() { return TempDir() / "data.sav"; }
    fs::path BackupFile() { return TempDir() / "Backup" / "old_data.sav"; }
    std::unique_ptr<BinaryFileDatabase> Open() {
        return std::make_unique<BinaryFileDatabase>(DataPath().string(), false);
    }
    /// Writes a database holding name = value at the data path, then makes that file the backup
    /// when `asBackup` is set.
    void WriteSave(const std::string& value, bool asBackup = false) {
        {
            auto db = Open();
            db->Set<std::string>("name", value);
            ASSERT_TRUE(db->Save());
        }
        if (asBackup) fs::rename(DataPath(), BackupFile());
    }
    /// Every file and folder under the data folder, with the bytes of the files (the length
    /// alone of a large one).
    std::map<std::string, std::vector<std::uint8_t>> Tree() {
        std::map<std::string, std::vector<std::uint8_t>> tree;
        for (const auto& e : fs::recursive_directory_iterator(TempDir())) {
            const std::string name = fs::relative(e.path(), TempDir()).string();
            if (!e.is_regular_file()) tree[name] = {};
            else if (e.file_size() > 4096) tree[name] = Text(std::to_string(e.file_size()));
            else tree[name] = ReadBytes(e.path());
        }
        return tree;
    }
    bool AnythingSetAside() {
        for (const auto& e : fs::recursive_directory_iterator(TempDir()))
            if (e.path().filename().string().find("_corrupted") != std::string::npos) return true;
        return false;
    }
};

TEST_F(DatabaseFault, AFileThatCannotBeReadNowIsNeitherSetAsideNorWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(DatabaseFault&)> arrange;
        const char* startsWith;  // the entry "name" after opening ("" = none)
        const char* warning;
    };
    const Case cases[] = {
        {"a folder in the save's place, a good backup",
         [](DatabaseFault& f) {
             f.WriteSave("from backup", true);
             fs::create_directories(f.DataPath() / "inside");
         },
         "from backup", "Is a directory"},
        {"a damaged save, a folder in the backup's place",
         [](DatabaseFault& f) {
             fs::create_directories(f.BackupFile() / "inside");
             WriteBytes(f.DataPath(), Text("\x05junk!"));
         },
         "", "Is a directory"},
        {"a save too large to read, a good backup",
         [](DatabaseFault& f) {
             f.WriteSave("from backup", true);
             WriteBytes(f.DataPath(), HandMadeFile("{}"));
             Engine::FileSystem::Truncate(f.DataPath(), BinaryFileDatabase::MaxFileBytes + 1);  // sparse
         },
         "from backup", "larger than the 64 MB allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(TempDir());
        fs::create_directories(TempDir() / "Backup");
        c.arrange(*this);
        const auto before = Tree();
        console.Clear();

        auto db = Open();
        EXPECT_EQ(Outcome(db->Load<std::string>("name", "")), c.startsWith);
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "File Database: cannot read the save"));
        EXPECT_TRUE(console.Contains(c.warning));
        EXPECT_FALSE(db->UnreadableReason().empty());

        db->Set<int>("progress", 5);
        console.Clear();
        EXPECT_FALSE(db->Save());
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "File Database: not saved"));
        db->RemoveFormattedKey("name");
        db.reset();
        EXPECT_FALSE(AnythingSetAside());
        EXPECT_EQ(Tree(), before) << "nothing was moved, written or removed";
    }
}

TEST_F(DatabaseFault, WithNoFileDescriptorLeftTheSaveAndItsBackupStayAsTheyWere) {
    WriteSave("first");
    WriteSave("second");  // the first is now the backup
    const auto before = Tree();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The sanitizers need descriptors of their own the first time they check a type: let them
        // meet the file error before none are left.
        try {
            (void)Engine::FileSystem::ReadAllBytes("/no/such/file");
        } catch (const Engine::FileError& e) { (void)e.what(); }
        rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        int code = 0;
        {
            BinaryFileDatabase db(DataPath().string(), false);
            if (db.UnreadableReason().empty()) code |= 1;
            db.Set<std::string>("name", "lost");
            if (db.Save()) code |= 2;
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the fault went unnoticed, 2: a write went through";
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(Outcome(Open()->Load<std::string>("name", "")), "second");
}

TEST_F(DatabaseFault, OpeningRemovesTheTemporaryFilesOfInterruptedWritesAndNothingElse) {
    WriteSave("kept");
    const std::set<std::string> leftovers = {"data.sav.k3j2h4x1.tmp", "data.sav.0a1b2c3d.x9z"};
    const std::set<std::string> others = {"options.sav.k3j2h4x1.tmp", "data.sav.notes", ".data.sav.k3j2h4x1.tmp",
                                          "mydata.sav.k3j2h4x1.tmp"};
    for (const auto& name : leftovers) WriteBytes(TempDir() / name, Text("cut short"));
    for (const auto& name : others) WriteBytes(TempDir() / name, Text("not the database's"));

    auto db = Open();
    EXPECT_EQ(Outcome(db->Load<std::string>("name", "")), "kept");
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(TempDir() / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(fs::exists(TempDir() / name)) << name;
}

// Interrupted writes of many runs in a row leave at most the last one's temporary file.
TEST_F(DatabaseFault, KilledWritesDoNotPileUpTemporaryFiles) {
    WriteSave("start");
    for (int round = 0; round < 5; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            BinaryFileDatabase db(DataPath().string(), false);
            db.SetWriteStepHook([](BinaryFileDatabase::WriteStep s) {
                if (s == BinaryFileDatabase::WriteStep::TemporaryFlushed) _exit(0);
            });
            db.Set<int>("round", round);
            db.Save();
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    int temporaries = 0;
    for (const auto& e : fs::directory_iterator(TempDir()))
        temporaries += Engine::FileSystem::IsRandomFileName(e.path().filename().string(), "data.sav.");
    EXPECT_EQ(temporaries, 1) << "the last killed write's";
    Open();
    for (const auto& e : fs::directory_iterator(TempDir()))
        EXPECT_FALSE(Engine::FileSystem::IsRandomFileName(e.path().filename().string(), "data.sav."))
            << e.path().filename();
}

}  // namespace
