/*
 * Brings hurt boxes, hit boxes, hazards and stomp boxes into contact, or calls them directly, and
 * checks how much health is lost and which events are raised. Most tests place trigger children so
 * that their rectangles overlap by a known amount, then step the world and count hits as the
 * difference in health. The rest watch the damage events, which tell a hit that landed from one
 * that was blocked. Hit counts depend on the number of steps, so a step added or removed in a test
 * changes the expected numbers. Cases in a table clean up their objects before the next one uses
 * the same place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EnemyFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/EnemyHazard.hpp"
#include "kit/enemies/EnemyHitBox.hpp"
#include "kit/enemies/EnemyHurtBoxWithDamageFilter.hpp"
#include "kit/enemies/JumpOnHeadHitBox.hpp"
#include "kit/hazards/Hazard.hpp"

using namespace Stridekit;
using namespace KitTests;
using Engine::Vec2;

namespace {

class EnemyBoxes : public EnemyFixture {
protected:
    EnemyBoxes() { Step(); }

    /// An enemy with 10 health and a contact hazard 2 by 2 over its origin.
    Enemy* Spiky(Vec2 at, int damage, bool oneShot = false, EnemyHazard** hazard = nullptr) {
        Enemy* e = MakeEnemy(at, [](Enemy& enemy) {
            enemy.health = 10;
            // An enemy without a death movement is destroyed as soon as it dies. This one lets a
            // killed enemy stay in the world, so that its hazard can still be tested.
            enemy.Owner().AddComponent<ScriptedDeathMovement>();
        });
        EnemyHazard* h = TriggerChild<EnemyHazard>(*e, "Spikes", {2, 2}, {0, 1}, [&](EnemyHazard& z) {
            z.damageAmount = damage;
            z.damageType = DamageType::PHYSICAL;
            z.oneShot = oneShot;
        });
        // The out parameter is optional; callers that never touch the hazard leave it null.
        if (hazard) *hazard = h;
        return e;
    }
};

TEST_F(EnemyBoxes, TwoHurtCollidersInOneFrameGiveOneDeferredHit) {
    Hero hero;
    HeroWithHurtBox(hero, {0, 0});
    // Both hurt boxes lie over the spikes from the first step: the spikes span x from -0.5 to 1.5
    // and y from 0 to 2, and this box spans -0.5 to 0.5 and 0 to 1.
    TriggerChild<CharacterHurtBox>(*hero.character, "SecondHurtBox", {1, 1}, {0, 0.5f});
    Enemy* e = Spiky({0.5f, 0}, 1);
    int told = 0;
    e->CharacterDamaged.Add([&](Engine::Component&, const DamageInfoEventArgs& a) {
        ++told;
        EXPECT_EQ(a.GetDamageInfo()->DamageCauser, e) << "the enemy is the causer";
    });
    Step();
    EXPECT_EQ(hero.health->CurrentHealth(), 9) << "one hit for the two colliders";
    EXPECT_EQ(told, 1);
    // Four more frames of contact cost four more points, 9 - 4 = 5, and raise four more events.
    // This count needs a hero that has no invulnerable time.
    Step(4);
    EXPECT_EQ(hero.health->CurrentHealth(), 5) << "and one in every frame of contact";
    EXPECT_EQ(told, 5);
}

TEST_F(EnemyBoxes, TheEnemyHearsOfAHitOnlyWhenTheCharacterCouldBeHurt) {
    Hero hero;
    HeroWithHurtBox(hero, {0, 0});
    hero.health->invulnerableTime = 1;
    Enemy* e = Spiky({0.5f, 0}, 2);
    int told = 0;
    e->CharacterDamaged.Add([&](Engine::Component&, const DamageInfoEventArgs&) { ++told; });
    // Ten frames are well within the 1 s of invulnerability, so only the first touch counts: 10 -
    // 2 = 8.
    Step(10);
    EXPECT_EQ(hero.health->CurrentHealth(), 8);
    EXPECT_EQ(told, 1) << "the later touches hit an invulnerable character";
}

TEST_F(EnemyBoxes, AOneShotHazardHurtsOnceAndADeadEnemysHazardNotAtAll) {
    struct Case {
        const char* name;
        bool oneShot;
        bool dead;
        int minHits, maxHits;
    };
    // Each case runs four counted steps. The plain hazard may lose one of them to the start of the
    // contact, hence 3 to 4 hits; the other two cases are exact.
    const Case cases[] = {
        {"one-shot", true, false, 1, 1}, {"dead enemy", false, true, 0, 0}, {"plain", false, false, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero hero;
        HeroWithHurtBox(hero, {0, 0}, c.name);
        // The larger health pool lets hits be counted as 20 minus what is left, without the hero
        // dying on the way.
        hero.health->startingHealth = hero.health->maxHealth = 20;
        hero.health->SetCurrentHealth(20);
        EnemyHazard* hazard = nullptr;
        Enemy* e = Spiky({0.5f, 0}, 1, c.oneShot, &hazard);
        if (c.dead) {
            Step();
            // The step before this lets the living enemy's hazard touch the hero. Refilling the
            // health keeps those hits out of the count.
            hero.health->SetCurrentHealth(20);
            // Killed, but with its hazard still switched on by something else.
            Hit(*e, 20);
            // With the collider live again the contact is real, so a count of 0 shows that the
            // enemy's death itself stops the hazard.
            hazard->GetComponent<Engine::Collider2D>()->SetEnabled(true);
        }
        Step(4);
        EXPECT_EQ(e->State() == EnemyState::DEAD, c.dead);
        const int hits = 20 - hero.health->CurrentHealth();
        EXPECT_GE(hits, c.minHits);
        EXPECT_LE(hits, c.maxHits);
        world->DestroyImmediate(&e->Owner());
        world->DestroyImmediate(hero.object);
        // One step without the old pair, so the next case does not begin in the middle of their
        // contact.
        Step();
    }
}

TEST_F(EnemyBoxes, AnAttackWindowIsLiveByAccumulatedFrameTimeAndHurtsOnce) {
    struct Case {
        int pausedFrames;
    };
    for (const Case c : {Case{0}, Case{12}}) {
        SCOPED_TRACE(c.pausedFrames);
        Hero hero;
        HeroWithHurtBox(hero, {0, 0}, "Target");
        Enemy* e = MakeEnemy({0.5f, 0}, [](Enemy& enemy) { enemy.health = 10; });
        EnemyHitBox* box =
            TriggerChild<EnemyHitBox>(*e, "Claw", {1, 1}, {0, 1}, [](EnemyHitBox& b) { b.damageAmount = 2; });
        Engine::Collider2D* claw = box->GetComponent<Engine::Collider2D>();
        Step();
        EXPECT_FALSE(claw->Enabled()) << "idle until a window opens";
        EXPECT_EQ(hero.health->CurrentHealth(), 10);
        // Both times run from this call: the claw goes live after 0.2 s and idle after 0.5 s,
        // which leaves a window of 0.3 s, 18 frames at 60 a second.
        box->Enable(0.2f, 0.5f);
        int frame = 0, opened = -1, closed = -1;
        // The loop ends when the window closes, or after 120 frames. If the claw never opens or
        // never closes, the -1 left in the variables fails the checks below.
        for (; frame < 120 && closed < 0; ++frame) {
            // Frame 15 lies inside the window, which opens near frame 11. The 12 paused frames
            // therefore add to its length, 18 + 12 = 30, and not to the wait before it.
            if (c.pausedFrames && frame == 15) TimeManager::Instance()->Pause(true);
            if (c.pausedFrames && frame == 15 + c.pausedFrames) TimeManager::Instance()->UnPause(true);
            Step();
            if (opened < 0 && claw->Enabled()) opened = frame;
            if (opened >= 0 && closed < 0 && !claw->Enabled()) closed = frame;
        }
        // The counter starts at 0, so the twelfth step, which completes 0.2 s, is recorded as
        // frame 11. That is the reason for the - 1.
        EXPECT_NEAR(opened, Frames(0.2f) - 1, 1) << "live once 0.2 s of frame time have passed";
        EXPECT_NEAR(closed - opened, Frames(0.3f) + c.pausedFrames, 1) << "paused time stretches the window";
        EXPECT_EQ(hero.health->CurrentHealth(), 8) << "one window, one hit";
        world->DestroyImmediate(&e->Owner());
        world->DestroyImmediate(hero.object);
        Step();
    }
}

TEST_F(EnemyBoxes, AFilteredHurtBoxAbsorbsItsIgnoredKindsEntirely) {
    Enemy* e = MakeEnemy({0, 0}, [](Enemy& enemy) {
        enemy.health = 5;
        enemy.invulnerableTime = 1;
    });
    auto* hurt =
        TriggerChild<EnemyHurtBoxWithDamageFilter>(*e, "Scales", {1, 1}, {}, [](EnemyHurtBoxWithDamageFilter& h) {
            h.ignoredDamageTypes = {DamageType::FIRE, DamageType::COLD};
        });
    Step();
    int collided = 0, damaged = 0;
    e->Collided.Add([&](Engine::Component&, const DamageInfoEventArgs&) { ++collided; });
    e->Damaged.Add([&](Engine::Component&, const DamageInfoEventArgs&) { ++damaged; });
    DamageInfo fire(3, DamageType::FIRE, {});
    // Called directly on the hurt box, so no contact is needed. The absorbed hit must not start
    // the invulnerable time either, or the physical blow that follows would be blocked.
    hurt->Damage(&fire);
    EXPECT_EQ(e->health, 5);
    EXPECT_EQ(e->State(), EnemyState::DEFAULT);
    EXPECT_EQ(collided + damaged, 0) << "not even Collided";
    DamageInfo blow(3, DamageType::PHYSICAL, {});
    hurt->Damage(&blow);
    EXPECT_EQ(e->health, 2);
    EXPECT_EQ(damaged, 1);
    // This blow falls within the 1 s of invulnerability begun by the one before, so it raises
    // Collided and not Damaged.
    hurt->Damage(&blow);
    EXPECT_EQ(collided, 1) << "a blocked hit of a kind it takes";
    EXPECT_EQ(hurt->Mob(), e);
    EXPECT_TRUE(hurt->IsInvulnerable());
}

TEST_F(EnemyBoxes, AHurtBoxWithoutEnemyReportsIt) {
    Engine::SceneObject* loose = Object("Loose");
    world->BeginBatch();
    auto* hurt = loose->AddComponent<EnemyHurtBox>();
    world->EndBatch();
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Unable to find Enemy for EnemyHurtBox"));
    DamageInfo blow(3, DamageType::PHYSICAL, {});
    hurt->Damage(&blow);  // nothing to hurt, no crash
    EXPECT_EQ(hurt->Mob(), nullptr);

    Engine::SceneObject* stray = Object("Stray");
    world->BeginBatch();
    stray->AddComponent<EnemyHazard>();
    world->EndBatch();
    // No step comes before this check, so the hazard must have warned by the time the batch ended.
    // The hurt box above is checked after a step.
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Unable to find the Enemy that EnemyHazard is attached to. Make sure your hazard is a "
                                 "direct child of the enemy."));
}

TEST_F(EnemyBoxes, AHazardHurtsBothKindsOfHurtBoxInTheSameStepAndAOneShotOnce) {
    struct Case {
        bool oneShot;
        int hitsAfterThreeSteps;
    };
    for (const Case c : {Case{false, 3}, Case{true, 1}}) {
        SCOPED_TRACE(c.oneShot);
        Hero hero = MakeHero({20, 0}, 3, false, "Both");
        // Without invulnerable time the hero cannot shrug off a touch, so the first step must cost
        // it health.
        hero.health->invulnerableTime = 0;
        Enemy* e = MakeEnemy({20, 0}, [](Enemy& enemy) {
            enemy.health = 100;
            enemy.Owner().AddComponent<ScriptedDeathMovement>();
        });
        // One collider that is both the character's and the enemy's hurt box.
        auto* both = TriggerChild<CharacterHurtBox>(*hero.character, "Both", {1, 1}, {0, 0.5f});
        // The enemy is set by hand because this hurt box hangs under the hero and not under the
        // enemy.
        both->Owner().AddComponent<EnemyHurtBox>()->enemy = e;
        Engine::SceneObject* spikes = Object("Spikes", {20, 0});
        world->BeginBatch();
        auto* box = spikes->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({3, 1});
        box->SetIsTrigger(true);
        auto* hazard = spikes->AddComponent<Hazard>();
        hazard->damageAmount = 1;
        hazard->damageType = DamageType::PHYSICAL;
        hazard->damageEnemies = true;
        hazard->oneShot = c.oneShot;
        world->EndBatch();
        Step();
        EXPECT_EQ(e->health, 99) << "the enemy in the same step";
        // The enemy's loss in the first step is exact, while for the hero it is enough that some
        // damage arrived.
        EXPECT_LE(hero.health->CurrentHealth(), 9) << "and the character";
        Step(2);
        // Three steps have run by now: a plain hazard has hit three times, a one-shot hazard once.
        // The enemy's default invulnerable time must be short enough to let a hit through in every
        // frame.
        EXPECT_EQ(100 - e->health, c.hitsAfterThreeSteps);
        world->DestroyImmediate(spikes);
        world->DestroyImmediate(&e->Owner());
        world->DestroyImmediate(hero.object);
        Step();
    }
}

TEST_F(EnemyBoxes, AHazardHitsFromItselfTowardsTheHurtBoxItTouches) {
    struct Case {
        float heroX;
        Vec2 direction;  // the hazard's place minus the hurt box's
    };
    // The spikes stand at (20, 0) and the hurt box centre is 0.5 above the hero's feet. For a hero
    // at 21 that gives (20 - 21, 0 - 0.5) = (-1, -0.5); at 19 the x part changes sign.
    for (const Case c : {Case{21, {-1, -0.5f}}, Case{19, {1, -0.5f}}}) {
        SCOPED_TRACE(c.heroX);
        Hero hero = MakeHero({c.heroX, 0}, 3, false, "Toucher");
        TriggerChild<CharacterHurtBox>(*hero.character, "HurtBox", {1, 1}, {0, 0.5f});
        std::vector<Vec2> seen;
        hero.health->Damaged.Add(
            [&](Engine::Component&, const DamageInfoEventArgs& a) { seen.push_back(a.GetDamageInfo()->Direction()); });
        Engine::SceneObject* spikes = Object("Spikes", {20, 0});
        world->BeginBatch();
        auto* box = spikes->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({3, 1});
        box->SetIsTrigger(true);
        spikes->AddComponent<Hazard>()->damageAmount = 1;
        world->EndBatch();
        Step();
        // An ASSERT, because the next lines read the first entry.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FLOAT_EQ(seen[0].x, c.direction.x);
        EXPECT_FLOAT_EQ(seen[0].y, c.direction.y);
        world->DestroyImmediate(spikes);
        world->DestroyImmediate(hero.object);
        Step();
    }
}

TEST_F(EnemyBoxes, AFallingCharacterStompsAnEnemyOnceAndBounces) {
    Hero hero = MakeHero({0, 3}, 3, false, "Stomper");
    JumpOnHeadHitBox* feet = TriggerChild<JumpOnHeadHitBox>(*hero.character, "Feet", {0.8f, 0.3f}, {}, [](auto& f) {
        f.damageAmount = 2;
        f.bobbleHeight = 2;
    });
    Enemy* e = MakeEnemy({0, 0}, [](Enemy& enemy) {
        enemy.health = 5;
        enemy.invulnerableTime = 0.5f;
        enemy.Owner().AddComponent<ScriptedDeathMovement>();
    });
    TriggerChild<EnemyHurtBox>(*e, "HurtBox", {1, 1}, {0, 0.5f});
    Step();
    // Falling onto the enemy's head.
    hero.character->SetVelocity({0, -5});
    // The feet box is 0.3 tall, so at y = 1.1 it reaches down to 0.95, just inside the hurt box
    // whose top is at 1. Together with the downward velocity this makes the contact a stomp.
    hero.character->GetTransform().SetPosition({0, 1.1f, 0});
    Step();
    EXPECT_EQ(e->health, 3);
    EXPECT_EQ(e->State(), EnemyState::DAMAGED);
    // A launch at the square root of 2gh rises to height h: with gravity 9.8 and a bobble height
    // of 2 that is about 6.26.
    EXPECT_NEAR(hero.character->Velocity().y, std::sqrt(2 * 9.8f * 2), 1e-3f) << "bounced up by its height";
    EXPECT_TRUE(feet->HasHit());
    Step();
    EXPECT_FALSE(feet->HasHit()) << "ready again a frame later";
    Step(3);
    EXPECT_EQ(e->health, 3) << "staying inside the hurt box is no second stomp";
}

TEST_F(EnemyBoxes, OnlyAHidingEnemyIsKickedFromTheSide) {
    struct Case {
        EnemyState state;
        int healthAfter;
    };
    for (const Case c : {Case{EnemyState::HIDING, 4}, Case{EnemyState::DEFAULT, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Hero hero = MakeHero({-3, 0}, 3, false, "Kicker");
        TriggerChild<JumpOnHeadHitBox>(*hero.character, "Feet", {0.8f, 0.5f}, {}, [](JumpOnHeadHitBox& f) {
            f.damageAmount = 1;
            f.kickHidingEnemies = true;
        });
        Enemy* e = MakeEnemy({0, 0}, [](Enemy& enemy) { enemy.health = 5; });
        TriggerChild<EnemyHurtBox>(*e, "Shell", {1, 1}, {0, 0.5f});
        Step();
        // Set after the first step, with no decision component on the enemy to choose another
        // state before the contact.
        e->SetState(c.state);
        hero.character->SetVelocity({3, 1});  // rising, not falling
        // The previous velocity is set along with the current one, so neither of them can make the
        // contact look like a fall.
        hero.character->SetPreviousVelocity({3, 1});
        // The feet box reaches x = -0.7 + 0.4 = -0.3, which is 0.2 into the shell that starts at
        // -0.5. Both cases use this same contact, so the state alone decides between 4 and 5
        // health.
        hero.character->GetTransform().SetPosition({-0.7f, 0.3f, 0});
        Step();
        EXPECT_EQ(e->health, c.healthAfter);
        world->DestroyImmediate(&e->Owner());
        world->DestroyImmediate(hero.object);
        Step();
    }
}

TEST_F(EnemyBoxes, AStompBoxOnSomethingThatIsNoCharacterBouncesNothing) {
    Engine::SceneObject* crate = Object("Crate");
    world->BeginBatch();
    auto* feet = crate->AddComponent<JumpOnHeadHitBox>();
    world->EndBatch();
    Step();
    // Called directly, with no contact to set it off; the crate has no Character whose velocity
    // could be changed.
    feet->DoBobble();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "This script should be attached to a Character."));
}

}  // namespace
