/*
 * Checks save slots on top of a key-value database, and the time format they store. A slot is only
 * a key prefix such as "Slot_2_", and each save also stamps the slot with its save time. Saves
 * change the database's cache and reach the file on Persist, while removing a slot writes at once.
 * The set of slots that may not be saved is static, so it is cleared around the tests. The time
 * tests cover the fixed UTC form, older date forms and the change to local time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DatabaseTestSupport.hpp"
#include "engine/Json.hpp"
#include "services/container/Core.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/SaveSlotProvider.hpp"
#include "services/database/SaveTime.hpp"
#include "support/EngineFixture.hpp"

using namespace Brem::Services;
using namespace DatabaseTests;
using namespace std::chrono;

namespace {

// Gives each test a fresh file database in a temporary folder, a slot provider on it and a count
// of finished writes.
class SaveSlots : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        // The set belongs to the class and not to one provider, so slots blocked by an earlier
        // test would still be blocked here.
        SaveSlotProvider::ClearNotSaveableSlots();
        db = std::make_shared<BinaryFileDatabase>((TempDir() / "data.sav").string(), false);
        writes = 0;
        // A write passes through several steps; counting only Installed gives one count for each
        // write that was completed.
        db->SetWriteStepHook(
            [this](BinaryFileDatabase::WriteStep s) { writes += s == BinaryFileDatabase::WriteStep::Installed; });
        slots = std::make_unique<SaveSlotProvider>(db);
    }
    void TearDown() override { SaveSlotProvider::ClearNotSaveableSlots(); }
    // Returns the live cache, not a copy, with values as JSON text under their full keys.
    const DatabaseCache::Map& Entries() { return db->Cache().Data(); }

    std::shared_ptr<BinaryFileDatabase> db;
    std::unique_ptr<SaveSlotProvider> slots;
    int writes = 0;
};

TEST_F(SaveSlots, FreshDatabaseStartsInSlotZeroWithNineEmptySlots) {
    EXPECT_EQ(slots->CurrentSlot(), 0);
    EXPECT_EQ(slots->GetMaxSlots().Value(), 9);
    EXPECT_EQ(Entries().at("db_MaxSlots"), "9");
    for (int slot = 0; slot < 9; ++slot) EXPECT_TRUE(slots->IsSlotEmpty(slot).Value()) << slot;
    EXPECT_EQ(slots->GetSlotSaveTime(3).Value(), SaveTime::EarliestLocal());
}

TEST_F(SaveSlots, AStoredMaxSlotsOtherThanNineReadsNineAndIsPutRight) {
    // A wrong number, the right number and a value of the wrong type must all read as 9 and leave
    // 9 in the cache.
    for (const char* stored : {"5", "9", "\"many\""}) {
        db->SetJsonText("MaxSlots", stored);
        EXPECT_EQ(Outcome(slots->GetMaxSlots()), "9") << stored;
        EXPECT_EQ(Entries().at("db_MaxSlots"), "9") << stored;
    }
}

TEST_F(SaveSlots, ASavedValueGoesUnderItsSlotKeyWithTheSaveTimeAndIsNotWritten) {
    // The save time must lie between these two readings. It is stored in whole seconds, so the
    // lower bound relies on Now giving whole seconds too.
    const auto before = SaveTime::Now();
    slots->Save<int>(2, "TimePlaying", 40);
    const auto after = SaveTime::Now();
    EXPECT_EQ(Entries().at("db_Slot_2_TimePlaying"), "40");
    ASSERT_TRUE(Entries().count("db_Slot_2_LastSaveTime"));
    // Save only touches the cache; the file is written by the Persist at the end.
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(slots->IsSlotEmpty(2).Value());
    const auto saved = slots->GetSlotSaveTime(2).Value();
    EXPECT_GE(saved, SaveTime::ToLocal(before));
    EXPECT_LE(saved, SaveTime::ToLocal(after));
    EXPECT_EQ(Outcome(slots->Load<int>(2, "TimePlaying", 0)), "40");
    db->Persist();
    EXPECT_EQ(writes, 1);
}

TEST_F(SaveSlots, TheCurrentSlotIsUsedByTheShortFormsAndRestoredAfterAPersist) {
    int changes = 0;
    auto token = slots->AddOnSlotChange([&] { ++changes; });
    slots->SetCurrentSlot(4);
    slots->SetCurrentSlot(4);
    EXPECT_EQ(changes, 2);  // the same value raises the event again
    slots->Save("heroName", "Ñandú");
    EXPECT_EQ(Entries().at("db_Slot_4_heroName"), "\"Ñandú\"");
    EXPECT_EQ(Outcome(slots->HasEntry("heroName")), "true");
    EXPECT_EQ(Outcome(slots->HasEntry(3, "heroName")), "false");
    EXPECT_TRUE(slots->RemoveOnSlotChange(token));
    slots->SetCurrentSlot(5);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(writes, 0);
    // A second provider on the same database sees slot 5 although nothing has been written yet.
    EXPECT_EQ(SaveSlotProvider(db).CurrentSlot(), 5);  // from the cache
    db->Persist();
    BinaryFileDatabase reopened((TempDir() / "data.sav").string(), false);
    // The database lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would free it wrongly.
    EXPECT_EQ(SaveSlotProvider(std::shared_ptr<IDataBase>(&reopened, [](IDataBase*) {})).CurrentSlot(), 5);
}

TEST_F(SaveSlots, RemovingASlotRemovesExactlyItsKeysAndWritesAtOnce) {
    // Slot 11 is here because its key also begins with "Slot_1". Only the underscore after the
    // number keeps it apart from slot 1.
    for (int slot : {1, 11, 2}) {
        slots->Save<int>(slot, "TimePlaying", slot);
        slots->Save<std::vector<int>>(slot, "unlockedEndingsList", {slot});
    }
    // This entry belongs to no slot and must stay, even though its value is the number of the
    // removed slot.
    db->Set<int>("LastSlotSelected", 1);
    EXPECT_TRUE(slots->RemoveSlot(1).Value());
    EXPECT_EQ(writes, 1);
    for (const auto& [key, value] : Entries()) EXPECT_EQ(key.find("Slot_1_"), std::string::npos) << key;
    EXPECT_TRUE(Entries().count("db_Slot_11_TimePlaying"));
    EXPECT_TRUE(Entries().count("db_Slot_2_LastSaveTime"));
    EXPECT_TRUE(Entries().count("db_LastSlotSelected"));
    EXPECT_TRUE(slots->IsSlotEmpty(1).Value());
}

TEST_F(SaveSlots, AnUnsaveableSlotStoresNothingAndReadsDefaults) {
    // Written straight to the database, past the slot provider, so slot 9 holds real data before
    // it is blocked.
    db->Set<int>("Slot_9_TimePlaying", 5);
    // A copy is needed, since Entries returns a reference that would change along with the cache.
    const auto entries = Entries();
    slots->AddNotSaveableSlot(9);
    EXPECT_FALSE(slots->IsSaveableSlot(9).Value());
    slots->Save<int>(9, "TimePlaying", 40);
    EXPECT_EQ(Entries(), entries);
    // The stored 5 is still there, but a blocked slot answers with the given default.
    EXPECT_EQ(Outcome(slots->Load<int>(9, "TimePlaying", 0)), "0");
    EXPECT_EQ(Outcome(slots->Load<std::string>(9, "name", NoDefault)), "");
    EXPECT_TRUE(slots->IsSlotEmpty(9).Value());
    EXPECT_EQ(slots->GetSlotSaveTime(9).Value(), SaveTime::EarliestLocal());
    // Removing a blocked slot reports success, yet it neither deletes the entry nor writes the
    // file.
    EXPECT_TRUE(slots->RemoveSlot(9).Value());
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Entries(), entries);

    slots->SetAllNotSaveable();
    for (int slot = 0; slot < 9; ++slot) EXPECT_FALSE(slots->IsSaveableSlot(slot).Value());
}

TEST_F(SaveSlots, APerSlotValueOfTheWrongFormRejectsWithTheDatabaseKey) {
    // The entry holds text and is read as a number. The default of 0 covers only a missing entry,
    // so the load is rejected.
    slots->Save(3, "TimePlaying", "long");
    auto p = slots->Load<int>(3, "TimePlaying", 0);
    ASSERT_TRUE(p.IsRejected());
    EXPECT_EQ(p.ErrorText(), "Entry with id 'db_Slot_3_TimePlaying' is not a int value");
    // With NoDefault a missing entry is an error as well, and its message names the full database
    // key.
    auto missing = slots->Load<std::vector<int>>(3, "unlockedEndingsList", NoDefault);
    EXPECT_EQ(missing.ErrorText(), "Entry with id 'db_Slot_3_unlockedEndingsList' not found in database.");
}

// The memory database adds no "db_" in front of its keys, so removal must match the slot part by
// itself.
TEST(SaveSlotsInMemory, SlotKeysWorkTheSameWithoutThePrefix) {
    SaveSlotProvider::ClearNotSaveableSlots();
    auto db = std::make_shared<MemoryDatabase>();
    SaveSlotProvider slots(db);
    slots.Save<int>(1, "a", 1);
    slots.Save<int>(2, "a", 2);
    EXPECT_TRUE(db->Cache().Data().count("Slot_1_a"));
    slots.RemoveSlot(1);
    EXPECT_FALSE(db->Cache().Data().count("Slot_1_a"));
    // The save time was added by Save and not by the test; it has to go with the slot, or the slot
    // would not be empty.
    EXPECT_FALSE(db->Cache().Data().count("Slot_1_LastSaveTime"));
    EXPECT_TRUE(db->Cache().Data().count("Slot_2_a"));
}

// ------------------------------------------------------------------------- save time

SaveTime::TimePoint At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days(year{y} / mo / d) + hours{h} + minutes{mi} + seconds{s};
}

TEST(SaveTime, WritesOneFixedFormAndReadsItBack) {
    const auto t = At(2024, 5, 1, 13, 2, 3);
    EXPECT_EQ(SaveTime::Format(t), "2024-05-01T13:02:03Z");
    EXPECT_EQ(SaveTime::Parse("2024-05-01T13:02:03Z"), t);
    // The year is padded to four digits, so even year 1 keeps the fixed width.
    EXPECT_EQ(SaveTime::Format(SaveTime::Earliest()), "0001-01-01T00:00:00Z");
}

TEST(SaveTime, ReadsOlderCultureFormsOnlyWhereTheyReadOneWay) {
    struct Case {
        const char* text;
        std::optional<SaveTime::TimePoint> expected;
    };
    const auto may1 = At(2024, 5, 1, 13, 2, 3);
    // With slashes and the year last, either of the first two numbers may be the day. A number
    // above 12 or two equal numbers settle it: 13/05 is May 13th, while 5/1 could be two dates and
    // gives nothing.
    const Case cases[] = {
        {"2024/05/01 13:02:03", may1},  // year first
        {"2024/5/1 13:02:03", may1},
        {"2024-05-01 13:02:03", may1},
        {"01.05.2024 13:02:03", may1},                        // day first with dots
        {"1-5-2024 13:02:03", may1},                          // day first with dashes
        {"13/05/2024 13:02:03", At(2024, 5, 13, 13, 2, 3)},   // 13 can only be the day
        {"5/13/2024 1:02:03 PM", At(2024, 5, 13, 13, 2, 3)},  // month first, afternoon
        {"5/13/2024 12:02:03 AM", At(2024, 5, 13, 0, 2, 3)},
        {"5/5/2024 1:02:03 p.m.", At(2024, 5, 5, 13, 2, 3)},    // both orders agree
        {"2024/05/01 \xe5\x8d\x88\xe5\xbe\x8c 1:02:03", may1},  // afternoon marker before the time
        {"5/1/2024 1:02:03 PM", std::nullopt},                  // May 1st or January 5th
        {"01/05/2024 13:02:03", std::nullopt},
        {"31.02.2024 10:00:00", std::nullopt},  // no such day
        {"5/13/2024 13:02:03 PM", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveTime::Parse(c.text), c.expected) << c.text;
    // Text that cannot be read for certain falls back to the earliest time instead of a guess.
    EXPECT_EQ(SaveSlotProvider::GetDefaultDate("5/1/2024 1:02:03 PM"), SaveTime::EarliestLocal());
}

/// Sets the time zone for the length of a test, then puts the machine's back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The value is copied, because the pointer from getenv may no longer be valid once setenv
        // has run.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ only when tzset is called, here and again on the way
        // out.
        tzset();
    }
    ~TimeZone() {
        // A variable that was not set before is removed again, since an empty TZ is not the same
        // as none.
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(SaveSlots, TheSaveTimeIsShownInLocalTimeAndStoredInUtc) {
    db->SetJsonText("Slot_4_LastSaveTime", "\"2024-05-01T13:02:03Z\"");
    struct Case {
        const char* zone;
        int hour;
        unsigned day;
    };
    // In these zone strings the sign counts hours west of UTC, so "CEST-2" is two hours ahead.
    // 13:02:03 UTC becomes 15 in CEST and 8 in EST, and 13 + 12 = 25 becomes 1 o'clock on May 2nd
    // in NZST.
    for (const Case c : {Case{"UTC0", 13, 1}, Case{"CEST-2", 15, 1}, Case{"EST+5", 8, 1}, Case{"NZST-12", 1, 2}}) {
        TimeZone zone(c.zone);
        const auto local = slots->GetSlotSaveTime(4).Value();
        EXPECT_EQ(local, local_days(year{2024} / 5 / c.day) + hours{c.hour} + minutes{2} + seconds{3}) << c.zone;
    }
    // Each save still stores UTC.
    TimeZone zone("CEST-2");
    const auto before = SaveTime::Now();
    slots->Save<int>(4, "TimePlaying", 1);
    // The cache holds JSON text, so the quotes have to come off before the time can be parsed.
    const std::string stored = Engine::FromJsonText<std::string>(Entries().at("db_Slot_4_LastSaveTime"));
    EXPECT_EQ(stored.back(), 'Z');
    EXPECT_LE(SaveTime::Parse(stored).value(), SaveTime::Now());
    EXPECT_GE(SaveTime::Parse(stored).value(), before);
}

}  // namespace
