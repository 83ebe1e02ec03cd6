/*
 * Checks the progression service by changing it through its interface and comparing what it
 * answers, what it stored in the save slot and which events it raised. Stored and HasStored go to
 * the slot directly, so a value kept only in memory would not pass. Selecting a slot, even the
 * current one, makes the service load again, which is how the tests let stored data take effect.
 * Several tests also follow a change into the optional goals, and others into the console, where
 * bad data is reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "RunFixture.hpp"
#include "run/RunEvents.hpp"
#include "run/progression/ProgressionUtils.hpp"

namespace {

using namespace Brem;
using RunTests::RunFixture;
using Keys = ProgressionProvider;

class ProgressionTest : public RunFixture {
protected:
    /// Unlocks the first `count` endings of the catalogue in its order.
    void UnlockFirst(int count) {
        // Starts from the first ending on every call, so a second call with a larger count relies
        // on repeats being ignored: 99 and then 100 adds one ending.
        const auto& all = Progression().GetAllEndings();
        for (int i = 0; i < count; ++i) Progression().UnlockEnding(all[static_cast<size_t>(i)]->endingType);
    }
    // Dereferences the record at once, so the ending must be one the catalogue knows.
    int DaysOf(EndingTypes ending) { return Progression().GetEndingData(ending)->amountOfDaysPassed; }
};

TEST_F(ProgressionTest, AnEndingUnlockedTwiceIsListedAndCountedOnceButIsAlwaysTheLastRunsEnding) {
    std::vector<EndingTypes> unlocked;
    Progression().AddOnEndingUnlocked([&](const EndingData& e) { unlocked.push_back(e.endingType); });
    std::vector<int> values;
    Progression().AddOnProgressionValueChanged([&](int v) { values.push_back(v); });

    Progression().UnlockEnding(EndingTypes::MakeBabiesWithPrincess);
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    // The key is read as a plain int, so 7 here and 48 below pin the numbers of FallIntoLava and
    // MakeBabiesWithPrincess. Renumbering the enum would change the meaning of data already stored
    // in slots.
    EXPECT_EQ(Stored<int>(Keys::EndingUnlockedInLastRunKey, 0), 7);
    Progression().UnlockEnding(EndingTypes::MakeBabiesWithPrincess);

    EXPECT_EQ(Stored<int>(Keys::EndingUnlockedInLastRunKey, 0), 48) << "written again for an ending reached again";
    EXPECT_EQ(Progression().EndingUnlockedInLastRun().endingType, EndingTypes::MakeBabiesWithPrincess);
    const std::vector<EndingTypes> list{EndingTypes::MakeBabiesWithPrincess, EndingTypes::FallIntoLava};
    EXPECT_EQ(Stored<std::vector<EndingTypes>>(Keys::UnlockedEndingsKey, {}), list);
    EXPECT_EQ(Progression().UnlockedEndings(), list);
    EXPECT_EQ(unlocked, list) << "the event once per new ending";
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    // One ending brings 7300 days and the other 1; the repeated unlock adds nothing to the sum.
    EXPECT_EQ(Progression().TotalDaysPassed(), 7300 + 1);
    EXPECT_TRUE(Progression().IsEndingUnlocked(EndingTypes::FallIntoLava));
    EXPECT_FALSE(Progression().IsEndingUnlocked(EndingTypes::HugDragon));
}

TEST_F(ProgressionTest, NoneAndEndingsWithoutARecordAreNeverUnlocked) {
    Progression().UnlockEnding(EndingTypes::None);
    // The cast gives a value for which the catalogue has no record. Both refused calls must leave
    // the keys unwritten, which is stricter than storing an empty list, and each logs one line.
    Progression().UnlockEnding(static_cast<EndingTypes>(150));
    EXPECT_EQ(Progression().UnlockedEndingsCount(), 0);
    EXPECT_FALSE(HasStored(Keys::UnlockedEndingsKey));
    EXPECT_FALSE(HasStored(Keys::EndingUnlockedInLastRunKey));
    EXPECT_EQ(console.Count("cannot unlock the ending"), 2u);
}

TEST_F(ProgressionTest, LockingTakesAnEndingOutAndKeepsTheDaysAndTheLastRun) {
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    Progression().UnlockEnding(EndingTypes::HugDragon);
    Progression().LockEnding(EndingTypes::HugDragon);
    EXPECT_EQ(Stored<std::vector<EndingTypes>>(Keys::UnlockedEndingsKey, {}),
              (std::vector<EndingTypes>{EndingTypes::FallIntoLava}));
    // The total still holds the day of the locked ending: 1 + 1 stays 2 although only FallIntoLava
    // is left in the list.
    EXPECT_EQ(Progression().TotalDaysPassed(), 2);
    EXPECT_EQ(Progression().EndingUnlockedInLastRun().endingType, EndingTypes::HugDragon);
}

TEST_F(ProgressionTest, EachHintRevealsTheNextEndingNotYetUnlockedUpToTheEnd) {
    const auto& all = Progression().GetAllEndings();
    const int size = static_cast<int>(all.size());
    // Endings 2 and 3 are unlocked: the first hint reveals 1, the second skips to 4.
    Progression().UnlockEnding(all[1]->endingType);
    Progression().UnlockEnding(all[2]->endingType);
    // The argument names the hint that was collected, not the ending it reveals. The index counts
    // endings from the start of the catalogue: hint 4 moves it to 1, which covers all[0], and hint
    // 0 then passes the unlocked second and third endings and stops at 4.
    Progression().CollectHint(4);
    EXPECT_EQ(ProgressionImpl().LastHintIndex(), 1);
    EXPECT_TRUE(Progression().HasHint(all[0]->endingType));
    EXPECT_FALSE(Progression().HasHint(all[1]->endingType));
    Progression().CollectHint(0);
    EXPECT_EQ(ProgressionImpl().LastHintIndex(), 4);
    EXPECT_TRUE(Progression().HasHint(all[2]->endingType)) << "unlocked endings up to the index count as revealed";
    EXPECT_EQ(Stored<int>(Keys::LastHintIndexKey, 0), 4);
    EXPECT_EQ(Stored<std::vector<int>>(Keys::HintsCollectedKey, {}), (std::vector<int>{4, 0}));

    Progression().CollectHint(4);
    EXPECT_EQ(ProgressionImpl().LastHintIndex(), 4) << "a hint collected again does nothing";
    EXPECT_EQ(Progression().HintCount(), 2);
    // The argument is an exclusive upper bound: of the hints 0 to 5, the collected 4 and 0 drop
    // out and 1, 2, 3 and 5 remain.
    EXPECT_EQ(Progression().GetAvailableHints(6), (std::vector<int>{1, 2, 3, 5}));

    // With everything after the index unlocked, the index runs to the catalogue's size, no
    // further.
    for (int i = 4; i < size; ++i) Progression().UnlockEnding(all[static_cast<size_t>(i)]->endingType);
    // The index stands at 4, so the search begins at all[4]. The loop has unlocked everything from
    // there on, so nothing stops the search before size, and a further hint has nowhere to go.
    Progression().CollectHint(1);
    EXPECT_EQ(ProgressionImpl().LastHintIndex(), size);
    Progression().CollectHint(2);
    EXPECT_EQ(ProgressionImpl().LastHintIndex(), size);
    EXPECT_TRUE(Progression().HasHint(all.back()->endingType));
}

// The milestone is announced on the event bus and the goal through a callback of the optional
// service. Watching both shows that an unlock on either side reaches the other without echoing
// back and forth.
TEST_F(ProgressionTest, AMilestoneIsAchievedOnceWhicheverWayItComes) {
    std::vector<MilestoneTypes> achieved;
    Listen<E_MilestoneAchieved>([&](const E_MilestoneAchieved& e) { achieved.push_back(e.milestone); });
    std::vector<std::string> goals;
    Optional().AddOnOptionalProgressionUnlocked([&](const std::string& id) { goals.push_back(id); });

    Progression().UnlockMilestone(MilestoneTypes::KillAllCats);
    Progression().UnlockMilestone(MilestoneTypes::KillAllCats);
    Progression().UnlockMilestone(MilestoneTypes::None);
    EXPECT_EQ(achieved, (std::vector<MilestoneTypes>{MilestoneTypes::KillAllCats}));
    EXPECT_TRUE(Optional().IsUnlocked("KillAllCats"));
    EXPECT_EQ(goals, (std::vector<std::string>{"KillAllCats"}));

    // From the goal's side: the legacy set asks the progression for the milestone, which comes
    // back to the goal once and stops there.
    Optional().Unlock("GotPrototype");
    EXPECT_EQ(achieved, (std::vector<MilestoneTypes>{MilestoneTypes::KillAllCats, MilestoneTypes::GotPrototype}));
    EXPECT_TRUE(Progression().IsMilestoneUnlocked(MilestoneTypes::GotPrototype));
    EXPECT_EQ(Stored<std::vector<MilestoneTypes>>(Keys::UnlockedMilestonesKey, {}),
              (std::vector<MilestoneTypes>{MilestoneTypes::KillAllCats, MilestoneTypes::GotPrototype}));
    EXPECT_FALSE(Progression().IsMilestoneUnlocked(MilestoneTypes::KillOrvel));
}

TEST_F(ProgressionTest, PlayTimeCountsOnlyInASlotThatCountsIt) {
    // The 500 is written straight to the slot and the slot is then loaded again. Time attack is
    // not set there, so the stored time is left unread, the count begins at 0, and adding 12.5
    // replaces the 500 instead of giving 512.5.
    Slots().Save<float>(Keys::TimePlayingKey, 500.0f);
    Slots().SetCurrentSlot(0);
    EXPECT_EQ(Progression().GetCurrentTimePlaying(), 0.0f) << "a slot that does not count time reports none";
    Progression().AddTimePlaying(12.5f);
    EXPECT_EQ(Stored<float>(Keys::TimePlayingKey, 0.0f), 12.5f) << "only the time played since";

    Progression().SetTimeAttack(true);
    EXPECT_TRUE(Stored<bool>(Keys::TimeAttackKey, false));
    // Loads the slot again, now with the flag stored, so both the flag and the 12.5 must survive a
    // trip through the database.
    Slots().SetCurrentSlot(0);
    EXPECT_TRUE(Progression().IsTimeAttack());
    EXPECT_EQ(Progression().GetCurrentTimePlaying(), 12.5f);

    // A NaN or an infinity added to a running sum would spoil it for good, and a negative value
    // would lower it. Each is refused with one log line, and both the value in memory and the
    // stored one stay at 12.5.
    for (float wrong : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -3.0f})
        Progression().AddTimePlaying(wrong);
    EXPECT_EQ(Progression().GetCurrentTimePlaying(), 12.5f);
    EXPECT_EQ(Stored<float>(Keys::TimePlayingKey, 0.0f), 12.5f);
    EXPECT_EQ(console.Count("is not a time played"), 3u);
}

TEST_F(ProgressionTest, TheHundredthEndingAddsTheSecondaryGoalsToTheValueAtOnce) {
    Optional().Unlock("HUG_THE_MIMIC");
    Optional().Unlock("TOWER_ROOFTOP");
    // The two goals are worth 3 points together. This is an ASSERT because the 103 expected
    // further down is 100 endings plus these 3, and would mean nothing with another sum.
    ASSERT_EQ(Optional().ProgressValue(), 3);
    UnlockFirst(99);
    EXPECT_EQ(Progression().ProgressionValue(), 99);
    EXPECT_FALSE(Progression().AllFirstEndingsUnlocked());
    std::vector<int> values;
    Progression().AddOnProgressionValueChanged([&](int v) { values.push_back(v); });
    UnlockFirst(100);
    // One event with the goals already included: 100 is not announced on the way to 103, and the
    // 99 endings unlocked before raise nothing when they are unlocked again.
    EXPECT_EQ(values, (std::vector<int>{103}));
    EXPECT_TRUE(Progression().AllFirstEndingsUnlocked());

    int fromSlot = -1;
    ProgressionUtils::GetProgressionValueFromSlot(0, [&](int v) { fromSlot = v; });
    EXPECT_EQ(fromSlot, 103);
    // Counts the endings alone, so the same slot answers 100 here and 103 through
    // ProgressionUtils.
    Progression().GetEndingsProgressionValueFromSlot(0, [&](int v) { fromSlot = v; });
    EXPECT_EQ(fromSlot, 100);
}

TEST_F(ProgressionTest, AnotherSlotsValueIsReadFromItsStoredData) {
    // The slot number as first argument writes to slot 4 without selecting it, so the progression
    // in use must not notice these endings.
    Slots().Save(4, Keys::UnlockedEndingsKey, std::vector<EndingTypes>{EndingTypes::HugDragon, EndingTypes::StabElder});
    Slots().Save(4, CommonOptionalProgressionData::OPTIONAL_PROGRESSION_DATABASE_KEY,
                 std::vector<std::string>{"HUG_THE_MIMIC"});
    int value = -1;
    ProgressionUtils::GetProgressionValueFromSlot(4, [&](int v) { value = v; });
    EXPECT_EQ(value, 2) << "below 100 points the secondary goals add nothing";
    EXPECT_EQ(Progression().UnlockedEndingsCount(), 0) << "the current slot is untouched";
    // Passes an empty callback; the call has to finish without trying to answer it.
    ProgressionUtils::GetProgressionValueFromSlot(4, {});

    // A slot whose list cannot be read is worth nothing, and still answers.
    Slots().Save<std::string>(5, Keys::UnlockedEndingsKey, "seven");
    // Put back to -1 so that the 0 expected below proves the callback ran.
    value = -1;
    ProgressionUtils::GetProgressionValueFromSlot(5, [&](int v) { value = v; });
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Error loading progression: \n "));
}

TEST_F(ProgressionTest, PrototypeEndingsAreKeptOnceAndCountAsGoals) {
    // Five unlocks leave two entries: the second Anvil is a repeat, None is refused, and Dragon is
    // neither kept in the list nor turned into a goal.
    for (Proto::EndingTypes e : {Proto::EndingTypes::Anvil, Proto::EndingTypes::Anvil, Proto::EndingTypes::None,
                                 Proto::EndingTypes::Dragon, Proto::EndingTypes::Cliff})
        Progression().UnlockProtoEnding(e);
    const std::vector<Proto::EndingTypes> list{Proto::EndingTypes::Anvil, Proto::EndingTypes::Cliff};
    EXPECT_EQ(Progression().UnlockedProtoEndings(), list);
    EXPECT_EQ(Stored<std::vector<Proto::EndingTypes>>(Keys::UnlockedProtoEndingsKey, {}), list);
    EXPECT_TRUE(Progression().IsProtoEndingUnlocked(Proto::EndingTypes::Cliff));
    // The id of the goal is the name of the prototype ending's enumerator, so renaming one side
    // alone would cut the link.
    EXPECT_TRUE(Optional().IsUnlocked("Anvil"));
    EXPECT_FALSE(Optional().IsUnlocked("Dragon"));
    EXPECT_TRUE(ProgressionUtils::ProtoPlayerPrefsSaveToList().empty());
}

TEST_F(ProgressionTest, AvailableSkinsAreNormalThenEachEndingsSkinOnce) {
    Progression().UnlockEnding(EndingTypes::DragonWithShield);   // Flattened
    Progression().UnlockEnding(EndingTypes::FallIntoLava);       // Burnt
    Progression().UnlockEnding(EndingTypes::HugDragon);          // no skin
    Progression().UnlockEnding(EndingTypes::CrushedByOwnStuff);  // Flattened again
    // Four endings give three skins: HugDragon brings none, and Flattened, brought by two endings,
    // is listed once. Normal is there without any ending.
    EXPECT_EQ(Progression().GetAvailableSkins(),
              (std::vector<HeroSkinTypes>{HeroSkinTypes::Normal, HeroSkinTypes::Flattened, HeroSkinTypes::Burnt}));
}

TEST_F(ProgressionTest, AnEmptySlotHasNothing) {
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    Progression().UnlockMilestone(MilestoneTypes::CannonUsed);
    Progression().CollectHint(1);
    int loads = 0;
    // Subscribed when the service is already in use, so the one load counted is that of slot 3.
    Progression().AddOnProgressionLoaded([&] { ++loads; });
    Slots().SetCurrentSlot(3);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Progression().UnlockedEndings().empty());
    EXPECT_EQ(Progression().EndingUnlockedInLastRun().endingType, EndingTypes::None);
    EXPECT_EQ(Progression().TotalDaysPassed(), 0);
    EXPECT_EQ(Progression().HintCount(), 0);
    EXPECT_FALSE(Progression().IsMilestoneUnlocked(MilestoneTypes::CannonUsed));
    EXPECT_EQ(achievements->synchronized.back(), std::vector<EndingTypes>{}) << "synchronized after each load";
}

TEST_F(ProgressionTest, ASlotThatCannotBeSavedReadsDefaultsAndKeepsNothing) {
    Slots().Save(5, Keys::UnlockedEndingsKey, std::vector<EndingTypes>{EndingTypes::HugDragon});
    // The ending has to be saved before the slot is marked, or there would be nothing stored to
    // show that reading gives defaults. The mark is held statically and outlives the services; the
    // destructor of RunFixture clears it, so later tests can use slot 5.
    Slots().AddNotSaveableSlot(5);
    Slots().SetCurrentSlot(5);
    EXPECT_TRUE(Progression().UnlockedEndings().empty());
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    // Loads the slot once more, which shows that the ending unlocked just before was not kept
    // either.
    Slots().SetCurrentSlot(5);
    EXPECT_TRUE(Progression().UnlockedEndings().empty());
}

TEST_F(ProgressionTest, StoredValuesThatAreWrongAreReportedAndTheRestLoads) {
    // Asks for the service before the wrong values are written, so that the load under test is the
    // one caused by SetCurrentSlot below.
    Progression();
    Slots().Save<std::string>(Keys::UnlockedEndingsKey, "seven");
    // Two keys are wrong in different ways: the list holds text, and the last ending is a valid
    // int without a record. They fall back to an empty list and None, while the two hint keys are
    // well formed and must load after them.
    Slots().Save<int>(Keys::EndingUnlockedInLastRunKey, 150);
    Slots().Save(Keys::HintsCollectedKey, std::vector<int>{2});
    Slots().Save<int>(Keys::LastHintIndexKey, 3);
    Slots().SetCurrentSlot(0);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Error loading progression: \n "));
    EXPECT_TRUE(Progression().UnlockedEndings().empty());
    EXPECT_EQ(Progression().EndingUnlockedInLastRun().endingType, EndingTypes::None);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "the last run's ending 150 of slot 0 has no record"));
    EXPECT_EQ(Progression().HintCount(), 1) << "the later keys still load";
    EXPECT_EQ(ProgressionImpl().LastHintIndex(), 3);

    // An unlocked ending the catalogue does not know counts for nothing.
    Slots().Save(Keys::UnlockedEndingsKey,
                 std::vector<EndingTypes>{EndingTypes::FallIntoLava, static_cast<EndingTypes>(150)});
    Slots().SetCurrentSlot(0);
    // The unknown ending stays in the list, hence a count of 2, but it adds no days, no point and
    // no skin, so the progression value is 1.
    EXPECT_EQ(Progression().UnlockedEndingsCount(), 2);
    EXPECT_EQ(Progression().TotalDaysPassed(), DaysOf(EndingTypes::FallIntoLava));
    EXPECT_EQ(Progression().ProgressionValue(), 1);
    EXPECT_EQ(Progression().GetAvailableSkins(),
              (std::vector<HeroSkinTypes>{HeroSkinTypes::Normal, HeroSkinTypes::Burnt}));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "the unlocked ending 150 (150) of slot 0 has no record"));
    // An ending without a record cannot be marked as discovered, so if it counted as waiting, the
    // session could not report everything discovered for this slot again.
    EXPECT_TRUE(Session().HasAllEndingsUnlockedDiscovered());
}

TEST_F(ProgressionTest, ReloadLogsEachKeyAndList) {
    Progression();
    Slots().Save(Keys::UnlockedEndingsKey, std::vector<EndingTypes>{EndingTypes::FallIntoLava, EndingTypes::HugDragon});
    // Drops the lines logged by earlier loads, so that the checks, above all the one for a missing
    // line, see the reload alone.
    console.Clear();
    Slots().SetCurrentSlot(0);
    EXPECT_TRUE(console.Contains("Loading progression on slot 0"));
    EXPECT_TRUE(console.Contains("Loading unlockedEndingsList"));
    EXPECT_TRUE(console.Contains("unlockedEndingsList:\n [FallIntoLava, HugDragon]"));
    EXPECT_TRUE(console.Contains("Loading unlockedProtoEndingsList"));
    EXPECT_FALSE(console.Contains("Loading TimePlaying")) << "only read for a slot that counts time";
}

}  // namespace
