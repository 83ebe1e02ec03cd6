/*
 * Exercises the enemy itself: damage and death, the invulnerable timer, falling and landing, side
 * walls, platforms, facing, animation events and pausing. Scripted movement, death and decision
 * components stand in for real behaviour and count the calls they get, so a test can tell what the
 * enemy asked of them and when. Many tests let the world settle for a step or two, note a counter,
 * cause one change and compare. Some checks come straight after a call and others after a step,
 * and that difference is part of what is tested: some effects are immediate, others wait for the
 * next update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/core/Platform.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/EnemyHazard.hpp"
#include "kit/persistence/PersistableObject.hpp"
#include "kit/persistence/PersistableObjectManager.hpp"

using namespace Stridekit;
using namespace KitTests;
using Engine::Vec2;

namespace {

/// Counts the enemy's damage events and what the handler could see when they came.
struct EventLog {
    // The case table fills these by position, so {1, 0, 0} means one Collided and nothing else.
    // Changing the order of the fields would change what the table expects.
    int collided = 0, damaged = 0, died = 0;
    bool deathMovementHadStartedWhenDied = false;
};

/// A kit platform that carries whoever its feet ray says stands on it.
class CarryingPlatform : public Platform {
public:
    int collisions = 0;
    // Returning true accepts the enemy as a rider, which is then made a child of the platform. The
    // count shows how often its feet report.
    bool CustomCollide(PlatformCollisionArgs&) override {
        ++collisions;
        return true;
    }
};

class EnemyCore : public KitTests::EnemyFixture {
protected:
    EnemyCore() {
        // Wide ground under the origin, with a ledge at x = 5.
        Ground({-20, -1}, {5, 0});
        Step();
    }

    // The handlers keep a reference to `log`, so it must live as long as the enemy can still raise
    // events.
    void Listen(Enemy& e, EventLog& log, ScriptedDeathMovement* death = nullptr) {
        e.Collided.Add([&log](Engine::Component&, const DamageInfoEventArgs&) { ++log.collided; });
        e.Damaged.Add([&log](Engine::Component&, const DamageInfoEventArgs&) { ++log.damaged; });
        e.Died.Add([&log, death](Engine::Component&, const DamageInfoEventArgs&) {
            ++log.died;
            // Evaluated inside the handler, because afterwards the order of the two could no
            // longer be told. With no death movement given it stays false.
            log.deathMovementHadStartedWhenDied = death && death->deaths == 1;
        });
    }
};

TEST_F(EnemyCore, DamageDependsOnHealthAndInvulnerability) {
    struct Case {
        const char* name;
        int health;
        bool invulnerableFirst;
        int amount;
        EnemyState state;
        int healthAfter;
        EventLog events;
        int deathDamages, deathDeaths;
    };
    // A hit is blocked by a running timer or by having no health left, and then raises Collided
    // alone. A lethal hit raises Died and not Damaged. Health is not held at 0: one point minus a
    // hit of 5 leaves -4.
    const Case cases[] = {
        {"invulnerable timer running", 3, true, 1, EnemyState::DEFAULT, 3, {1, 0, 0}, 0, 0},
        {"no health left", 0, false, 1, EnemyState::DEFAULT, 0, {1, 0, 0}, 0, 0},
        {"a hit that does not kill", 3, false, 1, EnemyState::DAMAGED, 2, {0, 1, 0}, 1, 0},
        {"a lethal hit", 2, false, 2, EnemyState::DEAD, 0, {0, 0, 1}, 0, 1},
        {"overkill", 1, false, 5, EnemyState::DEAD, -4, {0, 0, 1}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDeathMovement* death = nullptr;
        Enemy* e = MakeEnemy(
            {0, 0},
            [&](Enemy& enemy) {
                enemy.health = c.health;
                enemy.invulnerableTime = 0.5f;
                death = enemy.Owner().AddComponent<ScriptedDeathMovement>();
            },
            c.name);
        EnemyHurtBox* hurtBox = TriggerChild<EnemyHurtBox>(*e, "HurtBox", {1, 1});
        Step();
        EventLog log;
        Listen(*e, log, death);
        if (c.invulnerableFirst) e->MakeInvulnerable(1);
        Hit(*e, c.amount);
        EXPECT_EQ(e->State(), c.state);
        EXPECT_EQ(e->health, c.healthAfter);
        EXPECT_EQ(log.collided, c.events.collided);
        EXPECT_EQ(log.damaged, c.events.damaged);
        EXPECT_EQ(log.died, c.events.died);
        EXPECT_EQ(death->damages, c.deathDamages);
        EXPECT_EQ(death->deaths, c.deathDeaths);
        // No step has passed since the hit, so the timer still holds the full invulnerableTime.
        if (c.state == EnemyState::DAMAGED) { EXPECT_FLOAT_EQ(e->InvulnerableTimer(), 0.5f); }
        if (c.state == EnemyState::DEAD) {
            EXPECT_TRUE(log.deathMovementHadStartedWhenDied) << "Died comes after the death movement started";
            EXPECT_FALSE(hurtBox->GetComponent<Engine::Collider2D>()->Enabled()) << "a dead enemy cannot be hit";
            EXPECT_TRUE(e->IsInvulnerable());
        } else {
            EXPECT_TRUE(hurtBox->GetComponent<Engine::Collider2D>()->Enabled());
        }
        // The enemy goes before `log`, which its handlers refer to, leaves scope at the end of the
        // case.
        world->DestroyImmediate(&e->Owner());
    }
}

TEST_F(EnemyCore, AKilledEnemyIsRememberedDeadAndOneWithoutDeathMovementIsRemoved) {
    Enemy* remembered = MakeEnemy({0, 0}, [](Enemy& e) {
        auto* p = e.Owner().AddComponent<PersistableObject>();
        p->guid = "enemy-1";
        e.Owner().AddComponent<ScriptedDeathMovement>();
    });
    Enemy* plain = MakeEnemy({2, 0}, {}, "Plain");
    Step();
    PersistableObjectManager* manager = PersistableObjectManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The stored state is true while the enemy lives and turns false when it is killed.
    EXPECT_TRUE(manager->GetState("enemy-1", false).state);
    Hit(*remembered, 5);
    EXPECT_FALSE(manager->GetState("enemy-1", false).state) << "a persisted enemy stays dead";
    // "Enemy" finds the remembered one, since the other was named "Plain".
    EXPECT_NE(world->Find("Enemy"), nullptr) << "the death movement plays it out";

    // A handle reads as null once its object is destroyed, whereas the raw pointer would be left
    // dangling. The single point of damage below has to kill, so the test relies on a default
    // health of no more than 1.
    const Engine::Handle<Enemy> gone(plain);
    Hit(*plain, 1);
    Step();
    EXPECT_EQ(gone.Get(), nullptr) << "without a death movement the enemy is destroyed at once";
}

TEST_F(EnemyCore, WithNoInvulnerableTimeTheEnemyIsDamagedForExactlyOneUpdate) {
    ScriptedAI* ai = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.health = 5;
        enemy.invulnerableTime = 0;
        enemy.Owner().AddComponent<ScriptedDeathMovement>();
        ai = enemy.Owner().AddComponent<ScriptedAI>();
        // With 100 s between decisions the regular ones stay out of the way, and the extra
        // decision counted below can only come from leaving DAMAGED.
        ai->decisionInterval = 100;
    });
    Step(2);
    ai->decision = EnemyState::PATROL;
    ai->senses = true;
    const int decisions = ai->decisions;
    Hit(*e, 1);
    EXPECT_EQ(e->State(), EnemyState::DAMAGED);
    // The hit puts the enemy in DAMAGED with a timer of exactly 0. The next update takes it below
    // 0, and that is when the state ends, one update after the hit.
    EXPECT_EQ(e->InvulnerableTimer(), 0.0f);
    EXPECT_FALSE(e->IsInvulnerable()) << "a timer of 0 blocks nothing";
    Step();
    EXPECT_EQ(e->State(), EnemyState::PATROL) << "back out of DAMAGED with a new decision at the next update";
    EXPECT_EQ(ai->decisions, decisions + 1);
    EXPECT_LT(e->InvulnerableTimer(), 0.0f);
}

TEST_F(EnemyCore, TheInvulnerableTimerRunsOutIntoANewDecisionAndMakeVulnerableEndsItEarly) {
    ScriptedAI* ai = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.health = 5;
        enemy.invulnerableTime = 0.5f;
        enemy.Owner().AddComponent<ScriptedDeathMovement>();
        ai = enemy.Owner().AddComponent<ScriptedAI>();
        ai->decisionInterval = 100;
    });
    Step(2);
    ai->decision = EnemyState::CHARGING;
    ai->senses = true;
    Hit(*e, 1);
    // The timer lasts 30 frames. After 28 the enemy is still DAMAGED, and three more carry it past
    // the end.
    Step(Frames(0.5f) - 2);
    EXPECT_EQ(e->State(), EnemyState::DAMAGED);
    EXPECT_GT(ai->damagedCalls, 0) << "the decision component hears of every damaged frame";
    Step(3);
    EXPECT_EQ(e->State(), EnemyState::CHARGING);

    Hit(*e, 1);
    EXPECT_EQ(e->State(), EnemyState::DAMAGED);
    e->MakeVulnerable();
    // No step comes between: MakeVulnerable leaves DAMAGED and takes the new decision within the
    // call.
    EXPECT_EQ(e->State(), EnemyState::CHARGING);
    EXPECT_FALSE(e->IsInvulnerable());
}

TEST_F(EnemyCore, WalkingOffALedgeFallsAndLandingDecidesAtOnce) {
    Ground({6, -6}, {20, -5}, "Lower ground");
    ScriptedAI* ai = nullptr;
    ScriptedMovement* walk = nullptr;
    std::vector<AnimationState> shown;
    Enemy* e = MakeEnemy({4.5f, 0}, [&](Enemy& enemy) {
        CanFall(enemy);
        walk = enemy.Owner().AddComponent<ScriptedMovement>();
        walk->animation = AnimationState::WALK;
        walk->facing = 1;
        ai = enemy.Owner().AddComponent<ScriptedAI>();
        ai->decisionInterval = 100;
    });
    e->ChangeAnimationState.Add([&](Engine::Component&, const AnimationEventArgs& a) { shown.push_back(a.State()); });
    // These steps settle the enemy on the upper ground, whose edge at x = 5 is half a unit ahead.
    Step(3);
    EXPECT_TRUE(e->Grounded());
    EXPECT_NEAR(Y(*e), 0.0f, 1e-4f);
    EXPECT_EQ(e->GetAnimationState(), AnimationState::WALK);

    // Off the ledge by hand, as a movement would carry it.
    e->GetTransform().SetPosition({7, 0, 0});
    // At x = 7 the ground below is 5 units down, so within this one step the enemy loses its
    // footing and starts to fall.
    Step();
    EXPECT_FALSE(e->Grounded());
    EXPECT_EQ(e->State(), EnemyState::FALLING);
    EXPECT_EQ(e->GetAnimationState(), AnimationState::FALL);
    // Noted after the first falling frame, so the count covers frames that are spent wholly in the
    // air.
    const int moves = walk->moves;
    Step(5);
    EXPECT_EQ(walk->moves, moves) << "a falling enemy does not run its movement";
    EXPECT_LT(e->Velocity().y, 0.0f);

    ai->decision = EnemyState::PATROL;
    ai->senses = true;  // every decision point decides: no decision while in the air
    const int decisions = ai->decisions;
    // The lambda steps until the enemy touches down and stops in that very frame, so the checks
    // below see the landing itself. The limit of 120 steps turns an endless fall into a failed
    // test.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 120 && !e->Grounded(); ++i) Step();
        return e->Grounded();
    }()) << "lands on the lower ground";
    EXPECT_EQ(e->State(), EnemyState::PATROL) << "DEFAULT on landing, then the decision taken at once";
    // Exactly one more decision, though `senses` was true during the whole fall: none was taken in
    // the air and one on landing.
    EXPECT_EQ(ai->decisions, decisions + 1);
    EXPECT_NEAR(Y(*e), -5.0f, 1e-3f) << "snapped onto the ground";
    EXPECT_EQ(e->Velocity().y, 0.0f);
    EXPECT_EQ(e->GroundLayer(), KitTests::kGroundLayer);
    EXPECT_NE(std::find(shown.begin(), shown.end(), AnimationState::FALL), shown.end());
}

TEST_F(EnemyCore, VerticalVelocityIsHeldToTheTerminalVelocity) {
    Enemy* e = MakeEnemy({0, 0});
    Step();
    e->SetVelocityY(-100);
    EXPECT_EQ(e->Velocity().y, -15.0f);
    e->SetVelocityY(7);
    // The limit applies to the sum: 7 - 50 = -43 is held to -15. Setting the horizontal part
    // afterwards leaves the vertical one alone.
    e->AddVelocity(0, -50);
    EXPECT_EQ(e->Velocity().y, -15.0f);
    e->SetVelocityX(3);
    EXPECT_EQ(e->Velocity(), (Vec2{3, -15}));
}

TEST_F(EnemyCore, ASideHitTurnsTheEnemyAndStopsItsWayIntoTheWall) {
    Ground({2, 0}, {3, 4}, "Wall");
    ScriptedMovement* walk = nullptr;
    Enemy* e = MakeEnemy({1.4f, 0}, [&](Enemy& enemy) {
        enemy.detectSideCollisions = true;
        enemy.geometryLayerMask = KitTests::kGroundMask;
        // The side reaches half a unit from the centre, so at x = 1.4 it ends at 1.9, clear of the
        // wall at 2. At 1.55 it ends at 2.05, which is 0.05 inside, and the enemy is pushed back
        // to 1.5.
        enemy.sideWidth = 0.5f;
        enemy.sideHeight = 0.5f;
        enemy.switchDirectionOnSideHit = false;  // a side hit turns the enemy anyway
        walk = enemy.Owner().AddComponent<ScriptedMovement>();
    });
    Step();
    EXPECT_EQ(e->CurrentFacingDirection(), 1) << "clear of the wall";
    // Walked a little into it, as a movement would carry it.
    e->GetTransform().SetPosition({1.55f, 0, 0});
    e->SetVelocityX(4);
    Step();
    EXPECT_EQ(e->CurrentFacingDirection(), -1) << "turned away from the wall";
    EXPECT_EQ(walk->switches, 1) << "the movement was told";
    EXPECT_EQ(e->Velocity().x, 0.0f) << "no longer moving into it";
    EXPECT_NEAR(X(*e) + 0.5f, 2.0f, 1e-3f) << "pushed out to touch the wall";

    // While knocked about (DAMAGED) a wall pushes it out without turning it.
    e->Owner().AddComponent<ScriptedDeathMovement>();
    e->GetTransform().SetPosition({1.6f, 0, 0});
    e->SetVelocityX(4);
    e->SetState(EnemyState::DAMAGED);
    // Called directly so that no update comes between setting DAMAGED and the collision. The enemy
    // still faces left, so a turn would show as 1.
    e->ApplySideCollisions();
    EXPECT_EQ(e->CurrentFacingDirection(), -1);
    EXPECT_NEAR(X(*e) + 0.5f, 2.0f, 1e-3f);
}

TEST_F(EnemyCore, AKitPlatformUnderTheFeetCarriesTheEnemyAndSteppingOffLetsGo) {
    Engine::BoxCollider2D* deck = Ground({-1, -1}, {1, 0}, "Deck");
    // The deck is one unit tall, so a centre at -0.5 keeps its top at y = 0, where the enemy is
    // placed.
    deck->Owner().GetTransform().SetPosition({10, -0.5f, 0});
    auto* platform = deck->Owner().AddComponent<CarryingPlatform>();
    platform->friction = 0.25f;
    Enemy* e = MakeEnemy({10, 0}, [&](Enemy& enemy) {
        CanFall(enemy);
        enemy.enemyInteractsWithPlatforms = true;
    });
    Step(2);
    EXPECT_EQ(e->ParentPlatform(), platform);
    EXPECT_EQ(e->GetTransform().Parent(), &deck->GetTransform()) << "a child of the platform";
    EXPECT_FLOAT_EQ(e->Friction(), 0.25f) << "a foot on the platform takes its friction";
    // Two steps with two feet make four reports; a single foot would give just two.
    EXPECT_GT(platform->collisions, 2) << "both feet report to it every frame";

    // The platform moves and carries the enemy along.
    deck->Owner().GetTransform().Translate({1, 0, 0});
    Step();
    // The enemy has no movement of its own, so the whole shift of 1 comes from being a child of
    // the deck.
    EXPECT_NEAR(X(*e), 11.0f, 1e-4f);

    // Off the platform onto the plain ground beside it.
    e->GetTransform().SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(e->ParentPlatform(), nullptr);
    EXPECT_EQ(e->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(e->Grounded());
}

TEST_F(EnemyCore, ResetBringsBackTheStartingConditionButNotHealth) {
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.health = 3;
        enemy.startFacingDirection = -1;
        enemy.switchCollidersOnDirectionChange = true;
        // Keeps the killed enemy in the world, so that there is something left to reset.
        enemy.Owner().AddComponent<ScriptedDeathMovement>();
    });
    EnemyHurtBox* hurt = TriggerChild<EnemyHurtBox>(*e, "HurtBox", {1, 1}, {0.25f, 0.5f});
    EnemyHazard* hazard = TriggerChild<EnemyHazard>(*e, "Hazard", {1, 1}, {0.25f, 0.5f});
    Step();
    EXPECT_EQ(e->LastFacedDirection(), -1);
    e->SwitchDirection();
    // Turning mirrors the child's offset about the enemy, from 0.25 to -0.25. Reset has to undo
    // this along with the facing direction.
    EXPECT_FLOAT_EQ(hurt->GetTransform().LocalPosition().x, -0.25f) << "the colliders turn with it";
    Hit(*e, 3);
    ASSERT_EQ(e->State(), EnemyState::DEAD);
    // Gives Reset a velocity to clear, so the zero checked below is its own work.
    e->SetVelocity({2, 2});
    e->Reset();
    EXPECT_EQ(e->State(), EnemyState::DEFAULT);
    EXPECT_EQ(e->Velocity(), (Vec2{0, 0}));
    EXPECT_EQ(e->LastFacedDirection(), -1);
    EXPECT_FLOAT_EQ(hurt->GetTransform().LocalPosition().x, 0.25f);
    EXPECT_TRUE(hurt->GetComponent<Engine::Collider2D>()->Enabled());
    EXPECT_TRUE(hazard->GetComponent<Engine::Collider2D>()->Enabled());
    EXPECT_EQ(e->health, 0) << "health is the spawner's business";
    // From 0 the enemy goes to 7, more than the 3 it started with.
    e->Heal(7);
    EXPECT_EQ(e->health, 7) << "healing has no maximum";
}

TEST_F(EnemyCore, AnimationAndOverrideChangesAreAnnouncedOnce) {
    ScriptedMovement* walk = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) { walk = enemy.Owner().AddComponent<ScriptedMovement>(); });
    std::vector<std::string> log;
    // An entry reads "state/override", with "-" when the override pointer is null. The handler is
    // in place before the first step, which must therefore announce nothing.
    e->ChangeAnimationState.Add([&](Engine::Component&, const AnimationEventArgs& a) {
        log.push_back(std::string(AsString(a.State())) + "/" +
                      (a.OverrideState() ? *a.OverrideState() : std::string("-")));
    });
    Step();
    walk->animation = AnimationState::WALK;
    Step(3);
    e->AddAnimationOverride(std::string("SHOOT"));
    e->RemoveAnimationOverride(std::string("OTHER"));
    e->RemoveAnimationOverride(std::string("SHOOT"));
    // The whole list is compared, so order and repeats count. Three steps with the same animation
    // give the single first entry, and the three override calls give the other four.
    EXPECT_EQ(log, (std::vector<std::string>{"WALK/-", "WALK/SHOOT", "WALK/SHOOT", "WALK/-", "WALK/-"}));
    EXPECT_EQ(e->OverrideState(), nullptr);
}

TEST_F(EnemyCore, PausedFrameTimeFreezesTheEnemy) {
    Ground({6, -6}, {20, -5}, "Lower ground");
    Enemy* e = MakeEnemy({8, 0}, [](Enemy& enemy) { CanFall(enemy); });
    // The enemy is already falling when the pause begins, so an unchanged height means that its
    // motion was frozen.
    Step(5);
    const float y = Y(*e);
    TimeManager::Instance()->Pause(true);
    Step(20);
    EXPECT_EQ(Y(*e), y);
    // Unpausing must let the fall go on. The ground lies 5 units below the start, so these few
    // frames do not reach it.
    TimeManager::Instance()->UnPause(true);
    Step(5);
    EXPECT_LT(Y(*e), y);
}

}  // namespace
