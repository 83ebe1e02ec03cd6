/*
 * Plays the jumps of the air movements on a character standing on a floor and checks heights,
 * speeds, jump counts and animation states frame by frame. JumpFixture builds the floor and the
 * character with the movement under test as its default, feeds it button states, and records the
 * highest point and the take-offs after each frame. A test calls Build first, then presses buttons
 * and steps frames, since input only takes effect when a frame runs. The expected numbers rest on
 * a gravity of 20 and frames of 0.02 s, so a relative jump gravity of 1 takes 0.4 off the vertical
 * speed each frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/movements/air/AirMovement_AnimatorDrivenAnimation.hpp"
#include "character/movements/air/AirMovement_Digital.hpp"
#include "character/movements/air/AirMovement_DigitalNoDirChange.hpp"
#include "character/movements/air/AirMovement_Digital_V2.hpp"
#include "character/movements/air/AirMovement_Physics.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/air/AirMovement_VariableDoubleJumpOnly.hpp"
#include "character/movements/air/AirMovement_VariableWithDoubleJump.hpp"
#include "character/movements/air/AirMovement_VariableWithInertia.hpp"
#include "character/movements/air/AirMovement_VariableWithInertiaAndDouble.hpp"
#include "character/movements/air/AirMovement_VariableWithInertiaV2.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "character/movements/ground/GroundMovement_DigitalDoubleTapRun.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "fakes/AirRig.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

// Shared by the inertia tests, through ConfigureInertia, and by the default jump in
// DoubleJumpOnlyTest. Their expected air speed of 5 comes from here, so a change to these values
// moves results in several tests.
void ConfigureVariable(AirMovement_Variable& a) {
    a.airSpeed = 5;
    a.minJumpHeight = 0.75f;
    a.maxJumpHeight = 2.5f;
    a.maxJumpAccelerationTime = 0.25f;
    a.relativeJumpGravity = 1.5f;
    a.groundedLeeway = 0.1f;
}

/// A character on a floor (top at 0) whose default air movement is M (configured by the test).
template <class M> class JumpFixture : public TestSupport::EngineFixture {
protected:
    // Makes the floor and the character in the current world. Components added by first stand
    // ahead of M in the movement list unless airFirst is set, and that order matters because an
    // earlier movement can take or keep control. The fields are set right after M is added, before
    // any frame has run.
    void Build(const std::function<void(M&)>& configure, const std::function<void(Engine::SceneObject&)>& first = {},
               bool airFirst = false) {
        MakeFloor(*world, 0);
        rig = AirRig::Make(
            *world, {0, 0}, first,
            [&](Engine::SceneObject& o) {
                air = o.AddComponent<M>();
                configure(*air);
            },
            airFirst);
        Step(3);  // started, on the floor, the walk in control
        // A failed ASSERT leaves only Build, not the test that called it, which then goes on with
        // a character in the wrong state.
        ASSERT_EQ(rig->character->ActiveMovement(), rig->walk);
    }

    /// Runs frames until the character stands again (at most `limit`); the highest y reached
    /// since the last press of jump.
    float PeakUntilLanded(int limit = 300) {
        // The frame runs before the check, so at least one passes after the press. Reaching the
        // limit is no failure here: the highest point so far is returned all the same.
        for (int i = 0; i < limit; ++i) {
            Step();
            if (rig->character->ActiveMovement() == rig->walk && rig->Position().y <= 1e-4f) break;
        }
        return highest;
    }

    /// Presses jump for one frame, then holds it for `held` more frames and releases it.
    void PressJump(int held = 0) {
        // Starting again from the present height forgets earlier jumps. For a press in the air the
        // peak is therefore that of the second jump, not of the first.
        highest = rig->Position().y;
        rig->Jump(ButtonState::DOWN);
        Step();
        // With held at 0 no frame sees HELD, as NONE replaces it before the next step. A tap is
        // thus a single frame of DOWN.
        rig->Jump(ButtonState::HELD);
        if (held > 0) Step(held);
        rig->Jump(ButtonState::NONE);
    }

    /// The number of take-offs (frames whose vertical speed rose) in the frames run by `run`.
    int TakeOffs(const std::function<void()>& run) {
        int count = 0;
        // Starting from the present speed keeps a jump that is already under way from being
        // counted.
        float last = rig->character->Velocity().y;
        probe = [&]() {
            // A take-off sets a rising speed well above the last one (a landing only stops the fall).
            const float v = rig->character->Velocity().y;
            // Landing at -8 raises the speed by 8 as well, but only to 0, so the first condition
            // leaves it out. The margin of 0.5 means a second jump counts only if gravity has
            // first slowed the character enough.
            if (v > 0 && v > last + 0.5f) ++count;
            last = v;
        };
        run();
        // The probe refers to count and last, which end with this call, so it must be cleared
        // before a later Step could run it.
        probe = nullptr;
        return count;
    }
    // Hides the base fixture's Step, so that the peak and the probe are brought up to date after
    // each single frame, even when a test asks for many at once.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            TestSupport::EngineFixture::Step();
            highest = std::max(highest, rig->Position().y);
            if (probe) probe();
        }
    }

    std::unique_ptr<AirRig> rig;
    // Belongs to the character's object, not to the fixture, and is set anew by each Build.
    M* air = nullptr;
    std::function<void()> probe;
    float highest = 0;
};

// --- the fixed-height jump ---

void ConfigureDigital(AirMovement_Digital& a) {
    a.airSpeed = 5;
    a.jumpHeight = 2;
    a.relativeJumpGravity = 1;
    a.groundedLeeway = 0.1f;
    a.doubleJumpHeight = 1;
}

using DigitalJumpTest = JumpFixture<AirMovement_Digital>;

TEST_F(DigitalJumpTest, TheJumpReachesItsHeightHoweverLongTheButtonIsHeld) {
    Build(ConfigureDigital);
    // The take-off speed comes from v = sqrt(2 * gravity * height), here sqrt(80), about 8.94.
    EXPECT_FLOAT_EQ(air->InitialVelocity(), std::sqrt(2 * 20 * 2.0f));
    std::vector<float> peaks;
    // The flight lasts about 2 * 8.94 / 20 = 0.89 s, or 45 frames, so even the hold of 40 frames
    // ends before the landing that PeakUntilLanded waits for.
    for (const int held : {0, 10, 40}) {
        Step(5);
        PressJump(held);
        peaks.push_back(PeakUntilLanded());
    }
    // 2 units less what the frame steps lose on the way up.
    EXPECT_NEAR(peaks[0], 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(peaks[1], peaks[0]);
    EXPECT_FLOAT_EQ(peaks[2], peaks[0]);
}

TEST_F(DigitalJumpTest, JumpsInTheAirAreCountedAgainstTheLimit) {
    struct Case {
        bool canDoubleJump;
        int maxDoubleJumpCount;
        int presses;  // in the air
        int takeOffs;
    };
    // The take-offs include the one from the floor. With double jumps off the limit of 3 has no
    // effect; limits of 1 and 2 give 2 and 3 take-offs out of four presses; -1 sets no limit, so
    // all five presses count.
    const std::vector<Case> cases = {{false, 3, 2, 1}, {true, 1, 3, 2}, {true, 2, 3, 3}, {true, -1, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canDoubleJump << " max " << c.maxDoubleJumpCount);
        // Each case gets a fresh world. Until Build has run again, rig and air still refer to the
        // old one and must not be used.
        world = std::make_unique<Engine::World>();
        Build([&](AirMovement_Digital& a) {
            ConfigureDigital(a);
            a.canDoubleJump = c.canDoubleJump;
            a.maxDoubleJumpCount = c.maxDoubleJumpCount;
        });
        const int takeOffs = TakeOffs([&]() {
            PressJump();
            // Eight frames let the speed fall far enough for TakeOffs to notice the next jump. The
            // first leaves 8.94 - 9 * 0.4 = 5.34, and a jump of height 1 starts at 6.32 - 0.4 =
            // 5.92, a rise of 0.58. After seven frames the rise would be only 0.18 and would be
            // missed.
            Step(8);
            for (int i = 0; i < c.presses; ++i) {
                PressJump();
                Step(8);
            }
        });
        EXPECT_EQ(takeOffs, c.takeOffs);
        EXPECT_EQ(air->JumpCount(), c.takeOffs);
    }
}

TEST_F(DigitalJumpTest, AFlipOfGravityUsesUpTheJumpsInTheAir) {
    Build([](AirMovement_Digital& a) {
        ConfigureDigital(a);
        a.canDoubleJump = true;
        a.maxDoubleJumpCount = 2;
    });
    PressJump();
    Step(8);
    // The handler is called directly instead of flipping gravity. It takes the count from 1 to 3,
    // the jump from the floor plus both allowed in the air, so the next press finds none left.
    air->HandleGravityFlipped(*air, EventArgs{});
    EXPECT_EQ(air->JumpCount(), 3);
    EXPECT_EQ(TakeOffs([&]() {
                  PressJump();
                  Step(4);
              }),
              0);
}

TEST_F(DigitalJumpTest, AHeldButtonJumpsAgainOnLandingOnlyWhenAsked) {
    for (const bool repeat : {false, true}) {
        SCOPED_TRACE(repeat);
        world = std::make_unique<Engine::World>();
        Build([&](AirMovement_Digital& a) {
            ConfigureDigital(a);
            a.jumpWhenButtonHeld = repeat;
        });
        const int takeOffs = TakeOffs([&]() {
            rig->Jump(ButtonState::DOWN);
            Step();
            rig->Jump(ButtonState::HELD);
            Step(120);  // two and a half jumps long
        });
        // Without the repeat the one press gives one take-off however long it is held; with it
        // there must be at least two.
        EXPECT_EQ(takeOffs > 1, repeat) << takeOffs;
    }
}

TEST_F(DigitalJumpTest, AJumpBesideTheDefaultKeepsAirControlUntilLanding) {
    AirMovement_Digital* first = nullptr;
    Build([](AirMovement_Digital& a) { ConfigureDigital(a); },
          [&](Engine::SceneObject& o) {
              // Same type and same settings as the default, so only the pointer tells which of the
              // two is in control.
              first = o.AddComponent<AirMovement_Digital>();
              ConfigureDigital(*first);
          });
    PressJump();
    int inControl = 0, airborne = 0;
    for (int i = 0; i < 100 && !(rig->character->ActiveMovement() == rig->walk && rig->Position().y <= 1e-4f); ++i) {
        Step();
        // Frames close to the floor are left out, because there the walk may rightly have control.
        if (rig->Position().y > 0.05f) {
            ++airborne;
            if (rig->character->ActiveMovement() == first) ++inControl;
        }
    }
    // Guards the comparison below, which would also hold if the character had never left the floor
    // and both counts were 0.
    EXPECT_GT(airborne, 20);
    EXPECT_EQ(inControl, airborne);
}

using DigitalV2JumpTest = JumpFixture<AirMovement_Digital_V2>;

TEST_F(DigitalV2JumpTest, TheJumpInTheAirShowsItsOwnState) {
    Build([](AirMovement_Digital_V2& a) {
        ConfigureDigital(a);
        a.canDoubleJump = true;
        a.maxDoubleJumpCount = 1;
    });
    PressJump();
    Step(8);
    PressJump();
    EXPECT_EQ(rig->character->GetAnimationState(), AnimationState::DOUBLE_JUMP);
    // One of each: the second press publishes its own state and not another JUMP.
    EXPECT_EQ(std::count(rig->published.begin(), rig->published.end(), AnimationState::JUMP), 1);
    EXPECT_EQ(std::count(rig->published.begin(), rig->published.end(), AnimationState::DOUBLE_JUMP), 1);
}

// --- the jump that keeps its direction ---

void ConfigureNoDirChange(AirMovement_DigitalNoDirChange& a) {
    a.airSpeed = 4;
    a.jumpHeight = 1;
    a.relativeJumpGravity = 1;
    a.groundedLeeway = 0.1f;
}

using NoDirChangeTest = JumpFixture<AirMovement_DigitalNoDirChange>;

TEST_F(NoDirChangeTest, TheDirectionAtTakeOffIsKeptInTheAir) {
    struct Case {
        int atTakeOff;
        int inTheAir;
        float velocity;
    };
    // A direction given after take-off changes nothing: 1 then -1 keeps +4, -1 then 0 keeps -4,
    // and a jump from standing stays at 0 even when the player then pushes right.
    for (const Case c : {Case{1, -1, 4}, Case{-1, 0, -4}, Case{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.atTakeOff << " then " << c.inTheAir);
        world = std::make_unique<Engine::World>();
        Build(ConfigureNoDirChange);
        rig->input->horizontalDigital = c.atTakeOff;
        PressJump();
        rig->input->horizontalDigital = c.inTheAir;
        // Taken after the press frame, so that exactly the five frames below are measured: 4 *
        // 0.02 * 5 = 0.4 units.
        const float x = rig->Position().x;
        Step(5);
        ASSERT_EQ(rig->character->ActiveMovement(), air);
        EXPECT_EQ(rig->character->Velocity().x, c.velocity);
        EXPECT_NEAR(rig->Position().x - x, c.velocity * 0.02f * 5, 1e-4f);
        EXPECT_EQ(air->InitialJumpDirection(), c.atTakeOff);
    }
}

TEST_F(NoDirChangeTest, AStandingJumpWaitsForItsDelay) {
    for (const int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        world = std::make_unique<Engine::World>();
        Build([](AirMovement_DigitalNoDirChange& a) {
            ConfigureNoDirChange(a);
            a.standingJumpDelay = 0.1f;
        });
        rig->input->horizontalDigital = direction;
        PressJump();
        // The delay of 0.1 s is five frames. Only three have run by now, the press and these two,
        // so the standing jump must still be waiting; the eight further down take it well past the
        // delay.
        Step(2);
        // Only a jump from standing waits (0.1 s of scaled time), showing the jump meanwhile.
        EXPECT_EQ(air->WaitingToJump(), direction == 0);
        EXPECT_EQ(rig->Position().y > 0.05f, direction != 0);
        if (direction == 0) {
            EXPECT_EQ(rig->character->GetAnimationState(), AnimationState::JUMP);
            EXPECT_NEAR(rig->Position().y, 0, 1e-4f);
        }
        Step(8);
        EXPECT_FALSE(air->WaitingToJump());
        EXPECT_GT(rig->Position().y, 0.2f);
    }
}

// --- the jump that is only a second jump ---

class DoubleJumpOnlyTest : public JumpFixture<AirMovement_Variable> {
protected:
    // Hides the fixture's Build. The ordinary variable jump is the default, and the movement under
    // test is added beside it, so a test can see which of the two answers a press.
    void Build() {
        JumpFixture<AirMovement_Variable>::Build(ConfigureVariable, [&](Engine::SceneObject& o) {
            second = o.AddComponent<AirMovement_VariableDoubleJumpOnly>();
            second->airSpeed = 5;
            second->minJumpHeight = 1;
            second->maxJumpHeight = 1.5f;
            second->maxJumpAccelerationTime = 0.2f;
            second->relativeJumpGravity = 1;
            second->groundedLeeway = 0.1f;
        });
        second->Init(*rig->character);  // derives the take-off speed from the fields set here
    }
    AirMovement_VariableDoubleJumpOnly* second = nullptr;
};

TEST_F(DoubleJumpOnlyTest, OnlyAPressInTheAirJumpsAndOnlyOnceBeforeLanding) {
    Build();
    PressJump();
    EXPECT_EQ(rig->character->ActiveMovement(), air);  // the first jump is the default's
    Step(12);
    PressJump();
    EXPECT_EQ(rig->character->ActiveMovement(), second);
    EXPECT_EQ(second->JumpCount(), 1);
    // The speed follows from the minimum height of 1, not the maximum of 1.5: sqrt(40), about
    // 6.32.
    EXPECT_FLOAT_EQ(second->InitialVelocity(), std::sqrt(2 * 20 * 1.0f));
    // These 13 frames end while the second jump is still rising, which takes about 6.32 / 20 =
    // 0.32 s or 16 frames. The third press is therefore surely made in the air.
    EXPECT_EQ(TakeOffs([&]() {
                  Step(6);
                  PressJump();
                  Step(6);
              }),
              0);
    PeakUntilLanded();
    Step(2);
    EXPECT_EQ(second->JumpCount(), 0);  // given back on landing
    PressJump();
    Step(12);
    // Only the press in the air is counted; the default's jump from the floor was made before the
    // counting began.
    EXPECT_EQ(TakeOffs([&]() { PressJump(); }), 1);
}

TEST_F(DoubleJumpOnlyTest, ABorrowedHopIsTheDefaultAirMovementsJump) {
    Build();
    // The call goes to second, yet it is the default that reports a started jump. No button is
    // pressed and no frame runs, so the rising speed is set within the call itself.
    second->DoOverridenJump(1, 2);
    EXPECT_TRUE(air->JumpStarted());
    EXPECT_GT(rig->character->Velocity().y, 0.0f);
}

// --- the variable jump with a fixed second jump ---

void ConfigureWithDouble(AirMovement_VariableWithDoubleJump& a) {
    // The first jump has the same values as in ConfigureVariable; the second adds a fixed height
    // of 1. InertiaAndDoubleTest builds on these settings too.
    a.airSpeed = 5;
    a.minJumpHeight = 0.75f;
    a.maxJumpHeight = 2.5f;
    a.maxJumpAccelerationTime = 0.25f;
    a.relativeJumpGravity = 1.5f;
    a.groundedLeeway = 0.1f;
    a.canDoubleJump = true;
    a.doubleJumpHeight = 1;
}

using WithDoubleJumpTest = JumpFixture<AirMovement_VariableWithDoubleJump>;

TEST_F(WithDoubleJumpTest, TheFirstJumpGrowsWithTheHoldTheSecondHasOneHeight) {
    Build([](AirMovement_VariableWithDoubleJump& a) { ConfigureWithDouble(a); });
    air->Init(*rig->character);
    PressJump(0);
    const float tapped = PeakUntilLanded();
    Step(3);
    // 30 frames are 0.6 s, well beyond the 0.25 s for which holding still adds height, so this
    // jump reaches the full 2.5.
    PressJump(30);
    const float held = PeakUntilLanded();
    // As the hero's variable jump: the press frame counts as held once, which lifts a tap a
    // little above the tapped height.
    EXPECT_NEAR(tapped, 0.964f, 0.01f);
    EXPECT_NEAR(held, 2.5f, 0.15f);

    // The second jump rises its fixed height above where it starts, held or not.
    std::vector<float> rises;
    for (const int hold : {0, 30}) {
        Step(3);
        PressJump();
        Step(10);
        // Read just before the press, so the rise is measured from where the second jump begins
        // and not from the floor.
        const float start = rig->Position().y;
        PressJump(hold);
        EXPECT_EQ(air->JumpCount(), 2);
        const float peak = PeakUntilLanded();
        rises.push_back(peak - start);
    }
    EXPECT_NEAR(rises[0], 1.0f, 0.1f);
    EXPECT_NEAR(rises[1], rises[0], 0.05f);
    // One for each pass of the loop above; the tapped and the held jump from the floor published
    // none.
    EXPECT_EQ(std::count(rig->published.begin(), rig->published.end(), AnimationState::DOUBLE_JUMP), 2);
}

// --- inertia in the air ---

using InertiaTest = JumpFixture<AirMovement_VariableWithInertia>;

// The run speed differs from the air speed so that a test can tell from the final velocity which
// of them was the target.
void ConfigureInertia(AirMovement_VariableWithInertia& a) {
    ConfigureVariable(a);
    a.airSpeedRun = 8;
    a.airSpeedAcceleration = 45;
}

TEST_F(InertiaTest, TheAirSpeedChangesGraduallyTowardsTheTarget) {
    Build(ConfigureInertia);
    PressJump();  // from standing: no horizontal speed
    rig->input->horizontalDigital = 1;
    std::vector<float> speeds;
    // The speeds run 0.9, 1.8, 2.7, 3.6, 4.5 and then 5, as the sixth step would overshoot to 5.4.
    // The last frames show that the limit holds.
    for (int i = 0; i < 8; ++i) {
        Step();
        speeds.push_back(rig->character->Velocity().x);
    }
    // 45 per second: 0.9 a frame, up to the air speed of 5.
    for (size_t i = 0; i < speeds.size(); ++i)
        EXPECT_NEAR(speeds[i], std::min(5.0f, 0.9f * static_cast<float>(i + 1)), 1e-4f) << i;
    rig->input->horizontalDigital = 0;
    Step();
    EXPECT_NEAR(rig->character->Velocity().x, 5 - 0.9f, 1e-4f);  // slowing down at the same rate
}

TEST_F(InertiaTest, AJumpOutOfADoubleTapRunAimsForTheRunSpeed) {
    for (const bool fromRun : {false, true}) {
        SCOPED_TRACE(fromRun);
        world = std::make_unique<Engine::World>();
        GroundMovement_DigitalDoubleTapRun* run = nullptr;
        // The jump comes before the run in the list, or the run would keep control.
        Build(
            ConfigureInertia,
            [&](Engine::SceneObject& o) {
                run = o.AddComponent<GroundMovement_DigitalDoubleTapRun>();
                run->speed = 8;
            },
            true);
        rig->input->horizontalDigital = 1;
        rig->input->horizontalState = ButtonState::DOWN;
        Step();
        rig->input->horizontalState = ButtonState::HELD;
        // The second tap: one frame with the direction let go, then one with it pressed again.
        // Without it the character simply walks, which gives the case that must aim for the air
        // speed of 5.
        if (fromRun) {
            rig->input->horizontalDigital = 0;
            rig->input->horizontalState = ButtonState::UP;
            Step();
            rig->input->horizontalDigital = 1;
            rig->input->horizontalState = ButtonState::DOWN;
            Step();
            rig->input->horizontalState = ButtonState::HELD;
        }
        Step(5);
        ASSERT_EQ(rig->character->ActiveMovement() == run, fromRun);
        PressJump();
        Step(10);
        EXPECT_EQ(air->RunTarget(), fromRun);
        EXPECT_NEAR(rig->character->Velocity().x, fromRun ? 8.0f : 5.0f, 1e-4f);
    }
}

using InertiaV2Test = JumpFixture<AirMovement_VariableWithInertiaV2>;

TEST_F(InertiaV2Test, SlowingDownHasItsOwnRate) {
    Build([](AirMovement_VariableWithInertiaV2& a) {
        ConfigureInertia(a);
        // 25 per second is 0.5 a frame, against 0.9 for speeding up. The speed goes 5, 4.5, 4.0;
        // had the turn used the acceleration, the last value would be 3.6.
        a.airSpeedDeceleration = 25;
    });
    rig->input->horizontalDigital = 1;
    Step(3);  // walking at 5
    PressJump();
    Step(3);
    ASSERT_NEAR(rig->character->Velocity().x, 5, 1e-4f);
    rig->input->horizontalDigital = 0;
    Step();
    EXPECT_NEAR(rig->character->Velocity().x, 5 - 0.5f, 1e-4f);
    rig->input->horizontalDigital = -1;  // turning round slows at the same rate first
    Step();
    EXPECT_NEAR(rig->character->Velocity().x, 5 - 1.0f, 1e-4f);
}

using InertiaAndDoubleTest = JumpFixture<AirMovement_VariableWithInertiaAndDouble>;

TEST_F(InertiaAndDoubleTest, InertiaWithItsOwnDecelerationAndAFixedSecondJump) {
    Build([](AirMovement_VariableWithInertiaAndDouble& a) {
        ConfigureWithDouble(a);
        a.airSpeedRun = 8;
        a.airSpeedAcceleration = 45;
        a.airSpeedDeceleration = 25;
    });
    air->Init(*rig->character);
    PressJump();
    rig->input->horizontalDigital = 1;
    Step();
    EXPECT_NEAR(rig->character->Velocity().x, 0.9f, 1e-4f);
    // Reaching 5 at 0.9 a frame takes six frames, so after ten the speed is at its limit, and the
    // release takes 0.5 off it.
    Step(9);
    rig->input->horizontalDigital = 0;
    Step();
    EXPECT_NEAR(rig->character->Velocity().x, 4.5f, 1e-4f);
    PressJump();
    EXPECT_EQ(air->JumpCount(), 2);
    // The press frame has already applied its gravity, 20 * 0.02 * 1.5 = 0.6, which is added back
    // to get the take-off speed.
    EXPECT_FLOAT_EQ(rig->character->Velocity().y + 20 * 0.02f * 1.5f, air->DoubleJumpVelocity());
}

// --- the physics jump ---

void ConfigurePhysics(AirMovement_Physics& a) {
    // This jump is given as speeds, not heights, so the tests compare velocities directly instead
    // of deriving them from a height.
    a.acceleration = 60;
    a.maxSpeed = 7;
    a.drag = 5;
    a.jumpGroundedLeeway = 0.1f;
    a.ignoreForce = 2;
    a.jumpVelocity = 10;
    a.doubleJumpVelocity = 7;
}

using PhysicsJumpTest = JumpFixture<AirMovement_Physics>;

TEST_F(PhysicsJumpTest, AFixedTakeOffVelocityAndMomentumInWorldSpace) {
    Build(ConfigurePhysics);
    EXPECT_EQ(air->GetVelocityType(), VelocityType::WORLD);
    EXPECT_FALSE(air->ShouldDoRotations());
    PressJump();
    EXPECT_FLOAT_EQ(rig->character->Velocity().y, 10 - 20 * 0.02f);
    rig->input->horizontalDigital = 1;
    float v = 0;
    // Follows the same sum beside the character: 1.2, then 1.2 - 0.12 + 1.2 = 2.28, then 3.252 and
    // so on. The ninth frame would give 7.35 and is cut to 7, so twelve frames include some at the
    // limit.
    for (int i = 0; i < 12; ++i) {
        Step();
        v = std::min(7.0f, v - 0.02f * 5 * v + 60 * 0.02f);  // drag, then the input's push, then the limit
        EXPECT_NEAR(rig->character->Velocity().x, v, 1e-4f) << i;
    }
    EXPECT_EQ(v, 7.0f);
    rig->input->horizontalDigital = 0;
    Step();
    // With no input only drag is left, which takes 0.02 * 5 = a tenth of the speed each frame: 7
    // becomes 6.3.
    EXPECT_NEAR(rig->character->Velocity().x, 7 * 0.9f, 1e-4f);
}

TEST_F(PhysicsJumpTest, TakingOverFromTheWalkTurnsItsVelocityIntoWorldAxes) {
    Build(ConfigurePhysics);
    rig->character->SetVelocity({3, 6});
    // Called directly with no frame in between, so neither gravity nor input plays a part: the
    // change of y from 6 to 5 comes from the hand-over alone.
    air->GainControl();  // the walk is still the active movement
    EXPECT_NEAR(rig->character->Velocity().x, 3, 1e-5f);
    EXPECT_NEAR(rig->character->Velocity().y, 5, 1e-5f);
}

TEST_F(PhysicsJumpTest, AJumpAwayPushesOffAWallBeside) {
    for (const bool away : {false, true}) {
        SCOPED_TRACE(away);
        world = std::make_unique<Engine::World>();
        // The wall goes into the new world before Build, so it already stands beside the character
        // during the frames that Build runs.
        MakeBox(*world, {1.0f, 1}, {1, 2}, 0, "Wall");  // touching the right side
        Build([&](AirMovement_Physics& a) {
            ConfigurePhysics(a);
            a.jumpAway = away;
        });
        PressJump();
        // Negative is away from the wall. Without jumpAway this line only rules out a push into
        // the wall, and the next one requires exactly no sideways speed.
        EXPECT_LT(rig->character->Velocity().x, away ? -6.0f : 1e-6f);
        if (!away) { EXPECT_EQ(rig->character->Velocity().x, 0.0f); }
    }
}

// --- the animator-driven jump ---

using AnimatorDrivenJumpTest = JumpFixture<AirMovement_AnimatorDrivenAnimation>;

TEST_F(AnimatorDrivenJumpTest, WithoutAnAnimatorTheJumpEndsAtOnceAndBorrowedJumpsAreRefused) {
    Build([](AirMovement_AnimatorDrivenAnimation& a) {
        a.airSpeed = 3;
        a.groundedLeeway = 0.1f;
    });
    rig->input->horizontalDigital = 1;
    PressJump();
    // The jump is over within the press frame, but the movement did run: the speed is its own 3,
    // not the walk's 5.
    EXPECT_FALSE(air->Jumping());
    EXPECT_EQ(rig->character->Velocity().x, 3.0f);
    // The refusal shows as a console warning, so a caller gets no jump and no other sign of it
    // here.
    air->DoOverridenJump(2, 0);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "This movement does not support overriden jump"));
}

}  // namespace
