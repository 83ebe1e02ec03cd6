/*
 * Checks the scene components that unlock a goal when a button is clicked, an object is hit or the
 * hero enters an area. A test places a component, gives it the id of a goal, causes the event and
 * then asks `Optional()` whether the goal is unlocked. `Listen` adds the list of announcements,
 * which shows repeats that `IsUnlocked` cannot. The tests of areas use a fixture of their own, as
 * only they need a hero with a trigger body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemTestSupport.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Button.hpp"
#include "run/items/CharacterItem_Sword.hpp"
#include "run/optional/OnEnterAreaProgression.hpp"
#include "run/optional/OptionalProgressionComponent.hpp"
#include "run/triggers/TriggerRequirements.hpp"

namespace {

using namespace Brem;
using RunTests::MakeTarget;

// The scene pieces that unlock a secondary goal, in a scene with the hero: a clicked button, a
// hit, a hidden place walked into.
class OptionalProgressionComponentsTest : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        dt = 1.0f / 60;  // the game's own frame step
        BuildScene([this] {
            // Read while the scene is being built, so a fixture that wants the body has to set the
            // flag before `SetUp` runs.
            if (!heroBody) return;
            auto* body = heroObject->AddComponent<Engine::BoxCollider2D>();
            body->SetSize({0.7f, 1.7f});
            // A height of 1.7 around 0.9 covers 0.05 to 1.75 above the hero's position, so the
            // body starts just over the feet.
            body->SetOffset({0, 0.9f});
            body->SetIsTrigger(true);
        });
        Step(5);
    }
    Engine::Vec2 HeroAt() const { return hero->GetTransform().Position2D(); }
    std::vector<std::string> Announced() const { return announced; }
    void Listen() {
        // Only unlocks after this call are collected, so a test calls it before it causes any.
        Optional().AddOnOptionalProgressionUnlocked([this](const std::string& id) { announced.push_back(id); });
    }
    /// Console lines that are exactly `text`.
    size_t Lines(const std::string& text) const {
        size_t n = 0;
        // Compares the whole text, so a longer line that merely contains the word is not counted.
        for (const auto& e : console.Entries()) n += e.text == text ? 1 : 0;
        return n;
    }

    /// An area of 2 x 2 units at x = 6, on the hero's way.
    OnEnterAreaProgression* MakeHiddenPlace(const std::string& id, RequirementList requirements = {}) {
        Engine::SceneObject* o = world->CreateObject("Hidden Place");
        o->GetTransform().SetPosition({6, 1, 0});
        // The batch stays open until the id and the requirements are set, so the area does not go
        // into the scene half filled.
        world->BeginBatch();
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        // Centred on (6, 1), the box covers x from 5 to 7 and y from 0 to 2, which a hero standing
        // at (6, 0) overlaps.
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
        auto* area = o->AddComponent<OnEnterAreaProgression>();
        area->id = id;
        area->triggerRequirements = std::move(requirements);
        world->EndBatch();
        return area;
    }
    void WalkIn() {
        // The hero is put there directly; the ten frames give the physics time to notice the
        // overlap.
        hero->GetTransform().SetPosition({6, 0, 0});
        Step(10);
    }
    void WalkOut() {
        hero->GetTransform().SetPosition({20, 0, 0});
        Step(10);
    }

    std::vector<std::string> announced;
    /// Whether the hero gets a body that trigger areas see.
    bool heroBody = false;
};

class HiddenPlaceTest : public OptionalProgressionComponentsTest {
protected:
    // The constructor runs before `SetUp`, which reads the flag.
    HiddenPlaceTest() { heroBody = true; }
};

TEST_F(OptionalProgressionComponentsTest, AClickOnTheButtonUnlocksTheGoalEveryTime) {
    Listen();
    Engine::SceneObject* o = world->CreateObject("Mimic Button");
    world->BeginBatch();
    auto* button = o->AddComponent<Engine::Button>();
    o->AddComponent<OnButtonClickedProgression>()->id = "HUG_THE_MIMIC";
    world->EndBatch();
    Step();
    EXPECT_FALSE(Optional().IsUnlocked("HUG_THE_MIMIC"));
    button->Press();
    EXPECT_TRUE(Optional().IsUnlocked("HUG_THE_MIMIC"));
    EXPECT_EQ(console.Count("Unlocking HUG_THE_MIMIC"), 1u);
    // The goal is already unlocked, yet the second press is announced again: the component does
    // not remember that it has fired.
    button->Press();
    EXPECT_EQ(Announced(), (std::vector<std::string>{"HUG_THE_MIMIC", "HUG_THE_MIMIC"}));
}

TEST_F(OptionalProgressionComponentsTest, AButtonThatOutlivesItsUnlockerClicksIntoNothing) {
    Listen();
    Engine::SceneObject* o = world->CreateObject("Mimic Button");
    world->BeginBatch();
    auto* button = o->AddComponent<Engine::Button>();
    auto* unlocker = o->AddComponent<OnButtonClickedProgression>();
    unlocker->id = "HUG_THE_MIMIC";
    world->EndBatch();
    Step();
    // Only the component goes; the object and its button stay, so the press below must not reach
    // the destroyed unlocker.
    world->Destroy(unlocker);
    Step();
    button->Press();
    EXPECT_FALSE(Optional().IsUnlocked("HUG_THE_MIMIC"));
    EXPECT_TRUE(Announced().empty());
}

TEST_F(OptionalProgressionComponentsTest, AnUnlockerWithoutAButtonSaysSo) {
    world->CreateObject("Lonely")->AddComponent<OnButtonClickedProgression>()->id = "HUG_THE_MIMIC";
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Lonely: OnButtonClickedProgression needs a Button"));
}

TEST_F(OptionalProgressionComponentsTest, ASwordBlowUnlocksTheGoalUnlessAnotherItemIsAskedFor) {
    struct Case {
        const char* id;
        bool withItem;
        ItemTypes item;
        bool unlocks;
    };
    // The first case asks for no item, so the blow alone is enough; the others ask for the sword
    // and for an item that did not strike. Each has its own id, because an unlocked goal stays
    // unlocked for the later cases.
    const Case cases[] = {{"HUG_THE_MIMIC", false, ItemTypes::None, true},
                          {"HIDDEN_GROTTO", true, ItemTypes::Sword, true},
                          {"WELL_BOTTOM", true, ItemTypes::Boomerang, false}};
    auto* sword = static_cast<CharacterItem_Sword*>(Give(ItemTypes::Sword));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        console.Clear();
        RunTests::HitRecorder* target = MakeTarget(*world, "Pot", HeroAt() + Engine::Vec2{0.6f, 0.9f});
        auto* unlocker = target->Owner().AddComponent<OnDamagedProgression>();
        unlocker->id = c.id;
        unlocker->withItem = c.withItem;
        unlocker->item = c.item;
        Step();
        sword->Use();
        Step(2);
        // Proves that the blow landed, so in the Boomerang case the goal stays locked because of
        // the item and not because of a miss.
        ASSERT_EQ(target->hits.size(), 1u);
        EXPECT_EQ(Lines("Sword"), 1u) << "the hit's item is written";
        EXPECT_EQ(Optional().IsUnlocked(c.id), c.unlocks);
        // Removes the pot so that the next blow meets only its own target, and lets 40 frames pass
        // between two blows.
        world->Destroy(&target->Owner());
        Step(40);
    }
}

TEST_F(HiddenPlaceTest, TheHiddenPlaceUnlocksItsGoalOnTheHerosFirstVisitOnly) {
    Listen();
    OnEnterAreaProgression* area = MakeHiddenPlace("HIDDEN_GROTTO");
    // A second trigger body inside the area, to show that an overlap alone does not unlock the
    // goal.
    Engine::SceneObject* rock = world->CreateObject("Rock");
    rock->GetTransform().SetPosition({6, 1, 0});
    auto* box = rock->AddComponent<Engine::BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    box->SetIsTrigger(true);
    Step(10);
    EXPECT_FALSE(Optional().IsUnlocked("HIDDEN_GROTTO")) << "only the hero finds it";
    EXPECT_FALSE(area->unlocked);

    WalkIn();
    EXPECT_TRUE(Optional().IsUnlocked("HIDDEN_GROTTO"));
    EXPECT_TRUE(area->unlocked);
    WalkOut();
    WalkIn();
    EXPECT_EQ(Announced(), std::vector<std::string>{"HIDDEN_GROTTO"}) << "once per scene";
}

TEST_F(HiddenPlaceTest, TheHiddenPlaceWaitsForItsRequirements) {
    Listen();
    auto needsSword = std::make_shared<ItemTypeRequirement>();
    needsSword->item = ItemTypes::Sword;
    MakeHiddenPlace("HIDDEN_GROTTO", {needsSword});
    WalkIn();
    EXPECT_FALSE(Optional().IsUnlocked("HIDDEN_GROTTO"));
    // The refused visit does not use up the place, but the hero has to leave first so that the
    // next `WalkIn` counts as entering again.
    WalkOut();
    Give(ItemTypes::Sword);
    WalkIn();
    EXPECT_TRUE(Optional().IsUnlocked("HIDDEN_GROTTO"));
}

}  // namespace
