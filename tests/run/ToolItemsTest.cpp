/*
 * Exercises the items the hero uses as tools: each test gives him one and steps the scene at 60
 * frames a second until its effect and its end can be seen. Items are used through the hero's main
 * action or directly, and the tests watch what they take from him, such as input, layer masks or
 * falling speed, and that it is handed back. Small recording components play the tilemap manager,
 * the rupees and the huggable characters. Event subscriptions are made before the item is given,
 * so announcements on its first frame are caught.
 */
#include <gtest/gtest.h>

#include "ItemTestSupport.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Tilemap.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "run/items/CharacterItem_Bag.hpp"
#include "run/items/CharacterItem_Chicken.hpp"
#include "run/items/CharacterItem_Compass.hpp"
#include "run/items/CharacterItem_Hook.hpp"
#include "run/items/CharacterItem_Map.hpp"
#include "run/items/CharacterItem_MrHugs.hpp"
#include "run/items/CharacterItem_Pizza.hpp"
#include "run/items/CharacterItem_Shovel.hpp"
#include "run/items/CharacterItem_WhistleOfTime.hpp"
#include "services/contracts/WorldServices.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// The level's tiles: one removable tilemap that records the cells dug.
class DigTiles : public Engine::Component, public ITilemapManager {
public:
    Engine::Handle<Engine::Tilemap> removable;
    std::vector<TileCell> removed;
    Engine::Tilemap* SolidGroundTilemap() const override { return nullptr; }
    Engine::Tilemap* RemovableTilemap() const override { return removable.Get(); }
    // Records the cell first and then empties it with -1. A cell dug twice is listed twice, so the
    // list's size tells how many digs took place.
    void RemoveTile(TileCell cell) override {
        removed.push_back(cell);
        if (Engine::Tilemap* m = removable.Get()) m->SetTile(cell.x, cell.y, -1);
    }
    void RemoveTiles(const std::vector<TileCell>&) override {}
    std::vector<TileCell> GetCurrentRemovedTiles() const override { return removed; }

protected:
    void Awake() override { SceneSingleton<ITilemapManager>::Register(*this); }
};

/// A rupee that counts itself into a bag once.
class CountingRupee : public Engine::Component, public IRupee {
public:
    bool picked = false;
    void Pick(IRupeeBag& bag) override {
        if (picked) return;
        // Set before the bag is told, so a second pick, even one made from inside AddRupees, adds
        // nothing.
        picked = true;
        bag.AddRupees(1);
    }
};

/// A huggable level character that records its hugs and what it is told.
class HugDummy : public Engine::Component, public IHuggable {
public:
    bool passObstacles = false;
    int hugs = 0;
    std::vector<std::string> told;
    Engine::SceneObject* HugTarget() override { return &Owner(); }
    void Hug() override { ++hugs; }
    bool IsHugEnabled() override { return true; }
    bool CanPassObstacles() override { return passObstacles; }
    // This and OnHugEnd are reached by name through the message registry, so the item can call
    // them only once SetUp has registered them.
    void OnHugStart() { told.push_back("OnHugStart"); }
    void OnHugEnd() { told.push_back("OnHugEnd"); }
};

class ToolItemsTest : public RunTests::GameplayFixture {
protected:
    static constexpr int WallLayer = 9;

    void SetUp() override {
        dt = 1.0f / 60;  // the game's own frame step
        // Each test gets a new fixture, but this static lasts for the whole process, so the
        // handlers are registered once and not again for each test.
        static bool registered = false;
        if (!registered) {
            registered = true;
            Engine::Messages::Register<HugDummy>("OnHugStart", &HugDummy::OnHugStart);
            Engine::Messages::Register<HugDummy>("OnHugEnd", &HugDummy::OnHugEnd);
        }
        BuildScene();
        Step(5);
    }
    // The cast is unchecked: T must be the class that Give creates for this kind.
    template <class T> T* GiveAs(ItemTypes kind) { return static_cast<T*>(Give(kind)); }
    Engine::Vec3 HeroAt() const { return hero->GetTransform().Position(); }
    // Places a target relative to where the hero stands at the time of the call; a negative aheadX
    // puts it behind him. The box is 0.8 wide, so a target 5 ahead covers 4.6 to 5.4.
    HugDummy* MakeHuggable(float aheadX, float y = 1) {
        Engine::SceneObject* o = world->CreateObject("Dummy");
        o->GetTransform().SetPosition(HeroAt() + Engine::Vec3{aheadX, y, 0});
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({0.8f, 1.6f});
        return o->AddComponent<HugDummy>();
    }
    // The layer is what makes it an obstacle, since the hug tests set collisionMask to WallLayer.
    // Half a unit thick, a wall at 6 ends at 6.25, short of the near edge, 6.6, of a target at 7.
    void Wall(float aheadX) {
        Engine::SceneObject* o = world->CreateObject("Wall");
        o->SetLayer(WallLayer);
        o->GetTransform().SetPosition(HeroAt() + Engine::Vec3{aheadX, 1, 0});
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 4});
    }
};

TEST_F(ToolItemsTest, TheShovelDigsTheDirtCellBelowTheHero) {
    Engine::SceneObject* tiles = world->CreateObject("Tiles");
    tiles->GetTransform().SetPosition({-2, -3, 0});
    auto* map = tiles->AddComponent<Engine::Tilemap>();
    map->Resize(4, 4);
    map->tileSet = {Engine::Sprites::Solid(8, 8, Engine::Color32{120, 80, 40, 255}, {0.5f, 0.5f}, "Dirt0")};
    map->SetTile(2, 1, 0);
    map->SetTile(2, 2, 0);
    auto* manager = tiles->AddComponent<DigTiles>();
    manager->removable = map;
    auto* shovel = GiveAs<CharacterItem_Shovel>(ItemTypes::Shovel);
    Step();
    hero->MainAction();
    EXPECT_TRUE(shovel->digging);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled) << "the dig takes the control";
    shovel->Use(TileCell{0, 0, 0});  // busy: no second dig
    Step(40);
    // An assertion, because the next line reads element 0. The size also shows that neither the
    // second use nor the other dirt cell led to a dig.
    ASSERT_EQ(manager->removed.size(), 1u);
    EXPECT_EQ(map->GetTile(manager->removed[0].x, manager->removed[0].y), -1);
    EXPECT_FALSE(shovel->digging);
    EXPECT_FALSE(shovel->InUse());
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_EQ(shovel->ActiveObject()->GetTransform().LocalPosition().y, 0.3f) << "the blade is back in place";
}

TEST_F(ToolItemsTest, TheHookPullsTheHeroUpAndHopsItOverTheEdge) {
    auto* hook = GiveAs<CharacterItem_Hook>(ItemTypes::Hook);
    Step();
    EXPECT_FALSE(hook->HookHead()->ActiveSelf());
    ASSERT_NE(hook->Rope(), nullptr);
    EXPECT_FALSE(hook->Rope()->Enabled());
    const float ground = HeroAt().y;
    hook->Use();  // no hook point: nothing is thrown
    Step(40);
    EXPECT_FALSE(hook->Rope()->Enabled());
    EXPECT_EQ(HeroAt().y, ground);
    hook->Withdraw();
    const float ceiling = HeroAt().y + 4;
    hook->Use(HookPoint{{HeroAt().x, ceiling, 0}});
    EXPECT_TRUE(hook->Rope()->Enabled());
    float highest = HeroAt().y;
    bool clingedSeen = false;
    // Bounded at 40 frames, so a hook that doesn't finish fails the InUse check below and can't
    // hang the test.
    for (int i = 0; i < 40 && hook->InUse(); ++i) {
        Step();
        clingedSeen = clingedSeen || hook->clinged;
        highest = std::max(highest, HeroAt().y);
        if (hook->clinged) {
            EXPECT_EQ(hook->Rope()->points[0].y, ceiling);
            EXPECT_EQ(hook->HookHead()->GetTransform().Position().y, ceiling);
        }
    }
    // Without a clinged frame the checks inside the loop would not have run, and nobody would
    // notice.
    EXPECT_TRUE(clingedSeen);
    EXPECT_FALSE(hook->InUse());
    EXPECT_FALSE(hook->Rope()->Enabled());
    // The ceiling is 4 units up, so the hero's peak has to lie between 3.55 and 3.95 units above
    // the ground.
    EXPECT_NEAR(highest, ceiling - 0.25f, 0.2f);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
}

TEST_F(ToolItemsTest, ACancelledHookLetsGoAndGivesControlBack) {
    auto* hook = GiveAs<CharacterItem_Hook>(ItemTypes::Hook);
    Step();
    hook->Use(HookPoint{{HeroAt().x, HeroAt().y + 4, 0}});
    Step(10);
    // No step follows before the checks, so the cancel must let go within the trigger itself.
    Events::Trigger<E_CancelAction>();
    EXPECT_FALSE(hook->InUse());
    EXPECT_FALSE(hook->clinged);
    EXPECT_FALSE(hook->HookHead()->ActiveSelf());
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    Step(60);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled) << "the killed throw gives nothing back twice";
}

TEST_F(ToolItemsTest, TheBagCountsEachRupeeItPassesOnce) {
    auto* bag = GiveAs<CharacterItem_Bag>(ItemTypes::Bag);
    Step();
    std::vector<CountingRupee*> rupees;
    for (float dx : {0.0f, 0.2f, 3.0f}) {
        Engine::SceneObject* o = world->CreateObject("Rupee");
        o->GetTransform().SetPosition(bag->GetTransform().Position() + Engine::Vec3{dx, 0, 0});
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({0.25f, 0.25f});
        rupees.push_back(o->AddComponent<CountingRupee>());
    }
    // Two rupees stay in reach for ten frames, so a pick counted on every frame would give far
    // more than 2.
    Step(10);
    EXPECT_EQ(bag->CurrentAmount(), 2) << "the far rupee is out of reach";
    bag->AddRupees(1);
    EXPECT_EQ(bag->CurrentAmount(), 3);
}

TEST_F(ToolItemsTest, APizzaThatSpoilsEndsTheTimerAndIsThrownAhead) {
    std::vector<float> timers;
    int hides = 0;
    std::vector<std::string> narrations;
    Events::Subscribe<E_UITimer_SetTime>(
        heroObject,
        std::function<void(const E_UITimer_SetTime&)>([&](const E_UITimer_SetTime& e) { timers.push_back(e.time); }));
    Events::Subscribe<E_UITimer_Hide>(heroObject, std::function<void()>([&] { ++hides; }));
    Events::Subscribe<E_Narrate>(
        heroObject, std::function<void(const std::shared_ptr<E_Narrate>&)>(
                        [&](const std::shared_ptr<E_Narrate>& e) { narrations.push_back(e->key.value_or("")); }));
    auto* pizza = GiveAs<CharacterItem_Pizza>(ItemTypes::Pizza);
    // Has to be set before the first step, in which the timer announces the time it starts with.
    pizza->time = 1;
    Step();
    EXPECT_EQ(timers, std::vector<float>{1});
    // With the step above these are 56 frames, about 0.93 seconds, and the pizza is still good;
    // ten more make 1.1 seconds and it has spoiled.
    Step(55);
    EXPECT_TRUE(hero->HasItem(ItemTypes::Pizza));
    EXPECT_EQ(hides, 0);
    Step(10);
    EXPECT_FALSE(hero->HasItem(ItemTypes::Pizza));
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(narrations, std::vector<std::string>{"narrations/foodspoiled"});
    Engine::SceneObject* rotten = world->Find("Rotten Pizza(Clone)");
    ASSERT_NE(rotten, nullptr);
    Step(10);
    EXPECT_GT(rotten->GetTransform().Position().x, HeroAt().x) << "thrown the way the hero faces";
}

TEST_F(ToolItemsTest, AGivenPizzaFliesToItsReceiverAndIsGone) {
    auto* pizza = GiveAs<CharacterItem_Pizza>(ItemTypes::Pizza);
    pizza->time = 1;
    Step();
    Engine::SceneObject* king = world->CreateObject("King");
    king->GetTransform().SetPosition(HeroAt() + Engine::Vec3{3, 0, 0});
    bool arrived = false;
    pizza->Give(king->GetTransform()).Then([&arrived] { arrived = true; });
    Step(60 * 2 + 20);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(hero->HasItem(ItemTypes::Pizza));
}

TEST_F(ToolItemsTest, AHugWithoutATargetFailsBrieflyAndChangesNothing) {
    auto* hugs = GiveAs<CharacterItem_MrHugs>(ItemTypes::MrHugs);
    Step();
    const int geometry = character->geometryLayerMask, passthrough = character->passthroughLayerMask,
              mask = character->layerMask;
    const float terminal = character->terminalVelocity;
    const Engine::Vec3 at = HeroAt();
    hero->MainAction();
    EXPECT_TRUE(hugs->InUse());
    EXPECT_FLOAT_EQ(hugs->actionDuration, 0.5f);
    EXPECT_EQ(character->geometryLayerMask, geometry);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    // The failed hug lasts 0.5 seconds, which is 30 frames; two more let it hand the control back.
    Step(32);
    EXPECT_FALSE(hugs->InUse());
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_EQ(character->passthroughLayerMask, passthrough);
    EXPECT_EQ(character->layerMask, mask);
    EXPECT_EQ(character->terminalVelocity, terminal);
    EXPECT_NEAR(HeroAt().x, at.x, 1e-4);
    EXPECT_FALSE(console.Contains("Found hug target"));
}

TEST_F(ToolItemsTest, TheShippedHugFindsAMinionRightNextToTheHeroAndNoneBehindHim) {
    // No reach or mask is set here, so this runs on the values the given item comes with, unlike
    // the two tests after it.
    auto* hugs = GiveAs<CharacterItem_MrHugs>(ItemTypes::MrHugs);
    HugDummy* behind = MakeHuggable(-1);
    HugDummy* next = MakeHuggable(1);
    Step();
    hero->MainAction();
    EXPECT_EQ(next->told, std::vector<std::string>{"OnHugStart"}) << "where a player stands to hug";
    EXPECT_TRUE(behind->told.empty());
    // Waits out the first hug so that the item is free for the second attempt. The far target is
    // then placed 8 units ahead of where the hero has ended up.
    Step(static_cast<int>(hugs->actionDuration * 60) + 3);
    HugDummy* far = MakeHuggable(8);
    Step();
    hero->MainAction();
    EXPECT_TRUE(far->told.empty()) << "out of reach";
}

TEST_F(ToolItemsTest, AHugGlidesToTheTargetAndPutsEverythingBack) {
    auto* hugs = GiveAs<CharacterItem_MrHugs>(ItemTypes::MrHugs);
    hugs->collisionMask = 1 << WallLayer;
    // The item's own defaults: the search starts three units ahead and reaches six beyond.
    hugs->hugOffset = 3;
    hugs->maxHugDistance = 6;
    HugDummy* dummy = MakeHuggable(5);
    Step();
    // Saved before the hug, which sets the geometry mask and the terminal velocity to 0 while it
    // lasts.
    const int geometry = character->geometryLayerMask, passthrough = character->passthroughLayerMask,
              mask = character->layerMask;
    const float terminal = character->terminalVelocity;
    const float startX = HeroAt().x;
    hero->MainAction();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Info, "Found hug target: Dummy"));
    EXPECT_EQ(dummy->told, std::vector<std::string>{"OnHugStart"});
    EXPECT_FALSE(dummy->GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_EQ(character->geometryLayerMask, 0);
    EXPECT_EQ(character->terminalVelocity, 0);
    EXPECT_TRUE(director->PauseDisabled());
    const float D = hugs->actionDuration;
    // The glide covers 5 - 0.25 = 4.75 units, stopping a quarter unit short of the target's
    // position, and the duration is that number plus 2, so 6.75 seconds.
    EXPECT_NEAR(D, 5 - 0.25f + 2, 1e-4);
    // 6.75 seconds are 405 frames; the cast drops any fraction, and the three extra frames make up
    // for it and let the hug finish.
    Step(static_cast<int>(D * 60) + 3);
    EXPECT_EQ(dummy->hugs, 1);
    EXPECT_EQ(dummy->told, (std::vector<std::string>{"OnHugStart", "OnHugEnd"}));
    EXPECT_TRUE(dummy->GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_EQ(character->geometryLayerMask, geometry);
    EXPECT_EQ(character->passthroughLayerMask, passthrough);
    EXPECT_EQ(character->layerMask, mask);
    EXPECT_EQ(character->terminalVelocity, terminal);
    EXPECT_FALSE(director->PauseDisabled());
    EXPECT_FALSE(hugs->InUse());
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_NEAR(HeroAt().x, startX + 5 - 0.25f, 0.05f);
}

TEST_F(ToolItemsTest, AHugTargetBehindAWallIsSkippedUnlessItPassesObstacles) {
    auto* hugs = GiveAs<CharacterItem_MrHugs>(ItemTypes::MrHugs);
    hugs->collisionMask = 1 << WallLayer;
    hugs->hugOffset = 3;
    hugs->maxHugDistance = 6;
    HugDummy* far = MakeHuggable(7);
    Wall(6);
    Step();
    // The target at 7 is within the search, which runs from 3 to 9 units ahead, so the wall at 6
    // is what keeps it from being found.
    hero->MainAction();
    EXPECT_EQ(far->told.size(), 0u) << "the wall hides it";
    // 40 frames outlast the half second of a failed hug, and such a hug leaves the hero in place,
    // so the second try meets the same target and wall.
    Step(40);
    far->passObstacles = true;
    hero->MainAction();
    EXPECT_EQ(far->told, std::vector<std::string>{"OnHugStart"});
}

TEST_F(ToolItemsTest, TheWhistleActivatesAPedestalOnlyWhenBlownAtOne) {
    std::vector<int> activated;
    int deactivated = 0;
    Events::Subscribe<E_WhistlePedestalActivated>(
        heroObject, std::function<void(const std::shared_ptr<E_WhistlePedestalActivated>&)>(
                        [&](const std::shared_ptr<E_WhistlePedestalActivated>& e) { activated.push_back(e->id); }));
    Events::Subscribe<E_DeactivateCurrentPedestal>(heroObject, std::function<void()>([&] { ++deactivated; }));
    auto* whistle = GiveAs<CharacterItem_WhistleOfTime>(ItemTypes::Whistle);
    Step();
    hero->MainAction();
    // -1 stands for a whistle blown away from a pedestal, so the finished tune reports none.
    EXPECT_EQ(whistle->lastPedestalID, -1);
    Step(70);
    EXPECT_FALSE(whistle->InUse());
    EXPECT_TRUE(activated.empty());
    // Blown at pedestal 4. After 30 frames the tune still plays and nothing is reported; after 70
    // it is over and the id has arrived once.
    hero->UseItem(ItemTypes::Whistle, 4);
    Step(30);
    EXPECT_TRUE(activated.empty()) << "only once the tune is over";
    Step(40);
    EXPECT_EQ(activated, std::vector<int>{4});
    whistle->PrepareToSacrifice();
    EXPECT_EQ(deactivated, 1);
}

TEST_F(ToolItemsTest, TheChickenSlowsOnlyTheFall) {
    auto* chicken = GiveAs<CharacterItem_Chicken>(ItemTypes::Chicken);
    Step();
    const float limit = character->terminalVelocity;
    EXPECT_EQ(chicken->originalTerminalVelocity, limit);
    // In the air, rising and then falling.
    hero->GetTransform().SetPosition(HeroAt() + Engine::Vec3{0, 3, 0});
    // An upward speed first: being in the air alone must not start the flapping or touch the fall
    // limit.
    character->SetVelocityY(3);
    Step(LeewayFrames());
    ASSERT_FALSE(character->Grounded());
    EXPECT_FALSE(chicken->Flapping());
    EXPECT_EQ(character->terminalVelocity, limit);
    character->SetVelocityY(-3);
    Step();
    EXPECT_TRUE(chicken->Flapping());
    EXPECT_EQ(character->terminalVelocity, limit * 0.5f);
    // Taking the chicken away in mid-fall must bring the stored limit back.
    hero->RemoveTreasure(ItemTypes::Chicken);
    Step();
    EXPECT_EQ(character->terminalVelocity, limit);
}

TEST_F(ToolItemsTest, TheCompassShowsAfterStandingStillAndHidesWhenTheHeroMoves) {
    std::vector<bool> picked;
    Events::Subscribe<E_CompassPicked>(heroObject, std::function<void(const E_CompassPicked&)>(
                                                       [&](const E_CompassPicked& e) { picked.push_back(e.picked); }));
    auto* compass = GiveAs<CharacterItem_Compass>(ItemTypes::Compass);
    Engine::SceneObject* marker = world->CreateObject("Marker");
    marker->GetTransform().SetPosition(HeroAt() + Engine::Vec3{10, 0, 0});
    auto* mark = marker->AddComponent<EndingPositionMarker>();
    Step();
    EXPECT_EQ(picked, std::vector<bool>{true});
    Events::Trigger<E_NewEndingMark>(E_NewEndingMark{Engine::Handle<Engine::Component>(mark)});
    EXPECT_EQ(compass->CurrentTarget(), mark);
    // The dial waits for about a second of standing still: after 50 more frames (0.83 seconds) it
    // is hidden, after 65 (1.08) it is shown.
    Step(50);
    EXPECT_FALSE(compass->shown);
    Step(15);
    EXPECT_TRUE(compass->shown);
    Step(40);
    EXPECT_FALSE(compass->animating);
    const Engine::Vec3 dial = compass->compassBg.Get()->GetTransform().Position();
    // The aim is one unit lower than the straight line from dial to marker. With a dial 2 units
    // above a marker 10 ahead, this gives (10, -3), and atan2 makes that about -16.7 degrees;
    // 57.29578 turns radians into degrees.
    const Engine::Vec3 to = marker->GetTransform().Position() - dial - Engine::Vec3{0, 1, 0};
    EXPECT_NEAR(compass->targetRotation.z, std::atan2(to.y, to.x) * 57.29578f, 0.01f);
    input->horizontalDigital = 1;
    Step(3);
    input->horizontalDigital = 0;
    // The flag drops as soon as the hero moves, while the dial itself gets the frames below to
    // shrink to scale 0.
    EXPECT_FALSE(compass->shown);
    Step(30);
    EXPECT_EQ(compass->compassBg.Get()->GetTransform().LocalScale().x, 0);
    compass->PrepareToSacrifice();
    EXPECT_EQ(picked, (std::vector<bool>{true, false}));
}

TEST_F(ToolItemsTest, TheMapAnnouncesItselfAndItsSacrifice) {
    std::vector<bool> picked;
    Events::Subscribe<E_MapPicked>(
        heroObject, std::function<void(const E_MapPicked&)>([&](const E_MapPicked& e) { picked.push_back(e.picked); }));
    auto* map = GiveAs<CharacterItem_Map>(ItemTypes::Map);
    Step();
    // The sacrifice reports the map as no longer picked; that the hero has lost it is checked only
    // after RemoveItem.
    map->PrepareToSacrifice();
    EXPECT_EQ(picked, (std::vector<bool>{true, false}));
    map->RemoveItem();
    EXPECT_FALSE(hero->HasItem(ItemTypes::Map));
}

}  // namespace
