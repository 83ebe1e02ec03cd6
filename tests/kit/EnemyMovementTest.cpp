/*
 * Runs the kit's enemy movements frame by frame in a headless world and checks what they do to
 * position, velocity, state, animation, counters and console output. An enemy is built inside a
 * batch, so the set-up callback can fill in its fields before the components wake, and frames are
 * then stepped until the effect under test should have happened. State changes, damage and direct
 * calls between the steps drive the movements, so the order of calls and steps is part of what is
 * checked. Scripted movements are used where the choice between movements matters, and real ones
 * where their own timing does. Tests that loop over cases destroy their objects at the end of a
 * turn so that nothing carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/EnemyHitBox.hpp"
#include "kit/enemies/movement/EnemyMovement_Charge.hpp"
#include "kit/enemies/movement/EnemyMovement_ChargeAtTarget.hpp"
#include "kit/enemies/movement/EnemyMovement_Damage_PlayAnimationOnly.hpp"
#include "kit/enemies/movement/EnemyMovement_Damaged_Bobble.hpp"
#include "kit/enemies/movement/EnemyMovement_Damaged_Knockback.hpp"
#include "kit/enemies/movement/EnemyMovement_Distributor.hpp"
#include "kit/enemies/movement/EnemyMovement_FlyUpAndDown.hpp"
#include "kit/enemies/movement/EnemyMovement_HideWithDeploy.hpp"
#include "kit/enemies/movement/EnemyMovement_MeleeAttack.hpp"
#include "kit/enemies/movement/EnemyMovement_MoveToPosition.hpp"
#include "kit/enemies/movement/EnemyMovement_Patrol.hpp"
#include "kit/enemies/movement/EnemyMovement_PatrolWithShoot.hpp"
#include "kit/enemies/movement/EnemyMovement_PlayAnimationOnly.hpp"
#include "kit/enemies/movement/EnemyMovement_ShootWithDeployAndAim.hpp"
#include "kit/enemies/movement/EnemyMovement_ShowDialog.hpp"
#include "kit/enemies/movement/EnemyMovement_SimpleShoot.hpp"
#include "kit/enemies/movement/EnemyMovement_VerticalSnapper.hpp"
#include "kit/enemies/movement/EnemyMovement_WaypointMover.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "kit/ui/UIDialog.hpp"

using namespace Stridekit;
using namespace KitTests;
using Engine::Vec2;

namespace {

/// An enemy that counts what its movements report.
class CountingEnemy : public Enemy {
public:
    int completes = 0;
    int finishes = 0;
    // The base version is not called, so a completion is counted here and has no further effect on
    // the enemy.
    void MovementComplete() override { ++completes; }
    void AttackFinished() override {
        ++finishes;
        // The base call keeps the enemy's own end-of-attack handling running beside the count.
        Enemy::AttackFinished();
    }
};

class EnemyMovements : public EnemyFixture {
protected:
    // One frame passes before the test body, so enemies join a world that has already been
    // stepped.
    EnemyMovements() { Step(); }

    /// A distributor with the given rows of scripted movements (all on the enemy's object).
    struct DistributedEnemy {
        // These are plain pointers to components on one object and must not be used once that
        // object is destroyed.
        Enemy* enemy = nullptr;
        EnemyMovement_Distributor* distributor = nullptr;
        std::vector<ScriptedMovement*> movements;
    };
    // Entry r of `movementOfRow` is the index of the movement that serves `rows[r]`, so rows can
    // share a movement. Both lists need the same length, and the second must not be empty because
    // its largest element is read.
    DistributedEnemy Distributed(const std::vector<EnemyState>& rows, const std::vector<int>& movementOfRow) {
        DistributedEnemy d;
        d.enemy = MakeEnemy({0, 0}, [&](Enemy& e) {
            d.distributor = e.Owner().AddComponent<EnemyMovement_Distributor>();
            // Indices start at 0, so the largest one plus one is the number of movements: {0, 1,
            // 0} gives 2, with the first and third row sharing one.
            const int count = *std::max_element(movementOfRow.begin(), movementOfRow.end()) + 1;
            for (int i = 0; i < count; ++i) d.movements.push_back(e.Owner().AddComponent<ScriptedMovement>());
            for (size_t r = 0; r < rows.size(); ++r)
                d.distributor->statesToMovements.push_back(
                    {rows[r], d.movements[static_cast<size_t>(movementOfRow[r])]});
        });
        // A frame has already run when the enemy is returned, so the movement counters need not be
        // zero.
        Step();
        return d;
    }

    /// The highest and lowest value of `value` over `frames` frames.
    template <class F> std::pair<float, float> Range(int frames, F value) {
        // The value is also sampled before the first frame, so the starting point belongs to the
        // range.
        float lo = value(), hi = value();
        for (int i = 0; i < frames; ++i) {
            Step();
            lo = std::min(lo, value());
            hi = std::max(hi, value());
        }
        return {lo, hi};
    }

    int Count(const std::string& name) const {
        int n = 0;
        // Only root objects are compared; an object of that name under a parent is not counted.
        for (const Engine::Transform* root : world->Roots())
            if (root->Owner().Name() == name) ++n;
        return n;
    }
};

// --- distributor ---

TEST_F(EnemyMovements, TwoDefaultRowsWarnAndAreTriedInOrderUntilOneHandlesTheFrame) {
    // `secondMoves` is how many more calls the second movement should get in one frame, given the
    // first one's answer.
    struct Case {
        bool firstHandles;
        int secondMoves;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.firstHandles);
        // Without this, the warning left by the first case would satisfy the check in the second.
        console.Clear();
        DistributedEnemy d = Distributed({EnemyState::DEFAULT, EnemyState::DEFAULT}, {0, 1});
        EXPECT_TRUE(
            console.Contains(Engine::ConsoleLevel::Warning,
                             "You have more than one move assigned to the ANY state, only the first will be used."));
        EXPECT_EQ(d.distributor->DefaultMovement(), d.movements[0]);
        d.movements[0]->doMoveAnswer = c.firstHandles;
        // The frame run while building has already moved the scripted movements, so the check
        // compares against these remembered counts instead of fixed numbers.
        const int firstMoves = d.movements[0]->moves;
        const int secondMoves = d.movements[1]->moves;
        Step();
        EXPECT_EQ(d.movements[0]->moves, firstMoves + 1);
        EXPECT_EQ(d.movements[1]->moves, secondMoves + c.secondMoves);
        world->DestroyImmediate(&d.enemy->Owner());
    }
}

TEST_F(EnemyMovements, MissingRowsAreReportedAndAStateWithoutARowRunsNothing) {
    Enemy* e = MakeEnemy({0, 0}, [](Enemy& enemy) {
        auto* distributor = enemy.Owner().AddComponent<EnemyMovement_Distributor>();
        // The row exists but its movement is empty, and there is no DEFAULT row at all, so this
        // one set-up triggers both errors.
        distributor->statesToMovements.push_back({EnemyState::CHARGING, {}});
    });
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "The state CHARGING does not have a movement assigned."));
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "You must have a move assigned to the DEFAULT enemy state"));
    EXPECT_EQ(e->CurrentMovement(), nullptr);
    Step(3);  // no crash, nothing to run
    EXPECT_EQ(e->GetAnimationState(), AnimationState::NONE);
}

TEST_F(EnemyMovements, AMovementStillFinishingKeepsTheFrameUntilItLetsGo) {
    DistributedEnemy d = Distributed({EnemyState::DEFAULT, EnemyState::CHARGING}, {0, 1});
    ScriptedMovement* walk = d.movements[0];
    ScriptedMovement* charge = d.movements[1];
    // A true answer means the movement still needs control, so the distributor may not switch yet.
    walk->losingControlAnswer = true;
    d.enemy->SetState(EnemyState::CHARGING);
    Step(3);
    EXPECT_EQ(d.distributor->CurrentMovement(), walk) << "the old movement keeps control";
    EXPECT_EQ(d.enemy->CurrentMovement(), walk);
    EXPECT_EQ(charge->gains, 0);
    EXPECT_EQ(charge->moves, 0) << "the new one waits";
    // Three frames give exactly three questions, so setting the state does not ask by itself.
    EXPECT_EQ(walk->losses, 3) << "asked again every frame";
    walk->losingControlAnswer = false;
    // The handover costs no frame: the old movement lets go, and the new one gains control and
    // moves within this single step.
    Step();
    EXPECT_EQ(d.distributor->CurrentMovement(), charge);
    EXPECT_EQ(charge->gains, 1);
    EXPECT_EQ(charge->moves, 1);
}

TEST_F(EnemyMovements, HittingACharacterSelectsTheHittingRowAtOnce) {
    // Two rows serve HITTING to show which one wins. Here it is the last, whereas among DEFAULT
    // rows the first is the default movement.
    DistributedEnemy d = Distributed({EnemyState::DEFAULT, EnemyState::HITTING, EnemyState::HITTING}, {0, 1, 2});
    ScriptedMovement* walk = d.movements[0];
    ScriptedMovement* lastHit = d.movements[2];
    DamageInfo info(1, DamageType::PHYSICAL, {});
    // No frame is stepped before the checks, so the switch has to happen inside this call. The
    // scripted movements ignore both arguments, which is why a null character will do.
    d.enemy->HitCharacter(nullptr, &info);
    EXPECT_EQ(d.distributor->CurrentMovement(), lastHit) << "the last HITTING row";
    EXPECT_EQ(lastHit->hits, 1);
    EXPECT_EQ(d.movements[1]->hits, 0);
    EXPECT_EQ(walk->hits, 0);
    Step();
    EXPECT_EQ(lastHit->losses, 1) << "handed back by the state table";
    EXPECT_EQ(d.distributor->CurrentMovement(), walk);
}

TEST_F(EnemyMovements, TurningIsForwardedToEachDistinctMovementOnce) {
    // The first and third row share a movement. Forwarding once per row would turn it twice, which
    // on a real movement would cancel out.
    DistributedEnemy d = Distributed({EnemyState::DEFAULT, EnemyState::PATROL, EnemyState::FLEE}, {0, 1, 0});
    d.enemy->SwitchDirection();
    EXPECT_EQ(d.movements[0]->switches, 1);
    EXPECT_EQ(d.movements[1]->switches, 1);
}

// --- death movements ---

TEST_F(EnemyMovements, KnockbackThrowsAwayFromTheBlow) {
    // `direction` points to where the blow comes from, so the expected velocity has the opposite
    // sign on both axes.
    struct Case {
        bool fixedX, fixedY;
        Vec2 direction;
        Vec2 velocity;
    };
    // Without fixed force the direction scales the multiplier {4, 3}: {0.5, -1} gives {-0.5 * 4, 1
    // * 3} = {-2, 3}. With fixed force only the side counts, so 0.1 still gives the full -4, and a
    // level blow still throws up at 3.
    const Case cases[] = {
        {true, true, {0.1f, 0}, {-4, 3}},  // the full multiplier, however light the blow
        {true, true, {-2, 0}, {4, 3}},
        {false, false, {0.5f, -1}, {-2, 3}},
        {false, false, {-1, 0.5f}, {4, -1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction.x);
        EnemyMovement_Damaged_Knockback* knock = nullptr;
        Enemy* e = MakeEnemy({0, 10}, [&](Enemy& enemy) {
            enemy.health = 5;
            // This lies far below the -1.5 expected in the last case, so a limit on fall speed
            // cannot change the result.
            enemy.terminalVelocity = -100;
            knock = enemy.Owner().AddComponent<EnemyMovement_Damaged_Knockback>();
            knock->forceMultiplier = {4, 3};
            knock->fixedForceInX = c.fixedX;
            knock->fixedForceInY = c.fixedY;
        });
        Step();
        Hit(*e, 1, DamageType::PHYSICAL, c.direction);
        // The velocity is read straight after the hit with no frame between, so neither gravity
        // nor drag has touched it yet.
        EXPECT_NEAR(e->Velocity().x, c.velocity.x, 1e-5f);
        EXPECT_NEAR(e->Velocity().y, c.velocity.y, 1e-5f);
        // The blow takes 1 of 5 health, so the movement must treat it as damage and not as a
        // death.
        EXPECT_FALSE(knock->IsDeath());
        world->DestroyImmediate(&e->Owner());
    }
}

TEST_F(EnemyMovements, KnockbackWithDragEndsOnLanding) {
    Ground({-20, -1}, {20, 0});
    EnemyMovement_Damaged_Knockback* knock = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        CanFall(enemy);
        enemy.health = 5;
        // This is much longer than the flight, so the vulnerability checked after landing must
        // come from the knock ending and not from the timer running out.
        enemy.invulnerableTime = 10;
        knock = enemy.Owner().AddComponent<EnemyMovement_Damaged_Knockback>();
        knock->forceMultiplier = {6, 6};
        knock->fixedForceInX = knock->fixedForceInY = true;
        knock->drag = 2;
        knock->cancelOnGrounded = true;
    });
    // The enemy has to be standing before the blow; the knock then starts on the ground and must
    // not be cancelled by that.
    Step(2);
    Hit(*e, 1, DamageType::PHYSICAL, {1, 0});
    Step(3);
    EXPECT_EQ(e->State(), EnemyState::DAMAGED);
    EXPECT_LT(X(*e), 0.0f) << "thrown left, away from a blow from the right";
    EXPECT_GT(Y(*e), 0.0f);
    EXPECT_GT(e->Velocity().x, -6.0f) << "drag slows it";
    // The limit of 200 frames turns a knock that never ends into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 200 && e->State() == EnemyState::DAMAGED; ++i) Step();
    EXPECT_EQ(e->State(), EnemyState::DEFAULT) << "the knock ends when it lands again";
    EXPECT_FALSE(e->IsInvulnerable());
    Step();
    EXPECT_NEAR(Y(*e), 0.0f, 1e-3f) << "and it stands on the ground";

    // This enemy is not passed through CanFall, and that together with `cancelOnGrounded` brings
    // up the warning.
    MakeEnemy({5, 5}, [&](Enemy& enemy) {
        auto* k = enemy.Owner().AddComponent<EnemyMovement_Damaged_Knockback>();
        k->cancelOnGrounded = true;
    });
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Cancel on grounded is true but enemy cannot fall, this probably wont work."));
}

TEST_F(EnemyMovements, ABobbleRisesByItsHeightAndReturnsButADeadOneFallsAway) {
    Ground({-20, -1}, {20, 0});
    EnemyMovement_Damaged_Bobble* bobble = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.health = 2;
        // Five seconds outlast the 60 frames of the bobble, so the enemy is still protected when
        // the second blow arrives.
        enemy.invulnerableTime = 5;
        enemy.terminalVelocity = -1000;
        bobble = enemy.Owner().AddComponent<EnemyMovement_Damaged_Bobble>();
        bobble->bobbleHeight = 1;
        bobble->gravity = -32;
    });
    Step(2);
    // Rising to a height h against gravity g takes a starting speed of sqrt(2 * g * h), here
    // sqrt(2 * 32 * 1) = 8.
    EXPECT_NEAR(bobble->InitialBobbleVelocity(), 8.0f, 1e-4f) << "the speed that rises 1 unit at 32 down";
    Hit(*e, 1);
    // The animation while rising is still IDLE; the hurt one is expected only by the end of the
    // bobble.
    EXPECT_EQ(e->GetAnimationState(), AnimationState::IDLE);
    // At 8 up and 32 down the rise takes 0.25 seconds and the whole bobble 0.5, so 60 frames cover
    // it with time to spare.
    const auto [lo, hi] = Range(60, [&] { return Y(*e); });
    // The peak may fall between two frames, so it gets a wide tolerance, while the return height
    // must match almost exactly.
    EXPECT_NEAR(hi, 1.0f, 0.1f);
    EXPECT_NEAR(lo, 0.0f, 1e-4f) << "back on the height it was hit at";
    EXPECT_EQ(e->GetAnimationState(), AnimationState::HURT_NORMAL);

    Hit(*e, 0);  // blocked: still invulnerable
    // Ends the five-second protection early, since otherwise the killing blow would be blocked
    // like the one before it.
    e->MakeVulnerable();
    Hit(*e, 5);
    ASSERT_EQ(e->State(), EnemyState::DEAD);
    EXPECT_FALSE(e->characterCanFall) << "no feet pass: the body falls through the ground";
    EXPECT_GT(e->Velocity().y, 0.0f) << "with a last bounce";
    // Long enough to fall well past -5 even after a bounce at 8: 1.5 seconds at 32 down gives 8 *
    // 1.5 - 16 * 1.5 * 1.5 = -24.
    Step(90);
    EXPECT_LT(Y(*e), -5.0f);
    EXPECT_EQ(e->GetAnimationState(), AnimationState::DEATH);
}

TEST_F(EnemyMovements, APlayAnimationDeathRemovesTheEnemyAfterItsDelay) {
    EnemyMovement_Damage_PlayAnimationOnly* play = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.health = 2;
        enemy.invulnerableTime = 0.1f;
        play = enemy.Owner().AddComponent<EnemyMovement_Damage_PlayAnimationOnly>();
        play->damagedState = AnimationState::HURT_NORMAL;
        play->deathState = AnimationState::DEATH;
        play->destroyDelay = 0.5f;
    });
    Step();
    Hit(*e, 1);
    Step();
    EXPECT_EQ(e->GetAnimationState(), AnimationState::HURT_NORMAL);
    // The enemy will be destroyed during the test, so its end is observed through a handle, which
    // then yields null; the raw pointer could not tell.
    const Engine::Handle<Enemy> handle(e);
    // Waits out the 0.1 seconds of invulnerability so that the second blow counts.
    Step(Frames(0.2f));
    Hit(*e, 5);
    Step();
    EXPECT_EQ(e->GetAnimationState(), AnimationState::DEATH);
    // With the frame stepped after the blow this stops two frames short of the delay, and the four
    // frames further down go two beyond it. The removal has to fall in that gap.
    Step(Frames(0.5f) - 3);
    EXPECT_NE(handle.Get(), nullptr);
    Step(4);
    EXPECT_EQ(handle.Get(), nullptr);
}

// --- ordinary kinds ---

TEST_F(EnemyMovements, APatrolWalksBetweenItsExtentsSlowerOnSlopes) {
    EnemyMovement_Patrol* patrol = nullptr;
    Enemy* e = MakeEnemy({1, 0}, [&](Enemy& enemy) {
        patrol = enemy.Owner().AddComponent<EnemyMovement_Patrol>();
        patrol->leftOffset = 2;
        patrol->rightOffset = 3;
        patrol->speed = 4;
    });
    Step();
    // The extents are fixed around the starting x of 1: 1 - 2 = -1 on the left and 1 + 3 = 4 on
    // the right.
    EXPECT_EQ(patrol->LeftExtent(), -1.0f);
    EXPECT_EQ(patrol->RightExtent(), 4.0f);
    EXPECT_EQ(e->FacingDirection(), 1);
    EXPECT_EQ(e->GetAnimationState(), AnimationState::WALK);
    // At 4 units a second the way right is 3 units and the way back 5, which is 2 seconds or 120
    // frames, so 200 frames reach both ends.
    const auto [lo, hi] = Range(200, [&] { return X(*e); });
    // The near-exact comparison shows that the walk stops on the extent instead of overshooting by
    // part of a frame's step.
    EXPECT_FLOAT_EQ(lo, -1.0f);
    EXPECT_FLOAT_EQ(hi, 4.0f);

    // On a 60 degree slope it covers half the ground.
    e->GetTransform().SetPosition({1, 0, 0});
    // Sets the speed again after the turns above, so the measured walk goes right. It starts near
    // x = 1 and covers about 1 unit, too short to meet the extent at 4 and turn.
    patrol->speed = 4;
    e->SetSlopeTargetRotation(60);
    Step();
    const float x0 = X(*e);
    Step(30);
    // The cosine of 60 degrees is 0.5, so 30 frames at speed 4 cover 4 * 0.5 * 0.5 = 1 unit.
    EXPECT_NEAR(X(*e) - x0, 4 * 0.5f * 30 / 60.0f, 1e-3f);

    patrol->speed = 0;
    Step();
    const float still = X(*e);
    Step(10);
    EXPECT_EQ(X(*e), still) << "no speed, no walk";
    EXPECT_EQ(e->FacingDirection(), 0);
}

TEST_F(EnemyMovements, AFlyerFliesBetweenItsHeightsOnlyInTheStatesItServes) {
    EnemyMovement_FlyUpAndDown* fly = nullptr;
    Enemy* e = MakeEnemy({0, 5}, [&](Enemy& enemy) {
        fly = enemy.Owner().AddComponent<EnemyMovement_FlyUpAndDown>();
        // Both offsets are distances from the starting height of 5, giving a range from 5 - 1 = 4
        // to 5 + 2 = 7.
        fly->bottomOffset = 1;
        fly->topOffset = 2;
        fly->speed = 3;
    });
    Step();
    EXPECT_EQ(e->GetAnimationState(), AnimationState::FLY);
    const auto [lo, hi] = Range(200, [&] { return Y(*e); });
    EXPECT_FLOAT_EQ(lo, 4.0f);
    EXPECT_FLOAT_EQ(hi, 7.0f);
    e->SetState(EnemyState::HIDING);
    const float y = Y(*e);
    Step(3);
    EXPECT_EQ(Y(*e), y);
    // The message comes once for each frame spent in a state the movement does not serve, and not
    // just on the change.
    EXPECT_EQ(console.Count("The Fly movement cant handle the state: HIDING"), 3u);
}

TEST_F(EnemyMovements, AChargeRunsAwayFromTheDirectionItIsGiven) {
    struct Case {
        float speed;
        Vec2 given;
        float after;
    };
    // Only the side of the given direction matters: the speed keeps its size and takes the
    // opposite sign, so a speed that already runs away is left as it is. A zero direction changes
    // nothing.
    const Case cases[] = {{3, {1, 0}, -3}, {-3, {1, 0}, -3}, {-3, {-1, 0}, 3}, {3, {0, 0}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        EnemyMovement_Charge* charge = nullptr;
        Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
            charge = enemy.Owner().AddComponent<EnemyMovement_Charge>();
            charge->speed = c.speed;
            charge->rateOfFire = 0;
        });
        Step();
        charge->SetDirection(c.given);
        // The sign changes within the call, before another frame runs.
        EXPECT_EQ(charge->speed, c.after);
        const float x0 = X(*e);
        Step(30);
        // Thirty frames are half a second, so a speed of -3 moves the enemy by -1.5.
        EXPECT_NEAR(X(*e) - x0, c.after * 0.5f, 1e-3f);
        EXPECT_EQ(e->FacingDirection(), c.after > 0 ? 1 : -1);
        world->DestroyImmediate(&e->Owner());
    }
}

// Both settings are ones this movement reports on a plain enemy, and it has to keep running
// through them without moving.
TEST_F(EnemyMovements, AChargeAtTargetWithoutASequenceEnemyIsReportedAndStandsStill) {
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        auto* charge = enemy.Owner().AddComponent<EnemyMovement_ChargeAtTarget>();
        charge->speed = 3;
        charge->bounceOnHit = true;
    });
    Step(5);
    EXPECT_TRUE(console.Contains(
        "EnemyMovememt_ChargeAtTarget expects a SequenceDrivenEnemy. The Base Enemy class doesn't set a target"));
    EXPECT_TRUE(console.Contains("doesn't support bounceOnHit == true"));
    EXPECT_EQ(X(*e), 0.0f) << "no target to run at";
    EXPECT_EQ(e->FacingDirection(), 0);
}

TEST_F(EnemyMovements, ShootersFireTheirProjectileAtTheirRateAndShowTheShot) {
    // Speed 0 keeps the bullets where they appear, so shots can be counted and the first one
    // inspected at leisure.
    auto bullet = Template("Bullet", R"({"name": "Bullet", "components": [{"type": "Projectile", "speed": 0}]})");
    ASSERT_NE(bullet, nullptr);
    EnemyMovement_SimpleShoot* shoot = nullptr;
    std::vector<std::string> overrides;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.startFacingDirection = -1;
        shoot = enemy.Owner().AddComponent<EnemyMovement_SimpleShoot>();
        shoot->projectileTemplate = bullet;
        shoot->rateOfFire = 1;
        shoot->shootTime = 0.25f;
        shoot->damageAmount = 2;
        shoot->damageType = DamageType::FIRE;
        shoot->setAnimationState = true;
    });
    // Subscribed before the first frame so that the change caused by the first shot is recorded
    // too. A dash stands for an event without an override.
    e->ChangeAnimationState.Add([&](Engine::Component&, const AnimationEventArgs& a) {
        overrides.push_back(a.OverrideState() ? *a.OverrideState() : "-");
    });
    Step();
    // Objects made from the template are found under its name with "(Clone)" added.
    EXPECT_EQ(Count("Bullet(Clone)"), 1) << "the first shot at once";
    EXPECT_TRUE(shoot->IsShooting());
    EXPECT_EQ(e->GetAnimationState(), AnimationState::ATTACK_SHOOT);
    ASSERT_NE(e->OverrideState(), nullptr);
    EXPECT_EQ(*e->OverrideState(), "SHOOT");
    EXPECT_EQ(overrides.back(), "SHOOT") << "the bridges hear of it";
    auto* projectile = world->Find("Bullet(Clone)")->GetComponent<Projectile>();
    EXPECT_EQ(projectile->direction, (Vec2{-1, 0})) << "straight ahead, the way it faces";
    EXPECT_EQ(projectile->damageInfo.Amount(), 2);
    EXPECT_EQ(projectile->damageInfo.GetDamageType(), DamageType::FIRE);
    EXPECT_EQ(projectile->damageInfo.DamageCauser, e);
    // The extra frame steps past the end of the shoot time, so the check does not depend on
    // rounding at the boundary.
    Step(Frames(0.25f) + 1);
    EXPECT_FALSE(shoot->IsShooting());
    EXPECT_EQ(e->GetAnimationState(), AnimationState::IDLE);
    EXPECT_EQ(e->OverrideState(), nullptr);
    EXPECT_EQ(overrides.back(), "-");
    // At 60 frames a second, 1 + 16 + 45 = 62 frames have now run. The first shot came in frame 1,
    // so the second, a second later, has just been fired.
    Step(Frames(0.75f));
    EXPECT_EQ(Count("Bullet(Clone)"), 2) << "one a second";
    // Two more seconds bring two more shots, and the two spare frames keep the last one off the
    // boundary.
    Step(Frames(2) + 2);
    EXPECT_EQ(Count("Bullet(Clone)"), 4);
}

TEST_F(EnemyMovements, APatrolWithShootTurnsAtItsExtentsWhileShooting) {
    EnemyMovement_PatrolWithShoot* patrol = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        patrol = enemy.Owner().AddComponent<EnemyMovement_PatrolWithShoot>();
        patrol->leftOffset = 1;
        patrol->rightOffset = 1;
        patrol->speed = 2;
    });
    Step();
    EXPECT_EQ(e->GetAnimationState(), AnimationState::WALK);
    // At speed 2, 120 frames cover 4 units. Going from 0 to one end and back to the other takes 1
    // + 2 = 3, so both extents are reached.
    const auto [lo, hi] = Range(120, [&] { return X(*e); });
    EXPECT_FLOAT_EQ(lo, -1.0f);
    EXPECT_FLOAT_EQ(hi, 1.0f);
}

TEST_F(EnemyMovements, ADeployingTurretGetsReadyShootsAndUndeploysBeforeLettingGo) {
    EnemyMovement_ShootWithDeployAndAim* turret = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        turret = enemy.Owner().AddComponent<EnemyMovement_ShootWithDeployAndAim>();
        turret->deployTime = 0.5f;
        turret->rateOfFire = 10;
    });
    using S = EnemyMovement_ShootWithDeployAndAim::DeployState;
    Step();
    EXPECT_EQ(turret->State(), S::DEPLOYING);
    EXPECT_EQ(e->GetAnimationState(), AnimationState::DEPLOY);
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(turret->State(), S::READY);
    EXPECT_EQ(e->GetAnimationState(), AnimationState::IDLE_ARMED);
    // Called directly, in place of a distributor. The first call starts the undeploying, and a
    // true result means that control is still needed.
    EXPECT_TRUE(turret->LosingControl()) << "it undeploys first";
    EXPECT_EQ(turret->State(), S::UNDEPLOYING);
    // Only half of the deploy time has passed here, so the next answer must still be true.
    Step(Frames(0.25f));
    EXPECT_TRUE(turret->LosingControl());
    Step(Frames(0.25f) + 1);
    // Once the time is up the same call lets go, so a caller has to keep asking until it gets
    // false.
    EXPECT_FALSE(turret->LosingControl());
    EXPECT_EQ(turret->State(), S::UNDEPLOYED);
}

TEST_F(EnemyMovements, AHiderAskedToGiveUpControlDeploysBeforeTheNextMovementStarts) {
    EnemyMovement_HideWithDeploy* hide = nullptr;
    ScriptedMovement* walk = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        enemy.health = 3;
        auto* distributor = enemy.Owner().AddComponent<EnemyMovement_Distributor>();
        walk = enemy.Owner().AddComponent<ScriptedMovement>();
        hide = enemy.Owner().AddComponent<EnemyMovement_HideWithDeploy>();
        hide->deployTime = 0.5f;
        // The rows are filled last because they point to movements that must exist first, and the
        // batch still keeps everything from waking.
        distributor->statesToMovements = {{EnemyState::DEFAULT, walk}, {EnemyState::HIDING, hide}};
    });
    TriggerChild<EnemyHurtBox>(*e, "HurtBox", {1, 1});
    Step();
    e->SetState(EnemyState::HIDING);
    Step();
    using S = EnemyMovement_HideWithDeploy::HideState;
    // For a hider, undeploying is the way into hiding and DEPLOYED means out in the open.
    EXPECT_EQ(hide->State(), S::UNDEPLOYING);
    EXPECT_TRUE(e->IsInvulnerable()) << "hidden enemies are not hurt";
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(hide->State(), S::HIDING);
    EXPECT_EQ(e->GetAnimationState(), AnimationState::HIDING);

    e->SetState(EnemyState::DEFAULT);
    // Taken before any further frame, so the loop below ends on the very frame in which the walk
    // takes over.
    const int gains = walk->gains;
    int frames = 0;
    // The cap of 120 frames lets the test fail on the frame count if the handover never comes.
    while (walk->gains == gains && frames < 120) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, Frames(0.5f), 2) << "the deploy time is played first";
    EXPECT_EQ(hide->State(), S::DEPLOYED);
    EXPECT_FALSE(e->IsInvulnerable()) << "out again, it can be hurt";
}

TEST_F(EnemyMovements, AMeleeAttackInterruptedByDamageEndsItsWindowAtOnceAndStillCoolsDown) {
    Hero hero;
    // At x = 5 the hero is far outside the claw, which reaches from 0.5 to 1.5, so only the timing
    // of the attack plays a part.
    CharacterHurtBox* heroBox = HeroWithHurtBox(hero, {5, 0});
    (void)heroBox;
    EnemyMovement_MeleeAttack* melee = nullptr;
    CountingEnemy* e = MakeEnemy<CountingEnemy>({0, 0}, [&](CountingEnemy& enemy) {
        enemy.health = 5;
        enemy.invulnerableTime = 1;
        melee = enemy.Owner().AddComponent<EnemyMovement_MeleeAttack>();
        melee->attack.attackTime = 0.5f;
        // Start and end are fractions of the attack time: 0.2 * 0.5 = 0.1 seconds to 0.8 * 0.5 =
        // 0.4 seconds.
        melee->attack.attackHitBoxStart = 0.2f;
        melee->attack.attackHitBoxEnd = 0.8f;
        melee->attack.animation = AnimationState::ATTACK;
        melee->attack.damageAmount = 3;
        melee->attack.damageType = DamageType::COLD;
        melee->coolDown = 1;
    });
    EnemyHitBox* box = TriggerChild<EnemyHitBox>(*e, "Claw", {1, 1}, {1, 0.5f});
    // The box is a child and needs the enemy first, so it is linked afterwards, but still before
    // the first frame, in which the attack begins.
    melee->hitBox = box;
    Engine::Collider2D* claw = box->GetComponent<Engine::Collider2D>();
    Step();
    EXPECT_EQ(box->damageAmount, 3) << "the attack's damage goes to its hit box";
    EXPECT_EQ(box->damageType, DamageType::COLD);
    EXPECT_TRUE(melee->Attacking());
    EXPECT_EQ(e->GetAnimationState(), AnimationState::ATTACK);
    EXPECT_FALSE(claw->Enabled());
    // About 0.15 seconds in, which lies inside the window from 0.1 to 0.4.
    Step(Frames(0.15f));
    EXPECT_TRUE(claw->Enabled()) << "live from a fifth of the attack";
    EXPECT_TRUE(melee->LosingControl()) << "an attack in progress keeps control";

    Hit(*e, 1);
    Step();
    EXPECT_FALSE(claw->Enabled()) << "the window ends at once";
    EXPECT_EQ(e->finishes, 1);
    EXPECT_FALSE(melee->Attacking());
    EXPECT_FALSE(melee->LosingControl()) << "the cool-down does not hold control";
    EXPECT_EQ(e->completes, 1) << "the attack's end";
    // Some 77 frames have run since the attack began, while attack and cool-down take 1.5 seconds
    // or 90 frames. A cool-down counted from the interruption near frame 11 would already be over,
    // so this shows the full attack time still counts.
    Step(Frames(1.1f));
    EXPECT_EQ(e->completes, 1) << "cooling down";
    // Brings the total to about 95 frames, just past the 90 needed.
    Step(Frames(0.3f));
    EXPECT_EQ(e->completes, 2) << "complete after attack time and cool-down";
    EXPECT_TRUE(melee->Attacking()) << "then the next attack";
}

TEST_F(EnemyMovements, AMeleeAttackHitsACharacterInItsWindowOnce) {
    Hero hero;
    // The hurt box spans 0.7 to 1.7 in x and the claw 0.5 to 1.5, so they overlap without either
    // one moving.
    HeroWithHurtBox(hero, {1.2f, 0});
    EnemyMovement_MeleeAttack* melee = nullptr;
    CountingEnemy* e = MakeEnemy<CountingEnemy>({0, 0}, [&](CountingEnemy& enemy) {
        melee = enemy.Owner().AddComponent<EnemyMovement_MeleeAttack>();
        melee->attack.attackTime = 0.5f;
        melee->attack.attackHitBoxStart = 0.2f;
        melee->attack.attackHitBoxEnd = 0.8f;
        melee->attack.damageAmount = 3;
        melee->coolDown = 0.5f;
    });
    melee->hitBox = TriggerChild<EnemyHitBox>(*e, "Claw", {1, 1}, {1, 0.5f});
    int told = 0;
    e->CharacterDamaged.Add([&](Engine::Component&, const DamageInfoEventArgs&) { ++told; });
    // Past the whole attack of 0.5 seconds. The boxes overlap for the entire window, yet the
    // health drops only once, from 10 to 7.
    Step(Frames(0.6f));
    EXPECT_EQ(hero.health->CurrentHealth(), 7);
    EXPECT_EQ(told, 1) << "the enemy hears of the hit";
    EXPECT_EQ(e->finishes, 1);
    EXPECT_EQ(e->State(), EnemyState::DEFAULT);
    EXPECT_EQ(e->completes, 1) << "the attack's end";
    Step(Frames(0.5f));
    EXPECT_EQ(e->completes, 2) << "and the cool-down's";
    // About 1.4 seconds in: the second attack starts near 1.0 and its window opens 0.1 later, so a
    // second hit of 3 has landed and a third cannot have.
    Step(Frames(0.3f));
    EXPECT_EQ(hero.health->CurrentHealth(), 4) << "the next attack starts after the cool-down";
}

TEST_F(EnemyMovements, ASnapperRisesAtACharacterAboveAndRetreats) {
    // The two flags are opposites: a snapper that must fully retract ignores prey on the way back,
    // and one that need not charges again at once.
    struct Case {
        bool mustFullyRetract;
        bool chargesDuringRetreat;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.mustFullyRetract);
        Hero hero;
        CharacterHurtBox* box = HeroWithHurtBox(hero, {0, 1.5f}, "Prey");
        // The snapper looks only at the player layer, so the hurt box, a child object of the hero,
        // has to be put there itself.
        box->Owner().SetLayer(kPlayerLayer);
        EnemyMovement_VerticalSnapper* snapper = nullptr;
        Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
            snapper = enemy.Owner().AddComponent<EnemyMovement_VerticalSnapper>();
            snapper->sightLayers = kPlayerMask;
            snapper->mustFullyRetract = c.mustFullyRetract;
        });
        Step();
        EXPECT_EQ(snapper->State(), SnapperState::CHARGING);
        EXPECT_EQ(e->GetAnimationState(), AnimationState::ATTACK);
        Step(Frames(0.5f));
        EXPECT_FLOAT_EQ(Y(*e), 2.0f) << "up to its range and no further";
        // Taking the hero out of sight is what starts the retreat.
        hero.object->GetTransform().SetPosition({10, 0, 0});
        Step();
        EXPECT_EQ(snapper->State(), SnapperState::RETRACTING);
        // The retreat must still be under way after this, or the prey's return would not test an
        // interrupted one.
        Step(Frames(0.25f));
        EXPECT_EQ(e->GetAnimationState(), AnimationState::WALK);
        hero.object->GetTransform().SetPosition({0, 1.5f, 0});
        Step();
        EXPECT_EQ(snapper->State() == SnapperState::CHARGING, c.chargesDuringRetreat);
        world->DestroyImmediate(&e->Owner());
        // The hero was put back above the origin, so one left behind would be in sight of the next
        // case's snapper.
        world->DestroyImmediate(hero.object);
    }
}

TEST_F(EnemyMovements, ASnapperMendsBadSettingsWithWarnings) {
    EnemyMovement_VerticalSnapper* snapper = nullptr;
    MakeEnemy({0, 0}, [&](Enemy& enemy) {
        snapper = enemy.Owner().AddComponent<EnemyMovement_VerticalSnapper>();
        snapper->speed = -1;
        snapper->retractSpeed = -1;
        // Retracting by itself at the top does not go together with `mustFullyRetract` being
        // false, so that flag is switched on. Negative speeds are raised to 0.
        snapper->autoRetractAtTop = true;
        snapper->mustFullyRetract = false;
    });
    Step();
    EXPECT_TRUE(console.Contains("Retract speed was smaller than 0"));
    EXPECT_TRUE(console.Contains("Charge speed was smaller than 0"));
    EXPECT_TRUE(console.Contains("Setting mustFullyRetract to true."));
    EXPECT_EQ(snapper->speed, 0.0f);
    EXPECT_EQ(snapper->retractSpeed, 0.0f);
    EXPECT_TRUE(snapper->mustFullyRetract);
}

TEST_F(EnemyMovements, AWaypointMoverEndsAtItsLastPointUnlessItLoops) {
    struct Case {
        TweenMode mode;
        bool loop;
    };
    for (const Case c : {Case{TweenMode::LINEAR, false}, Case{TweenMode::SNAP, false}, Case{TweenMode::LINEAR, true}}) {
        // Mode times ten plus the loop flag gives each of the three cases its own number in a
        // failure message.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.loop);
        EnemyMovement_WaypointMover* mover = nullptr;
        CountingEnemy* e = MakeEnemy<CountingEnemy>({0, 0}, [&](CountingEnemy& enemy) {
            mover = enemy.Owner().AddComponent<EnemyMovement_WaypointMover>();
            mover->wayPoints = {{2, 0}, {2, 2}};
            mover->moveSpeed = c.mode == TweenMode::SNAP ? 0.5f : 4;
            mover->tweenMode = c.mode;
            mover->loop = c.loop;
        });
        float closestToFirst = 100;
        // In the linear cases each leg is 2 units at speed 4, or 0.5 seconds, so 0.75 seconds pass
        // the first point but do not reach the second at 1.0.
        for (int i = 0; i < Frames(0.75f); ++i) {
            Step();
            closestToFirst = std::min(closestToFirst, (e->GetTransform().Position2D() - Vec2{2, 0}).Length());
        }
        EXPECT_LT(closestToFirst, 1e-4f) << "through the first point";
        float highest = 0;
        for (int i = 0; i < Frames(0.75f) + 1; ++i) {
            Step();
            highest = std::max(highest, Y(*e));
        }
        EXPECT_EQ(highest, 2.0f) << "up to the last point";
        // The looping mover has also reached its last point just once by now, so one completion is
        // right for all three cases.
        EXPECT_EQ(e->completes, 1) << "complete at the last point";
        if (c.loop) {
            EXPECT_LT(Y(*e), 2.0f) << "round again, back to the first point";
        } else {
            EXPECT_EQ(e->GetTransform().Position2D(), (Vec2{2, 2})) << "at the last point";
            Step(Frames(0.5f));
            EXPECT_EQ(e->GetTransform().Position2D(), (Vec2{2, 2})) << "stays at its last point";
            EXPECT_EQ(e->completes, 1);
            // A finished mover still reports the frame as handled.
            EXPECT_TRUE(mover->DoMove());
        }
        world->DestroyImmediate(&e->Owner());
    }
    // No waypoints are given, and the mover must get through two frames with just a warning.
    MakeEnemy({0, 0}, [&](Enemy& enemy) { enemy.Owner().AddComponent<EnemyMovement_WaypointMover>(); });
    Step(2);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Waypoint mover needs at least one waypoint"));
}

TEST_F(EnemyMovements, MoveToPositionTellsTheEnemyWhenItArrives) {
    EnemyMovement_MoveToPosition* move = nullptr;
    CountingEnemy* e = MakeEnemy<CountingEnemy>({0, 0}, [&](CountingEnemy& enemy) {
        move = enemy.Owner().AddComponent<EnemyMovement_MoveToPosition>();
        move->targetPosition = {3, 0};
        move->moveSpeed = 3;
        move->tweenMode = TweenMode::LINEAR;
    });
    // Three units at speed 3 take one second, so half a second gives about 1.5. The second wait
    // brings the total to 1.1 and passes the arrival.
    Step(Frames(0.5f));
    EXPECT_NEAR(X(*e), 1.5f, 0.1f);
    EXPECT_EQ(e->completes, 0);
    Step(Frames(0.6f));
    EXPECT_EQ(X(*e), 3.0f);
    // At least one, because the arrival may be reported again in later frames.
    EXPECT_GE(e->completes, 1);
    // Giving up control also clears the started tween.
    move->LosingControl();
    EXPECT_FALSE(move->TweenStarted());
}

TEST_F(EnemyMovements, PlayAnimationOnlyShowsTheStatesAnimation) {
    EnemyMovement_PlayAnimationOnly* play = nullptr;
    Enemy* e = MakeEnemy({0, 0}, [&](Enemy& enemy) {
        play = enemy.Owner().AddComponent<EnemyMovement_PlayAnimationOnly>();
        // GUARD is listed twice on purpose: the duplicate is reported and the first row,
        // IDLE_ARMED, stays in force.
        play->animations = {{EnemyState::DEFAULT, AnimationState::WALK},
                            {EnemyState::GUARD, AnimationState::IDLE_ARMED},
                            {EnemyState::GUARD, AnimationState::CROUCH}};
    });
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "The state GUARD has more than one animation"));
    EXPECT_EQ(e->GetAnimationState(), AnimationState::WALK);
    e->SetState(EnemyState::GUARD);
    Step();
    EXPECT_EQ(e->GetAnimationState(), AnimationState::IDLE_ARMED);
    e->SetState(EnemyState::FLEE);
    // FLEE has no row, so the movement declines the frame and has no animation to show.
    EXPECT_FALSE(play->DoMove());
    EXPECT_EQ(play->GetAnimationState(), AnimationState::NONE);
}

TEST_F(EnemyMovements, ShowDialogCompletesWhenTheDialogCloses) {
    Engine::SceneObject* panel = Object("Panel");
    Engine::SceneObject* sign = Object("Sign");
    panel->GetTransform().SetParent(&sign->GetTransform());
    // The batch lets the target and hide time be set before the dialog wakes.
    world->BeginBatch();
    auto* dialog = sign->AddComponent<Extras::UIDialog>();
    dialog->target = panel;
    dialog->autoHideTime = 0.5f;
    world->EndBatch();
    EnemyMovement_ShowDialog* show = nullptr;
    CountingEnemy* e = MakeEnemy<CountingEnemy>({0, 0}, [&](CountingEnemy& enemy) {
        show = enemy.Owner().AddComponent<EnemyMovement_ShowDialog>();
        show->dialog = dialog;
    });
    Step();
    EXPECT_TRUE(dialog->Visible());
    EXPECT_TRUE(show->Showing());
    // Just past the dialog's own 0.5 seconds, so it closes by itself and nothing here has to
    // dismiss it.
    Step(Frames(0.6f));
    EXPECT_EQ(e->completes, 1);
    EXPECT_TRUE(show->Done());
    Step(10);
    EXPECT_EQ(e->completes, 1) << "shown once";
    // Letting go is immediate once the dialog has closed, and afterwards the movement no longer
    // counts as done.
    EXPECT_FALSE(show->LosingControl());
    EXPECT_FALSE(show->Done());
}

}  // namespace
