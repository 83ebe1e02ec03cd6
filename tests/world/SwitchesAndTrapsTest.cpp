/*
 * Drives switches, trap doors, bridges, spike and platform traps, a blinking hint and the cannons
 * inside a small hero scene, and checks what each one leaves behind. The fixture builds the scene
 * and offers helpers that add wired objects; a test then pokes its object by message, by direct
 * call or by moving the hero, steps simulated time and reads the result. A check with no step
 * between it and the call demands an immediate effect, while timed behaviour is sampled on both
 * sides of its deadline. Endings collect in a list shared with the fixture, so loops over cases
 * rebuild the scene and empty that list first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/Preferences.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/TilemapCollider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "run/GameplayFixture.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/hero/HeroLaunchable.hpp"
#include "run/items/CharacterItem_Bag.hpp"
#include "run/items/Damage.hpp"
#include "services/events/EventBindings.hpp"
#include "services/events/EventRecords.hpp"
#include "world/WorldTypes.hpp"
#include "engine/tween/TweenPath.hpp"
#include "world/cannons/Cannon.hpp"
#include "world/cannons/CannonShop.hpp"
#include "world/cannons/CannonsManager.hpp"
#include "world/hazards/SpikesManager.hpp"
#include "world/hazards/TrollPlatform.hpp"
#include "world/setpieces/Platform.hpp"
#include "world/hazards/TrollSpikes.hpp"
#include "world/interactables/LeversHint.hpp"
#include "world/interactables/Switch.hpp"
#include "world/interactables/TrapDoor.hpp"
#include "world/setpieces/BreakableBridge.hpp"
#include "world/setpieces/BridgeBehaviour.hpp"
#include "world/setpieces/BridgeBreaker.hpp"
#include "world/setpieces/BridgeDebris.hpp"
#include "world/setpieces/HeadbuttDropBridge.hpp"
#include "world/setpieces/HookSurface.hpp"
#include "world/setpieces/TilemapManager.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;

/// Counts the "Activate_" messages its object receives.
class ActivateCounter : public Engine::Component {
public:
    int count = 0;
    // SetUp registers this under the name "Activate_", which is what lets a switch's target be a
    // plain object that knows nothing of switches.
    void Activate_() { ++count; }
};

/// A requirement whose answer the test sets.
class FixedRequirement : public ITriggerRequirement {
public:
    explicit FixedRequirement(bool a) : answer(a) {}
    // Read afresh on each check, so a test can flip it after the switch already holds the
    // requirement.
    bool answer;
    bool CheckRequirement() override { return answer; }
};

/// A moving piece the test starts and stops by hand.
/// The run's small scene with the hero's body volume, as level objects feel him.
class SwitchesAndTraps : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        // StepSeconds counts 60 steps to the second, so the two must change together or the timed
        // checks drift.
        dt = 1.0f / 60;
        RegisterWorldTypes();
        // SetUp runs for each test, but a static local is initialised once per process, so the
        // handler is registered a single time however many tests run.
        static const bool registered = [] {
            Engine::Messages::Register<ActivateCounter>("Activate_", &ActivateCounter::Activate_);
            return true;
        }();
        (void)registered;
        // Set before BuildScene so that the hero is built with a trigger body 0.7 wide and with
        // the launchable part the cannon test needs. FreshScene does not set it again; it relies
        // on the value stored here.
        addToHero = [](SceneObject& o) {
            auto* body = o.AddComponent<Engine::BoxCollider2D>();
            body->SetIsTrigger(true);
            body->SetSize({0.7f, 1.7f});
            body->SetOffset({0, 0.9f});
            o.AddComponent<HeroLaunchable>();
        };
        BuildScene();
        Step(5);
    }
    // For tests that loop over cases. Recorded endings outlive a restart unless cleared here, and
    // a leftover one would break the next case's "no ending yet" check. The rebuild finishes with
    // the same BuildScene and five steps as SetUp.
    void FreshScene() {
        endings->finalized.clear();
        Restart();
        ProvideGameplayServices();
        RegisterWorldTypes();
        BuildScene();
        Step(5);
    }
    // Rounds to the nearest whole step: 0.55 s gives 33 steps, and 0.333 s gives 20 rather than
    // 19.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Moves the hero at once instead of walking him. The velocity is cleared so that earlier
    // motion does not carry him off the spot, and the two steps give physics time to notice what
    // he now touches or has left.
    void PlaceHero(float x) {
        hero->GetTransform().SetPosition({x, 0, 0});
        character->SetVelocity({});
        Step(2);
    }
    // Keeps the order in which the endings were finalized and keeps duplicates, so comparing with
    // a one-element list also proves that the ending came just once.
    std::vector<EndingTypes> Endings() const {
        std::vector<EndingTypes> out;
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }

    struct Wired {
        Switch* lever;
        ActivateCounter* target;
    };
    /// A switch at x = 10 on the floor wired to a counting target.
    Wired MakeSwitch(std::function<void(Switch&)> setUp = {}) {
        SceneObject* t = world->CreateObject("Target");
        auto* counter = t->AddComponent<ActivateCounter>();
        SceneObject* o = world->CreateObject("Switch");
        o->GetTransform().SetPosition({10, 0, 0});
        // The box, the target and the changes made by setUp all go in before the batch ends, so
        // the Step below is the first to run with the switch fully configured.
        world->BeginBatch();
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        // With the offset this covers x 9.7 to 10.3 and y 0 to 1, so a hero placed at x 10
        // overlaps it and one at x 14 is well clear.
        box->SetSize({0.6f, 1});
        box->SetOffset({0, 0.5f});
        auto* lever = o->AddComponent<Switch>();
        lever->target = t;
        if (setUp) setUp(*lever);
        world->EndBatch();
        Step();
        return {lever, counter};
    }

    /// A trap door hanging on its hinge (the parent) at x = 20, y = 2.
    TrapDoor* MakeTrapDoor(std::function<void(TrapDoor&)> setUp = {}) {
        // The angle is read from the hinge, not from the door object, so the door needs this
        // parent; tests see it go from 0 to relativeAngle, here -90.
        SceneObject* hinge = world->CreateObject("Hinge");
        hinge->GetTransform().SetPosition({20, 2, 0});
        SceneObject* o = world->CreateObject("Trap Door", &hinge->GetTransform());
        world->BeginBatch();
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 0.3f});
        auto* door = o->AddComponent<TrapDoor>();
        // Two different layers, so a test can tell whether the door has switched from one to the
        // other.
        door->foldedLayer = 3;
        door->unfoldedLayer = 4;
        door->relativeAngle = -90;
        if (setUp) setUp(*door);
        world->EndBatch();
        Step();
        return door;
    }

    /// The level's own debris piece.
    static std::shared_ptr<Engine::ObjectTemplate> DebrisTemplate() {
        return Engine::Resources::Load<Engine::ObjectTemplate>("Data/Bridges/BridgeDebris");
    }
    // Counts the pieces found in the world at this moment, so it falls again as debris removes
    // itself.
    int LiveDebris() const {
        std::vector<BridgeDebris*> pieces;
        world->FindObjectsOfType(pieces);
        return static_cast<int>(pieces.size());
    }
};

// --- switches ---

TEST_F(SwitchesAndTraps, WalkingIntoASwitchFiresItButASwordHitDoesNot) {
    Wired w = MakeSwitch();
    Damage sword;
    sword.item = ItemTypes::Sword;
    // Sent by name through the owner, as a weapon hit would arrive. Both weapons must leave the
    // switch unused, or the walk-in below would find it already spent.
    w.lever->Owner().SendMessage("OnDamage", sword);
    Damage shot;
    shot.item = ItemTypes::Shotgun;
    w.lever->Owner().SendMessage("OnDamage", shot);
    EXPECT_EQ(w.target->count, 0);
    EXPECT_FALSE(w.lever->used) << "an excluded weapon leaves it ready";

    PlaceHero(10);
    EXPECT_EQ(w.target->count, 1);
    EXPECT_TRUE(w.lever->used);
    // A trigger box does not block, so the hero can pass through a fired switch.
    EXPECT_TRUE(w.lever->GetComponent<Engine::BoxCollider2D>()->IsTrigger());
}

TEST_F(SwitchesAndTraps, ASwitchFiresOnlyWhenAllItsRequirementsHold) {
    Wired w = MakeSwitch([](Switch& s) {
        s.requirements = {std::make_shared<FixedRequirement>(true), std::make_shared<FixedRequirement>(false)};
    });
    // A default Damage is accepted as a hit, so the false requirement is the one thing holding the
    // switch back. The refused hit must not mark it used, or the second hit would fail as well.
    w.lever->OnDamage(Damage{});
    EXPECT_EQ(w.target->count, 0);
    EXPECT_FALSE(w.lever->used);
    // The cast is sound because this test put a FixedRequirement in that slot. It changes the very
    // object the switch holds.
    static_cast<FixedRequirement&>(*w.lever->requirements[1]).answer = true;
    w.lever->OnDamage(Damage{});
    EXPECT_EQ(w.target->count, 1);
}

TEST_F(SwitchesAndTraps, ARecyclingSwitchFiresOncePerPeriod) {
    // The first hit is at 0 s, the refused one at 0.5 s, and the check at 0.5 + 1.6 = 2.1 s falls
    // just past the 2 s period.
    Wired w = MakeSwitch([](Switch& s) { s.timeToRecycle = 2; });
    w.lever->OnDamage(Damage{});
    StepSeconds(0.5f);
    w.lever->OnDamage(Damage{});
    EXPECT_EQ(w.target->count, 1) << "fired twice within a second";
    StepSeconds(1.6f);
    EXPECT_FALSE(w.lever->used);
    w.lever->OnDamage(Damage{});
    EXPECT_EQ(w.target->count, 2);
}

TEST_F(SwitchesAndTraps, AReusableSwitchResetsWhenTheHeroStepsOff) {
    Wired w = MakeSwitch([](Switch& s) { s.isReusable = true; });
    PlaceHero(10);
    EXPECT_EQ(w.target->count, 1);
    // Stepping off is what resets the switch here: no recycle time is set and Recycle is not
    // called.
    PlaceHero(14);
    EXPECT_FALSE(w.lever->used);
    PlaceHero(10);
    EXPECT_EQ(w.target->count, 2);
}

TEST_F(SwitchesAndTraps, AFiredSwitchShowsItsEffectAndRecyclingUndoesIt) {
    struct Case {
        SwitchEffect effect;
        Vec3 fired;
    };
    for (const Case c : {Case{SwitchEffect::None, {1, 1, 1}}, Case{SwitchEffect::VerticalFlip, {1, -1, 1}},
                         Case{SwitchEffect::Squash, {0.5f, 1, 1}}}) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        FreshScene();
        SceneObject* extra = world->CreateObject("Extra");
        auto* extraCounter = extra->AddComponent<ActivateCounter>();
        SceneObject* gone = world->CreateObject("Gone");
        Wired w = MakeSwitch([&](Switch& s) {
            s.switchEffect = c.effect;
            // The empty handle comes first on purpose: the counter behind it is reached only if
            // the switch skips the gap and carries on.
            s.extraTargets = {Engine::Handle<SceneObject>(), extra};
            s.deactivateObjects = {gone};
        });
        w.lever->OnDamage(Damage{});
        EXPECT_EQ(w.lever->GetTransform().LocalScale(), c.fired);
        EXPECT_EQ(extraCounter->count, 1) << "extra targets too, empty entries skipped";
        EXPECT_FALSE(gone->ActiveSelf());
        // Called directly, so the undo is checked without waiting for a timer. The scale must
        // return exactly to 1, including the sign of y after the flip.
        w.lever->Recycle();
        EXPECT_EQ(w.lever->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    }
}

// --- trap doors ---

TEST_F(SwitchesAndTraps, ATrapDoorSwingsOpenAndRestoredKeepsItsUnfoldedLayer) {
    int after = 0;
    TrapDoor* door = MakeTrapDoor([&](TrapDoor& d) {
        // The swing should end at 0.5 + 1 = 1.5 s. The samples at 0.4 s and 1.6 s sit on either
        // side: still at rest, then fully open with the listener called once.
        d.fallDelay = 0.5f;
        d.fallTime = 1;
        d.AfterDeploy.AddListener([&] { ++after; });
    });
    EXPECT_EQ(door->Owner().Layer(), 3);
    door->Activate_();
    EXPECT_FALSE(door->folded);
    // The layer changes at the moment of activation, before the delay has run and while the door
    // has not yet moved.
    EXPECT_EQ(door->Owner().Layer(), 4);
    StepSeconds(0.4f);
    EXPECT_NEAR(door->Hinge().Rotation(), 0, 1e-3f) << "still waiting for its delay";
    StepSeconds(1.2f);
    EXPECT_NEAR(door->Hinge().Rotation(), -90, 0.5f);
    EXPECT_EQ(after, 1);
    door->Activate_();
    EXPECT_EQ(after, 1) << "an unfolded trap door ignores activation";

    door->Restore();
    EXPECT_TRUE(door->folded);
    EXPECT_NEAR(door->Hinge().Rotation(), 0, 1e-3f);
    // Restore puts back the angle and the folded flag but not the layer, so a restored door stays
    // on layer 4 instead of returning to 3.
    EXPECT_EQ(door->Owner().Layer(), 4);
}

TEST_F(SwitchesAndTraps, AHitOpensATrapDoorOnlyWhenItsComponentIsEnabled) {
    TrapDoor* door = MakeTrapDoor();
    // The same message is sent twice with just the enabled flag changed between, so the flag alone
    // decides whether the hit opens the door.
    door->SetEnabled(false);
    door->Owner().SendMessage("OnDamage", Damage{});
    EXPECT_TRUE(door->folded);
    door->SetEnabled(true);
    door->Owner().SendMessage("OnDamage", Damage{});
    EXPECT_FALSE(door->folded);
}

TEST_F(SwitchesAndTraps, AHeadbuttDropsTheBridgeInHalfASecond) {
    // The door's own fall time is deliberately long: being fully down after 0.55 s shows that the
    // headbutt uses its own, shorter time.
    TrapDoor* door = MakeTrapDoor([](TrapDoor& d) { d.fallTime = 3; });
    auto* drop = door->Owner().AddComponent<HeadbuttDropBridge>();
    Step();
    door->Owner().SendMessage("Break");
    EXPECT_TRUE(drop->broken);
    StepSeconds(0.55f);
    EXPECT_NEAR(door->Hinge().Rotation(), -90, 0.5f);
    // Restoring the door does not re-arm the headbutt. The 0.6 s wait is longer than a whole drop,
    // so a second one would show in the angle.
    door->Restore();
    door->Owner().SendMessage("Break");
    StepSeconds(0.6f);
    EXPECT_NEAR(door->Hinge().Rotation(), 0, 1e-3f) << "once only";
}

// --- bridges ---

TEST_F(SwitchesAndTraps, TheDrawbridgeHidesItsHookWhileItSwingsAndRisesForTheShotgun) {
    TrapDoor* door = MakeTrapDoor([](TrapDoor& d) { d.fallTime = 1; });
    // The hook hangs on a child of the door and exists before BridgeBehaviour is added, which has
    // to reach it through the hierarchy since nothing else links them.
    SceneObject* beam = world->CreateObject("Beam", &door->GetTransform());
    auto* hook = beam->AddComponent<HookSurface>();
    door->Owner().AddComponent<BridgeBehaviour>();
    Step();
    door->Activate_();
    Step();
    EXPECT_FALSE(hook->active) << "while it swings down";
    StepSeconds(1.1f);
    EXPECT_TRUE(hook->active);

    Events::Trigger<E_ShotgunPicked>();
    // No step runs after the event, so the raise has to happen inside its handler, as a jump to 0
    // and not as a swing back. The hook must be usable again at the same moment.
    EXPECT_TRUE(door->folded);
    EXPECT_NEAR(door->Hinge().Rotation(), 0, 1e-3f) << "stands up at once";
    EXPECT_TRUE(hook->active);
    door->Owner().SendMessage("DeployBridge");
    StepSeconds(1.1f);
    EXPECT_NEAR(door->Hinge().Rotation(), -90, 0.5f) << "lowered again";
}

TEST_F(SwitchesAndTraps, ATileBridgeSamplesItsRectangle) {
    struct Case {
        Vec2 size;
        std::vector<float> xs, ys;
    };
    // Samples lie one unit apart, centred on the bridge and including both edges. A 3 by 3 bridge
    // gives 4 x 4 = 16 points, a 2 by 1 bridge 3 x 2 = 6.
    const std::vector<Case> cases = {{{3, 3}, {-1.5f, -0.5f, 0.5f, 1.5f}, {-1.5f, -0.5f, 0.5f, 1.5f}},
                                     {{2, 1}, {-1, 0, 1}, {-0.5f, 0.5f}}};
    for (const Case& c : cases) {
        SceneObject* o = world->CreateObject("Bridge");
        o->GetTransform().SetPosition({30, 5, 0});
        auto* bridge = o->AddComponent<BridgeBreaker>();
        bridge->size = c.size;
        std::vector<Vec2> expected;
        // The comparison is exact and ordered: x is the outer loop and y the inner one. Exact
        // floats are fine because halves have an exact binary form.
        for (float x : c.xs)
            for (float y : c.ys) expected.push_back(Vec2{30 + x, 5 + y});
        EXPECT_EQ(bridge->SamplePoints(), expected);
    }
}

TEST_F(SwitchesAndTraps, ATileBridgeClearsItsTilesOnceAndStaysOutOfTheRespawnRecord) {
    SceneObject* ground = world->CreateObject("Solid");
    ground->SetLayer(GroundLayer);
    ground->GetTransform().SetPosition({28, 3, 0});
    auto* map = ground->AddComponent<Engine::Tilemap>();
    map->Resize(6, 4);
    map->tileSet = {Engine::Sprites::Solid(8, 8, {90, 90, 90, 255})};
    map->Fill(0, 0, 6, 1, 0);  // the bridge's row, y 3..4
    ground->AddComponent<Engine::TilemapCollider2D>();
    auto* manager = world->CreateObject("Tiles")->AddComponent<TilemapManager>();
    manager->solidGroundTilemap = map;
    SceneObject* o = world->CreateObject("Bridge");
    o->GetTransform().SetPosition({31, 4, 0});  // (3, 3) covers x 29.5..32.5, y 2.5..5.5
    auto* bridge = o->AddComponent<BridgeBreaker>();
    bridge->bridgeDebrisPrefab = DebrisTemplate();
    Step();
    // Proves the row is solid beforehand, so that the null result after the break means something.
    // Both checks depend on the map lying on GroundLayer.
    EXPECT_NE(Engine::Physics2D::OverlapPoint({31, 3.5f}, 1 << GroundLayer), nullptr);

    // Of the 16 sample points only the four at y 3.5 hit filled cells. Those at y 2.5 lie below
    // the map, so the bridge must cope with points outside it.
    o->SendMessage("Activate_");
    Step();
    // Row 0 (y 3..4) holds the sample points y 3.5 at x 29.5, 30.5, 31.5, 32.5: cells 1..4.
    EXPECT_TRUE(map->HasTile(0, 0));
    for (int x = 1; x <= 4; ++x) EXPECT_FALSE(map->HasTile(x, 0)) << x;
    EXPECT_TRUE(map->HasTile(5, 0));
    EXPECT_EQ(LiveDebris(), 4) << "debris only where a tile was";
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({31, 3.5f}, 1 << GroundLayer), nullptr) << "the way is open";

    // Puts one tile back in a cleared cell. A bridge that ran again would remove it at once.
    map->SetTile(2, 0, 0);
    o->SendMessage("Activate_");
    EXPECT_TRUE(map->HasTile(2, 0)) << "a second activation does nothing";

    GameplayDirector::SetRespawnPoint({5, 0}, 1);
    // Stops the test here if no respawn was recorded, since the next line dereferences it.
    ASSERT_NE(Session().GetRespawn(), nullptr);
    EXPECT_TRUE(Session().GetRespawn()->removedTiles.empty()) << "the bridge comes back whole";
}

TEST_F(SwitchesAndTraps, APlankBridgeFallsApartIntoDebrisThatGoesAway) {
    SceneObject* o = world->CreateObject("Planks");
    o->GetTransform().SetPosition({40, 2, 0});
    world->BeginBatch();
    auto* walk = o->AddComponent<Engine::BoxCollider2D>();
    walk->SetSize({3, 0.3f});
    // Planks sit at local x -1, 0 and 1 under the 3-wide walking box. Each is expected to become
    // one piece of debris, and the parent is left with no children and its box switched off.
    for (int i = 0; i < 3; ++i) {
        SceneObject* plank = world->CreateObject("Plank " + std::to_string(i), &o->GetTransform());
        plank->GetTransform().SetLocalPosition({-1.0f + i, 0, 0});
        plank->AddComponent<Engine::BoxCollider2D>();
    }
    auto* bridge = o->AddComponent<BreakableBridge>();
    bridge->bridgeDebrisPrefab = DebrisTemplate();
    world->EndBatch();
    Step();
    o->SendMessage("Break");
    Step();
    EXPECT_TRUE(bridge->isBroken);
    EXPECT_EQ(o->GetTransform().Children().size(), 0u);
    EXPECT_FALSE(walk->Enabled());
    EXPECT_EQ(LiveDebris(), 3);
    // A different message from the "Break" above, so the once-only rule has to hold across both.
    o->SendMessage("Activate_");
    Step();
    EXPECT_EQ(LiveDebris(), 3) << "once only";
    StepSeconds(5.1f);  // the longest flight: 2.5 x 2 s
    EXPECT_EQ(LiveDebris(), 0);
}

// --- spikes and troll traps ---

TEST_F(SwitchesAndTraps, TheWrongLeverClosesTheWallsOnTheHerosSide) {
    struct Case {
        const char* name;
        float heroX;
        EndingTypes ending;
        float meet;
    };
    // The manager stands at x 50 and the hero's side of it picks the meeting point, 46 or 54, with
    // a tie counting as left. Each spike stops half a unit short: 45.5 and 46.5, or 53.5 and 54.5.
    const std::vector<Case> cases = {{"left", 47, EndingTypes::WrongLever, 46},
                                     {"at the lever", 50, EndingTypes::WrongLever, 46},
                                     {"right", 52, EndingTypes::WrongLever2, 54}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshScene();
        SceneObject* left = world->CreateObject("Left Spike");
        left->GetTransform().SetPosition({40, 0, 0});
        SceneObject* body = world->CreateObject("Body", &left->GetTransform());
        // Starts hidden under the left spike; activation must turn it on.
        body->SetActive(false);
        SceneObject* right = world->CreateObject("Right Spike");
        right->GetTransform().SetPosition({60, 0, 0});
        SceneObject* m = world->CreateObject("Spikes");
        m->GetTransform().SetPosition({50, 0, 0});
        auto* spikes = m->AddComponent<SpikesManager>();
        spikes->leftSpike = left;
        spikes->rightSpike = right;
        Step();
        // Set directly instead of through PlaceHero, which would run two steps between placing him
        // and closing the walls.
        hero->GetTransform().SetPosition({c.heroX, 0, 0});
        character->SetVelocity({});
        m->SendMessage("Activate_");
        EXPECT_TRUE(body->ActiveSelf());
        EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
        StepSeconds(0.45f);
        // The ending must not come while the walls are still closing; it is looked for again a
        // second after they have met.
        EXPECT_TRUE(Endings().empty());
        StepSeconds(0.6f);
        EXPECT_NEAR(left->GetTransform().Position().x, c.meet - 0.5f, 1e-3f);
        EXPECT_NEAR(right->GetTransform().Position().x, c.meet + 0.5f, 1e-3f);
        StepSeconds(1);
        EXPECT_EQ(Endings(), std::vector<EndingTypes>{c.ending});
    }
}

TEST_F(SwitchesAndTraps, TrollSpikesTurnToPointAtTheHero) {
    SceneObject* o = world->CreateObject("Troll Spikes");
    o->GetTransform().SetPosition({10, 5, 0});
    auto* spikes = o->AddComponent<TrollSpikes>();
    // The argument is the point aimed at and the result is in degrees. Zero points straight down,
    // and negative angles turn clockwise, towards a target on the left.
    EXPECT_NEAR(spikes->AimAngle({10, 0}), 0, 1e-3f) << "straight above him";
    EXPECT_NEAR(spikes->AimAngle({5, 5}), -90, 1e-3f) << "level, to his right";
    EXPECT_NEAR(spikes->AimAngle({15, 5}), 90, 1e-3f) << "level, to his left";
}

TEST_F(SwitchesAndTraps, TrollSpikesKillTheHeroButShatterOnTheSuperForm) {
    for (bool super : {false, true}) {
        SCOPED_TRACE(super ? "super form" : "normal");
        FreshScene();
        hero->isSuperViri = super;
        SceneObject* o = world->CreateObject("Troll Spikes");
        o->GetTransform().SetPosition({3, 4, 0});
        SceneObject* whole = world->CreateObject("Sprites", &o->GetTransform());
        SceneObject* brokenParent = world->CreateObject("Broken", &o->GetTransform());
        brokenParent->SetActive(false);
        // The field is given the inner object, yet its inactive parent is what must be switched
        // on: a child cannot show while its parent is off.
        SceneObject* broken = world->CreateObject("Pieces", &brokenParent->GetTransform());
        auto* spikes = o->AddComponent<TrollSpikes>();
        spikes->sprites = whole;
        spikes->brokenSprites = broken;
        Step();
        // Taken before activation, because the spikes fly to where the hero stood at that moment.
        const Vec3 at = hero->GetTransform().Position();
        o->SendMessage("Activate_");
        EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
        StepSeconds(1.05f);
        EXPECT_NEAR(o->GetTransform().Position().x, at.x, 1e-3f) << "shot at where he stood";
        if (super) {
            EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
            EXPECT_FALSE(whole->ActiveSelf());
            EXPECT_TRUE(brokenParent->ActiveSelf());
            StepSeconds(3);
            EXPECT_TRUE(Endings().empty());
        } else {
            EXPECT_FALSE(hero->Owner().ActiveSelf());
            // Counted from activation, the ending is still absent at 2.45 s and must be there by
            // 3.45 s, so it follows the death after a pause.
            StepSeconds(1.4f);
            EXPECT_TRUE(Endings().empty());
            StepSeconds(1);
            EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::TriggerTrollSpikes});
        }
    }
}

// On the level's tweened platform: the hero is held from the start of its move, and crushed when
// it stops; a listener taken off hears nothing.
TEST_F(SwitchesAndTraps, TheTrollPlatformBlocksTheHeroAndCrushesHimWhenItStops) {
    SceneObject* o = world->CreateObject("Troll Platform");
    world->BeginBatch();
    auto* platform = o->AddComponent<Platform>();
    platform->targetPosition = {0, 1, 0};
    platform->deployTime = 1;
    o->AddComponent<EventServiceTriggerer>();
    o->AddComponent<EndLauncher>()->ending = EndingTypes::ElevatorCrush;
    o->AddComponent<TrollPlatform>();
    world->EndBatch();
    int removed = 0;
    // Ids from both kinds of listener go to the same remove call, so taking one off must leave
    // neither counter running. The count is checked after the whole move, once both events have
    // fired.
    const int start = platform->AddOnMoveStart([&] { ++removed; });
    const int end = platform->AddOnMoveEnd([&] { ++removed; });
    platform->RemoveMovementListener(start);
    platform->RemoveMovementListener(end);
    Step();
    // The input check follows with no step between, so the hero has to be blocked from inside the
    // move-start call.
    platform->Activate();
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    EXPECT_TRUE(hero->Owner().ActiveSelf()) << "not before the platform stops";
    // Just past the 1 s deploy time: the stop is what removes the hero, and the ending follows
    // within another 1.5 s.
    StepSeconds(1.1f);
    EXPECT_FALSE(hero->Owner().ActiveSelf());
    StepSeconds(1.5f);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::ElevatorCrush});
    EXPECT_EQ(removed, 0);
}

TEST_F(SwitchesAndTraps, TheLeversHintBlinksThreeTimesAndIgnoresARepeat) {
    SceneObject* o = world->CreateObject("Hint");
    world->BeginBatch();
    std::vector<SceneObject*> dots;
    for (int i = 0; i < 3; ++i) dots.push_back(world->CreateObject("Dot", &o->GetTransform()));
    auto* hint = o->AddComponent<LeversHint>();
    world->EndBatch();
    Step();
    EXPECT_FALSE(dots[0]->ActiveSelf()) << "hidden from the start";
    o->SendMessage("Activate_");
    Step();
    // Shown, hidden, shown, hidden, shown, hidden: sampled in the middle of each third of a second.
    const std::vector<bool> blink = {true, false, true, false, true};
    // The 0.333 s wait rounds to 20 steps, which keeps the samples evenly spaced. The sixth,
    // hidden phase is not in the list and is covered by the checks after the loop.
    for (size_t i = 0; i < blink.size(); ++i) {
        EXPECT_EQ(dots[2]->ActiveSelf(), blink[i]) << i;
        if (i == 1) {
            // If this restarted the blink, the remaining samples would fall out of phase with the
            // list.
            o->SendMessage("Activate_");  // again, during the blink
        }
        StepSeconds(0.333f);
    }
    StepSeconds(0.1f);
    EXPECT_FALSE(dots[0]->ActiveSelf());
    EXPECT_FALSE(hint->showing) << "ready to show again";
}

// --- cannons and the shop ---

TEST_F(SwitchesAndTraps, TheHeroHasHisControlsBackAfterAFlightOrAMisfire) {
    struct Case {
        const char* name;
        bool failing;  // a failure requirement that holds; none at all otherwise
        bool super;    // the super form: the misfire's ending is refused
    };
    for (const Case c : {Case{"no failure list", false, false}, Case{"misfire, ending refused", true, true}}) {
        SCOPED_TRACE(c.name);
        FreshScene();
        hero->isSuperViri = c.super;
        SceneObject* o = world->CreateObject("Cannon");
        o->GetTransform().SetPosition({8, 0, 0});
        world->BeginBatch();
        auto* path = o->AddComponent<Engine::TweenPath>();
        // The path must wait for the cannon; started by itself, it would already be running before
        // Fire.
        path->autoPlay = false;
        path->waypoints = {{8, 2, 0}, {14, 6, 0}, {20, 1, 0}};
        path->duration = 1;
        auto* cannon = o->AddComponent<Cannon>();
        cannon->path = path;
        // Left empty in the first case, which must count as "does not fail". Otherwise the hero
        // would never leave for x 20.
        if (c.failing) cannon->requirementsToFail = {std::make_shared<FixedRequirement>(true)};
        world->EndBatch();
        Step();
        // Uses the launchable that the fixture's addToHero hook puts on the hero.
        cannon->Fire(*hero->Launchable());
        Step();
        EXPECT_NE(hero->InputState(), HeroInputState::Enabled);
        // Far longer than the 1 s path, leaving room for whatever follows the landing or the
        // misfire.
        StepSeconds(5);
        EXPECT_TRUE(Endings().empty());
        EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
        EXPECT_FALSE(director->PauseDisabled());
        // The x position tells the outcomes apart: a flight ends by the last waypoint at 20, a
        // misfire leaves him by the cannon at 8.
        EXPECT_NEAR(hero->GetTransform().Position().x, c.failing ? 8 : 20, 0.8f);
    }
}

TEST_F(SwitchesAndTraps, TheCannonShopSellsAtExactlyThePrice) {
    // Purchases live in the preferences and not in the scene, so a rebuilt world does not forget
    // them. Clearing them keeps an earlier run from answering for this one.
    for (const char* key : {"TownCannon", "CastleCannon", "BeachCannon"}) Engine::Preferences::DeleteKey(key);
    SceneObject* o = world->CreateObject("Shop");
    auto* shop = o->AddComponent<CannonShop>();
    shop->cannonToUnlock = CannonType::Town;
    shop->requiredRupees = 5;
    EXPECT_EQ(shop->Serve(), shop->takeTheBagText);
    auto* bag = dynamic_cast<CharacterItem_Bag*>(Give(ItemTypes::Bag));
    // The cast gives null if the item is not a bag, and everything below writes through this
    // pointer.
    ASSERT_NE(bag, nullptr);
    bag->currentAmount = 4;
    EXPECT_EQ(shop->Serve(), shop->notEnoughRupeesText);
    EXPECT_EQ(bag->currentAmount, 4);
    EXPECT_FALSE(CannonsManager::IsCannonAvailable(CannonType::Town));
    // Exactly the price: 5 - 5 leaves 0, so the comparison has to accept equality. The sale is
    // stored as 1 under the cannon's own key.
    bag->currentAmount = 5;
    EXPECT_EQ(shop->Serve(), shop->sellCannonText);
    EXPECT_EQ(bag->currentAmount, 0);
    EXPECT_EQ(Engine::Preferences::GetInt("TownCannon"), 1);
    EXPECT_TRUE(CannonsManager::IsCannonAvailable(CannonType::Town));
    // More than enough money, so an unchanged 9 shows that ownership is checked before payment.
    bag->currentAmount = 9;
    EXPECT_EQ(shop->Serve(), shop->alreadyAcquiredText);
    EXPECT_EQ(bag->currentAmount, 9);
    EXPECT_FALSE(CannonsManager::IsCannonAvailable(CannonType::Castle));

    shop->cannonToUnlock = CannonType::Beach;
    // The bag still holds 9, so the refusal is not about money. The answer claims ownership
    // although no key is stored for it.
    EXPECT_EQ(shop->Serve(), shop->alreadyAcquiredText) << "the beach cannon is never sold";
    EXPECT_FALSE(Engine::Preferences::HasKey("BeachCannon"));
    Engine::Preferences::DeleteKey("TownCannon");
}

TEST_F(SwitchesAndTraps, TheCannonsManagerStandsEveryCannon) {
    SceneObject* town = world->CreateObject("Town Cannon");
    town->SetActive(false);
    SceneObject* m = world->CreateObject("Cannons");
    // Kept inactive while its list is filled. Activating it below must then publish the instance
    // and switch the cannon on at once, since no step runs before the checks.
    m->SetActive(false);
    auto* manager = m->AddComponent<CannonsManager>();
    manager->cannons = {{CannonType::Town, town}};
    m->SetActive(true);
    EXPECT_EQ(CannonsManager::Instance(), manager);
    EXPECT_TRUE(town->ActiveSelf()) << "bought or not";
}

}  // namespace
