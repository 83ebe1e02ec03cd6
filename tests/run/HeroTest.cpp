/*
 * Drives one hero through a small scene and checks what it does with items, interactables, damage,
 * scripted walks and endings. SetUp builds the scene and lets the hero stand; a test then gives
 * items, taps buttons or calls the hero directly, steps some frames, and compares item use, input
 * state and the endings that were finalized. The small components at the top stand in for world
 * objects and either record calls or return values the test sets. Waits are counted in frames of
 * 0.02 s, so 150 steps make 3 s. Immediate effects are checked before the next step, delayed ones
 * after it.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "GameplayFixture.hpp"
#include "engine/Time.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/endings/EndLauncher.hpp"
#include "services/contracts/WorldServices.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Stridekit::ButtonState;

/// A bed or a telephone cabin: it records its activations and checks its end condition.
class TestActivable : public Engine::Component, public IActivable {
public:
    int activations = 0;
    std::function<bool()> condition;
    // Keeps the end condition without running it, so a test can change the input and ask it again.
    // A second activation replaces the stored condition.
    void Activate(Engine::SceneObject&, std::function<bool()> deactivate) override {
        ++activations;
        condition = std::move(deactivate);
    }
};

class TestHookSurface : public Engine::Component, public IHookSurface {
public:
    bool active = true;
    bool Active() const override { return active; }
};

/// The level's tiles: a removable tilemap whose one tile is dirt.
class TestTiles : public Engine::Component, public ITilemapManager {
public:
    // Assigned by the test after the component is added, because the tilemap and this manager sit
    // on the same object.
    Engine::Handle<Engine::Tilemap> removable;
    Engine::Tilemap* SolidGroundTilemap() const override { return nullptr; }
    Engine::Tilemap* RemovableTilemap() const override { return removable.Get(); }
    // Removal does nothing, so an item that digs leaves the tiles as they are. A test that wants
    // the dirt gone clears the cells itself with SetTile and -1.
    void RemoveTile(TileCell) override {}
    void RemoveTiles(const std::vector<TileCell>&) override {}
    std::vector<TileCell> GetCurrentRemovedTiles() const override { return {}; }

protected:
    // Registers under the interface, not under this class, which is how code that knows only
    // ITilemapManager can find it.
    void Awake() override { SceneSingleton<ITilemapManager>::Register(*this); }
};

class TestInteractable : public Engine::Component, public IInteractable {
public:
    // Read whenever availability is asked for, so a test can flip it between two calls without
    // rebuilding the object.
    bool available = true;
    int interactions = 0;
    bool IsInteractionAvailable() override { return available; }
    void Interact() override { ++interactions; }
};

/// A thing to pick up; records the animation's calls.
class TestPickable : public Engine::Component, public IPickable {
public:
    ItemTypes item = ItemTypes::None;
    std::vector<std::string> calls;
    Engine::Transform& PickTransform() override { return GetTransform(); }
    ItemTypes ItemToDisplay() override { return item; }
    // The time follows the seven characters of "picked ", so a test gets it back with substr(7).
    // Changing this prefix means changing that offset too.
    void OnItemPicked() override { calls.push_back("picked " + std::to_string(Engine::Time::TimeSinceStart())); }
    void OnAnimationEnded() override { calls.push_back("ended"); }
};

/// The world kit's plain enemy, as far as the hero knows it (registered as "Enemy").
class TestEnemy : public Stridekit::Character {};
// Registered with TestEnemy as its base. The death test needs a class that is an enemy by
// inheritance but not exactly the plain one.
class TestEliteEnemy : public TestEnemy {};

class HeroTest : public RunTests::GameplayFixture {
protected:
    // Runs before SetUp, so both type names are known by the time the scene is built.
    HeroTest() {
        Engine::TypeRegistry::Component<TestEnemy>("Enemy");
        Engine::TypeRegistry::Component<TestEliteEnemy, TestEnemy>("TestEliteEnemy");
    }

    // Two tests also call this by hand after Restart and ProvideGameplayServices to get a new
    // scene for each case. It must therefore assign jumpSound again every time; the old pointer
    // belongs to the scene that was dropped.
    void SetUp() override {
        BuildScene([this] {
            jumpSound = heroObject->AddComponent<Engine::AudioSource>();
            hero->jumpAudioSource = jumpSound;
        });
        Step(10);  // standing
    }

    /// Lifts the hero off the floor for a frame: it is in the air.
    void Airborne() {
        // The height and the cleared velocity put the hero in the air, but the grounded state is
        // refreshed by stepping, hence up to ten frames until it changes. The hero falls
        // meanwhile, so call this right before the action that needs it. A failing ASSERT leaves
        // this helper, not the calling test.
        hero->GetTransform().SetPosition({0, 6, 0});
        character->SetVelocity({});
        for (int i = 0; i < 10 && character->Grounded(); ++i) Step();
        ASSERT_FALSE(character->Grounded());
    }
    // The counterpart of Airborne: back to the origin at floor height, with up to 60 frames (1.2
    // s) to settle. It ends at once if the hero already counts as grounded.
    void Grounded() {
        hero->GetTransform().SetPosition({0, 0, 0});
        character->SetVelocity({});
        for (int i = 0; i < 60 && !character->Grounded(); ++i) Step();
        ASSERT_TRUE(character->Grounded());
    }
    // Reduces the recorded calls to their endings, in the order they were finalized. Repeats are
    // kept, so comparing with a one-element list also proves that an ending was not finalized
    // twice.
    std::vector<EndingTypes> Finalized() const {
        std::vector<EndingTypes> out;
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }
    /// The kinds of the carried items that are in use.
    std::vector<ItemTypes> InUse() const {
        // The order is that of carrying, not of use. Handles whose item is gone are skipped, which
        // keeps this usable right after a removal.
        std::vector<ItemTypes> out;
        for (const auto& h : hero->currentItems)
            if (h.Get() && h.Get()->InUse()) out.push_back(h.Get()->ItemType());
        return out;
    }

    Engine::AudioSource* jumpSound = nullptr;
};

TEST_F(HeroTest, EachWeightedItemSlowsTheHeroAndLowersItsJump) {
    // From one item on, the rows follow the jump level, which is 6 minus the items. Walking speed
    // is 5 - 0.2 per item, the highest jump is 8/15 of the level and the lowest is half of that.
    // With two items: speed 4.6, level 4, jumps 2.1333 and 1.0667. Row 0 does not fit these
    // formulas.
    struct Row {
        int items;
        float speed, air, maxJump, minJump, pitch;
    };
    // The template's own values stand until the first item: nothing recomputes them before.
    const Row rows[] = {
        {0, 5.0f, 6.0f, 3.5f, 1.0f, 1.0f},          {1, 4.8f, 4.8f, 2.6667f, 1.3333f, 0.9417f},
        {2, 4.6f, 4.6f, 2.1333f, 1.0667f, 0.8833f}, {3, 4.4f, 4.4f, 1.6f, 0.8f, 0.825f},
        {4, 4.2f, 4.2f, 1.0667f, 0.5333f, 0.7667f},
    };
    const ItemTypes kinds[] = {ItemTypes::Sword, ItemTypes::Shield, ItemTypes::Bag, ItemTypes::Anvil};
    // The rows build on each other: each pass after the first adds one more item to the same hero,
    // so their order matters and kinds needs one entry per item.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.items) + " items");
        if (r.items > 0) Give(kinds[r.items - 1]);
        EXPECT_NEAR(walk->speed, r.speed, 1e-4f);
        EXPECT_NEAR(air->airSpeed, r.air, 1e-4f);
        EXPECT_NEAR(air->maxJumpHeight, r.maxJump, 1e-4f);
        EXPECT_NEAR(air->minJumpHeight, r.minJump, 1e-4f);
        EXPECT_NEAR(jumpSound->pitch, r.pitch, 1e-4f);
        EXPECT_FLOAT_EQ(hero->currentJumpLevel, 6.0f - static_cast<float>(r.items));
    }
    // A few frames pass first, since an ending requested by the fourth item would otherwise not
    // have had time to show up.
    Step(3);
    EXPECT_TRUE(endings->finalized.empty()) << "four items are heavy, not deadly";
    Give(ItemTypes::Gem);  // the fifth
    // Level 6 - 5 = 1 gives 8/15 = 0.5333, so the jump still follows the formula although this
    // item also ends the run.
    EXPECT_NEAR(air->maxJumpHeight, 0.5333f, 1e-4f);
    EXPECT_NEAR(jumpSound->pitch, 0.7083f, 1e-4f);
    Step(2);  // requested without delay
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::CrushedByOwnStuff});
}

TEST_F(HeroTest, LosingAnItemRestoresSpeedAndJumpAndLightItemsWeighNothing) {
    Give(ItemTypes::Sword);
    Give(ItemTypes::Shield);
    // Two items mean level 4; losing one brings back level 5 and with it the one-item values,
    // speed 4.8 and jump 2.6667.
    hero->RemoveTreasure(ItemTypes::Sword);
    EXPECT_NEAR(walk->speed, 4.8f, 1e-4f);
    EXPECT_NEAR(air->maxJumpHeight, 2.6667f, 1e-4f);
    EXPECT_EQ(hero->GetCurrentItemsType(), std::vector<ItemTypes>{ItemTypes::Shield});
    hero->RemoveTreasure(ItemTypes::Sword);  // none carried: nothing
    EXPECT_FLOAT_EQ(hero->currentJumpLevel, 5);
    Give(ItemTypes::Strawberry);  // a light item
    EXPECT_FLOAT_EQ(hero->currentJumpLevel, 5);
    EXPECT_NEAR(walk->speed, 4.8f, 1e-4f);
    // The strawberry leaves the level alone but still counts as carried: shield and strawberry
    // make two.
    EXPECT_EQ(hero->CurrentItemCount(), 2);
    Step();  // the removed item's object goes at the end of the frame
    EXPECT_EQ(hero->ItemsContainer()->ChildCount(), 2u);
}

TEST_F(HeroTest, TheSuperFormChangesSpeedAndJumpButNotTheJumpSound) {
    // Set before the item is given, because gaining an item is what recomputes the values. Speed
    // and jump then match the ordinary one-item row, while the pitch stays at 1 instead of
    // dropping to 0.9417.
    hero->isSuperViri = true;
    Give(ItemTypes::Sword);
    EXPECT_NEAR(walk->speed, 4.8f, 1e-4f);
    EXPECT_NEAR(air->maxJumpHeight, 2.6667f, 1e-4f);
    EXPECT_FLOAT_EQ(jumpSound->pitch, 1);
}

TEST_F(HeroTest, GainedItemsRideOnTheHeroNamedAfterTheirKind) {
    CharacterItem* sword = Give(ItemTypes::Sword);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->Owner().Name(), "Sword");
    EXPECT_EQ(sword->GetTransform().Parent(), hero->ItemsContainer());
    // The item is a child of the container, so its place on the hero is compared in local
    // coordinates.
    EXPECT_NEAR(sword->GetTransform().LocalPosition().x, sword->DisplayPosition().x, 1e-6f);
    EXPECT_EQ(sword->OwnerHero(), hero);
    EXPECT_EQ(hero->GetItem(ItemTypes::Sword), sword);
    EXPECT_FALSE(hero->HasItem(ItemTypes::Shield));
    // Using an item that is not carried is not an error; the call reports false.
    EXPECT_FALSE(hero->UseItem(ItemTypes::Shield));
}

TEST_F(HeroTest, TheMainActionUsesTheFirstItemThePrioritySituationAllows) {
    // The order in carried is the order of giving. In the hug, shotgun and boomerang cases the
    // sword is given first, so a rule that took the first carried item would fail.
    struct Case {
        const char* name;
        std::vector<ItemTypes> carried;
        bool grounded;
        std::vector<ItemTypes> used;
    };
    const std::vector<Case> cases = {
        {"a hug before a sword, even a busy one", {ItemTypes::Sword, ItemTypes::MrHugs}, true, {ItemTypes::MrHugs}},
        {"the shotgun before the sword", {ItemTypes::Sword, ItemTypes::Shotgun}, true, {ItemTypes::Shotgun}},
        {"in the air the boomerang", {ItemTypes::Sword, ItemTypes::Boomerang}, false, {ItemTypes::Boomerang}},
        {"on the ground the sword", {ItemTypes::Sword, ItemTypes::Boomerang}, true, {ItemTypes::Sword}},
        {"on the ground the whistle", {ItemTypes::Shield, ItemTypes::Whistle}, true, {ItemTypes::Whistle}},
        {"in the air the shield", {ItemTypes::Shield, ItemTypes::Whistle}, false, {ItemTypes::Shield}},
        {"items without a use of the button", {ItemTypes::Gem, ItemTypes::Anvil}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ItemTypes kind : c.carried) Give(kind);
        // Starts the hug before the main action. The expected list still holds the hug alone, so a
        // busy item keeps its priority and the sword does not step in for it.
        if (c.carried.size() > 1 && c.carried[1] == ItemTypes::MrHugs) hero->UseItem(ItemTypes::MrHugs);  // busy
        // Done after the items are given and just before the action, as the airborne state lasts
        // only until the hero lands.
        if (c.grounded) Grounded();
        else Airborne();
        hero->MainAction();
        EXPECT_EQ(InUse(), c.used);
        // The cases share one hero, so what was carried must go before the next one. The frame
        // afterwards lets the removed items' objects disappear.
        for (ItemTypes kind : c.carried) hero->RemoveTreasure(kind);
        Step();
    }
}

TEST_F(HeroTest, ABoulderTakesTheBombAndDirtTakesTheShovelBeforeAHook) {
    // A hookable surface above the hero, a dirt tile below it.
    Engine::SceneObject* ceiling = world->CreateObject("Ceiling");
    // The box is one unit high around y = 4, so its underside is at 3.5, the height expected for
    // the hook's impact point.
    ceiling->GetTransform().SetPosition({0, 4, 0});
    ceiling->AddComponent<Engine::BoxCollider2D>()->SetSize({4, 1});
    ceiling->AddComponent<TestHookSurface>();
    Engine::SceneObject* tiles = world->CreateObject("Tiles");
    // Offset so that column 2, rows 1 and 2 end up under the hero, who stands at the origin.
    tiles->GetTransform().SetPosition({-2, -3, 0});
    auto* map = tiles->AddComponent<Engine::Tilemap>();
    map->Resize(4, 4);
    map->tileSet = {Engine::Sprites::Solid(8, 8, Engine::Color32{120, 80, 40, 255}, {0.5f, 0.5f}, "Dirt0")};
    map->SetTile(2, 1, 0);  // the cells a unit below the hero's feet
    map->SetTile(2, 2, 0);
    auto* manager = tiles->AddComponent<TestTiles>();
    manager->removable = map;
    Step();

    const std::optional<HookPoint> hook = hero->GetHookPoint();
    ASSERT_TRUE(hook.has_value());
    EXPECT_NEAR(hook->impactPosition.y, 3.5f, 1e-3f);

    Give(ItemTypes::Hook);
    Give(ItemTypes::Shovel);
    // Both items have a target now, the ceiling and the dirt, so the result shows which one comes
    // first. Clearing the two cells below leaves the hook as the remaining choice.
    hero->MainAction();
    EXPECT_EQ(InUse(), std::vector<ItemTypes>{ItemTypes::Shovel});
    // Takes the shovel out of use. Otherwise InUse would still list it after the next action and
    // hide what that action chose.
    hero->WithdrawAllItems();
    map->SetTile(2, 1, -1);
    map->SetTile(2, 2, -1);
    hero->MainAction();
    EXPECT_EQ(InUse(), std::vector<ItemTypes>{ItemTypes::Hook});
    hero->WithdrawAllItems();

    Give(ItemTypes::Bomb);
    // The boulder is assigned directly instead of being found by the hero. With the dirt put back
    // as well, bomb, shovel and hook all have a target, and the bomb must win.
    hero->currentBomb = world->CreateObject("Boulder");
    map->SetTile(2, 1, 0);
    map->SetTile(2, 2, 0);
    hero->MainAction();
    EXPECT_EQ(InUse(), std::vector<ItemTypes>{ItemTypes::Bomb});
}

TEST_F(HeroTest, ACloseActivableIsUsedAndEndsWhenThePlayerJumpsOrSteers) {
    Give(ItemTypes::Sword);
    Engine::SceneObject* bed = world->CreateObject("Bed");
    bed->GetTransform().SetPosition({0.1f, 0.1f, 0});
    auto* collider = bed->AddComponent<Engine::BoxCollider2D>();
    collider->SetSize({0.5f, 0.5f});
    // As a trigger the bed overlaps the hero without pushing it away, which lets it lie within
    // reach.
    collider->SetIsTrigger(true);
    auto* activable = bed->AddComponent<TestActivable>();
    int used = 0;
    // Adds 1 for a matching event and 0 for other types, so used counts just the item-use hints.
    Listen<E_FTUX>([&](const E_FTUX& e) { used += e.type == FTUXEventTypes::UseItem; });
    hero->FTUXUseItem = world->CreateObject("FTUX")->AddComponent<FTUXComponent>();
    hero->FTUXUseItem.Get()->eventType = FTUXEventTypes::UseItem;
    Step();
    hero->MainAction();
    EXPECT_EQ(activable->activations, 1);
    EXPECT_TRUE(InUse().empty()) << "the sword is not swung";
    EXPECT_EQ(used, 1);
    ASSERT_TRUE(activable->condition);
    // The condition reads the input at the moment it is asked, so no frame has to pass between
    // setting a button and checking the answer.
    EXPECT_FALSE(activable->condition());
    input->jump = ButtonState::DOWN;
    EXPECT_TRUE(activable->condition());
    // Jump is released first; otherwise the next check would pass because of it and say nothing
    // about steering.
    input->jump = ButtonState::NONE;
    input->horizontalState = ButtonState::DOWN;
    EXPECT_TRUE(activable->condition());
    hero->MainAction();
    EXPECT_EQ(used, 1) << "the first use only";
}

TEST_F(HeroTest, TheActionOrRunButtonInteractsOrUsesButNotWhileSwimmingOrDisabled) {
    Give(ItemTypes::Sword);
    Tap(&RunTests::ScriptInput::action);
    EXPECT_EQ(InUse(), std::vector<ItemTypes>{ItemTypes::Sword});
    // Each tap starts from a hero with nothing in use, so a sword found in use was started by that
    // tap and not by an earlier one.
    hero->WithdrawAllItems();
    Tap(&RunTests::ScriptInput::run);
    EXPECT_EQ(InUse(), std::vector<ItemTypes>{ItemTypes::Sword});
    hero->WithdrawAllItems();

    // A positive timer makes the hero count as swimming. It is set before the tap because the
    // state at the press decides.
    hero->onWaterTimer = 1;  // swimming when the button goes down
    Tap(&RunTests::ScriptInput::action);
    EXPECT_TRUE(InUse().empty());

    hero->Manipulator().DisableInput();
    Tap(&RunTests::ScriptInput::action);
    EXPECT_TRUE(InUse().empty());
    // Closes the disable opened above. Disables are counted, so without this the door would be
    // tried with the input still off.
    hero->Manipulator().EndDisabledInput();

    auto* door = world->CreateObject("Door")->AddComponent<TestInteractable>();
    // Handed over directly, so the door needs neither a collider nor a place near the hero.
    hero->SetInteractable(door);
    Tap(&RunTests::ScriptInput::action);
    EXPECT_EQ(door->interactions, 1);
    EXPECT_TRUE(InUse().empty()) << "with something in reach no item is used";
}

TEST_F(HeroTest, AnInteractableShowsTheMarkWhileAvailableAndGoesWithTheEnding) {
    Engine::SceneObject* mark = world->CreateObject("Exclamation");
    hero->exclamationMark = mark;
    auto* door = world->CreateObject("Door")->AddComponent<TestInteractable>();
    hero->SetInteractable(door);
    EXPECT_TRUE(mark->ActiveSelf());
    door->available = false;
    // Availability is changed on the door first and the same door is then set again; the mark
    // follows within that call, without a frame in between.
    hero->SetInteractable(door);
    EXPECT_FALSE(mark->ActiveSelf());
    door->available = true;
    hero->SetInteractable(door);
    // The ending clears the interactable at once. The mark is left alone, so code that wants it
    // hidden at an ending has to do that separately.
    Events::Trigger<E_EndingTriggered>({EndingTypes::PickupAnvil});
    EXPECT_EQ(hero->Interactable(), nullptr);
    EXPECT_TRUE(mark->ActiveSelf()) << "the mark stays as it was";
    hero->SetInteractable(door);
    // The hero is not told about the destruction. After the frame that removes the door, asking
    // for the interactable gives null instead of a dangling pointer.
    world->Destroy(&door->Owner());
    Step();
    EXPECT_EQ(hero->Interactable(), nullptr) << "an interactable that is gone is not in reach";
}

TEST_F(HeroTest, HidingTheHeroHidesItsItemsStopsItsAnimationAndTakesTheMark) {
    Engine::SceneObject* mark = world->CreateObject("Exclamation");
    hero->exclamationMark = mark;
    hero->SetVisibleExclamation(true);
    Give(ItemTypes::Sword);
    hero->SetVisible(false);
    // The container is switched off as a whole, so the items need no hiding one by one and come
    // back together with it.
    EXPECT_FALSE(hero->ItemsContainer()->Owner().ActiveSelf());
    EXPECT_FALSE(mark->ActiveSelf());
    hero->SetVisible(true);
    EXPECT_TRUE(hero->ItemsContainer()->Owner().ActiveSelf());
    EXPECT_FALSE(mark->ActiveSelf()) << "a hidden mark is not shown again";
}

TEST_F(HeroTest, TheFinalEndingTakesTheHeroOutOfTheSceneForGood) {
    auto* body = heroObject->AddComponent<Engine::BoxCollider2D>();
    // Collider and headbutt object are hung on the hero here so that their shutdown can be
    // observed.
    hero->mainCollider = body;
    Engine::SceneObject* headbutts = world->CreateObject("Headbutt", &heroObject->GetTransform());
    hero->headbuttCollider = headbutts;
    Give(ItemTypes::Sword);
    hero->PrepareForFinalEnding();
    EXPECT_FALSE(character->Enabled());
    EXPECT_FALSE(hero->Sprite()->Enabled());
    EXPECT_FALSE(hero->ItemsContainer()->Owner().ActiveSelf());
    EXPECT_FALSE(body->Enabled());
    EXPECT_FALSE(headbutts->ActiveSelf()) << "no headbutt breaks anything during the finale";
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    // The finale's block also holds against an explicit request to enable the input.
    hero->SetInputState(HeroInputState::Enabled);
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked) << "for good";
}

TEST_F(HeroTest, StandingStillEndsTheRunOnlyAfterTheFirstJump) {
    hero->timeToTriggerAFKEnding = 2;
    // Longer than the 2 s limit, yet the timer still reads 0: before the first jump idle time is
    // not counted at all, rather than counted and ignored.
    Step(150);  // 3 s without a jump
    EXPECT_FALSE(director->endingSelected);
    EXPECT_FLOAT_EQ(hero->nonMovingTimer, 0);
    Tap(&RunTests::ScriptInput::jump);
    // 60 frames are 1.2 s, below the limit even if the time in the air counted. The 130 frames
    // that follow bring the total to about 3.8 s, past it.
    Step(60);  // landed again
    EXPECT_TRUE(endings->finalized.empty());
    Step(100);
    Step(30);
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::StayAfk});
}

TEST_F(HeroTest, TheIdleEndingIsNotRequestedWithThePrincessOrOnceUnlocked) {
    for (bool princess : {true, false}) {
        SCOPED_TRACE(princess ? "carrying the princess" : "already unlocked");
        // Each case needs its own scene and progress: an item or an unlocked ending left from the
        // other case would suppress the ending for the wrong reason.
        Restart();
        ProvideGameplayServices();
        SetUp();
        if (princess) Give(ItemTypes::Princess);
        else Progression().UnlockEnding(EndingTypes::StayAfk);
        hero->timeToTriggerAFKEnding = 1;
        Tap(&RunTests::ScriptInput::jump);
        // 4 s against a limit of 1 s. The timer check below proves that the condition was met and
        // the ending held back, not that the hero kept moving.
        Step(200);
        EXPECT_GT(hero->nonMovingTimer, 1) << "the timer runs on";
        EXPECT_TRUE(endings->finalized.empty());
    }
}

TEST_F(HeroTest, AFairyHealsOnceInThreeSecondsAndAFullHealEndsTheRun) {
    // Health goes from 3 to 1, leaving room for two heals: the first reaches 2, the second fills
    // it and triggers the ending.
    health->Damage(2);
    Step(60);  // past the invulnerability
    hero->OnHeal();
    EXPECT_EQ(health->CurrentHealth(), 2);
    hero->OnHeal();
    EXPECT_EQ(health->CurrentHealth(), 2) << "too soon";
    // 3.2 s, just over the three-second pause between heals. The refused call in between does not
    // restart that pause.
    Step(160);
    EXPECT_TRUE(endings->finalized.empty());
    hero->OnHeal();
    EXPECT_EQ(health->CurrentHealth(), 3);
    Step(30);
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::OverhealByFairies});
}

TEST_F(HeroTest, AScriptedWalkReachesItsPointOrGivesUpAtTheFourthChangeOfDirection) {
    bool result = false;
    bool done = false;
    // The callback writes to locals of the test, so it has to run before the test returns. The
    // bounded loop below turns a walk that never resolves into a failed assertion instead of a
    // hang.
    hero->MoveTo(3, -1).Then([&](bool r) {
        result = r;
        done = true;
    });
    for (int i = 0; i < 200 && !done; ++i) Step();
    ASSERT_TRUE(done);
    EXPECT_TRUE(result);
    // Exact equality holds because the hero is placed on the target at the end, not left somewhere
    // within the tolerance.
    EXPECT_FLOAT_EQ(hero->GetTransform().Position().x, 3);
    EXPECT_EQ(automatic->currentKey, Stridekit::AutomaticInputKey::None);
    EXPECT_EQ(character->GetInput(), input) << "the player's input comes back";

    // A walk that overshoots every frame: 0.1 units a frame against a range of 0.002.
    hero->movementError = 0.001f;
    done = false;
    int frames = 0;
    // At 5 units a second the hero moves 0.1 a frame. From 3 towards 3.05 it lands at 3.1, turns,
    // lands at 3.0, turns again, and stays 0.05 away each time. It never comes within 0.002, so
    // the count of turns has to end the walk.
    hero->MoveTo(3.05f, -1).Then([&](bool r) {
        result = r;
        done = true;
    });
    for (; frames < 100 && !done; ++frames) Step();
    ASSERT_TRUE(done);
    EXPECT_TRUE(result) << "four changes of direction count as arrived";
    EXPECT_LE(frames, 6);
    EXPECT_FLOAT_EQ(hero->GetTransform().Position().x, 3.05f);
}

TEST_F(HeroTest, AScriptedWalkThatTimesOutResolvesFalseWhereItIs) {
    // Starts as true, so the false checked below must come from the callback.
    bool result = true;
    bool done = false;
    hero->MoveTo(50, 0.5f).Then([&](bool r) {
        result = r;
        done = true;
    });
    for (int i = 0; i < 100 && !done; ++i) Step();
    ASSERT_TRUE(done);
    EXPECT_FALSE(result);
    // Half a second at 5 units a second covers about 2.5 units. The wide bounds show that the hero
    // did walk and was not moved to the target at 50.
    EXPECT_LT(hero->GetTransform().Position().x, 10);
    EXPECT_GT(hero->GetTransform().Position().x, 1);
}

TEST_F(HeroTest, ScriptedFacingPressesADirectionForOneFrame) {
    bool done = false;
    hero->FaceTo(false).Then([&] { done = true; });
    // The key is down as soon as FaceTo returns. The frame after it lets the character turn, then
    // the key is released and the player's input is restored.
    EXPECT_EQ(automatic->currentKey, Stridekit::AutomaticInputKey::Left);
    Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(automatic->currentKey, Stridekit::AutomaticInputKey::None);
    EXPECT_EQ(character->GetInput(), input);
}

TEST_F(HeroTest, APlainCharacterKnocksTheHeroAwayAsADummyThatItComesBackFrom) {
    hero->bounceDummyTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("Characters/Hero/BounceDummy");
    hero->horizontalBounceForce = 4;
    hero->verticalBounceForce = 6;
    hero->maxBounceTime = 1;
    Stridekit::Character* brute = world->CreateObject("Brute")->AddComponent<Stridekit::Character>();
    // The causer stands to the left at x = -2, so the throw has to go towards positive x. The
    // position checks below depend on this side.
    brute->GetTransform().SetPosition({-2, 0, 0});
    Stridekit::DamageInfo hit(1, Stridekit::DamageType::PHYSICAL, {}, brute);
    health->Damage(&hit);
    Step();
    EXPECT_TRUE(hero->damaged);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    Engine::SceneObject* dummy = world->Find("Bounce Dummy(Clone)");
    ASSERT_NE(dummy, nullptr);
    Step(30);
    EXPECT_GT(dummy->GetTransform().Position().x, 0.2f) << "thrown away from the brute";
    // With the frames before, 56 frames or 1.12 s have passed since the hit, just over the bounce
    // time of 1 s.
    Step(25);  // past the bounce time
    EXPECT_FALSE(hero->damaged);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_GT(hero->GetTransform().Position().x, 0.2f) << "back where the dummy landed";
    // The dummy is looked for after one more frame, when its removal has taken effect.
    Step();
    EXPECT_EQ(world->Find("Bounce Dummy(Clone)"), nullptr);

    // Hurt by something that is not exactly a character or an enemy: no knock-back.
    Step(60);
    // No causer is given, so the health drops but there is nobody to be thrown away from.
    Stridekit::DamageInfo spikes(1, Stridekit::DamageType::PHYSICAL, {});
    health->Damage(&spikes);
    Step();
    EXPECT_FALSE(hero->damaged);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);

    // A plain amount of damage names the hero's own character its causer: nothing to be thrown
    // away from.
    Step(60);
    // Two hits have left health at 1. Without this heal the next hit would bring it to 0 and test
    // a death instead of a knock-back.
    health->Heal(1);
    health->Damage(1);
    Step();
    EXPECT_EQ(health->CurrentHealth(), 1);
    EXPECT_FALSE(hero->damaged);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_EQ(world->Find("Bounce Dummy(Clone)"), nullptr);
}

TEST_F(HeroTest, ADeathLaunchesTheCausersEndingOrTheMinionsForAPlainEnemy) {
    struct Case {
        const char* name;
        // A function instead of a pointer, because the scene is rebuilt for each case and the
        // causer must be created in the new one.
        std::function<Stridekit::Character*()> causer;
        std::vector<EndingTypes> finalized;
    };
    const std::vector<Case> cases = {
        {"a killer with its own launcher",
         [this] {
             Engine::SceneObject* o = world->CreateObject("Trap");
             auto* c = o->AddComponent<Stridekit::Character>();
             o->AddComponent<EndLauncher>()->ending = EndingTypes::FallIntoSpikes;
             return c;
         },
         {EndingTypes::FallIntoSpikes}},
        {"a plain enemy",
         [this] { return world->CreateObject("Minion")->AddComponent<TestEnemy>(); },
         {EndingTypes::KilledByMinion}},
        {"a kind of enemy", [this] { return world->CreateObject("Elite")->AddComponent<TestEliteEnemy>(); }, {}},
        {"a plain character",
         [this] { return world->CreateObject("Guard")->AddComponent<Stridekit::Character>(); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ProvideGameplayServices();
        SetUp();
        // Present in every case, also where no ending is expected. The empty results therefore
        // show that this launcher was passed over, not that it was missing. A subclass of the
        // plain enemy does not use it.
        auto* minion = world->CreateObject("Killed By Minion")->AddComponent<EndLauncher>();
        minion->ending = EndingTypes::KilledByMinion;
        hero->KilledByMinionLauncher = minion;
        Stridekit::DamageInfo kill(0, Stridekit::DamageType::AUTO_KILL, {}, c.causer());
        health->Kill(&kill);
        Step(40);
        EXPECT_EQ(Finalized(), c.finalized);
        // The hero is blocked just when an ending follows. A death that launches none leaves the
        // input enabled.
        EXPECT_EQ(hero->InputState(), c.finalized.empty() ? HeroInputState::Enabled : HeroInputState::Blocked);
    }
}

TEST_F(HeroTest, ComingBackAtAPedestalGivesTheItemsBackInOrder) {
    std::vector<ItemTypes> announced;
    Listen<E_SetItemPicked>([&](const E_SetItemPicked& e) { announced.push_back(e.item); });
    // The bag appears twice on purpose: each entry becomes an item of its own and is announced,
    // and three items give level 6 - 3 = 3.
    hero->Respawn({20, 1}, {ItemTypes::Bag, ItemTypes::Shield, ItemTypes::Bag});
    EXPECT_EQ(hero->GetCurrentItemsType(), (std::vector<ItemTypes>{ItemTypes::Bag, ItemTypes::Shield, ItemTypes::Bag}));
    EXPECT_EQ(announced, hero->GetCurrentItemsType());
    EXPECT_FLOAT_EQ(hero->currentJumpLevel, 3);
    EXPECT_NEAR(hero->GetTransform().Position().x, 20, 1e-5f);
}

TEST_F(HeroTest, ThePickUpBringsTheThingInAndGivesControlBackAfterItsTwoSeconds) {
    auto* paper = world->CreateObject("Paper")->AddComponent<TestPickable>();
    paper->GetTransform().SetPosition({1, 0, 0});
    int pickups = 0;
    Listen<E_FTUX>([&](const E_FTUX& e) { pickups += e.type == FTUXEventTypes::PickupItem; });
    hero->FTUXPickupItem = world->CreateObject("FTUX")->AddComponent<FTUXComponent>();
    hero->FTUXPickupItem.Get()->eventType = FTUXEventTypes::PickupItem;
    const double start = Engine::Time::TimeSinceStart();
    hero->Pick(*paper, false);
    // Control and pause are taken, and the hint is sent, within Pick itself; no frame has run yet.
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    EXPECT_TRUE(director->PauseDisabled());
    EXPECT_EQ(pickups, 1);
    Step(80);  // 1.6 s: brought in, not picked yet
    EXPECT_TRUE(paper->calls.empty());
    EXPECT_EQ(paper->GetTransform().Parent(), &hero->GetTransform());
    Step(23);  // 2.06 s
    ASSERT_EQ(paper->calls.size(), 1u);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    // 110 frames or 2.2 s in all. The thing is picked at 2 s but control comes back at 2.14 s, so
    // the check in between still finds the input disabled.
    Step(7);  // past 2.14 s
    EXPECT_EQ(paper->calls.back(), "ended");
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_FALSE(director->PauseDisabled());
    EXPECT_FLOAT_EQ(paper->GetTransform().LocalScale().x, 0);
    // Reads the time back out of the recorded text. The tolerance of 0.05 s allows for two frames.
    const double picked = std::stod(paper->calls.front().substr(7));
    EXPECT_NEAR(picked - start, 2.0, 0.05);
}

TEST_F(HeroTest, NestedDisablesFromAKnockBackAnItemAndAPickUpGiveControlBackOnceAtTheLastEnd) {
    hero->bounceDummyTemplate = Engine::Resources::Load<Engine::ObjectTemplate>("Characters/Hero/BounceDummy");
    hero->maxBounceTime = 1;
    CharacterItem* sword = Give(ItemTypes::Sword);
    sword->removeControlWhileInUse = true;
    sword->actionDuration = 1.5f;
    auto* paper = world->CreateObject("Paper")->AddComponent<TestPickable>();
    Stridekit::Character* brute = world->CreateObject("Brute")->AddComponent<Stridekit::Character>();
    brute->GetTransform().SetPosition({-2, 0, 0});

    struct Order {
        const char* name;
        // With K, U and P at 0, 0.2 and 0.4 s, the ends are 1.0, 1.7 and 2.54 s. With P, U and K
        // they are 2.14, 1.7 and 1.4 s, so there the first start ends last.
        std::vector<char> starts;  // K knock-back, U item use, P pick-up, one every 0.2 s
        float lastEnd;             // seconds after the first start
    };
    // Ends: knock-back 1 s after it starts, the sword 1.5 s, the pick-up 2.14 s.
    const Order orders[] = {
        {"knock-back, item, pick-up", {'K', 'U', 'P'}, 0.4f + 2.14f},
        {"pick-up, item, knock-back", {'P', 'U', 'K'}, 2.14f},
        {"item, knock-back", {'U', 'K'}, 1.5f},
    };
    // The orders run on the same hero. The 200 frames (4 s) at the end of each pass let every
    // disable run out before the next one begins.
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        std::vector<double> returns;
        bool enabled = character->InputEnabled();
        const double start = Engine::Time::TimeSinceStart();
        // Notes the time whenever the input goes from off to on. It runs after every start and
        // every frame, so a brief return of control between two overlapping disables is caught as
        // an extra entry.
        auto watch = [&] {
            if (character->InputEnabled() != enabled) {
                enabled = character->InputEnabled();
                if (enabled) returns.push_back(Engine::Time::TimeSinceStart() - start);
            }
        };
        for (char s : o.starts) {
            Stridekit::DamageInfo hit(0, Stridekit::DamageType::PHYSICAL, {}, brute);
            // Calls the damage handler directly with an amount of 0. The knock-back starts without
            // costing health, so it can be repeated across the orders.
            if (s == 'K') health->OnDamaged(&hit);
            if (s == 'U') hero->UseItem(ItemTypes::Sword);
            if (s == 'P') hero->Pick(*paper, false);
            watch();
            for (int i = 0; i < 10; ++i) {
                Step();
                watch();
            }
        }
        for (int i = 0; i < 200; ++i) {
            Step();
            watch();
        }
        ASSERT_EQ(returns.size(), 1u) << "control comes back exactly once";
        EXPECT_NEAR(returns[0], o.lastEnd, 0.05);
        // The counter must be back at 0 too: one left open would keep the next order's input
        // disabled.
        EXPECT_EQ(hero->Manipulator().BlockingCounter(), 0);
    }
}

TEST_F(HeroTest, AShieldBlockDrawsItInFrontForAMoment) {
    CharacterItem* shield = Give(ItemTypes::Shield);
    auto* sprite = shield->GetComponent<Engine::SpriteRenderer>();
    hero->Block();
    EXPECT_EQ(sprite->sortingOrder, 1);
    // After 0.2 s the shield is still in front; after 0.4 s it is back at its resting order of -1.
    Step(10);
    EXPECT_EQ(sprite->sortingOrder, 1);
    Step(10);
    EXPECT_EQ(sprite->sortingOrder, -1);
}

TEST_F(HeroTest, TheCheatDoublesTheWalkingSpeedTheSceneStartedWith) {
    // The anvil lowers the speed to 4.8 first. The expected 10 is twice the starting 5, not twice
    // the current speed, which would be 9.6.
    Give(ItemTypes::Anvil);
    Events::Trigger<E_GottaGoFast>();
    EXPECT_FLOAT_EQ(walk->speed, 10);
}

TEST_F(HeroTest, TheLavaRescueCarriesTheHeroToSafetyAndNarratesOnce) {
    Engine::SceneObject* sphere = world->CreateObject("Sphere");
    sphere->SetActive(false);
    hero->fireTrinketSphere = sphere;
    int shakes = 0;
    int narrations = 0;
    Listen<E_CameraShake>([&](const E_CameraShake&) { ++shakes; });
    Brem::Services::Events::Subscribe<E_Narrate>(listener, [&](const std::shared_ptr<E_Narrate>& e) {
        ++narrations;
        EXPECT_EQ(e->key, std::optional<std::string>("narrations/princesstrinket"));
    });
    hero->UseFireTrinket({8, 0, 0});
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    // 0.6 s in, the rescue is under way. The 60 frames that follow take it past its end, when the
    // sphere is hidden and control returned.
    Step(30);  // in the sphere
    EXPECT_TRUE(sphere->ActiveSelf());
    Step(60);
    EXPECT_FALSE(sphere->ActiveSelf());
    EXPECT_NEAR(hero->GetTransform().Position().x, 8, 0.2f);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_EQ(shakes, 1);
    // A second rescue on the same hero, to show that it still runs while the narration count stays
    // at 1.
    hero->UseFireTrinket({8, 0, 0});
    Step(90);
    EXPECT_EQ(narrations, 1) << "the princess saves the hero's story once";
}

TEST_F(HeroTest, TheDarkStoneBurstsSlowingTimeAndTheHeroLosesIt) {
    Give(ItemTypes::DarkStone);
    int narrations = 0;
    Brem::Services::Events::Subscribe<E_Narrate>(listener, [&](const std::shared_ptr<E_Narrate>& e) {
        ++narrations;
        EXPECT_EQ(e->text, std::optional<std::string>("It is gone."));
    });
    // The text passed here must arrive in the narration event as text, where the lava rescue sends
    // a key.
    ItemUtils::DestroyDarkstone(*hero, nullptr, "It is gone.");
    Step(30);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    EXPECT_LT(Engine::Time::TimeScale(), 0.1f);
    Step(120);
    EXPECT_FALSE(hero->HasItem(ItemTypes::DarkStone));
    EXPECT_EQ(narrations, 1);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    // Control returns before the time scale is checked; these extra frames let it get back to
    // exactly 1.
    Step(30);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

}  // namespace
