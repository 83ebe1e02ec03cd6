/*
 * Runs the arena's pieces in the run's scene: spawners under different spawn rules, the counts of
 * living and killed minions, the door, the collapsing floor and the shield bounce. The fixture
 * hands the arena service and a spawn rule to Core; a test sets its rule before it creates a
 * spawner, steps the world and compares the minions it finds with the service's numbers. The later
 * fixtures put a minion with an attack box beside the hero, with or without the shield, and call
 * the hit directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/enemies/Enemy.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/ArenaZoneSpawningBehaviourData.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/util/FPSCounter.hpp"
#include "engine/Messages.hpp"
#include "services/container/EngineService.hpp"
#include "world/WorldTypes.hpp"
#include "world/arena/ArenaSpawnRules.hpp"
#include "world/arena/ArenaWeightTrigger.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"
#include "world/arena/MinionHitBox.hpp"
#include "world/arena/MinionKilledDoor.hpp"
#include "world/arena/MinionSpawner.hpp"
#include "world/damage/CorpseSpawner.hpp"

namespace {

using namespace Brem;
using Engine::SceneObject;

/// The run's scene with the arena service and the spawn rule the test picks.
class ArenaPieces : public WorldTests::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Core::Provide<FPSCounter>([] { return std::make_shared<FPSCounter>(); });
        // Asks for the counter right away, so it is there before the test steps its first frames.
        Core::Get<FPSCounter>();
        Core::Provide<GameplayArenaZoneService>([] { return std::make_shared<GameplayArenaZoneService>(); });
        UseRule(Services::GameplayArenaZoneSpawningType::Infinite, 30, 20);
    }
    // Replaces the rule SetUp chose. Both limits are stored whatever the type, but each rule looks
    // at its own, so a test can pass a limit that plays no part.
    void UseRule(Services::GameplayArenaZoneSpawningType type, int fpsLimit, int maxEnemies) {
        using namespace Services;
        auto data = std::make_shared<ArenaZoneSpawningBehaviourData>();
        data->spawningBehaviour = type;
        data->fpsLimit = fpsLimit;
        data->maxEnemiesAlive = maxEnemies;
        // Captures the shared pointer by value: the data must outlive this call, as the rule is
        // built from it later.
        Core::Provide<IGameplayArenaSpawnBehaviour>([data]() -> std::shared_ptr<IGameplayArenaSpawnBehaviour> {
            switch (data->spawningBehaviour) {
                case GameplayArenaZoneSpawningType::FPSControlled: return std::make_shared<FPSControlledArenaSpawn>(data);
                case GameplayArenaZoneSpawningType::MaxEnemies:
                    return std::make_shared<MaxEnemiesGameplayArenaSpawn>(data);
                // The infinite rule gets no data, so the limits passed along with it have no
                // effect.
                default: return std::make_shared<InfiniteArenaSpawn>();
            }
        });
    }
    /// A new scene, as after SetUp.
    void FreshWorld() {
        // The order matters: services and world types come before the scene that uses them, and
        // the arena service comes last, as in SetUp. No spawn rule is chosen here, so the caller
        // has to call UseRule before it adds a spawner.
        Restart();
        ProvideGameplayServices();
        Core::Provide<EngineService>([] { return std::make_shared<EngineService>(); });
        Core::Get<EngineService>();
        RegisterWorldTypes();
        BuildScene();
        Step(5);
        Core::Provide<FPSCounter>([] { return std::make_shared<FPSCounter>(); });
        Core::Get<FPSCounter>();
        Core::Provide<GameplayArenaZoneService>([] { return std::make_shared<GameplayArenaZoneService>(); });
    }
    GameplayArenaZoneService& Arena() { return *Core::Get<GameplayArenaZoneService>(); }
    MinionSpawner* Spawner() {
        // The spawner sits under a parent of its own so that a test can see where its minions are
        // put: beside it under the room, not under the spawner.
        SceneObject* room = world->CreateObject("Room");
        SceneObject* o = world->CreateObject("Spawner", &room->GetTransform());
        o->GetTransform().SetPosition({3, 2, 0});
        auto* spawner = o->AddComponent<MinionSpawner>();
        spawner->minionPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("Characters/Hero/BounceDummy");
        return spawner;
    }
    // Recognises minions by their ArenaMinion component, whatever their names, and returns the
    // objects that carry it.
    std::vector<SceneObject*> Minions() const {
        std::vector<ArenaMinion*> tags;
        world->FindObjectsOfType<ArenaMinion>(tags, true);
        std::vector<SceneObject*> out;
        for (ArenaMinion* t : tags) out.push_back(&t->Owner());
        return out;
    }
};

TEST_F(ArenaPieces, TheSpawnersFirstMinionComesJustAfterOneSecondUnderItsParent) {
    MinionSpawner* spawner = Spawner();
    // 59 frames at 60 per second are just short of the first second. With 3 more it has passed,
    // and exactly one minion may be there.
    Step(59);
    EXPECT_TRUE(Minions().empty());
    Step(3);
    ASSERT_EQ(Minions().size(), 1u);
    EXPECT_EQ(Minions()[0]->GetTransform().Parent(), spawner->GetTransform().Parent());
    EXPECT_EQ(Minions()[0]->GetTransform().Position().x, 3);
    EXPECT_EQ(Arena().EnemiesAlive(), 1);
}

TEST_F(ArenaPieces, TheSpawnRuleDecidesHowManyMinionsComeIn) {
    using T = Services::GameplayArenaZoneSpawningType;
    struct Case {
        const char* name;
        T rule;
        float frameTime;
        size_t expected;
    };
    const Case cases[] = {
        {"infinite", T::Infinite, 1.0f / 60, 4},
        {"frame rate kept", T::FPSControlled, 1.0f / 60, 4},
        {"frame rate lost", T::FPSControlled, 1.0f / 20, 0},
        {"two alive at most", T::MaxEnemies, 1.0f / 60, 2},
    };
    // Each case gets a new world, so minions and counts do not carry over. The limits stay at 30
    // frames per second and 2 alive; only the rule and the frame time change. In 4.5 seconds four
    // minions are due, one each second. Frames of 1/20 second mean 20 per second, below the limit
    // of 30, so none comes; with two alive at most, the count stops at 2.
    for (const Case& c : cases) {
        FreshWorld();
        UseRule(c.rule, 30, 2);
        Spawner();
        dt = c.frameTime;
        Step(static_cast<int>(4.5f / c.frameTime));
        EXPECT_EQ(Minions().size(), c.expected) << c.name;
    }
}

TEST_F(ArenaPieces, AMinionThatDiesWithoutACountedKillStillLeavesRoomForTheNext) {
    UseRule(Services::GameplayArenaZoneSpawningType::MaxEnemies, 30, 1);
    Spawner();
    StepSeconds(1.1f);
    ASSERT_EQ(Minions().size(), 1u);
    // Two more spawns would fall due in this time, but the limit of one alive holds them back.
    StepSeconds(2);
    ASSERT_EQ(Minions().size(), 1u) << "the rule holds the next one back";
    // Removes the minion without any damage. The place must be freed all the same, or the limit of
    // one would block the spawner for good, while the number of kills stays at 0.
    world->Destroy(Minions()[0]);
    Step();
    EXPECT_EQ(Arena().EnemiesAlive(), 0);
    EXPECT_EQ(Arena().EnemiesKilled(), 0) << "not a kill of the massacre";
    // The waiting time ran out long ago, so one frame with a free place is enough for the next
    // minion.
    Step();
    EXPECT_EQ(Minions().size(), 1u) << "the next minion comes at once";
}

TEST_F(ArenaPieces, AKillByTheSwordCountsOnceAndFreesItsPlace) {
    UseRule(Services::GameplayArenaZoneSpawningType::MaxEnemies, 30, 1);
    Spawner();
    StepSeconds(1.1f);
    ASSERT_EQ(Minions().size(), 1u);
    auto* corpse = Minions()[0]->AddComponent<CorpseSpawner>();
    corpse->canTriggerMassacreEnding = true;
    // Deals the damage directly, without a sword swing. The counts are read a frame later, and the
    // kill and the freed place must each show once.
    corpse->OnDamage(Hit(ItemTypes::Sword));
    Step();
    EXPECT_EQ(Arena().EnemiesKilled(), 1);
    EXPECT_EQ(Arena().EnemiesAlive(), 0);
}

TEST_F(ArenaPieces, AMinionWithHealthLeavesItsCorpseOnlyAtTheHitThatKillsIt) {
    UseRule(Services::GameplayArenaZoneSpawningType::MaxEnemies, 30, 1);
    Spawner();
    StepSeconds(1.1f);
    ASSERT_EQ(Minions().size(), 1u);
    SceneObject* minion = Minions()[0];
    auto* enemy = minion->AddComponent<Stridekit::Enemy>();
    // Two sword hits are needed: the first leaves the enemy standing, the second kills it.
    enemy->health = 2;
    auto* corpse = minion->AddComponent<CorpseSpawner>();
    corpse->canTriggerMassacreEnding = true;
    Step();
    int heard = 0;
    SceneObject* listener = world->CreateObject("Listener");
    // Counts the event by itself, apart from the arena's number of kills. The event comes with
    // each hit, the kill only with the last.
    Services::Events::Subscribe<Services::E_MinionKilled>(listener, [&] { ++heard; });
    corpse->OnDamage(Hit(ItemTypes::Sword));
    Step();
    EXPECT_EQ(heard, 1) << "every hit is heard";
    EXPECT_FALSE(corpse->Spawned()) << "the enemy still stands";
    ASSERT_EQ(Minions().size(), 1u);
    EXPECT_EQ(Arena().EnemiesKilled(), 0);
    // The corpse is checked before the next frame, so it has to appear within this call. The
    // minion's removal and the arena's counts are checked after a Step.
    corpse->OnDamage(Hit(ItemTypes::Sword));
    EXPECT_TRUE(corpse->Spawned()) << "the killing hit leaves the corpse";
    Step();
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(Minions().empty());
    EXPECT_EQ(Arena().EnemiesKilled(), 1) << "and counts for the massacre";
    EXPECT_EQ(Arena().EnemiesAlive(), 0);
}

TEST_F(ArenaPieces, TheDoorIsActivatedOnEveryMinionKilled) {
    // A receiver for the door's message, defined here and registered by name below. It sits on the
    // same object as the door. Two events must give two activations: the door keeps no "already
    // used" state.
    struct Counter : Engine::Component {
        int activations = 0;
        void Activate_() { ++activations; }
    };
    Engine::Messages::Register<Counter>("Activate_", &Counter::Activate_);
    SceneObject* o = world->CreateObject("Door");
    auto* counter = o->AddComponent<Counter>();
    o->AddComponent<MinionKilledDoor>();
    Services::Events::Trigger<Services::E_MinionKilled>();
    Services::Events::Trigger<Services::E_MinionKilled>();
    EXPECT_EQ(counter->activations, 2);
}

TEST_F(ArenaPieces, TheFloorCollapsesOnceIntoFallingPieces) {
    SceneObject* o = world->CreateObject("Floor");
    std::vector<SceneObject*> pieces;
    for (int i = 0; i < 3; ++i) pieces.push_back(world->CreateObject("Piece", &o->GetTransform()));
    world->BeginBatch();
    auto* floor = o->AddComponent<ArenaWeightTrigger>();
    // The pieces are listed before the batch ends, so the floor has them when the collapse is
    // raised.
    for (SceneObject* p : pieces) floor->groundElements.emplace_back(p);
    world->EndBatch();
    Services::Events::Trigger<E_CollapseArenaBridge>();
    // No frame is stepped in between: each piece must have its body as soon as the event returns,
    // with a mass from 5 to 14, both ends allowed.
    for (SceneObject* p : pieces) {
        auto* body = p->GetComponent<Engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_GE(body->Mass(), 5);
        EXPECT_LE(body->Mass(), 14);
    }
    EXPECT_TRUE(floor->hasCollapsed);
    Services::Events::Trigger<E_CollapseArenaBridge>();
    std::vector<Engine::Rigidbody2D*> bodies;
    // Collects all the bodies of a piece, since a lookup of one would not notice that the second
    // event had added another.
    pieces[0]->GetComponents<Engine::Rigidbody2D>(bodies);
    EXPECT_EQ(bodies.size(), 1u) << "a second call changes nothing";
}

/// A minion standing right of the hero with its attack box, and the hero with the shield.
class ShieldBounce : public ArenaPieces {
protected:
    void SetUp() override {
        ArenaPieces::SetUp();
        minion = world->CreateObject("Minion");
        minion->GetTransform().SetPosition({1, 0, 0});
        world->BeginBatch();
        minion->AddComponent<Engine::SpriteRenderer>();
        // Sits on the minion itself, while the hit box sits on its child. The bounce has to reach
        // up to the parent to switch this off.
        own = minion->AddComponent<CorpseSpawner>();
        SceneObject* o = world->CreateObject("Attack", &minion->GetTransform());
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        hitBox = o->AddComponent<MinionHitBox>();
        hitBox->bouncingPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("Characters/Hero/BounceDummy");
        hitBox->horizontalBounceForce = 100;
        hitBox->verticalBounceForce = 100;
        world->EndBatch();
        // The flag is read here, after the constructors have run, so a derived fixture can change
        // it in its own constructor.
        if (shielded) Give(ItemTypes::Shield);
        Step();
    }
    // Finds the flying copies by their name, that of the bounce prefab with the mark of a clone.
    // Looking through the bodies leaves out objects that have none.
    int Copies() const {
        std::vector<Engine::Rigidbody2D*> bodies;
        world->FindObjectsOfType<Engine::Rigidbody2D>(bodies, true);
        int n = 0;
        for (auto* b : bodies) n += b->Owner().Name() == "Bounce Dummy(Clone)" ? 1 : 0;
        return n;
    }
    Engine::Collider2D& HeroBody() const { return *heroObject->GetComponent<Engine::BoxCollider2D>(); }

    bool shielded = true;
    SceneObject* minion = nullptr;
    CorpseSpawner* own = nullptr;
    MinionHitBox* hitBox = nullptr;
};

TEST_F(ShieldBounce, TwoTouchesBeforeLandingGiveOneBlock) {
    hitBox->DoHit(HeroBody());
    // The second touch comes in the same frame, before the copy can land. It must make no second
    // copy and do the hero no harm.
    hitBox->DoHit(HeroBody());
    EXPECT_EQ(Copies(), 1);
    EXPECT_FALSE(minion->ActiveSelf());
    EXPECT_FALSE(own->Enabled()) << "the minion cannot be killed while its copy flies";
    EXPECT_EQ(health->CurrentHealth(), health->MaxHealth()) << "the shield took the hit";
    // Long enough for the copy to fly and land. After that the hit box must be ready again and the
    // hero free of the component that ran the bounce.
    StepSeconds(2);
    EXPECT_EQ(Copies(), 0) << "the copy is gone once it landed";
    EXPECT_FALSE(hitBox->alreadyTriedToHurtHero);
    std::vector<DummyBehaviour*> hosts;
    heroObject->GetComponents<DummyBehaviour>(hosts);
    EXPECT_TRUE(hosts.empty()) << "nothing of the bounce stays on the hero";
}

class Unshielded : public ShieldBounce {
protected:
    // Must happen in the constructor: SetUp hands out the shield, and by the time a test body runs
    // it would be too late.
    Unshielded() { shielded = false; }
};

TEST_F(Unshielded, TheMinionStrikesInItsAttackPose) {
    // The renderer on the minion itself, not on its attack child. It goes off within the hit and
    // has to be on again 0.4 seconds later.
    auto* pose = minion->GetComponent<Engine::SpriteRenderer>();
    hitBox->DoHit(HeroBody());
    EXPECT_EQ(Copies(), 0);
    EXPECT_TRUE(minion->ActiveSelf());
    EXPECT_FALSE(pose->Enabled());
    StepSeconds(0.4f);
    EXPECT_TRUE(pose->Enabled());
}

}  // namespace
