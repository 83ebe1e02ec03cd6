/*
 * Puts platforms through being stood on, left, headbutted, stomped or damaged, and checks the
 * events, health, velocities and sprites that follow. Most tests build a platform, run one Step,
 * then call Collide, Parent and UnParent by hand in place of a real landing, and pass delays with
 * Step(Frames(seconds)). The conveyor and trigger tests also run a playable character over a flat
 * floor, so that the movement code makes the contacts itself. Frame counts are chosen to fall just
 * before or just after a delay, so moving a Step changes what a check proves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlatformFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/platforms/ConveyerPlatform.hpp"
#include "kit/platforms/DamageAfterTimePlatform.hpp"
#include "kit/platforms/DestroyOnHeadbutt.hpp"
#include "kit/platforms/DestructiblePlatform.hpp"
#include "kit/platforms/FallingPlatform.hpp"
#include "kit/platforms/SpawnOnHeadbutt.hpp"
#include "kit/platforms/StompOnHead.hpp"
#include "kit/platforms/TriggerPlatform.hpp"
#include "kit/triggers/TriggerPlatformTrigger.hpp"

using namespace Stridekit;
using Engine::Vec2;

namespace {

class ReactivePlatformsTest : public KitTests::PlatformFixture {
protected:
    // Counts Fired for whichever platforms a test passes to CountFired. GoogleTest builds a new
    // fixture object for each test, so it starts at 0 every time.
    int fired = 0;
    void CountFired(Platform& p) {
        p.Fired.Add([this](Engine::Component&, const CharacterEventArgs&) { ++fired; });
    }
    // Different red values give the sprites that the spawning test has to tell apart.
    static Engine::SpriteRef Plain(uint8_t red) { return Engine::Sprites::Solid(8, 8, Engine::Color32(red, 0, 0)); }
};

// The block is stood on, left and stood on again within its delay, and may fire just once, at the
// time set by the first stand.
TEST_F(ReactivePlatformsTest, AFallingPlatformStartsOneTimerAndReleasesItsBody) {
    auto* block = Solid<FallingPlatform>("Block", {0, 0}, {2, 1});
    auto* body = block->Owner().AddComponent<Engine::Rigidbody2D>();
    // Kinematic with no gravity holds the block in place until the timer ends. Both settings are
    // the opposite of what the checks below expect, so those checks can pass only if the platform
    // changes them.
    body->SetBodyType(Engine::BodyType::Kinematic);
    body->SetGravityScale(0);
    block->fallDelay = 0.5f;
    block->fallAsBody = true;
    CountFired(*block);
    KitTests::Hero hero = MakeHero();
    Step();
    EXPECT_TRUE(Collide(*block, *hero.character, RaycastType::FOOT)) << "stood on, it carries";
    EXPECT_FALSE(Collide(*block, *hero.character, RaycastType::HEAD));
    // The first stand starts the 0.5 s timer. The Collide calls above did not call Parent, so they
    // are no part of this count.
    block->Parent(*hero.character);
    Step(Frames(0.25f));
    block->UnParent(*hero.character);
    block->Parent(*hero.character);  // stood on again: no second timer
    // This reaches 0.5 s and two frames after the first stand, but only about 0.25 s after the
    // second. A timer restarted by the second stand would not have fired yet, and the count would
    // be 0.
    Step(Frames(0.25f) + 2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(body->GetBodyType(), Engine::BodyType::Dynamic);
    EXPECT_FLOAT_EQ(body->GravityScale(), 1.0f);
    // A second timer, begun by the second stand, would end within this second and raise the count
    // to 2. The same second gives the released body time to fall below -0.5.
    Step(Frames(1.0f));
    EXPECT_EQ(fired, 1);
    EXPECT_LT(block->GetTransform().Position().y, -0.5f) << "it falls";
}

TEST_F(ReactivePlatformsTest, AFallingPlatformWithoutItsBodySaysSo) {
    auto* block = Solid<FallingPlatform>("Block", {0, 0}, {2, 1});
    block->fallAsBody = true;
    // The missing Rigidbody2D is reported by the end of the first Step, without anyone having
    // stood on the block.
    Step();
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], "A FallingPlatform that falls as a rigidbody must have rigidbody attached!");
}

// The damage is due after one second of standing. The first visit ends at 0.9 s and must cost
// nothing, the second stays and must cost 3 exactly once.
TEST_F(ReactivePlatformsTest, DamageAfterTimeHurtsOnlyThoseWhoStayTheWholeTime) {
    auto* floor = Solid<DamageAfterTimePlatform>("Hot Floor", {0, 0}, {4, 1});
    floor->damageAmount = 3;
    floor->damageType = DamageType::FIRE;
    KitTests::Hero hero = MakeHero();
    Step();
    std::vector<DamageType> taken;
    // Records the type of each hit, so one vector shows both how often damage arrived and that it
    // was the platform's FIRE.
    hero.health->Damaged.Add(
        [&](Engine::Component&, const DamageInfoEventArgs& a) { taken.push_back(a.GetDamageInfo()->GetDamageType()); });
    floor->Parent(*hero.character);
    Step(Frames(0.9f));
    floor->UnParent(*hero.character);
    // Steps on to 1.9 s after the stand began, so a timer that leaving had not cancelled would
    // have dealt its damage by now.
    Step(Frames(1.0f));
    EXPECT_TRUE(taken.empty()) << "left after 0.9 s of 1 s";
    EXPECT_EQ(hero.health->CurrentHealth(), 10);

    floor->Parent(*hero.character);
    // One frame more than the full second, so the check does not hang on the exact frame in which
    // the timer ends. Health goes from 10 to 7.
    Step(Frames(1.0f) + 1);
    EXPECT_EQ(taken, (std::vector<DamageType>{DamageType::FIRE})) << "a whole second";
    EXPECT_EQ(hero.health->CurrentHealth(), 7);
    // The hero has not left since the last Parent, so two further seconds would show a timer that
    // repeats.
    Step(Frames(2.0f));
    EXPECT_EQ(taken.size(), 1u) << "one stand deals it once";
    // The test sets neither mode, so these are the values the platform has on its own. The
    // cancelled first visit depends on leaving counting as deactivation.
    EXPECT_EQ(floor->automaticActivation, PlatformActivationType::ACTIVATE_ON_STAND);
    EXPECT_EQ(floor->automaticDeactivation, PlatformDeactivationType::DEACTIVATE_ON_LEAVE);
}

// One head hit starts the whole sequence: visuals and solid collider go off at once, the damage
// collider is on for 0.15 s, and the object is deactivated 0.3 s after the hit.
TEST_F(ReactivePlatformsTest, AHeadbuttBreaksTheBlockOnceAndItsDamageColliderBrieflyHurts) {
    auto* block = Solid<DestroyOnHeadbutt>("Brick", {0, 3}, {1, 1});
    Engine::SceneObject* looks = Object("Looks");
    looks->GetTransform().SetParent(&block->GetTransform());
    Engine::SceneObject* hurt = Object("Hurt", {0, 3.6f});
    hurt->GetTransform().SetParent(&block->GetTransform());
    auto* damage = hurt->AddComponent<Engine::BoxCollider2D>();
    // Switched off first, so finding it enabled later proves that the hit turned it on.
    damage->SetEnabled(false);
    block->visibleComponent = looks;
    block->damageCollider = damage;
    // Deliberately shorter than the platform needs. After the hit it reads 0.3, because 0.1 s
    // would end the block before its damage collider had finished.
    block->destroyDelay = 0.1f;
    int destroyed = 0;
    block->Destroyed.Add([&](Engine::Component&, const DamageInfoEventArgs& a) {
        ++destroyed;
        // The block passes on a record of a PHYSICAL hit pointing straight up with amount 0, so
        // listeners get a direction and a type but no damage to apply.
        EXPECT_EQ(a.GetDamageInfo()->GetDamageType(), DamageType::PHYSICAL);
        EXPECT_EQ(a.GetDamageInfo()->Direction(), Vec2(0, 1));
        EXPECT_EQ(a.GetDamageInfo()->Amount(), 0);
    });
    KitTests::Hero hero = MakeHero();
    Step();
    EXPECT_FALSE(Collide(*block, *hero.character, RaycastType::FOOT));
    EXPECT_EQ(destroyed, 0) << "standing on it does nothing";
    EXPECT_FALSE(Collide(*block, *hero.character, RaycastType::HEAD)) << "never carries";
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(looks->ActiveSelf());
    EXPECT_FALSE(block->GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(damage->Enabled());
    EXPECT_FLOAT_EQ(block->destroyDelay, 0.3f) << "long enough for its damage collider";
    // Destruction is already under way and no frame has passed, so this shows that the guard works
    // from the hit itself and not from the later deactivation.
    Collide(*block, *hero.character, RaycastType::HEAD);
    EXPECT_EQ(destroyed, 1) << "a block being destroyed takes no second hit";
    // Stops two frames short of 0.15 s, and the Step(3) below ends one frame past it, so the
    // switch-off is pinned to a window of three frames.
    Step(Frames(0.15f) - 2);
    EXPECT_TRUE(damage->Enabled());
    Step(3);
    EXPECT_FALSE(damage->Enabled()) << "the damage collider is off after 0.15 s";
    EXPECT_TRUE(block->Owner().ActiveSelf());
    // Together with the steps above this comes to one frame past 0.3 s. The object is only
    // deactivated, which is why its Owner can still be asked for its state.
    Step(Frames(0.15f));
    EXPECT_FALSE(block->Owner().ActiveSelf()) << "gone 0.3 s after the hit (deactivated)";
}

// With a single spawn to give, the first hit pays and changes the sprite. Later hits still raise
// Fired and bump the block, except while a bump is running.
TEST_F(ReactivePlatformsTest, ASpawningBlockPaysOnceShowsItsStoppedSpriteAndThenOnlyBumps) {
    // Set before the first Step because the bump speed is worked out from gravity. To rise 0.25
    // under 10 the block needs sqrt(2 * 10 * 0.25), about 2.236.
    Engine::Physics2D::SetGravity({0, -10});
    auto* block = Solid<SpawnOnHeadbutt>("Question Block", {0, 3}, {1, 1});
    auto* renderer = block->Owner().AddComponent<Engine::SpriteRenderer>();
    const Engine::SpriteRef before = Plain(200), spent = Plain(100);
    renderer->sprite = before;
    block->spawningStoppedSprite = spent;
    block->numberToSpawn = 1;
    CountFired(*block);
    KitTests::Hero hero = MakeHero();
    Step();
    EXPECT_NEAR(block->initialVelocity, std::sqrt(2 * 10 * 0.25f), 1e-5f);
    Collide(*block, *hero.character, RaycastType::HEAD);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(renderer->sprite, spent) << "spent at once";
    float highest = 3;
    // The limit of 60 frames keeps a bump that never ends from hanging the test; the check after
    // the loop reports it instead.
    for (int i = 0; i < 60 && block->isInNudge; ++i) {
        Step();
        highest = std::max(highest, block->GetTransform().Position().y);
    }
    EXPECT_FALSE(block->isInNudge);
    // The height is sampled once a frame, so the true peak can fall between two samples. The
    // tolerance allows for that, while the resting height below is compared far more tightly.
    EXPECT_NEAR(highest, 3.25f, 0.05f) << "bumps a quarter unit";
    EXPECT_FLOAT_EQ(block->GetTransform().Position().y, 3.0f) << "and rests where it was";
    Collide(*block, *hero.character, RaycastType::HEAD);
    EXPECT_EQ(fired, 2) << "a later hit still bumps";
    EXPECT_TRUE(block->isInNudge);
    // One spawn allowed and two accepted hits take the count from 1 to -1. It goes on below zero,
    // so code that reads it must not take 0 as the only spent value.
    EXPECT_EQ(block->spawnsRemaining, -1);
    EXPECT_EQ(renderer->sprite, spent);
    // No Step has run since the last hit, so the bump is still in progress and this hit must be
    // ignored.
    Collide(*block, *hero.character, RaycastType::HEAD);
    EXPECT_EQ(fired, 2) << "not while it bumps";
    // Gravity is set through a static call and outlasts this test, so it is given a normal value
    // again for the tests that follow. The checks above are EXPECT and not ASSERT, so a failed one
    // still gets here.
    Engine::Physics2D::SetGravity({0, -9.81f});
}

// Hits of 2 against health 3 leave 1 and then -1. The first raises Damaged, the second only
// Destroyed, and the third nothing.
TEST_F(ReactivePlatformsTest, ADestructiblePlatformIsDamagedThenDestroyedOnce) {
    auto* crate = Solid<DestructiblePlatform>("Crate", {0, 0}, {1, 1});
    crate->health = 3;
    crate->destroyDelay = 0.5f;
    std::vector<std::string> raised;
    crate->Damaged.Add([&](Engine::Component&, const DamageInfoEventArgs&) { raised.push_back("damaged"); });
    crate->Destroyed.Add([&](Engine::Component&, const DamageInfoEventArgs&) { raised.push_back("destroyed"); });
    Step();
    DamageInfo hit(2, DamageType::PHYSICAL, {1, 0});
    crate->Damage(&hit);
    EXPECT_EQ(raised, (std::vector<std::string>{"damaged"}));
    crate->Damage(&hit);
    EXPECT_EQ(raised, (std::vector<std::string>{"damaged", "destroyed"}));
    // The collider goes off with the killing hit, while the object itself stays for destroyDelay.
    EXPECT_FALSE(crate->GetComponent<Engine::BoxCollider2D>()->Enabled());
    crate->Damage(&hit);
    EXPECT_EQ(raised.size(), 2u) << "a third hit raises nothing";
    EXPECT_EQ(crate->Mob(), nullptr);
    // The handle turns false when the object is removed, so it can be tested afterwards, when the
    // raw crate pointer must no longer be used.
    Engine::Handle<Engine::SceneObject> object = &crate->Owner();
    // The two waits end 0.4 s and 0.6 s after the killing hit, either side of the 0.5 s delay.
    Step(Frames(0.4f));
    EXPECT_TRUE(object);
    Step(Frames(0.2f));
    EXPECT_FALSE(object) << "removed after its delay";

    auto* loud = Solid<DestructiblePlatform>("Loud", {3, 0}, {1, 1});
    // With this flag the killing blow raises Damaged first and then Destroyed. The crate above
    // left the flag alone and got only Destroyed.
    loud->sendDamageOnDestroy = true;
    raised.clear();
    loud->Damaged.Add([&](Engine::Component&, const DamageInfoEventArgs&) { raised.push_back("damaged"); });
    loud->Destroyed.Add([&](Engine::Component&, const DamageInfoEventArgs&) { raised.push_back("destroyed"); });
    // This crate keeps its default health, which a single hit of 2 uses up.
    loud->Damage(&hit);
    EXPECT_EQ(raised, (std::vector<std::string>{"damaged", "destroyed"})) << "the killing blow also damages";
}

// A foot hit on the head bounces the character and costs the enemy 1 health. When the enemy dies,
// the head switches itself and its collider off.
TEST_F(ReactivePlatformsTest, AStompBouncesTheMobAndHurtsTheEnemyUntilItsHeadGoes) {
    Engine::SceneObject* enemyObject = Object("Enemy", {0, 0});
    auto* enemy = enemyObject->AddComponent<Enemy>();
    enemy->health = 2;
    Engine::SceneObject* head = Object("Head");
    // The head is never told its enemy. It finds it through this parent link, which therefore has
    // to exist before the first Step.
    head->GetTransform().SetParent(&enemyObject->GetTransform());
    head->AddComponent<Engine::BoxCollider2D>();
    auto* stomp = head->AddComponent<StompOnHead>();
    KitTests::Hero hero = MakeHero({0, 2});
    Step();
    EXPECT_EQ(stomp->enemy.Get(), enemy);
    hero.character->SetVelocity({0, -5});
    EXPECT_FALSE(Collide(*stomp, *hero.character, RaycastType::FOOT));
    // The bounce replaces the falling speed of -5 with 6; adding to it would give 1.
    EXPECT_FLOAT_EQ(hero.character->Velocity().y, 6.0f) << "bounced up";
    EXPECT_EQ(enemy->health, 1) << "the enemy survives";
    EXPECT_TRUE(stomp->Enabled());
    Collide(*stomp, *hero.character, RaycastType::SIDE_LEFT);
    EXPECT_EQ(enemy->health, 1) << "only feet stomp";
    // A stomp that lands while the enemy is still invulnerable from the last one would not bring
    // its health down to 0.
    Step(Frames(1.0f));  // past any invulnerability
    Collide(*stomp, *hero.character, RaycastType::FOOT);
    EXPECT_LE(enemy->health, 0);
    EXPECT_FALSE(stomp->Enabled()) << "a dead enemy's head goes";
    EXPECT_FALSE(head->GetComponent<Engine::BoxCollider2D>()->Enabled());

    // This head has no enemy above it. It warns once it has been stepped, and a stomp then leaves
    // the character's velocity at -5.
    auto* orphan = Solid<StompOnHead>("Lonely Head", {5, 0}, {1, 1});
    Step();
    EXPECT_FALSE(Warnings().empty());
    hero.character->SetVelocity({0, -5});
    Collide(*orphan, *hero.character, RaycastType::FOOT);
    EXPECT_FLOAT_EQ(hero.character->Velocity().y, -5.0f) << "without its enemy it ignores stomps";
}

// Covers three modes: the one the belt starts in, which moves the character and stops it from
// walking, one that sets the velocity, and one that adds to it.
TEST_F(ReactivePlatformsTest, ConveyorsCarryOrSetTheSpeedOfWhoeverStandsOnThem) {
    CharacterTests::FlatFloor(*world);
    // A centre at 0.25 and a height of 0.5 put the top of the belt at 0.5, which is where the hero
    // is placed.
    auto* belt = Solid<ConveyerPlatform>("Belt", {0, 0.25f}, {20, 0.5f});
    belt->speed = 3;
    CharacterTests::PlayableCharacter hero = Playable({0, 0.5f});
    Step(10);
    const float x0 = hero.Position().x;
    // At speed 3 a distance of 3 units takes one second, which is what 60 steps amount to.
    Step(60);
    EXPECT_NEAR(hero.Position().x - x0, 3.0f, 0.1f) << "carried at its speed while standing still";
    EXPECT_TRUE(belt->SkipMovement(*hero.character, *hero.ground)) << "it does not walk meanwhile";

    belt->mode = ConveyorType::SET_SPEED;
    EXPECT_FALSE(belt->SkipMovement(*hero.character, *hero.ground));
    KitTests::Puppet puppet = MakePuppet();
    EXPECT_TRUE(Collide(*belt, *puppet.character, RaycastType::FOOT));
    EXPECT_FLOAT_EQ(puppet.character->Velocity().x, 3.0f);
    belt->mode = ConveyorType::ADD_SPEED_AS_FORCE;
    // The puppet still moves at 3 from the previous mode, and one contact adds speed times frame
    // time, a small fraction of 3. The gain depends on how many contacts are made.
    Collide(*belt, *puppet.character, RaycastType::FOOT);
    EXPECT_NEAR(puppet.character->Velocity().x, 3.0f + 3.0f * TimeManager::FrameTime(), 1e-5f);
    EXPECT_FALSE(Collide(*belt, *puppet.character, RaycastType::HEAD));
}

// The two flags given to a pad, and how often its trigger should then be entered by landing and
// left by walking off.
struct TriggerPadCase {
    const char* name;
    bool enterOnStand, leaveOnEndStand;
    int enteredOnLanding, exitedAfterWalkingOff;
};

TEST_F(ReactivePlatformsTest, StandingOnAndSteppingOffATriggerPadDrivesItsTrigger) {
    const TriggerPadCase cases[] = {
        {"enters on stand", true, false, 1, 0},
        {"leaves on end of stand", false, true, 0, 1},
        {"both", true, true, 1, 1},
        {"neither", false, false, 0, 0},
    };
    CharacterTests::FlatFloor(*world);
    // The first pass adds 20 before use, so the pads stand at -20, 0, 20 and 40. Pads are not
    // removed between cases, so the gap keeps one hero away from the next pad.
    float x0 = -40;  // each case on its own stretch of the floor
    for (const TriggerPadCase& c : cases) {
        SCOPED_TRACE(c.name);
        x0 += 20;
        Engine::SceneObject* padObject = Object("Pad", {x0, 0.25f});
        world->BeginBatch();
        padObject->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 0.5f});
        auto* trigger = padObject->AddComponent<TriggerPlatformTrigger>();
        auto* pad = padObject->AddComponent<TriggerPlatform>();
        world->EndBatch();
        pad->triggeEnterOnStand = c.enterOnStand;
        pad->triggeLeaveOnEndStand = c.leaveOnEndStand;
        // Characters are stored and not just counted, so the test can check that the one who
        // leaves is the one who stood there.
        std::vector<Character*> entered, exited;
        trigger->TriggerEntered.Add(
            [&](Engine::Component&, const CharacterEventArgs& a) { entered.push_back(a.GetCharacter()); });
        trigger->TriggerExited.Add(
            [&](Engine::Component&, const CharacterEventArgs& a) { exited.push_back(a.GetCharacter()); });
        // The pad's top is at 0.5, so the hero drops half a unit and lands by itself within the 30
        // steps.
        CharacterTests::PlayableCharacter hero = Playable({x0, 1.0f});
        Step(30);
        // Without a landing the later checks would mean nothing, so this ends the test, including
        // the remaining cases.
        ASSERT_TRUE(pad->isBeingStoodOn) << "landed on the pad";
        EXPECT_EQ(pad->lastCharacterToStand.Get(), hero.character);
        EXPECT_EQ(static_cast<int>(entered.size()), c.enteredOnLanding) << "once, not every frame stood on";
        EXPECT_TRUE(exited.empty()) << "standing still is not leaving";
        EXPECT_FALSE(hero.character->GetTransform().Parent()) << "a trigger pad never carries";

        // The analogue and the digital value are both set, and both cleared again below, so the
        // two never disagree about the direction.
        hero.input->horizontal = 1;
        hero.input->horizontalDigital = 1;
        Step(60);
        hero.input->horizontal = 0;
        hero.input->horizontalDigital = 0;
        Step(10);
        // The pad reaches 1 unit from its centre, so being more than 2 away means the feet have
        // left it.
        ASSERT_GT(hero.Position().x, x0 + 2.0f) << "walked off onto the floor";
        EXPECT_FALSE(pad->isBeingStoodOn);
        EXPECT_EQ(static_cast<int>(entered.size()), c.enteredOnLanding);
        ASSERT_EQ(static_cast<int>(exited.size()), c.exitedAfterWalkingOff);
        if (!exited.empty()) { EXPECT_EQ(exited[0], hero.character) << "the one who stood there leaves"; }
        // Leaving must clear the remembered character and the feet count whatever the flags say,
        // or the next stand would begin from stale state.
        EXPECT_EQ(pad->lastCharacterToStand.Get(), nullptr);
        EXPECT_EQ(pad->feetCount, 0);
    }
}

// A jump from below must enter the trigger once, although head rays can meet the block in more
// than one frame. The puppet then checks the rules for direction, repeated rays and the flag one
// by one.
TEST_F(ReactivePlatformsTest, HeadbuttingATriggerBlockEntersItsTriggerOncePerHit) {
    CharacterTests::FlatFloor(*world);
    Engine::SceneObject* blockObject = Object("Switch Block", {0, 3.0f});
    world->BeginBatch();
    blockObject->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 1});
    auto* trigger = blockObject->AddComponent<TriggerPlatformTrigger>();
    auto* block = blockObject->AddComponent<TriggerPlatform>();
    world->EndBatch();
    block->triggedOnHeadButt = true;
    // Switched on as well so that a head hit wrongly taken for a stand would show up as an extra
    // entry.
    block->triggeEnterOnStand = true;
    int entered = 0;
    CharacterTests::PlayableCharacter hero = Playable({0, 0});
    trigger->TriggerEntered.Add([&](Engine::Component&, const CharacterEventArgs&) { ++entered; });
    Step(10);
    // Press for one frame, hold for 20, then release and wait 60 frames, so that the hero is back
    // on the floor before the next jump.
    auto jump = [&] {
        hero.input->jump = ButtonState::DOWN;
        Step(1);
        hero.input->jump = ButtonState::HELD;
        Step(20);
        hero.input->jump = ButtonState::NONE;
        Step(60);
    };
    jump();
    EXPECT_EQ(entered, 1) << "one hit from below, though its look-ahead met the block a frame early";
    EXPECT_FALSE(block->isBeingStoodOn) << "a head hit is not a stand";
    EXPECT_LT(hero.Position().y, 0.1f) << "back on the floor";
    jump();
    EXPECT_EQ(entered, 2) << "the next jump is the next hit";

    // A head ray of a character that is falling, and a foot ray of one rising, count for nothing.
    KitTests::Puppet puppet = MakePuppet();
    Step();
    // The sign of the vertical velocity decides: a head ray counts only when rising, a foot ray
    // only when falling.
    puppet.character->SetVelocity({0, -1});
    EXPECT_FALSE(Collide(*block, *puppet.character, RaycastType::HEAD));
    puppet.character->SetVelocity({0, 1});
    EXPECT_FALSE(Collide(*block, *puppet.character, RaycastType::FOOT));
    EXPECT_FALSE(block->isBeingStoodOn);
    EXPECT_EQ(entered, 2);
    // The puppet is still rising at 1 from above. No Step separates the two calls, so they stand
    // for two rays of one frame and take the count from 2 to 3, not 4.
    Collide(*block, *puppet.character, RaycastType::HEAD);
    Collide(*block, *puppet.character, RaycastType::HEAD);
    EXPECT_EQ(entered, 3) << "a rising head enters once for all its rays of the frame";
    // Moves past the frame of the last hit, so the refusal below is due to the flag and not to the
    // once-per-hit rule.
    Step(2);
    block->triggedOnHeadButt = false;
    EXPECT_FALSE(Collide(*block, *puppet.character, RaycastType::HEAD));
    EXPECT_EQ(entered, 3) << "headbutts ignored with the flag off";
}

}  // namespace
