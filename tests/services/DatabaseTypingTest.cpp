#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DatabaseTestSupport.hpp"
#include "engine/Promise.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/DummyDatabase.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/NSDatabase.hpp"
#include "services/database/PromiseUtils.hpp"
#include "support/EngineFixture.hpp"

using namespace Brem::Services;
using namespace DatabaseTests;
namespace fs = std::filesystem;

namespace {

enum class Source : int { Unlockable = 0, Created = 1 };

// The typing rules are the same for every database that keeps entries; only the stored key
// differs ("db_" + id in a file database, the id itself in memory).
struct Kind {
    const char* name;
    std::function<std::shared_ptr<IDataBase>(const fs::path& dir)> make;
    const char* prefix;
};

class DatabaseTyping : public TestSupport::EngineFixture, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override { db = GetParam().make(TempDir()); }
    std::string Key(const std::string& id) { return GetParam().prefix + id; }
    std::shared_ptr<IDataBase> db;
};

TEST_P(DatabaseTyping, ASetValueLoadsBackBeforeAnythingIsWritten) {
    db->Set<int>("count", 4);
    EXPECT_EQ(Outcome(db->Load<int>("count", -1)), "4");
    db->Set<float>("speed", 1.0f);
    // Outcome formats floats with std::to_string, so the expected text has to come from it too:
    // 1.0f reads "1.000000".
    EXPECT_EQ(Outcome(db->Load<float>("speed", 0.0f)), std::to_string(1.0f));
    db->Set<Source>("source", Source::Created);
    // std::to_string takes no scoped enum, so this promise is checked by hand instead of through
    // Outcome.
    auto source = db->Load<Source>("source", Source::Unlockable);
    ASSERT_TRUE(source.IsResolved());
    EXPECT_EQ(source.Value(), Source::Created);
    db->Set("name", "Ñandú");
    EXPECT_EQ(Outcome(db->Load("name", "")), "Ñandú");
    db->Set<std::vector<Source>>("list", {Source::Created, Source::Unlockable});
    auto list = db->Load<std::vector<Source>>("list", NoDefault);
    ASSERT_TRUE(list.IsResolved());
    EXPECT_EQ(list.Value(), (std::vector<Source>{Source::Created, Source::Unlockable}));
    EXPECT_EQ(db->FindEntriesWith("count"), std::vector<std::string>{Key("count")});
}

TEST_P(DatabaseTyping, MissingIdsResolveTheirDefaultOrRejectWithoutOne) {
    EXPECT_EQ(Outcome(db->Load<int>("never", 7)), "7");
    EXPECT_EQ(Outcome(db->Load("never", "")), "");
    // NoDefault is what turns a missing id into a rejection; the loads above resolve to the
    // fallback they pass, even an empty string.
    auto none = db->Load<std::vector<int>>("never", NoDefault);
    ASSERT_TRUE(none.IsRejected());
    EXPECT_TRUE(Engine::ErrorIs<Engine::ArgumentError>(none.Error()));
    EXPECT_EQ(none.ErrorText(), "Entry with id '" + Key("never") + "' not found in database.");
}

TEST_P(DatabaseTyping, ValueOfAnotherFormRejectsWithACastError) {
    struct Case {
        const char* what;
        // Then() with an empty handler turns each typed promise into a Promise<void>, so loads of
        // different types fit one table, and the rejection still comes through it.
        std::function<Engine::Promise<void>()> load;
        const char* typeName;
    };
    db->Set("text", "fast");
    db->Set<std::vector<int>>("list", {1});
    db->Set<float>("fraction", 1.5f);
    const Case cases[] = {
        {"text as int", [&] { return db->Load<int>("text", 0).Then([](int) {}); }, "int"},
        {"list as string", [&] { return db->Load<std::string>("list", "").Then([](const std::string&) {}); }, "string"},
        {"fraction as int", [&] { return db->Load<int>("fraction", 0).Then([](int) {}); }, "int"},
        {"text as list",
         [&] { return db->Load<std::vector<int>>("text", NoDefault).Then([](const std::vector<int>&) {}); },
         "vector<int>"},
    };
    for (const auto& c : cases) {
        auto p = c.load();
        ASSERT_TRUE(p.IsRejected()) << c.what;
        EXPECT_TRUE(Engine::ErrorIs<Engine::InvalidCastError>(p.Error())) << c.what;
        // The first word of the case name doubles as the id: "fraction as int" yields "fraction",
        // so a new case must start with the id it loads.
        std::string id = std::string(c.what).substr(0, std::string(c.what).find(' '));
        EXPECT_EQ(p.ErrorText(), "Entry with id '" + Key(id) + "' is not a " + c.typeName + " value") << c.what;
    }
    // A value written as an integer reads back as a float.
    db->Set<int>("whole", 3);
    EXPECT_EQ(Outcome(db->Load<float>("whole", 0.0f)), std::to_string(3.0f));
}

TEST_P(DatabaseTyping, RemovalTakesStoredKeysAndSkipsAbsentOnes) {
    db->Set<int>("Slot_1_a", 1);
    db->Set<int>("Slot_1_b", 2);
    db->Set<int>("Slot_11_a", 3);
    // The trailing underscore keeps slot 11 out: "Slot_11_a" does not contain "Slot_1_".
    auto keys = db->FindEntriesWith("Slot_1_");
    EXPECT_EQ(keys, (std::vector<std::string>{Key("Slot_1_a"), Key("Slot_1_b")}));
    keys.push_back("absent");
    // RemoveKeys takes stored keys as FindEntriesWith returns them, while RemoveFormattedKey below
    // takes the plain id. The absent key must not stop the other removals.
    db->RemoveKeys(keys);
    EXPECT_EQ(Outcome(db->HasEntry("Slot_1_a")), "false");
    EXPECT_EQ(Outcome(db->HasEntry("Slot_11_a")), "true");
    db->RemoveFormattedKey("Slot_11_a");
    EXPECT_EQ(Outcome(db->HasEntry("Slot_11_a")), "false");
}

const Kind kKinds[] = {
    {"File",
     [](const fs::path& dir) { return std::make_shared<BinaryFileDatabase>((dir / "data.sav").string(), false); },
     "db_"},
    {"Memory", [](const fs::path&) { return std::make_shared<MemoryDatabase>(); }, ""},
};
// The lambda supplies the last part of each test name, File or Memory. GoogleTest accepts only
// letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Databases, DatabaseTyping, ::testing::ValuesIn(kKinds),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(MemoryDatabase, KeepsNoVersionOrEncodingEntry) {
    MemoryDatabase db;
    EXPECT_TRUE(db.FindEntriesWith("db_").empty());
    db.Set<int>("a", 1);
    db.Persist();
    // The count stays at the one entry set by hand, so neither construction nor Persist may add
    // entries of its own.
    EXPECT_EQ(db.Cache().Data().size(), 1u);
}

TEST(NSDatabase, WarnsOncePerInstanceThatItStandsInForTheConsoleStore) {
    Engine::ConsoleCapture console;
    Engine::Console::SetEcho(false);
    NSDatabase data("data.sav", 32768, true);
    NSDatabase options("options.sav", 16384, true);
    Engine::Console::SetEcho(true);
    EXPECT_EQ(console.Count("You are using NSDatabase in incompatible platform! Using MemoryDatabase insthead"), 2u);
    data.Set<int>("a", 1);
    EXPECT_EQ(Outcome(data.Load<int>("a", 0)), "1");
}

TEST(DummyDatabase, KeepsNothingAndNeverRejects) {
    DummyDatabase db;
    db.Set<int>("a", 1);
    EXPECT_EQ(Outcome(db.Load<int>("a", 5)), "5");
    EXPECT_EQ(Outcome(db.HasEntry("a")), "false");
    EXPECT_TRUE(db.FindEntriesWith("").empty());
    auto none = db.Load<std::string>("a", NoDefault);
    // Even without a default a missing entry resolves, here to an empty string, where the
    // databases in the shared tests reject.
    ASSERT_TRUE(none.IsResolved());
    EXPECT_EQ(none.Value(), "");
}

TEST(PromiseUtils, MakesSettledPromises) {
    EXPECT_TRUE(PromiseUtils::CreateDummyPromise().IsResolved());
    EXPECT_EQ(PromiseUtils::CreateDummyPromise<int>(3).Value(), 3);
    auto e = std::make_exception_ptr(Engine::ArgumentError("no"));
    EXPECT_EQ(PromiseUtils::CreateDummyPromiseRejected(e).ErrorText(), "no");
    EXPECT_TRUE(PromiseUtils::CreateDummyPromiseRejected<int>(e).IsRejected());
}

// ------------------------------------------------------------------------- dirty flag

class FileDatabaseDirty : public TestSupport::EngineFixture {
protected:
    std::unique_ptr<BinaryFileDatabase> Open() {
        return std::make_unique<BinaryFileDatabase>((TempDir() / "data.sav").string(), false);
    }
};

TEST_F(FileDatabaseDirty, SetMarksDirtyAndASuccessfulWriteClearsIt) {
    auto db = Open();
    EXPECT_FALSE(db->IsDirty());
    db->SetCacheOnly("db_quiet", "x");
    EXPECT_FALSE(db->IsDirty());
    db->Set<int>("a", 1);
    EXPECT_TRUE(db->IsDirty());
    db->Persist();
    EXPECT_FALSE(db->IsDirty());
}

TEST_F(FileDatabaseDirty, AFailedWriteKeepsTheDatabaseDirtySoTheNextPersistRetries) {
    auto db = Open();
    bool fail = true;
    // The hook holds the flag by reference, so clearing it later lets the same database write
    // again with the hook still in place.
    db->SetWriteStepHook([&](BinaryFileDatabase::WriteStep) {
        if (fail) throw std::runtime_error("No space left on device");
    });
    db->Set<int>("a", 1);
    // Persist has to swallow the failure and log it as a warning; an exception escaping here would
    // fail the test.
    db->Persist();
    EXPECT_TRUE(db->IsDirty());
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "No space left on device"));
    fail = false;
    db->Persist();
    EXPECT_FALSE(db->IsDirty());
    // With the first instance gone, the value read next can come only from the file.
    db.reset();
    EXPECT_EQ(Outcome(Open()->Load<int>("a", 0)), "1");
}

TEST_F(FileDatabaseDirty, AFailedRemovalWriteIsWrittenByTheNextPersist) {
    auto db = Open();
    db->Set<int>("a", 1);
    // The entry has to be on disk first. Otherwise the final check would pass even if the removal
    // never reached the file, since the key would be missing anyway.
    ASSERT_TRUE(db->Save());
    bool fail = true;
    db->SetWriteStepHook([&](BinaryFileDatabase::WriteStep) {
        if (fail) throw std::runtime_error("disk gone");
    });
    db->RemoveFormattedKey("a");
    // The removal has not reached the file yet, and this flag is what makes the Persist below
    // write it.
    EXPECT_TRUE(db->IsDirty());
    fail = false;
    db->Persist();
    db.reset();
    EXPECT_EQ(Outcome(Open()->HasEntry("a")), "false");
}

}  // namespace
