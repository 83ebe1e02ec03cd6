#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DatabaseTestSupport.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "support/EngineFixture.hpp"

using namespace Brem::Services;
using namespace DatabaseTests;
namespace fs = std::filesystem;
using WriteStep = BinaryFileDatabase::WriteStep;

namespace {

const WriteStep kSteps[] = {WriteStep::CreateTemporary, WriteStep::TemporaryWritten, WriteStep::TemporaryFlushed,
                            WriteStep::BackupMoved, WriteStep::Installed};

const char* StepName(WriteStep s) {
    switch (s) {
        case WriteStep::CreateTemporary: return "CreateTemporary";
        case WriteStep::TemporaryWritten: return "TemporaryWritten";
        case WriteStep::TemporaryFlushed: return "TemporaryFlushed";
        case WriteStep::BackupMoved: return "BackupMoved";
        case WriteStep::Installed: return "Installed";
    }
    return "?";
}

// A payload that differs with each generation, large enough to span several disk blocks.
std::string Blob(int generation) {
    std::string s;
    for (int i = 0; i < 3000; ++i) s += static_cast<char>('a' + (generation * 7 + i) % 26);
    return s;
}

class DatabaseCrash : public TestSupport::EngineFixture {
protected:
    fs::path DataPath() { return TempDir() / "data.sav"; }
    fs::path BackupFile() { return TempDir() / "Backup" / "old_data.sav"; }

    void WriteGeneration(BinaryFileDatabase& db, int generation) {
        db.Set<int>("gen", generation);
        db.Set<std::string>("blob", Blob(generation));
    }

    /// Opens the database as the next start would and returns the generation it holds, checking
    /// that its entries belong together.
    int OpenedGeneration() {
        BinaryFileDatabase db(DataPath().string(), false);
        auto gen = db.Load<int>("gen", NoDefault);
        if (!gen.IsResolved()) {
            ADD_FAILURE() << "the database lost its content: " << gen.ErrorText();
            return -1;
        }
        auto blob = db.Load<std::string>("blob", "");
        EXPECT_EQ(blob.Value(), Blob(gen.Value())) << "entries of different writes mixed";
        return gen.Value();
    }

    /// Files in the data folder that are neither the database file nor the backup folder.
    std::vector<std::string> Strays() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(TempDir()))
            if (e.path().filename() != "data.sav" && e.path().filename() != "Backup")
                names.push_back(e.path().filename().string());
        return names;
    }
};

// The process dies at each step of the write, over several rounds so that every state the
// files can be left in (including a start that had to use the backup) is written over again.
TEST_F(DatabaseCrash, AKilledWriteAlwaysLeavesThePreviousOrTheNewContent) {
    {
        BinaryFileDatabase db(DataPath().string(), false);
        WriteGeneration(db, 1);
        ASSERT_TRUE(db.Save());
    }
    int known = 1;
    for (int round = 0; round < 3; ++round) {
        for (WriteStep stop : kSteps) {
            const int next = known + 1;
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                {
                    BinaryFileDatabase db(DataPath().string(), false);
                    db.SetWriteStepHook([stop](WriteStep s) {
                        if (s == stop) _exit(0);
                    });
                    WriteGeneration(db, next);
                    db.Save();
                }
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed at " << StepName(stop);

            const int opened = OpenedGeneration();
            EXPECT_TRUE(opened == known || opened == next)
                << "round " << round << ", stopped at " << StepName(stop) << ": generation " << opened << ", expected "
                << known << " or " << next;
            known = opened;
        }
    }
}

// Killed after the previous file became the backup and before the new one took its place: the
// new file is whole and flushed under its temporary name. The next start puts it in place; a
// temporary file cut short is not mistaken for it.
TEST_F(DatabaseCrash, AKillBetweenTheMovesRollsTheCompleteNewSaveForward) {
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "temporary file cut short" : "temporary file whole");
        fs::remove_all(TempDir());
        fs::create_directories(TempDir());
        {
            BinaryFileDatabase db(DataPath().string(), false);
            WriteGeneration(db, 1);
            ASSERT_TRUE(db.Save());
            WriteGeneration(db, 2);
            ASSERT_TRUE(db.Save());
        }
        const auto generation2 = ReadBytes(DataPath());
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            {
                BinaryFileDatabase db(DataPath().string(), false);
                db.SetWriteStepHook([](WriteStep s) {
                    if (s == WriteStep::BackupMoved) _exit(0);
                });
                WriteGeneration(db, 3);
                db.Save();
            }
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_FALSE(fs::exists(DataPath()));
        ASSERT_EQ(Strays().size(), 1u);
        if (cutShort) fs::resize_file(TempDir() / Strays().front(), 40);

        console.Clear();
        EXPECT_EQ(OpenedGeneration(), cutShort ? 2 : 3);
        EXPECT_TRUE(Strays().empty()) << Strays().front();
        EXPECT_EQ(ReadBytes(BackupFile()), generation2) << "the backup is the save before";
        EXPECT_EQ(console.Contains(Engine::ConsoleLevel::Warning, "is complete and is now " + DataPath().string()),
                  !cutShort);
    }
}

TEST_F(DatabaseCrash, AFailedStepEndsTheWriteWithoutLosingAnything) {
    for (WriteStep failing : kSteps) {
        SCOPED_TRACE(StepName(failing));
        fs::remove_all(TempDir());
        fs::create_directories(TempDir());
        auto db = std::make_unique<BinaryFileDatabase>(DataPath().string(), false);
        WriteGeneration(*db, 1);
        ASSERT_TRUE(db->Save());
        WriteGeneration(*db, 2);
        ASSERT_TRUE(db->Save());
        const auto dataBefore = ReadBytes(DataPath());
        const auto backupBefore = ReadBytes(BackupFile());

        db->SetWriteStepHook([failing](WriteStep s) {
            if (s == failing) throw std::runtime_error("injected failure");
        });
        WriteGeneration(*db, 3);
        EXPECT_FALSE(db->Save());
        EXPECT_TRUE(db->IsDirty());
        EXPECT_TRUE(Strays().empty()) << Strays().front();
        const bool temporaryStep = failing == WriteStep::CreateTemporary || failing == WriteStep::TemporaryWritten ||
                                   failing == WriteStep::TemporaryFlushed;
        if (temporaryStep) {
            EXPECT_EQ(ReadBytes(DataPath()), dataBefore);
            EXPECT_EQ(ReadBytes(BackupFile()), backupBefore);
            // A second failure in a row (a full disk stays full) loses nothing either.
            EXPECT_FALSE(db->Save());
            EXPECT_EQ(ReadBytes(DataPath()), dataBefore);
            EXPECT_EQ(ReadBytes(BackupFile()), backupBefore);
        }
        const int opened = OpenedGeneration();
        EXPECT_TRUE(opened == 2 || opened == 3) << opened;

        db->SetWriteStepHook(nullptr);
        db->Persist();
        EXPECT_FALSE(db->IsDirty());
        EXPECT_EQ(OpenedGeneration(), 3);
        EXPECT_TRUE(Strays().empty());
    }
}

// A real write failure: the file-size limit makes the temporary file's write fail part-way,
// as a full disk would.
TEST_F(DatabaseCrash, AWriteCutOffByTheDiskKeepsBothFiles) {
    {
        BinaryFileDatabase db(DataPath().string(), false);
        WriteGeneration(db, 1);
        ASSERT_TRUE(db.Save());
        WriteGeneration(db, 2);
        ASSERT_TRUE(db.Save());
    }
    const auto dataBefore = ReadBytes(DataPath());
    const auto backupBefore = ReadBytes(BackupFile());
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        int code = 0;
        {
            BinaryFileDatabase db(DataPath().string(), false);
            WriteGeneration(db, 3);
            code = db.Save() ? 1 : (db.IsDirty() ? 0 : 2);
            code += db.Save() ? 1 : 0;
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-off write was reported as done (1) or left the database clean (2)";
    EXPECT_EQ(ReadBytes(DataPath()), dataBefore);
    EXPECT_EQ(ReadBytes(BackupFile()), backupBefore);
    EXPECT_TRUE(Strays().empty());
    EXPECT_EQ(OpenedGeneration(), 2);
}

}  // namespace
