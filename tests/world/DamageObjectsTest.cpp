/*
 * Tests of objects that react to being hit or broken: blocks, a door, a vine, loose bodies,
 * grates, grass, and the minions that leave corpses. Nearly all are driven through messages sent
 * to the object, OnDamage for a hit and Break for breaking, and the tests then step the world and
 * look at the bodies, colliders and sprites that result. The direction of a push comes from where
 * the hit's source stands, so objects are usually placed to the right of the hero and expected to
 * fly further right. Effects that take time are checked both before and after the moment they
 * should happen. The corpse tests add the arena's kill count, which only some deaths may raise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WorldFixture.hpp"
#include "engine/World.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"
#include "world/damage/BreakableBlock.hpp"
#include "world/damage/BreakableGrate.hpp"
#include "world/damage/CorpseSpawner.hpp"
#include "world/damage/DamageRelays.hpp"
#include "world/damage/Door.hpp"
#include "world/damage/DynamicGrass.hpp"
#include "world/damage/HugeVine.hpp"
#include "world/damage/PushableRigidbody.hpp"
#include "world/damage/SuperViriHeadbutts.hpp"
#include "world/setpieces/Platform.hpp"

namespace {

using namespace Brem;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;

class DamageObjects : public WorldTests::WorldFixture {
protected:
    // The fragments are filled in before the batch ends, so the block starts up knowing how many
    // it has. Zero is allowed and gives a block that breaks without pieces.
    BreakableBlock* MakeBlock(Vec2 at, int fragments) {
        SceneObject* o = world->CreateObject("Block");
        o->GetTransform().SetPosition({at.x, at.y, 0});
        world->BeginBatch();
        o->AddComponent<Engine::SpriteRenderer>();
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
        auto* block = o->AddComponent<BreakableBlock>();
        for (int i = 0; i < fragments; ++i)
            block->fragments.push_back({Engine::Sprites::Solid(1, 1, {90, 90, 90, 255}, {0.5f, 0.5f}, "Shard")});
        world->EndBatch();
        Step();
        return block;
    }
    // Sees only objects that have an enabled rigid body, so something without one counts as absent
    // even if its name matches.
    int Count(const std::string& name) {
        int n = 0;
        for (Engine::Rigidbody2D* body : world->Enabled<Engine::Rigidbody2D>())
            if (body->Owner().Name() == name) ++n;
        return n;
    }
    // The pointers hold only while the bodies live, so they must be used before the world has run
    // long enough to destroy them.
    std::vector<Engine::Rigidbody2D*> Bodies(const std::string& name) {
        std::vector<Engine::Rigidbody2D*> out;
        for (Engine::Rigidbody2D* body : world->Enabled<Engine::Rigidbody2D>())
            if (body->Owner().Name() == name) out.push_back(body);
        return out;
    }
};

// atan2 gives -180 to 180 degrees, so negative angles are moved up by a full turn. The third
// fragment, for example, comes out as -75 and becomes 285.
float Degrees(Vec3 v) {
    float a = std::atan2(v.y, v.x) * 180.0f / 3.14159265f;
    return a < 0 ? a + 360 : a;
}

// The angle is 45 degrees plus the index times a full turn divided by the number of fragments,
// hence 45, 165 and 285. The radius of 0.7071 is half the diagonal of a unit square, so with four
// fragments index 0 lands at (0.5, 0.5) and index 2, at 225 degrees, at (-0.5, -0.5).
TEST_F(DamageObjects, ThreeFragmentsSitAThirdOfATurnApartFromFortyFiveDegrees) {
    BreakableBlock* block = MakeBlock({12, 3}, 3);
    const float expected[] = {45, 165, 285};
    for (int i = 0; i < 3; ++i) {
        const Vec3 p = block->GetFragmentPosition(i);
        EXPECT_NEAR(Degrees(p), expected[i], 0.01f) << i;
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 0.7071f, 1e-4f);
    }
    BreakableBlock* four = MakeBlock({16, 3}, 4);
    EXPECT_NEAR(four->GetFragmentPosition(0).x, 0.5f, 1e-3f) << "four sit at the corners of a unit square";
    EXPECT_NEAR(four->GetFragmentPosition(2).y, -0.5f, 1e-3f);
}

TEST_F(DamageObjects, ABrokenBlockImplodesThenThrowsItsFragmentsOnTheDestroyableLayer) {
    BreakableBlock* block = MakeBlock({12, 3}, 4);
    SceneObject& o = block->Owner();
    o.SendMessage("Break");
    // One step is enough for the collider to go, but not for the implosion, so this is the moment
    // to see that no fragment exists yet.
    Step();
    EXPECT_FALSE(o.GetComponent<Engine::BoxCollider2D>()->Enabled()) << "the collider goes at once";
    EXPECT_EQ(Count("Block fragment"), 0) << "no fragment before the implosion ends";
    StepSeconds(0.25f);
    ASSERT_EQ(Count("Block fragment"), 4);
    EXPECT_FALSE(o.GetComponent<Engine::SpriteRenderer>()->Enabled());
    // The bodies are collected once and checked again after they have been thrown, so the
    // velocities below belong to the same pieces.
    std::vector<Engine::Rigidbody2D*> pieces = Bodies("Block fragment");
    for (Engine::Rigidbody2D* piece : pieces) {
        EXPECT_EQ(piece->Owner().Layer(), Engine::LayerMask::NameToLayer("Destroyable"));
        EXPECT_NE(piece->Owner().GetComponent<PushableRigidbody>(), nullptr) << "later hits push it again";
        EXPECT_FLOAT_EQ(piece->Owner().GetComponent<PushableRigidbody>()->horizontalLaunchPower, 250);
    }
    StepSeconds(0.2f);
    // The hero stands left of the block: every fragment is thrown to the right of where it began.
    for (Engine::Rigidbody2D* piece : pieces) EXPECT_GT(piece->Velocity().x, 0) << piece->GetTransform().Position().x;
    StepSeconds(3);
    EXPECT_EQ(world->Find("Block"), nullptr) << "the block's object goes after timeToDestroy + 0.1 s";
}

TEST_F(DamageObjects, ABlockThatBreaksOnTouchBreaksWhenTheHeroWalksIntoItsTrigger) {
    BreakableBlock* block = MakeBlock({9, 1}, 0);
    // Walking into the block breaks it through its trigger, so the two flags and the collider's
    // own trigger setting are all put in place before the hero arrives. With no fragments, the
    // hidden sprite is the sign that it broke.
    block->useTrigger = true;
    block->breaksOnTouch = true;
    block->Owner().GetComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    Step();
    PlaceHero(9);
    StepSeconds(0.5f);
    EXPECT_FALSE(block->Owner().GetComponent<Engine::SpriteRenderer>()->Enabled());
}

TEST_F(DamageObjects, AKickedDoorFliesAwayFromTheHeroAsASolidBodyHalfAsWide) {
    SceneObject* o = TriggerAt("Door", {8, 1}, {1, 2});
    world->BeginBatch();
    auto* sprite = o->AddComponent<Engine::SpriteRenderer>();
    auto* body = o->AddComponent<Engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or forces, so the door hangs in its frame until it
    // is broken.
    body->SetBodyType(Engine::BodyType::Kinematic);
    auto* door = o->AddComponent<Door>();
    door->closedSprite = Engine::Sprites::Solid(8, 16, {100, 60, 20, 255}, {0.5f, 0.5f}, "Closed");
    door->openSprite = Engine::Sprites::Solid(2, 16, {100, 60, 20, 255}, {0.5f, 0.5f}, "Open");
    world->EndBatch();
    Step();
    EXPECT_EQ(sprite->sprite, door->closedSprite);
    PlaceHero(8);
    Step(2);
    EXPECT_EQ(sprite->sprite, door->openSprite) << "open while the hero passes";
    // Sends the hero back to the left side, which both closes the door and decides which way the
    // kick throws it.
    PlaceHero(5);
    Step(2);
    EXPECT_EQ(sprite->sprite, door->closedSprite) << "closed once he is through";
    // The checks that follow run without a step, so the collider and layer must change while the
    // message is being handled. The trigger becomes solid, and its width goes from 1 to 0.5 while
    // the height stays 2.
    o->SendMessage("Break");
    auto* box = o->GetComponent<Engine::BoxCollider2D>();
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_FLOAT_EQ(box->Size().x, 0.5f);
    EXPECT_FLOAT_EQ(box->Size().y, 2);
    EXPECT_EQ(o->Layer(), Engine::LayerMask::NameToLayer("Destroyable"));
    StepSeconds(0.3f);
    EXPECT_GT(o->GetTransform().Position().x, 8.0f) << "away from the hero on its left";
}

// The waits reach 0.5, 1.05, 1.55 and 4.15 seconds after the break. With one second per segment,
// they fall halfway through the first, just after it, halfway through the second, and after the
// fourth has come down.
TEST_F(DamageObjects, AVineOfFourSegmentsFallsInTurnAndItsBridgeAppears) {
    SceneObject* root = world->CreateObject("Vine");
    SceneObject* bridge = world->CreateObject("Bridge");
    SceneObject* oneWay = world->CreateObject("One Way");
    world->BeginBatch();
    auto* vine = root->AddComponent<HugeVine>();
    // Removes whatever segments the component comes with, so the four added below are the only
    // ones.
    vine->vineSegments.clear();
    vine->platformsToActivate = bridge;
    vine->oneWayPlatformsToDeactivate = oneWay;
    std::vector<SceneObject*> segments;
    for (int i = 0; i < 4; ++i) {
        // Each segment hangs from the one before, so turning one carries all later ones with it.
        // The test therefore reads local rotations, which show a segment's own fall alone.
        SceneObject* s = world->CreateObject("Segment", i ? &segments.back()->GetTransform() : &root->GetTransform());
        s->GetTransform().SetLocalPosition({0, 2, 0});
        auto* c = s->AddComponent<Engine::BoxCollider2D>();
        // Starts switched off so that the break can be seen switching them on for every segment
        // but the first.
        c->SetEnabled(false);
        segments.push_back(s);
        HugeVine::VineSegment segment;
        segment.transform = s;
        segment.breakTime = 1;
        // Gives each segment its own final angle, -20, -21, -22 and -23, so that a mix-up between
        // segments would fail the checks.
        segment.breakAngle = -20.0f - i;
        vine->vineSegments.push_back(segment);
    }
    world->EndBatch();
    Step();
    EXPECT_FALSE(bridge->ActiveInHierarchy());
    EXPECT_TRUE(oneWay->ActiveInHierarchy());
    root->SendMessage("Break");
    EXPECT_FALSE(oneWay->ActiveInHierarchy());
    EXPECT_FALSE(segments[0]->GetComponent<Engine::BoxCollider2D>()->Enabled());
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(segments[i]->GetComponent<Engine::BoxCollider2D>()->Enabled()) << i;
    StepSeconds(0.5f);
    // InQuad: a quarter of the way at half the time.
    EXPECT_NEAR(segments[0]->GetTransform().LocalRotation(), -20 * 0.25f, 0.6f);
    EXPECT_FALSE(bridge->ActiveInHierarchy());
    StepSeconds(0.55f);
    EXPECT_NEAR(segments[0]->GetTransform().LocalRotation(), -20, 0.01f);
    EXPECT_TRUE(bridge->ActiveInHierarchy()) << "the bridge comes when the first segment is down";
    // The second segment has been falling for about 0.05 seconds, which makes about -1.05 degrees
    // and explains the wide tolerance.
    EXPECT_NEAR(segments[1]->GetTransform().LocalRotation(), 0, 1.2f);
    StepSeconds(0.5f);
    // About 0.55 of its second has passed, so a linear fall stands at -21 * 0.55 = -11.55 degrees.
    EXPECT_NEAR(segments[1]->GetTransform().LocalRotation(), -21 * 0.55f, 0.4f) << "linear";
    EXPECT_NEAR(segments[3]->GetTransform().LocalRotation(), 0, 0.01f) << "the last one waits its turn";
    StepSeconds(2.6f);
    EXPECT_NEAR(segments[2]->GetTransform().LocalRotation(), -22, 0.01f);
    EXPECT_NEAR(segments[3]->GetTransform().LocalRotation(), -23, 0.01f) << "and bounces down last";
    // Breaking a vine that is already down must leave it broken.
    root->SendMessage("Break");
    EXPECT_TRUE(vine->isBroken);
}

TEST_F(DamageObjects, AHitPushesALooseBodyAwayFromItsSourceAndUp) {
    SceneObject* o = world->CreateObject("Bucket");
    o->GetTransform().SetPosition({10, 2, 0});
    // Without gravity, an upward velocity after the hit can come only from the push, and the
    // untouched crate below keeps a velocity of exactly zero.
    o->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0);
    o->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    o->AddComponent<PushableRigidbody>();
    Step();
    o->SendMessage("OnDamage", Hit(ItemTypes::Sword));
    StepSeconds(0.2f);
    const Vec2 v = o->GetComponent<Engine::Rigidbody2D>()->Velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_GT(v.y, 0);
    SceneObject* still = world->CreateObject("Crate");
    still->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0);
    still->AddComponent<PushableRigidbody>();
    Step();
    // A default hit names no source, so there is no direction to push in and the body must stay at
    // rest.
    still->SendMessage("OnDamage", Damage{});
    StepSeconds(0.2f);
    EXPECT_EQ(still->GetComponent<Engine::Rigidbody2D>()->Velocity(), (Vec2{})) << "a hit without a source pushes nothing";
}

TEST_F(DamageObjects, ABrokenGrateNoLongerMovesWhenActivated) {
    SceneObject* o = world->CreateObject("Grate");
    auto* platform = o->AddComponent<Platform>();
    // The target is 5 above the start, so a platform that still obeyed the activation would have
    // left height 0 by the time it is checked.
    platform->targetPosition = {0, 5, 0};
    o->AddComponent<BreakableGrate>();
    Step();
    o->SendMessage("Break");
    Step();
    // Breaking removes the platform component from the object, which is why the later activation
    // finds nothing to move.
    EXPECT_EQ(o->GetComponent<Platform>(), nullptr);
    o->SendMessage("Activate_");
    StepSeconds(3.5f);
    EXPECT_FLOAT_EQ(o->GetTransform().Position().y, 0);
}

TEST_F(DamageObjects, GrassKeepsSwayingAfterASecondPushAndSnapsBackThreeSecondsAfterTheLast) {
    SceneObject* o = TriggerAt("Grass", {12, 0.5f}, {1, 1});
    world->BeginBatch();
    auto* mesh = o->AddComponent<Engine::MeshFilter>();
    // Vertices 0 and 2 are the foot at height 0, and 1 and 3 the tip at height 1. Only the tip may
    // sway.
    mesh->vertices = {{-0.5f, 0, 0}, {-0.5f, 1, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}};
    auto* grass = o->AddComponent<DynamicGrass>();
    world->EndBatch();
    Step();
    grass->PushBush();
    StepSeconds(2);
    // The second push comes at 2 seconds and restarts the three-second wait, so the grass is still
    // moving at 4 and at rest by 5.1. Counted from the first push, it would have stopped at 3.
    grass->PushBush();
    StepSeconds(2);
    EXPECT_TRUE(grass->animating) << "four seconds after the first push, two after the second";
    EXPECT_NE(mesh->vertices[1], (Vec3{-0.5f, 1, 0}));
    EXPECT_EQ(mesh->vertices[0], (Vec3{-0.5f, 0, 0})) << "the foot stays";
    EXPECT_EQ(mesh->vertices[2], (Vec3{0.5f, 0, 0}));
    StepSeconds(1.1f);
    EXPECT_FALSE(grass->animating);
    // Compared exactly, because the tip must return to its original place and not just close to
    // it.
    EXPECT_EQ(mesh->vertices[1], (Vec3{-0.5f, 1, 0}));
    EXPECT_EQ(mesh->vertices[3], (Vec3{0.5f, 1, 0}));
}

TEST_F(DamageObjects, TheHeroWalkingThroughGrassSwaysItAndAHitCutsIt) {
    SceneObject* patch = world->CreateObject("Patch");
    SceneObject* o = TriggerAt("Grass", {9, 0.5f}, {1, 1}, &patch->GetTransform());
    world->BeginBatch();
    o->AddComponent<Engine::MeshFilter>()->vertices = {{-0.5f, 0, 0}, {-0.5f, 1, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}};
    auto* grass = o->AddComponent<DynamicGrass>();
    world->EndBatch();
    Step();
    // The hero is walked in by input and not placed, so the grass is pushed by a real crossing of
    // its trigger.
    input->horizontalDigital = 1;
    StepSeconds(0.8f);
    input->horizontalDigital = 0;
    EXPECT_TRUE(grass->animating);
    o->SendMessage("OnDamage", Hit(ItemTypes::Sword));
    // The cut destroys the object within this step, so grass and o must not be used after it.
    Step();
    EXPECT_EQ(world->Find("Grass"), nullptr);
}

TEST_F(DamageObjects, AMirrorForwardsTheSameHit) {
    SceneObject* target = world->CreateObject("Target");
    target->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0);
    target->GetTransform().SetPosition({20, 2, 0});
    target->AddComponent<PushableRigidbody>();
    SceneObject* mirror = world->CreateObject("Mirror");
    mirror->AddComponent<MirrorDamageMessage>()->mirrorTarget = target;
    Step();
    // Only the mirror is hit. The target still flies right, away from the hero, because the
    // forwarded hit keeps its source.
    mirror->SendMessage("OnDamage", Hit(ItemTypes::Sword));
    StepSeconds(0.2f);
    EXPECT_GT(target->GetComponent<Engine::Rigidbody2D>()->Velocity().x, 0);
}

// The head's trigger hangs 2 above the hero's feet, inside the reach of a grate that spans heights
// 2 to 3. The child has no collider of its own, so it can break only by way of its parent.
TEST_F(DamageObjects, TheHeadbuttBreaksWhatItRunsIntoWithItsChildren) {
    PlaceHero(6);
    SceneObject* head = world->CreateObject("Headbutts", &heroObject->GetTransform());
    head->GetTransform().SetLocalPosition({0, 2, 0});
    auto* box = head->AddComponent<Engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    // Begins switched off, and the super form has to switch it on. Until then the overlap with the
    // grate must do nothing.
    box->SetEnabled(false);
    head->AddComponent<SuperViriHeadbutts>();
    SceneObject* grate = TriggerAt("Grate", {6, 2.5f}, {1, 1});
    SceneObject* child = world->CreateObject("Child", &grate->GetTransform());
    auto* grateBreak = grate->AddComponent<BreakableGrate>();
    auto* childBreak = child->AddComponent<BreakableGrate>();
    Step(2);
    EXPECT_FALSE(grateBreak->broken) << "off until the super form";
    hero->TransformIntoSuperViri();
    Step(2);
    EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(grateBreak->broken);
    EXPECT_TRUE(childBreak->broken);
}

// Adds the arena's service, which counts the kills, to the fixture of breakable things. It is
// provided before any minion is made, so the count is there when one dies.
class Corpses : public DamageObjects {
protected:
    void SetUp() override {
        DamageObjects::SetUp();
        Core::Provide<GameplayArenaZoneService>([] { return std::make_shared<GameplayArenaZoneService>(); });
    }
    // Corpse and blood use the same template, so their clones share the name Bounce Dummy(Clone),
    // and the tests tell them apart by number. The massacre flag decides whether a death by a hit
    // can count for the arena.
    CorpseSpawner* MakeMinion(float x, bool massacre) {
        SceneObject* o = world->CreateObject("Minion");
        o->GetTransform().SetPosition({x, 0, 0});
        auto* spawner = o->AddComponent<CorpseSpawner>();
        spawner->corpsePrefab = Engine::Resources::Load<Engine::ObjectTemplate>("Characters/Hero/BounceDummy");
        spawner->weaponPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("Items/RottenPizza");
        spawner->bloodParticles = Engine::Resources::Load<Engine::ObjectTemplate>("Characters/Hero/BounceDummy");
        spawner->canTriggerMassacreEnding = massacre;
        Step();
        return spawner;
    }
    // The total for the whole arena, so tests compare it with its value from before the kill.
    int Killed() { return Core::Get<GameplayArenaZoneService>()->EnemiesKilled(); }
};

TEST_F(Corpses, AShotgunKillCountsForTheArenaAndCorpseAndWeaponFlyApart) {
    int minionsKilled = 0;
    Listen<Services::E_MinionKilled>([&minionsKilled](const auto&) { ++minionsKilled; });
    MakeMinion(10, true);
    const int before = Killed();
    world->Find("Minion")->SendMessage("OnDamage", Hit(ItemTypes::Shotgun));
    Step();
    EXPECT_EQ(Killed(), before + 1);
    EXPECT_EQ(minionsKilled, 1);
    // By now the minion is gone, and the corpse and weapon have had time to pick up the speeds
    // whose directions are checked below.
    StepSeconds(0.2f);
    EXPECT_EQ(world->Find("Minion"), nullptr);
    SceneObject* corpse = world->Find("Bounce Dummy(Clone)");
    SceneObject* weapon = world->Find("Rotten Pizza(Clone)");
    ASSERT_NE(corpse, nullptr);
    ASSERT_NE(weapon, nullptr);
    EXPECT_GT(corpse->GetComponent<Engine::Rigidbody2D>()->Velocity().x, 0) << "the corpse away from the hero";
    EXPECT_LT(weapon->GetComponent<Engine::Rigidbody2D>()->Velocity().x, 0) << "the weapon towards him";
}

// Each death lacks one condition: the first minion may count but dies by Break, and the second is
// hit but may not count.
TEST_F(Corpses, AHeadbuttKillOrAKillOfAnotherMinionDoesNotCountForTheArena) {
    const int before = Killed();
    MakeMinion(10, true)->Owner().SendMessage("Break");
    MakeMinion(12, false)->Owner().SendMessage("OnDamage", Hit(ItemTypes::Sword));
    Step();
    EXPECT_EQ(Killed(), before);
    EXPECT_EQ(world->Find("Minion"), nullptr) << "both died all the same";
}

TEST_F(Corpses, InTheSuperFormAMinionLeavesFiveBloodBurstsAndNoCorpse) {
    hero->TransformIntoSuperViri();
    const int before = Killed();
    MakeMinion(10, true)->Owner().SendMessage("OnDamage", Hit(ItemTypes::Sword));
    Step();
    // Exactly five clones means bursts alone, since a corpse would use the same name and make six.
    EXPECT_EQ(Count("Bounce Dummy(Clone)"), 5);
    EXPECT_EQ(world->Find("Rotten Pizza(Clone)"), nullptr);
    EXPECT_EQ(Killed(), before);
}

TEST_F(Corpses, ADisabledSpawnerIgnoresHits) {
    CorpseSpawner* spawner = MakeMinion(10, true);
    // A disabled component must ignore the message, so the minion survives and nothing is spawned.
    spawner->SetEnabled(false);
    spawner->Owner().SendMessage("OnDamage", Hit(ItemTypes::Sword));
    Step();
    EXPECT_NE(world->Find("Minion"), nullptr);
    EXPECT_EQ(world->Find("Bounce Dummy(Clone)"), nullptr);
}

}  // namespace
