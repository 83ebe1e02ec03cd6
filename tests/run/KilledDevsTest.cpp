/*
 * Checks how kills of developers are turned into a list, kept in order of kill, stored in the slot
 * and read back by position. The first test covers the mapping from a milestone to its developer
 * on its own; the others drive `KilledDevs()` from the fixture and compare its answers with the
 * console and with what the slot holds. The last two tests write to the slot or unlock milestones
 * before their first call to `KilledDevs()`, so the list is built from that data.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RunFixture.hpp"

namespace {

using namespace Brem;
using Brem::Services::Developer;
using RunTests::RunFixture;

class KilledDevsTest : public RunFixture {
protected:
    // Reads the slot itself rather than asking the list in memory, so a kill that was noted but
    // not stored shows up; with nothing stored the default gives an empty list.
    std::vector<Developer> StoredList() {
        return Stored<KilledDevsData>(KilledDevsProvider::KILLED_DEVS_KEY, KilledDevsData{}).killedDevs;
    }
};

TEST(MilestoneToDeveloper, TheKillMilestonesNameTheirDevelopers) {
    // Not in value order, and Pradek's milestone stands for Quessan.
    const std::vector<std::pair<MilestoneTypes, Developer>> cases = {
        {MilestoneTypes::KillOrvel, Developer::Orvel},    {MilestoneTypes::KillIlket, Developer::Ilket},
        {MilestoneTypes::KillTobrek, Developer::Tobrek},  {MilestoneTypes::KillFerrow, Developer::Ferrow},
        {MilestoneTypes::KillPradek, Developer::Quessan},
    };
    for (const auto& [milestone, developer] : cases)
        EXPECT_EQ(MilestoneTypesExtension::ToDeveloper(milestone), developer) << static_cast<int>(milestone);
    for (MilestoneTypes other : {MilestoneTypes::None, MilestoneTypes::CannonUsed, MilestoneTypes::Placeholder}) {
        try {
            // Only a missing exception reaches the next line. The failure is not fatal, so the
            // remaining milestones are still tried.
            MilestoneTypesExtension::ToDeveloper(other);
            ADD_FAILURE() << "no error for " << static_cast<int>(other);
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), EnumUtils<MilestoneTypes>::ToString(other) + " is not killed developer");
        }
    }
}

TEST_F(KilledDevsTest, AKillIsRecordedStoredAndAnnouncedOnce) {
    std::vector<Developer> announced;
    KilledDevs().AddOnKilledDeveloper([&](Developer d) { announced.push_back(d); });
    KilledDevs().Report(Developer::Ferrow);
    KilledDevs().Report(Developer::Ferrow);
    KilledDevs().Report(Developer::Orvel);
    // The value 9 names no developer, so this report must leave the list, its count and the
    // announcements as they were.
    KilledDevs().Report(static_cast<Developer>(9));
    EXPECT_EQ(announced, (std::vector<Developer>{Developer::Ferrow, Developer::Orvel}));
    EXPECT_EQ(StoredList(), (std::vector<Developer>{Developer::Ferrow, Developer::Orvel}));
    EXPECT_EQ(KilledDevs().Count(), 2);
    EXPECT_EQ(KilledDevs().Last(), Developer::Orvel);
    EXPECT_TRUE(KilledDevs().IsKilled(Developer::Ferrow));
    EXPECT_FALSE(KilledDevs().IsKilled(Developer::Ilket));
    EXPECT_FALSE(KilledDevs().All());
    // With Ferrow and Orvel already in, these three make five, which is when `All()` turns true.
    for (Developer d : {Developer::Ilket, Developer::Quessan, Developer::Tobrek}) KilledDevs().Report(d);
    EXPECT_TRUE(KilledDevs().All());
}

TEST_F(KilledDevsTest, APlaceOutsideTheListIsClampedWithAWarning) {
    for (Developer d : {Developer::Tobrek, Developer::Ilket, Developer::Orvel}) KilledDevs().Report(d);
    // Three kills fill the positions 0 to 2, so 7 is brought down to 2 and -1 up to 0. A null
    // warning marks a position that must be answered silently.
    const std::vector<std::tuple<int, Developer, const char*>> cases = {
        {0, Developer::Tobrek, nullptr},
        {2, Developer::Orvel, nullptr},
        {7, Developer::Orvel, "KilledDevs: input position (7) doesn't corresponds with fina position (2)"},
        {-1, Developer::Tobrek, "KilledDevs: input position (-1) doesn't corresponds with fina position (0)"},
    };
    for (const auto& [index, developer, warning] : cases) {
        // Drops the lines of the reports and of the previous case; otherwise an old warning could
        // satisfy this case or spoil the check for an empty console.
        console.Clear();
        EXPECT_EQ(KilledDevs().GetKilledDeveloperByOrder(index), developer) << index;
        if (warning) {
            EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, warning)) << index;
        } else {
            EXPECT_TRUE(console.Entries().empty()) << index;
        }
    }
}

// An empty list has no position to clamp to, so both questions log an error and answer Quessan.
// The count of 0 at the end shows that this answer is not added as a kill.
TEST_F(KilledDevsTest, WithNobodyKilledThePlaceAndTheLastAreASafeAnswer) {
    EXPECT_EQ(KilledDevs().GetKilledDeveloperByOrder(0), Developer::Quessan);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "KilledDevs: no developer is killed yet; position 0"));
    EXPECT_EQ(KilledDevs().Last(), Developer::Quessan);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "there is no last one"));
    EXPECT_EQ(KilledDevs().Count(), 0);
}

TEST_F(KilledDevsTest, ASlotWithoutAStoredListStartsFromTheKillMilestones) {
    Progression().UnlockMilestone(MilestoneTypes::KillOrvel);
    Progression().UnlockMilestone(MilestoneTypes::KillAllCats);
    Progression().UnlockMilestone(MilestoneTypes::KillPradek);
    // The order is not that of unlocking: Pradek's milestone came last, yet its developer Quessan
    // stands first. KillAllCats adds nobody, which leaves two.
    EXPECT_EQ(KilledDevs().GetKilledDeveloperByOrder(0), Developer::Quessan);
    EXPECT_EQ(KilledDevs().GetKilledDeveloperByOrder(1), Developer::Orvel);
    EXPECT_EQ(KilledDevs().Count(), 2);
    EXPECT_TRUE(StoredList().empty()) << "nothing stored until a kill is reported";
}

TEST_F(KilledDevsTest, StoredDevelopersThatAreNotOnesOrRepeatedAreLeftOut) {
    // Of four entries, 8 is no developer and the second Ilket is a repeat; Ilket and Orvel remain,
    // with one console line for each entry left out.
    Slots().Save(KilledDevsProvider::KILLED_DEVS_KEY,
                 KilledDevsData{{Developer::Ilket, static_cast<Developer>(8), Developer::Ilket, Developer::Orvel}});
    EXPECT_EQ(KilledDevs().Count(), 2);
    EXPECT_EQ(KilledDevs().Last(), Developer::Orvel);
    EXPECT_EQ(console.Count("KilledDevs: the stored developer"), 2u);
}

}  // namespace
