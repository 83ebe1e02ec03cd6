/*
 * Checks the optional goals: loading their sets from the content folder, unlocking by id, and the
 * value that a slot reaches. That value is gathered from several stored lists, namely the shared
 * list of ids, the milestones and the prototype endings, so the tests write those lists straight
 * into a slot and compare the sum. Tests with their own sets call `UseSets` before they first ask
 * for `Optional()`, so the provider loads those and not the shipped ones. The last two tests cover
 * the components that unlock a goal or show that goals are done.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RunFixture.hpp"
#include "engine/Messages.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "run/optional/OptionalProgressionComponent.hpp"
#include "run/optional/OptionalProgressionGameplayHint.hpp"

namespace {

using namespace Brem;
using RunTests::RunFixture;
using StringList = std::vector<std::string>;
// The slot holds the unlocked ids under this key as a plain list of strings.
constexpr const char* SharedKey = CommonOptionalProgressionData::OPTIONAL_PROGRESSION_DATABASE_KEY;

class OptionalProgressionTest : public RunFixture {
protected:
    // Gives access to `Sets()`. The cast is unchecked, so it holds only while the fixture's
    // `Optional()` is this provider.
    OptionalProgressionProvider& Impl() { return static_cast<OptionalProgressionProvider&>(Optional()); }
    /// A content folder holding only these sets.
    void UseSets(const std::vector<std::pair<std::string, std::string>>& sets) {
        const std::filesystem::path folder = TempDir() / "content";
        // All files are written before the folder is put to use; an empty list leaves a folder
        // without any set.
        for (const auto& [name, text] : sets) WriteContent(folder, "Sets/" + name + ".json", text);
        UseContent(folder);
    }
    static std::string Generic(const std::string& elements) {
        // The type name has to be spelled exactly like this, as it is the name the shipped sets of
        // this kind report.
        return R"({"type": "GenericOptionalProressionData", "data": {"elements": [)" + elements + "]}}";
    }
};

TEST_F(OptionalProgressionTest, TheShippedSetsLoadWithUniqueIds) {
    std::set<std::string> kinds;
    std::set<std::string> ids;
    size_t elements = 0;
    for (const auto& set : Impl().Sets()) {
        kinds.insert(set->AssetTypeName());
        for (const auto& e : set->data.elements) {
            ids.insert(e.id);
            ++elements;
            EXPECT_GT(e.value, 0) << e.id;
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"DarkTowerOptionalProgressionData", "GenericOptionalProressionData",
                                            "LegacyOptionalProgressionData", "PrototypeEndingsOptionalProgression"}));
    // The set drops repeats while the counter does not, so one id held twice makes the two numbers
    // differ.
    EXPECT_EQ(ids.size(), elements) << "every id once across all sets";
    EXPECT_TRUE(ids.count("CHICKEN_TO_THE_BARN")) << "the egg skin's goal";
    EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Error, "Optional progression"));
}

TEST_F(OptionalProgressionTest, AGoalUnlockedTwiceIsKeptOnceAndAnnouncedTwice) {
    int changes = 0;
    Progression().AddOnProgressionValueChanged([&](int) { ++changes; });
    StringList announced;
    Optional().AddOnOptionalProgressionUnlocked([&](const std::string& id) { announced.push_back(id); });
    Optional().Unlock("HUG_THE_MIMIC");
    Optional().Unlock("HUG_THE_MIMIC");
    Optional().Unlock("TOWER_LIBRARY");
    // Three calls leave two stored ids, but each call is announced and counts as a change of the
    // value, even the repeated one.
    EXPECT_EQ(Stored<StringList>(SharedKey, {}), (StringList{"HUG_THE_MIMIC", "TOWER_LIBRARY"}));
    EXPECT_EQ(announced, (StringList{"HUG_THE_MIMIC", "HUG_THE_MIMIC", "TOWER_LIBRARY"}));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Optional().ProgressValue(), 2);

    // An id that is in no set stops early: no announcement, no change and nothing unlocked.
    Optional().Unlock("NOBODY_HAS_THIS");
    EXPECT_EQ(announced.size(), 3u) << "an id no set holds is ignored";
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(Optional().IsUnlocked("NOBODY_HAS_THIS"));
}

TEST_F(OptionalProgressionTest, AnotherSlotIsWorthWhatItsStoredDataSays) {
    Slots().Save(6, SharedKey, StringList{"TOWER_ROOFTOP", "HUG_THE_MIMIC", "SOMETHING_ELSE"});
    Slots().Save(6, ProgressionProvider::UnlockedMilestonesKey,
                 std::vector<MilestoneTypes>{MilestoneTypes::KillAllCats, MilestoneTypes::CannonUsed});
    // Ten entries, two more than the eight that can count, to reach the upper limit.
    std::vector<Proto::EndingTypes> tenProto(10, Proto::EndingTypes::Cliff);
    Slots().Save(6, ProgressionProvider::UnlockedProtoEndingsKey, tenProto);
    // Starts at -1 so that a callback that never ran is not taken for a value. It is read right
    // after the call, so the answer has to come before the call returns.
    int value = -1;
    Optional().ProgressionValueFromSlot(6, [&](int v) { value = v; });
    // 2 + 1 (common) + 1 (legacy) + at most 8 (prototype).
    EXPECT_EQ(value, 12);
    EXPECT_EQ(Optional().ProgressValue(), 0) << "the current slot is untouched";
}

TEST_F(OptionalProgressionTest, OnlyGoalsWithAnElementCountInMemory) {
    Progression().UnlockProtoEnding(Proto::EndingTypes::Dragon);
    Slots().Save(ProgressionProvider::UnlockedProtoEndingsKey,
                 std::vector<Proto::EndingTypes>{Proto::EndingTypes::Dragon, Proto::EndingTypes::Fishing});
    Slots().Save(SharedKey, StringList{"NOT_A_GOAL"});
    // Selected after the lists are written, so that the values below come from the stored data.
    Slots().SetCurrentSlot(0);
    EXPECT_TRUE(Optional().IsUnlocked("Dragon")) << "listed, but worth nothing";
    // Two endings and an id that no set holds are stored, yet together they are worth only 1.
    EXPECT_EQ(Optional().ProgressValue(), 1);
    // Slot 3 has nothing stored, so whatever was unlocked in slot 0 must be gone from memory.
    Slots().SetCurrentSlot(3);
    for (const char* id : {"Dragon", "Fishing", "NOT_A_GOAL", "HUG_THE_MIMIC"}) EXPECT_FALSE(Optional().IsUnlocked(id));
    EXPECT_EQ(Optional().ProgressValue(), 0);
}

TEST_F(OptionalProgressionTest, RepeatedIdsAreReportedAndCountedOnce) {
    // The first holder of an id wins: A stays 1 and not 5, B stays 2 from the first set and not 3,
    // C is 4. The sum of 7 below would differ if a later entry replaced an earlier one.
    UseSets({{"a", Generic(R"({"id": "A", "value": 1}, {"id": "A", "value": 5}, {"id": "B", "value": 2})")},
             {"b", Generic(R"({"id": "B", "value": 3}, {"id": "C", "value": 4})")}});
    // Called only to have the sets loaded, which is when the repeats are reported.
    Optional();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "the set 'Sets/a' holds the id 'A' twice"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "the id 'B' of the set 'Sets/b' is already held by an earlier set"));
    Slots().Save(1, SharedKey, StringList{"A", "B", "C"});
    int value = -1;
    Optional().ProgressionValueFromSlot(1, [&](int v) { value = v; });
    EXPECT_EQ(value, 1 + 2 + 4);
    // The current slot starts empty, apart from the data saved for slot 1: B brings 2, and A then
    // adds its 1 to make 3.
    Optional().Unlock("B");
    EXPECT_EQ(Optional().ProgressValue(), 2);
    Optional().Unlock("A");
    EXPECT_EQ(Optional().ProgressValue(), 3);
}

TEST_F(OptionalProgressionTest, WithoutSetsEveryGoalIsIgnoredAndASlotIsWorthNothing) {
    UseSets({});
    int value = -1;
    Optional().ProgressionValueFromSlot(0, [&](int v) { value = v; });
    // The callback is still called, with 0, when there are no sets; otherwise the value would have
    // stayed at -1.
    EXPECT_EQ(value, 0);
    Optional().Unlock("HUG_THE_MIMIC");
    EXPECT_FALSE(Optional().IsUnlocked("HUG_THE_MIMIC"));
    // The milestones still unlock; the goals of their names just do not exist.
    Progression().UnlockMilestone(MilestoneTypes::KillAllCats);
    EXPECT_TRUE(Progression().IsMilestoneUnlocked(MilestoneTypes::KillAllCats));
}

TEST_F(OptionalProgressionTest, AComponentUnlocksItsGoalByName) {
    Engine::SceneObject* o = world->CreateObject("Mimic");
    auto* unlocker = o->AddComponent<GenericOptionalProgressionComponent>();
    unlocker->id = "HUG_THE_MIMIC";
    // The message is found by its name, and true means that the component took it. No frame has
    // run, so unlocking does not depend on the component having started.
    EXPECT_TRUE(Engine::Messages::Deliver(*unlocker, "TriggerUnlock", {}));
    EXPECT_TRUE(Optional().IsUnlocked("HUG_THE_MIMIC"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Info, "Unlocking HUG_THE_MIMIC"));
    auto* plain = world->CreateObject("Well")->AddComponent<OptionalProgressionComponent>();
    plain->id = "WELL_BOTTOM";
    EXPECT_TRUE(Engine::Messages::Deliver(*plain, "Unlock", {}));
    EXPECT_TRUE(Optional().IsUnlocked("WELL_BOTTOM"));
}

TEST_F(OptionalProgressionTest, AHintTakesItsColourOnceAllItsGoalsAreDone) {
    const Engine::Color gold{1, 0.8f, 0.2f, 1};
    Engine::SceneObject* o = world->CreateObject("Hint");
    auto* sprite = o->AddComponent<Engine::SpriteRenderer>();
    auto* hint = o->AddComponent<OptionalProgressionGameplayHint>();
    hint->unlockedColor = gold;
    hint->ids = {"HUG_THE_MIMIC", "WELL_BOTTOM"};
    Step();
    EXPECT_EQ(sprite->color, Engine::Color::White());
    Optional().Unlock("HUG_THE_MIMIC");
    // One of the two goals is done, which is not enough to change the colour.
    EXPECT_EQ(sprite->color, Engine::Color::White());
    Optional().Unlock("WELL_BOTTOM");
    // No frame is stepped in between: the hint reacts during the `Unlock` call itself.
    EXPECT_EQ(sprite->color, gold);
    // In slot 4 neither goal is unlocked, so a hint that worked out its colour afresh would turn
    // white at the change raised next.
    Slots().SetCurrentSlot(4);
    Progression().TriggerProgressionValueChanged();
    EXPECT_EQ(sprite->color, gold) << "never set back";

    // Goals already done before the first frame: coloured on that frame.
    Engine::SceneObject* other = world->CreateObject("Other");
    auto* otherSprite = other->AddComponent<Engine::SpriteRenderer>();
    // Its list of ids is left empty, so no goal is outstanding and the first frame colours it.
    other->AddComponent<OptionalProgressionGameplayHint>()->unlockedColor = gold;
    Step();
    EXPECT_EQ(otherSprite->color, gold) << "an empty list is done at once";
    // A destroyed hint no longer listens (under the sanitizers, a call into it would be caught).
    world->Destroy(other);
    Step();
    Progression().TriggerProgressionValueChanged();
}

}  // namespace
