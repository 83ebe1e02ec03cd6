/*
 * Runs enemies frame by frame and checks how one kind steps through a table of phases and states
 * and how another turns its body to the ground under it. Sequence tests build the table with small
 * free functions, attach scripted movements to the enemy, and read its phase, state, main movement
 * and an ordered event log after a chosen number of frames. Rotation tests lay a flat or sloped
 * collider and read the resulting angle. Phase and state indices start at 0, and both fixtures run
 * one frame before an enemy is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "kit/enemies/RotatingEnemy.hpp"
#include "kit/enemies/SequenceDrivenEnemy.hpp"

using namespace Stridekit;
using namespace KitTests;
using Engine::Vec2;

namespace {

// Builds a state that runs a movement until its exit condition holds. What `data` means depends on
// the exit type: seconds for TIMER, a number of hits for NUMBER_OF_HITS. For TIMER_PLUS_RANDOM it
// is the period in seconds, with `alt` as the number a draw must stay below.
EnemyStateInfo State(const std::string& name, EnemyMovement* movement, EnemyStateExitType exit, float data = 0,
                     float alt = 0) {
    EnemyStateInfo s;
    s.stateName = name;
    s.assignedMovement = movement;
    s.exitType = exit;
    s.exitSupportingData = data;
    s.exitSupportingDataAlt = alt;
    return s;
}

// Builds a state that only points elsewhere and assigns no movement. Phase and state are indices
// from 0, so Goto("Pong", 1, 0) leads to the first state of the second phase.
EnemyStateInfo Goto(const std::string& name, int phase, int state,
                    EnemyStateExitType exit = EnemyStateExitType::ALWAYS) {
    EnemyStateInfo s;
    s.stateName = name;
    s.gotoPhase = phase;
    s.gotoState = state;
    s.exitType = exit;
    return s;
}

// Here too `data` is read by exit type: a number of loops, seconds, or a fraction of full health
// such as 0.5. With the default, NONE, no exit condition is set.
EnemyPhase Phase(const std::string& name, std::vector<EnemyStateInfo> states,
                 EnemyPhaseExitType exit = EnemyPhaseExitType::NONE, float data = 0, float alt = 0) {
    EnemyPhase p(name);
    p.stateInfo = std::move(states);
    p.exitType = exit;
    p.exitSupportingData = data;
    p.exitSupportingDataAlt = alt;
    return p;
}

class SequenceEnemies : public EnemyFixture {
protected:
    SequenceEnemies() { Step(); }

    /// A sequence-driven enemy with `count` scripted movements, its phases made from them.
    SequenceDrivenEnemy* Sequence(int count,
                                  const std::function<std::vector<EnemyPhase>(std::vector<ScriptedMovement*>&)>& phases,
                                  const std::function<void(SequenceDrivenEnemy&)>& setUp = {}) {
        return MakeEnemy<SequenceDrivenEnemy>({0, 0}, [&](SequenceDrivenEnemy& e) {
            e.health = 10;
            // Sight and hearing are off so that a nearby character cannot disturb a sequence. A
            // test that needs a target turns sight back on in setUp, which runs last and can
            // override everything set here.
            e.sightDistance = 0;
            e.hearingRadius = 0;
            // Movements are appended to `moves`, and the phase builder is given the whole list. A
            // second enemy in the same test needs the list cleared first, or m[0] would still be
            // the earlier enemy's movement.
            for (int i = 0; i < count; ++i) moves.push_back(e.Owner().AddComponent<ScriptedMovement>());
            e.phaseInfo = phases(moves);
            if (setUp) setUp(e);
        });
    }
    // Must be called before the first Step, because the first phase and state are announced during
    // that frame. The handlers write to the fixture's log, so all four kinds of event share one
    // order.
    void Log(SequenceDrivenEnemy& e) {
        e.PhaseEnter.Add(
            [this](Engine::Component&, const PhaseEventArgs& a) { log.push_back("PhaseEnter " + a.PhaseName); });
        e.PhaseExit.Add(
            [this](Engine::Component&, const PhaseEventArgs& a) { log.push_back("PhaseExit " + a.PhaseName); });
        e.StateEnter.Add(
            [this](Engine::Component&, const StateEventArgs& a) { log.push_back("StateEnter " + a.StateName); });
        e.StateExit.Add(
            [this](Engine::Component&, const StateEventArgs& a) { log.push_back("StateExit " + a.StateName); });
    }

    // Plain pointers to components that live on the enemies; they dangle once the enemy is
    // destroyed.
    std::vector<ScriptedMovement*> moves;
    std::vector<std::string> log;
};

TEST_F(SequenceEnemies, PhasesAndStatesAreAnnouncedInTheirOrder) {
    SequenceDrivenEnemy* e = Sequence(3, [](auto& m) {
        return std::vector<EnemyPhase>{Phase("Calm",
                                             {State("Walk", m[0], EnemyStateExitType::TIMER, 0.5f),
                                              State("Look", m[1], EnemyStateExitType::TIMER, 0.5f)},
                                             EnemyPhaseExitType::NUMBER_OF_LOOPS, 1),
                                       Phase("Angry", {State("Rush", m[2], EnemyStateExitType::NONE),
                                                       State("Rest", m[0], EnemyStateExitType::NONE)})};
    });
    Log(*e);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"PhaseEnter Calm", "StateEnter Walk"}))
        << "the phase before its first state";
    log.clear();
    EXPECT_EQ(e->MainMovement(), moves[0]);
    // One frame more than the timer's half second, so the check does not depend on the timer
    // ending exactly on the last frame.
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(e->CurrentState(), 1);
    EXPECT_EQ(e->MainMovement(), moves[1]);
    EXPECT_EQ(log, (std::vector<std::string>{"StateExit Walk", "StateEnter Look"}));
    log.clear();
    Step(Frames(0.5f) + 1);  // back round to Walk: a loop, which ends the phase
    EXPECT_EQ(e->CurrentPhase(), 1);
    EXPECT_EQ(e->CurrentState(), 0);
    EXPECT_EQ(e->MainMovement(), moves[2]);
    // The loop is completed first, by entering Walk again, and only then is the phase left. On
    // this change the new phase's state events come before its PhaseEnter, the reverse of the
    // order at the start, so a listener cannot rely on one order for both.
    EXPECT_EQ(log, (std::vector<std::string>{"StateExit Look", "StateEnter Walk", "PhaseExit Calm", "StateExit Rush",
                                             "StateEnter Rush", "PhaseEnter Angry"}));
}

TEST_F(SequenceEnemies, GotoStatesThatAlwaysPointAtEachOtherAreStoppedAsALoop) {
    SequenceDrivenEnemy* e = Sequence(
        1,
        [](auto& m) {
            return std::vector<EnemyPhase>{Phase("Start", {State("Wait", m[0], EnemyStateExitType::ALWAYS)}),
                                           Phase("Loop", {Goto("Ping", 1, 1), Goto("Pong", 1, 0)})};
        },
        [](SequenceDrivenEnemy& s) {
            // The first phase runs normally for 0.1 s, so the loop is met during play and not at
            // the enemy's first decision.
            s.phaseInfo[0].exitType = EnemyPhaseExitType::TIMER;
            s.phaseInfo[0].exitSupportingData = 0.1f;
        });
    Step(Frames(0.2f));
    EXPECT_FALSE(e->Owner().ActiveSelf());
    // Counted, not just found: switching the enemy off keeps the message from coming back on each
    // later frame.
    EXPECT_EQ(console.Count("Infinite loop detected in sequence. Aborting"), 1u);
}

TEST_F(SequenceEnemies, ABrokenSequenceIsReportedAndSwitchedOffWithoutCrashing) {
    // Each row breaks a different rule of the phase table. In the last two, state A has exit type
    // NONE and the faulty state stands behind it; the report still comes, so the table is checked
    // ahead of being played.
    struct Case {
        const char* warning;
        std::function<std::vector<EnemyPhase>(std::vector<ScriptedMovement*>&)> phases;
    };
    const Case cases[] = {
        {"A sequence driven enemy must have at least one phase.", [](auto&) { return std::vector<EnemyPhase>{}; }},
        {"A phase must have at least one state.", [](auto&) { return std::vector<EnemyPhase>{Phase("Empty", {})}; }},
        {"The state at position 1 in phase 0 has no movement assigned",
         [](auto& m) {
             return std::vector<EnemyPhase>{Phase(
                 "P", {State("A", m[0], EnemyStateExitType::NONE), State("B", nullptr, EnemyStateExitType::NONE)})};
         }},
        {"A GOTO state is pointing to itself!",
         [](auto& m) {
             // Self is the second state of the first phase, index 1 of phase 0, which is exactly
             // where it points.
             return std::vector<EnemyPhase>{
                 Phase("P", {State("A", m[0], EnemyStateExitType::NONE), Goto("Self", 0, 1)})};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        console.Clear();
        // The pointers left from the previous row belong to a destroyed enemy, and the builders
        // must find this row's movement at index 0.
        moves.clear();
        SequenceDrivenEnemy* e = Sequence(1, c.phases);
        Step(3);
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, c.warning));
        EXPECT_FALSE(e->Owner().ActiveSelf());
        e->DecideOnNextMovement();  // called anyway: nothing to do, no crash
        e->ChangePhase(5, 0);
        EXPECT_TRUE(console.Contains("Tried to advance to a phase that did not exist"));
        // Removed at once and only after the last use of e, so that the next row starts without
        // this enemy.
        world->DestroyImmediate(&e->Owner());
    }
}

TEST_F(SequenceEnemies, AMovementStillFinishingHoldsTheStateChangeBack) {
    SequenceDrivenEnemy* e = Sequence(2, [](auto& m) {
        return std::vector<EnemyPhase>{Phase(
            "P", {State("A", m[0], EnemyStateExitType::TIMER, 0.2f), State("B", m[1], EnemyStateExitType::NONE)})};
    });
    // Set before the first Step, so the movement refuses from the first time it is asked to give
    // up control.
    moves[0]->losingControlAnswer = true;
    Step(Frames(0.5f));
    EXPECT_EQ(e->CurrentState(), 0) << "A is asked every decision and refuses";
    // At 60 frames a second, 0.5 s is 30 frames and the 0.2 s timer is due after about 12. That
    // leaves some 18 frames in which A is asked again, comfortably above 10.
    EXPECT_GT(moves[0]->losses, 10);
    moves[0]->losingControlAnswer = false;
    Step();
    EXPECT_EQ(e->CurrentState(), 1);
    // B receives control once, when A finally lets go; the refused changes must not have reached
    // it.
    EXPECT_EQ(moves[1]->gains, 1);
}

TEST_F(SequenceEnemies, TimerPlusRandomIsTestedAtEachPeriodAndEndsByChance) {
    SequenceDrivenEnemy* e = Sequence(2, [](auto& m) {
        return std::vector<EnemyPhase>{Phase("P", {State("A", m[0], EnemyStateExitType::TIMER_PLUS_RANDOM, 2, 50),
                                                   State("B", m[1], EnemyStateExitType::NONE)})};
    });
    std::vector<int> draws;
    // The draw is recorded before the size is tested, so the first call returns 60 and later ones
    // 10. The lambda refers to the local `draws`, so it is valid only while this test body runs.
    KitRandom::SetSource([&](int, int) {
        draws.push_back(static_cast<int>(draws.size()));
        return draws.size() == 1 ? 60 : 10;
    });
    Step(Frames(1.9f));
    EXPECT_TRUE(draws.empty()) << "nothing drawn before the period is up";
    Step(Frames(0.2f));
    EXPECT_EQ(draws.size(), 1u);
    EXPECT_EQ(e->CurrentState(), 0) << "60 is not below 50: the state goes on, its timer restarted";
    Step(Frames(1.9f));
    EXPECT_EQ(draws.size(), 1u);
    Step(Frames(0.2f));
    EXPECT_EQ(draws.size(), 2u);
    // 10 is below 50, so the second draw ends the state. One draw per period is the rule: a draw
    // on each frame after the time is up would soon end any state.
    EXPECT_EQ(e->CurrentState(), 1);
}

TEST_F(SequenceEnemies, HitsAndHealthEndStatesAndPhases) {
    SequenceDrivenEnemy* e = Sequence(
        3,
        [](auto& m) {
            EnemyStateInfo burnable = State("Guard", m[0], EnemyStateExitType::NUMBER_OF_HITS, 2);
            burnable.exitSupportingDamageType = DamageType::FIRE;
            return std::vector<EnemyPhase>{Phase("Healthy", {burnable, State("Hit", m[1], EnemyStateExitType::NONE)},
                                                 EnemyPhaseExitType::HEALTH_PERCENTAGE, 0.5f),
                                           Phase("Hurt", {State("Flee", m[2], EnemyStateExitType::NONE)})};
        },
        [](SequenceDrivenEnemy& s) { s.invulnerableTime = 0; });
    Step();
    Hit(*e, 1, DamageType::PHYSICAL);
    Step(2);
    EXPECT_EQ(e->CurrentState(), 0) << "a hit of another kind does not count";
    EXPECT_EQ(e->PhaseHitCount(), 1) << "the phase counts every kind";
    Hit(*e, 1, DamageType::FIRE);
    Hit(*e, 1, DamageType::FIRE);
    Step(2);
    EXPECT_EQ(e->CurrentState(), 1);
    // Health goes from 10 to 9 with the physical hit and to 7 with the two fire hits. The next hit
    // takes 2 and leaves 5, and 5 / 10 = 0.5 meets the threshold: equal is enough.
    EXPECT_EQ(e->CurrentPhase(), 0) << "7 of 10 is above half";
    Hit(*e, 2);
    Step(2);
    EXPECT_EQ(e->CurrentPhase(), 1) << "5 of 10 is half";
}

TEST_F(SequenceEnemies, WithNoTargetDistanceASightedTargetIsDroppedAtTheNextCheck) {
    Hero hero;
    // The hero goes on the player layer because the enemy's sight is limited to that layer by
    // sightLayers below.
    HeroWithHurtBox(hero, {3, 0})->Owner().SetLayer(kPlayerLayer);
    SequenceDrivenEnemy* e = Sequence(
        2,
        [](auto& m) {
            return std::vector<EnemyPhase>{Phase("P", {State("Watch", m[0], EnemyStateExitType::SENSE_PLAYER),
                                                       State("Seen", m[1], EnemyStateExitType::LOST_PLAYER_TARGET)})};
        },
        [](SequenceDrivenEnemy& s) {
            s.sightDistance = 5;
            s.sightYOffset = 1;
            s.sightLayers = kPlayerMask;
            // Zero is a real limit here and does not mean unlimited. At 3 units the hero is inside
            // the sight distance of 5, so it is first taken as the target and then dropped as too
            // far away.
            s.maxTargetDistance = 0;
        });
    Step();
    EXPECT_EQ(e->CurrentState(), 1) << "seen at once";
    EXPECT_EQ(e->CurrentTarget(), hero.character);
    Step();
    EXPECT_EQ(e->CurrentTarget(), nullptr) << "dropped: farther than a distance of 0";
    // Losing the target ends Seen, and as the last state of the phase it is followed by the first
    // one again.
    EXPECT_EQ(e->CurrentState(), 0);
}

TEST_F(SequenceEnemies, ACompletedMovementEndsAMoveCompleteState) {
    SequenceDrivenEnemy* e = Sequence(2, [](auto& m) {
        return std::vector<EnemyPhase>{Phase("P", {State("Go", m[0], EnemyStateExitType::MOVE_COMPLETE),
                                                   State("Stop", m[1], EnemyStateExitType::NONE)})};
    });
    // Ten frames without the signal show that the state does not end by time. MovementComplete
    // then takes effect at the next frame's decision.
    Step(10);
    EXPECT_EQ(e->CurrentState(), 0);
    e->MovementComplete();
    Step();
    EXPECT_EQ(e->CurrentState(), 1);
}

class RotatingEnemies : public EnemyFixture {
protected:
    RotatingEnemies() { Step(); }

    /// Ground rising at `degrees` from x = 0 to the right, flat to the left of it.
    void Slope(float degrees) {
        Engine::SceneObject* o = Object("Slope");
        o->SetLayer(kGroundLayer);
        auto* poly = o->AddComponent<Engine::PolygonCollider2D>();
        const float rise = 10 * std::tan(degrees * Engine::Deg2Rad);
        // The top runs from (0, 0) to (10, rise); at 30 degrees the rise is 10 × tan 30° ≈ 5.77.
        // The shape ends at x = 0, so a foot left of that has nothing beneath it.
        poly->SetPoints({{0, -5}, {10, -5}, {10, rise}, {0, 0}});
    }
    RotatingEnemy* Roller(Vec2 at, float maxSlope = 180) {
        return MakeEnemy<RotatingEnemy>(at, [&](RotatingEnemy& e) {
            CanFall(e);
            e.feetWidth = 0.3f;
            // At 60 frames a second this is 6 degrees a frame.
            e.rotationSpeed = 360;
            e.maxSlopeRotation = maxSlope;
        });
    }
};

TEST_F(RotatingEnemies, OnFlatGroundTheBodyTurnsUprightAtItsRotationSpeed) {
    Ground({-10, -1}, {10, 0});
    RotatingEnemy* e = Roller({0, 0});
    e->GetTransform().SetRotation(45);
    Step();
    EXPECT_NEAR(e->SlopeActualRotation(), 39.0f, 0.5f) << "6 degrees a frame";
    // 0.2 s is 12 frames or 72 degrees of turning, more than the remaining 39. Ending at 0 shows
    // that the turn stops at its goal and does not swing past.
    Step(Frames(0.2f));
    EXPECT_NEAR(e->SlopeActualRotation(), 0.0f, 1e-3f);
    e->GetTransform().SetRotation(-20);
    TimeManager::Instance()->Pause(true);
    // Unpaused, ten frames would allow 60 degrees, enough to bring the body fully upright.
    Step(10);
    EXPECT_NEAR(e->SlopeActualRotation(), -20.0f, 1e-3f) << "paused, it does not turn";
    TimeManager::Instance()->UnPause(true);
}

TEST_F(RotatingEnemies, TheBodyFollowsASlopeWithinItsLimit) {
    struct Case {
        float slope, maxSlope, expected;
    };
    // In the second row the ground is steeper than the limit. The body then stands upright at 0
    // and is not tilted as far as the 30 degrees allowed.
    for (const Case c : {Case{30, 180, 30}, Case{45, 30, 0}}) {
        SCOPED_TRACE(c.slope);
        Slope(c.slope);
        // The surface at x = 5 lies at 5 × tan(slope), about 2.89 for 30 degrees. Starting 0.01
        // above it puts the feet on the ground almost at once.
        RotatingEnemy* e = Roller({5, 5 * std::tan(c.slope * Engine::Deg2Rad) + 0.01f}, c.maxSlope);
        Step(30);
        EXPECT_NEAR(e->SlopeActualRotation(), c.expected, 1.0f);
        world->DestroyImmediate(&e->Owner());
        // The ground goes as well, since both rows use the same name and place and the steeper
        // slope would otherwise overlap the first.
        world->DestroyImmediate(world->Find("Slope"));
    }
}

TEST_F(RotatingEnemies, ALedgeUnderOneOuterFootTiltsByThatFootAlone) {
    Slope(30);
    RotatingEnemy* e = Roller({0.2f, 0.2f});
    Step(3);
    EXPECT_EQ(e->RotationPoint(), 1) << "only the right foot is over the slope";
    // The sign is opposite to SlopeActualRotation: ground rising to the right is -30 here, while
    // the body that follows it is turned by +30.
    EXPECT_NEAR(e->Slope(), -30.0f, 0.5f);
}

}  // namespace
