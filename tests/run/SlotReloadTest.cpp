/*
 * Checks that progression, secondary goals, killed developers and session flags come back per save
 * slot after a restart. The Play helpers do different things on slots one and two, and the
 * matching Expect helpers ask for what was done there and for the absence of what belongs to the
 * other slot. The slot choice is shared state: the Expect helpers don't select a slot, so the
 * caller must have made the right one current.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.hpp"

namespace {

using namespace Brem;
using Brem::Services::Developer;
using RunTests::RunFixture;

/// Everything the run keeps per slot, written to data.sav, read back after the game starts
/// again, slot by slot.
class SlotReloadTest : public RunFixture {
protected:
    SlotReloadTest() {
        UseSaveFile();
        Restart();
    }

    void PlaySlotOne() {
        Slots().SetCurrentSlot(1);
        Progression().SetTimeAttack(true);
        // The order matters: the check expects the endings in this sequence, with HugDragon as the
        // one from the last run.
        Progression().UnlockEnding(EndingTypes::FallIntoLava);
        Progression().UnlockEnding(EndingTypes::HugDragon);
        Progression().CollectHint(3);
        Progression().UnlockMilestone(MilestoneTypes::KillAllCats);
        Progression().UnlockMilestone(MilestoneTypes::KillOrvel);
        // Two runs: the slot keeps their sum.
        Progression().AddTimePlaying(40);
        Progression().AddTimePlaying(21.5f);
        Progression().UnlockProtoEnding(Proto::EndingTypes::Stairs);
        Optional().Unlock("HUG_THE_MIMIC");
        KilledDevs().Report(Developer::Tobrek);
    }
    // Leaves time attack, hints, playing time and proto endings alone, so anything found there
    // later must have leaked over from slot one.
    void PlaySlotTwo() {
        Slots().SetCurrentSlot(2);
        Progression().UnlockEnding(EndingTypes::StayAfk);
        Progression().UnlockMilestone(MilestoneTypes::KillPradek);
        Optional().Unlock("TOWER_LIBRARY");
    }

    void ExpectSlotOne() {
        EXPECT_EQ(Slots().CurrentSlot(), 1);
        EXPECT_EQ(Progression().UnlockedEndings(),
                  (std::vector<EndingTypes>{EndingTypes::FallIntoLava, EndingTypes::HugDragon}));
        EXPECT_EQ(Progression().EndingUnlockedInLastRun().endingType, EndingTypes::HugDragon);
        // Two endings make two days here, while the single StayAfk of slot two makes 100.
        EXPECT_EQ(Progression().TotalDaysPassed(), 2);
        EXPECT_EQ(Progression().HintCount(), 1);
        // The index is not the hint's own number: hint 3 was collected, yet the last index is 1.
        EXPECT_EQ(ProgressionImpl().LastHintIndex(), 1);
        EXPECT_TRUE(Progression().IsMilestoneUnlocked(MilestoneTypes::KillAllCats));
        EXPECT_FALSE(Progression().IsMilestoneUnlocked(MilestoneTypes::KillPradek));
        EXPECT_TRUE(Progression().IsTimeAttack());
        // 40 + 21.5 = 61.5, and these values have exact float forms, so plain equality holds.
        EXPECT_EQ(Progression().GetCurrentTimePlaying(), 61.5f);
        EXPECT_EQ(Progression().UnlockedProtoEndings(), (std::vector<Proto::EndingTypes>{Proto::EndingTypes::Stairs}));
        EXPECT_TRUE(Optional().IsUnlocked("HUG_THE_MIMIC"));
        EXPECT_TRUE(Optional().IsUnlocked("KillAllCats"));
        EXPECT_TRUE(Optional().IsUnlocked("Stairs"));
        EXPECT_FALSE(Optional().IsUnlocked("TOWER_LIBRARY"));
        // The three are the goals checked above: one unlocked directly, one from a milestone and
        // one from a proto ending. The KillOrvel milestone adds nothing.
        EXPECT_EQ(Optional().ProgressValue(), 3);
        // Started from the kill milestone, then Tobrek; the stored list comes back as it was.
        EXPECT_EQ(KilledDevs().GetKilledDeveloperByOrder(0), Developer::Orvel);
        EXPECT_EQ(KilledDevs().Last(), Developer::Tobrek);
        EXPECT_EQ(KilledDevs().Count(), 2);
        EXPECT_TRUE(Session().IsDiscovered(EndingTypes::FallIntoLava));
        EXPECT_FALSE(Session().IsInitialTextReaded(EndingTypes::HugDragon));
        EXPECT_TRUE(Session().IsInitialTextReaded(EndingTypes::FallIntoLava));
    }
    void ExpectSlotTwo() {
        EXPECT_EQ(Slots().CurrentSlot(), 2);
        EXPECT_EQ(Progression().UnlockedEndings(), (std::vector<EndingTypes>{EndingTypes::StayAfk}));
        EXPECT_EQ(Progression().TotalDaysPassed(), 100);
        EXPECT_EQ(Progression().HintCount(), 0);
        EXPECT_FALSE(Progression().IsTimeAttack());
        EXPECT_EQ(Progression().GetCurrentTimePlaying(), 0.0f);
        EXPECT_TRUE(Progression().UnlockedProtoEndings().empty());
        EXPECT_TRUE(Optional().IsUnlocked("TOWER_LIBRARY"));
        EXPECT_FALSE(Optional().IsUnlocked("HUG_THE_MIMIC"));
        EXPECT_FALSE(Optional().IsUnlocked("KillAllCats"));
        EXPECT_FALSE(Optional().IsUnlocked("Stairs"));
        EXPECT_EQ(KilledDevs().Count(), 1) << "from the slot's kill milestone";
        // The KillPradek milestone maps to a developer of another name, and no kill was reported
        // directly on this slot.
        EXPECT_EQ(KilledDevs().Last(), Developer::Quessan);
    }
};

TEST_F(SlotReloadTest, EverySlotComesBackFromTheSaveFileAfterARestart) {
    PlaySlotOne();
    PlaySlotTwo();
    // One Persist has to store slot one as well, although slot two is current by now.
    Persist();
    Restart();
    ExpectSlotTwo();  // the last slot chosen is current again
    Slots().SetCurrentSlot(1);
    ExpectSlotOne();
    Slots().SetCurrentSlot(2);
    ExpectSlotTwo();
}

TEST_F(SlotReloadTest, WhatWasNotPersistedIsNotThereAfterARestart) {
    PlaySlotOne();
    Persist();
    Progression().UnlockEnding(EndingTypes::StabElder);
    Restart();
    EXPECT_EQ(Slots().CurrentSlot(), 1);
    EXPECT_FALSE(Progression().IsEndingUnlocked(EndingTypes::StabElder));
    // Shows that the slot was really read back, since an empty slot would also pass the check
    // above.
    EXPECT_TRUE(Progression().IsEndingUnlocked(EndingTypes::HugDragon));
}

// Killed developers and the secondary goals start from the progression's milestones: on a slot
// change the progression must have loaded the new slot first, whichever service was built first.
TEST_F(SlotReloadTest, ASlotChangeReloadsTheProgressionBeforeTheServicesBuiltOnIt) {
    Slots().SetCurrentSlot(1);
    Progression().UnlockMilestone(MilestoneTypes::KillOrvel);
    Progression().UnlockMilestone(MilestoneTypes::KillAllCats);
    Slots().SetCurrentSlot(2);
    Progression().UnlockMilestone(MilestoneTypes::KillPradek);
    Progression().UnlockMilestone(MilestoneTypes::GotPrototype);
    Persist();

    Restart();
    // Built before the progression: each looks it up before it listens to slot changes.
    Core::Get<Services::IKilledDevsService>();
    Core::Get<Services::IOptionalProgressionService>();

    // Slot two was current at the save, so this is a real change. A service that refreshed ahead
    // of the progression would still see slot two's milestones and put Quessan first.
    Slots().SetCurrentSlot(1);
    EXPECT_EQ(KilledDevs().GetKilledDeveloperByOrder(0), Developer::Orvel);
    EXPECT_EQ(KilledDevs().Count(), 1);
    EXPECT_TRUE(Optional().IsUnlocked("KillAllCats"));
    EXPECT_FALSE(Optional().IsUnlocked("GotPrototype"));
    Slots().SetCurrentSlot(2);
    EXPECT_EQ(KilledDevs().GetKilledDeveloperByOrder(0), Developer::Quessan);
    EXPECT_TRUE(Optional().IsUnlocked("GotPrototype"));
    EXPECT_FALSE(Optional().IsUnlocked("KillAllCats"));
}

}  // namespace
