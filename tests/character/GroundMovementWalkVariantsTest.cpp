/*
 * Runs several ground movements on a live character in a small world and checks the velocity,
 * position and animation state that result. The fixtures build a rig on a floor and step it until
 * control has settled, after which each test writes input fields on the rig and either steps whole
 * frames or calls DoMove directly. Input fields keep their value until they are written again, so
 * a direction stays held across steps. The expected distances rest on a frame time of 0.02 s, and
 * tests that loop over several set-ups replace the world before building again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "character/core/Character.hpp"
#include "character/movements/ground/GroundMovement_CurveDriven.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "character/movements/ground/GroundMovement_DigitalDoubleTapRun.hpp"
#include "character/movements/ground/GroundMovement_DigitalStopOnUpDown.hpp"
#include "character/movements/ground/GroundMovement_DigitalWithRun.hpp"
#include "character/movements/ground/GroundMovement_DigitalWithSlide.hpp"
#include "engine/SceneObject.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

/// A character standing on a floor (top at 0) whose default ground movement is M.
template <class M> class WalkFixture : public TestSupport::EngineFixture {
protected:
    // The settings go in before the first Step, so the movement starts with them. A failed ASSERT
    // here ends only Build, not the test that called it.
    void Build(const std::function<void(M&)>& configure = {}) {
        rig = LiveCharacterRig::Make<M>(*world, {0, 0});
        MakeFloor(*world, 0.0f);
        move = rig.character->Owner().template GetComponent<M>();
        if (configure) configure(*move);
        Step(2);  // the character starts, finds the floor and hands control to its ground movement
        ASSERT_EQ(rig.character->ActiveMovement(), move);
    }

    /// One DoMove with the given ground friction, outside the character's frame.
    float MoveOnce(float friction) {
        // The friction stays on the character after the call, so each caller passes the value it
        // needs, and -1 leaves the movement to its own speed or drag.
        rig.character->SetFriction(friction);
        move->DoMove();
        return rig.character->Velocity().x;
    }

    void Press(int h, ButtonState state) {
        rig.input->horizontalDigital = h;
        rig.input->horizontal = static_cast<float>(h);
        rig.input->horizontalState = state;
    }

    LiveCharacterRig rig;
    M* move = nullptr;
};

using WithRunTest = WalkFixture<GroundMovement_DigitalWithRun>;

TEST_F(WithRunTest, TheRunSpeedAppliesWhileRunIsHeldAndFrictionSlowsBoth) {
    Build([](GroundMovement_DigitalWithRun& m) {
        m.speed = 4;
        m.runSpeed = 9;
    });
    struct Case {
        ButtonState run;
        float friction;
        float velocity;
        AnimationState state;
    };
    // Only HELD selects the run speed; the frames that read DOWN or UP still walk. The rows with
    // positive friction fit speed × 2 / friction: 9 × 2 / 4 = 4.5, 4 × 2 / 4 = 2 and 9 × 2 / 2 =
    // 9. The last row follows two slowed ones, so it also shows that slowing does not build up
    // from call to call.
    const std::vector<Case> cases = {
        {ButtonState::NONE, -1, 4, AnimationState::WALK},  {ButtonState::HELD, -1, 9, AnimationState::RUN},
        {ButtonState::DOWN, -1, 4, AnimationState::WALK},  {ButtonState::UP, -1, 4, AnimationState::WALK},
        {ButtonState::HELD, 4, 4.5f, AnimationState::RUN}, {ButtonState::NONE, 4, 2, AnimationState::WALK},
        {ButtonState::HELD, 2, 9, AnimationState::RUN},
    };
    rig.input->horizontalDigital = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.run) << " on friction " << c.friction);
        rig.input->run = c.run;
        // DoMove has to come before the animation check, because the expected state belongs to the
        // move just made.
        EXPECT_FLOAT_EQ(MoveOnce(c.friction), c.velocity);
        EXPECT_EQ(move->GetAnimationState(), c.state);
    }
    // Friction scales the resulting velocity and must leave the configured run speed as it was.
    EXPECT_EQ(move->runSpeed, 9.0f);
    rig.input->horizontalDigital = 0;
    // Holding run without a direction gives neither speed nor a RUN animation.
    rig.input->run = ButtonState::HELD;
    EXPECT_EQ(MoveOnce(-1), 0.0f);
    EXPECT_EQ(move->GetAnimationState(), AnimationState::IDLE);
}

TEST_F(WithRunTest, HoldingRunCoversTheRunDistance) {
    Build([](GroundMovement_DigitalWithRun& m) {
        m.speed = 4;
        m.runSpeed = 9;
    });
    const float x0 = rig.Position().x;
    rig.input->horizontalDigital = -1;
    rig.input->run = ButtonState::HELD;
    Step(10);
    // Ten frames at 9 units per second cover 9 × 0.02 × 10 = 1.8 units, to the left. The distance
    // is taken from x0, so it does not depend on where the start-up frames left the character.
    EXPECT_NEAR(rig.Position().x - x0, -9 * 0.02f * 10, 1e-4f);
    EXPECT_EQ(rig.character->LastFacedDirection(), -1);
}

using StopOnUpDownTest = WalkFixture<GroundMovement_DigitalStopOnUpDown>;

TEST_F(StopOnUpDownTest, AimingUpOrDownHaltsTheWalkUntilControlReturns) {
    for (const int vertical : {1, -1}) {
        SCOPED_TRACE(vertical);
        // A new world for each direction keeps the halt of the first pass out of the second; Build
        // then points rig and move at the new objects.
        world = std::make_unique<Engine::World>();
        Build([](GroundMovement_DigitalStopOnUpDown& m) { m.speed = 5; });
        rig.input->horizontalDigital = 1;
        Step(2);
        EXPECT_EQ(rig.character->Velocity().x, 5.0f);
        EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::WALK);

        rig.input->verticalDigital = vertical;
        Step();
        // Read after the halting frame, so the later checks measure only what happens from the
        // halt onwards.
        const float x = rig.Position().x;
        EXPECT_TRUE(move->UpDownStarted());
        EXPECT_EQ(rig.character->Velocity().x, 0.0f);
        EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::IDLE);
        EXPECT_EQ(rig.character->FacingDirection(), 1);  // still facing where it aims

        // Letting go of the vertical input does not walk on: only regaining control does.
        rig.input->verticalDigital = 0;
        // The horizontal input is still 1 here, so standing still comes from the halt and not from
        // a lack of input.
        Step(3);
        EXPECT_EQ(rig.Position().x, x);
        move->GainControl();
        Step(2);
        // The held direction takes effect again without a new press: 5 × 0.02 × 2 = 0.2 units.
        EXPECT_NEAR(rig.Position().x - x, 5 * 0.02f * 2, 1e-4f);
    }
}

TEST_F(StopOnUpDownTest, MustReleaseKeysClearsTheHaltOnceEveryDirectionIsReleased) {
    Build([](GroundMovement_DigitalStopOnUpDown& m) {
        m.speed = 5;
        m.mustReleaseKeysAfterAiming = true;
    });
    rig.input->horizontalDigital = 1;
    rig.input->verticalDigital = 1;
    // Both directions are held in this frame, which starts the halt.
    Step();
    rig.input->verticalDigital = 0;
    Step();  // the horizontal input is still held: the halt stays
    EXPECT_TRUE(move->UpDownStarted());
    rig.input->horizontalDigital = 0;
    Step();
    EXPECT_FALSE(move->UpDownStarted());
    // With the halt cleared, a fresh press walks at once, without GainControl: one frame at speed
    // 5 gives 0.1 units.
    rig.input->horizontalDigital = 1;
    const float x = rig.Position().x;
    Step();
    EXPECT_NEAR(rig.Position().x - x, 0.1f, 1e-4f);
}

/// The double-tap run first in the list, the digital walk at speed 5 as the default.
class DoubleTapRunTest : public TestSupport::EngineFixture {
protected:
    void Build(bool cancelOnSides = false) {
        rig = LiveCharacterRig::Make<GroundMovement_Digital>(*world, {0, 0}, [&](Engine::SceneObject& o) {
            // The callback adds the run before the default walk, which puts the run ahead of it in
            // the character's list. The pointer is kept so that tests can tell which of the two is
            // active.
            run = o.AddComponent<GroundMovement_DigitalDoubleTapRun>();
            run->speed = 8;
            run->cancelRunOnSideCollisions = cancelOnSides;
        });
        MakeFloor(*world, 0.0f);
        Step(2);
        // The run is a digital walk too; the default is the walk added after it.
        walk = dynamic_cast<GroundMovement_Digital*>(rig.character->DefaultGroundMovement());
        ASSERT_NE(walk, run);
        walk->speed = 5;
    }

    /// Holds `h` for `frames`, its first frame reading DOWN.
    void Hold(int h, int frames) {
        // DOWN lasts one frame however long the hold is, so one call counts as one tap. The
        // direction is still held on return, and a plain Step afterwards goes on holding it.
        rig.input->horizontalDigital = h;
        rig.input->horizontalState = ButtonState::DOWN;
        Step();
        rig.input->horizontalState = ButtonState::HELD;
        if (frames > 1) Step(frames - 1);
    }
    void Release(int frames) {
        // Mirrors Hold: UP for one frame, then NONE. With a single frame the state is still UP on
        // return.
        rig.input->horizontalDigital = 0;
        rig.input->horizontalState = ButtonState::UP;
        Step();
        rig.input->horizontalState = ButtonState::NONE;
        if (frames > 1) Step(frames - 1);
    }

    LiveCharacterRig rig;
    GroundMovement_DigitalDoubleTapRun* run = nullptr;
    GroundMovement_Digital* walk = nullptr;
};

TEST_F(DoubleTapRunTest, ASecondTapWithinTheWindowRunsAtTheRunSpeed) {
    struct Case {
        int gapFrames;  // frames released between the taps
        bool runs;
    };
    // The window is 0.33 s: the second press must come within 16 frames of the first.
    for (const Case c : {Case{2, true}, Case{12, true}, Case{20, false}}) {
        SCOPED_TRACE(c.gapFrames);
        world = std::make_unique<Engine::World>();
        Build();
        Hold(1, 2);
        Release(c.gapFrames);
        Hold(1, 1);
        EXPECT_EQ(rig.character->ActiveMovement() == run, c.runs);
        const float x = rig.Position().x;
        Step(5);
        // Five more held frames cover 0.8 units at the run speed or 0.5 at the walk speed, so a
        // late second tap still walks normally.
        EXPECT_NEAR(rig.Position().x - x, (c.runs ? 8.0f : 5.0f) * 0.02f * 5, 1e-4f);
        EXPECT_EQ(rig.character->GetAnimationState(), c.runs ? AnimationState::RUN : AnimationState::WALK);
    }
}

TEST_F(DoubleTapRunTest, TheRunEndsWhenReleasedAndASwitchHasTheShortWindow) {
    struct Case {
        int gapFrames;
        bool runsLeft;
    };
    // Turning round during a run gives 0.1 s for the second tap of the new direction.
    for (const Case c : {Case{2, true}, Case{8, false}}) {
        SCOPED_TRACE(c.gapFrames);
        world = std::make_unique<Engine::World>();
        Build();
        Hold(1, 1);
        Release(1);
        Hold(1, 3);
        ASSERT_EQ(rig.character->ActiveMovement(), run);
        Hold(-1, 1);  // the turn ends the run
        EXPECT_FALSE(run->Running());
        EXPECT_EQ(rig.character->ActiveMovement(), walk);
        Release(c.gapFrames);
        Hold(-1, 2);
        EXPECT_EQ(run->Running(), c.runsLeft);
        if (c.runsLeft) { EXPECT_EQ(run->RunDirection(), -1); }
    }
    // Letting go ends it too.
    Release(20);
    Hold(-1, 1);
    Release(1);
    Hold(-1, 2);
    ASSERT_TRUE(run->Running());
    Release(1);
    EXPECT_FALSE(run->Running());
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
}

TEST_F(DoubleTapRunTest, RunningIntoAWallShowsAPushWhenTheRunCancelsOnSides) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        world = std::make_unique<Engine::World>();
        Build(cancel);
        // The box is 1 wide and centred on x = 1.5, so its near face is at x = 1, the limit
        // checked below.
        MakeBox(*world, {1.5f, 1}, {1, 2}, 0, "Wall");
        Hold(1, 1);
        Release(1);
        // Twenty frames at speed 8 would cover 3.2 units in the open, more than enough to reach
        // the wall and keep pressing against it.
        Hold(1, 20);
        ASSERT_EQ(rig.character->ActiveMovement(), run);
        EXPECT_LE(rig.character->RightExtent(), 1.0f + 1e-4f);  // stopped at the wall
        // The lower bound shows that the character really got to the wall and did not stop short
        // of it.
        EXPECT_GT(rig.character->RightExtent(), 0.8f);
        // The run stays the active movement with either setting; the flag decides whether the side
        // hit is reported and shown as a push.
        EXPECT_EQ(run->HittingSides(), cancel);
        EXPECT_EQ(rig.character->GetAnimationState(), cancel ? AnimationState::PUSH : AnimationState::RUN);
    }
}

using CurveDrivenTest = WalkFixture<GroundMovement_CurveDriven>;

TEST_F(CurveDrivenTest, TheSpeedFollowsTheCurveOverTheLoop) {
    Build([](GroundMovement_CurveDriven& m) {
        // Between the two keys the speed is 2 + 4t, where t is the elapsed part of the loop from 0
        // to 1.
        m.speedCurve.keys = {{0, 2}, {1, 6}};
        m.loopTime = 0.5f;
    });
    rig.input->horizontalDigital = 1;
    // The loop timer runs whenever the movement moves, with or without input (it had control
    // for one frame of the start-up), and advances before the speed is read.
    for (int k = 1; k <= 30; ++k) {
        Step();
        // The k + 1 counts the start-up frame. For k = 10 the timer is at 0.22 s, so t = 0.44 and
        // the speed is 3.76. Thirty steps pass the end of the loop: at k = 30 the timer's 0.62 s
        // wraps to 0.12 s, giving t = 0.24 and a speed of 2.96.
        const float t = std::fmod(0.02f * static_cast<float>(k + 1), 0.5f) / 0.5f;
        EXPECT_NEAR(rig.character->Velocity().x, 2 + 4 * t, 1e-3f) << k;
    }
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::WALK);
}

TEST_F(CurveDrivenTest, SyncingWithAnAbsentAnimatorWarnsAndReadsTheCurveStart) {
    rig = LiveCharacterRig::Make<GroundMovement_CurveDriven>(*world, {0, 0});
    MakeFloor(*world, 0.0f);
    move = rig.character->Owner().GetComponent<GroundMovement_CurveDriven>();
    AnimationCurve curve;
    curve.keys = {{0, 3}, {1, 7}};
    MovementVariable curveEntry;
    curveEntry.curveValue = curve;
    // Init runs before the first Step here, so the movement starts with the curve from the data.
    // The entries are read by position: the curve, whether to follow the animation time, then the
    // loop time.
    move->Init(*rig.character, MovementData{curveEntry, MovementVariable(true)});
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "Trying to sync with animator time but no animator could be found."));
    Step(2);
    rig.input->horizontalDigital = -1;
    Step(3);
    // With no animator to supply a time, the curve stays at its first key, 3, and the direction
    // gives the sign.
    EXPECT_FLOAT_EQ(rig.character->Velocity().x, -3.0f);
    // Without the animation time the loop time is needed as well.
    console.Clear();
    move->Init(*rig.character, MovementData{curveEntry, MovementVariable(false)});
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Invalid movement data"));
    // The rejected data leaves the earlier setting in place, so a failed Init does not half-apply
    // its values.
    EXPECT_TRUE(move->useAnimationTime);
    move->Init(*rig.character, MovementData{curveEntry, MovementVariable(false), MovementVariable(2.0f)});
    EXPECT_FALSE(move->useAnimationTime);
    EXPECT_EQ(move->loopTime, 2.0f);
}

using WithSlideTest = WalkFixture<GroundMovement_DigitalWithSlide>;

TEST_F(WithSlideTest, LettingGoSlidesToAHaltUnderTheDrag) {
    Build([](GroundMovement_DigitalWithSlide& m) {
        m.speed = 5;
        m.friction = 5;
        m.quiesceSpeed = 0.5f;
    });
    rig.input->horizontalDigital = 1;
    Step(3);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::WALK);
    rig.input->horizontalDigital = 0;
    float previous = rig.character->Velocity().x;
    float x = rig.Position().x;
    int sliding = 0;
    // The limit of 100 frames ends the loop even if the speed never reaches zero.
    for (int i = 0; i < 100 && rig.character->Velocity().x != 0; ++i) {
        Step();
        const float v = rig.character->Velocity().x;
        EXPECT_LT(v, previous);
        // The frame that drops to zero is left out, because there the speed is cut off at the
        // quiesce speed instead of shrinking by the drag.
        if (v != 0) {
            EXPECT_GT(rig.Position().x, x);
            // Each frame takes friction × frame time of the speed away.
            EXPECT_NEAR(v, previous * (1 - 5 * 0.02f), 1e-4f);
            EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::SLIDE);
            ++sliding;
        }
        previous = v;
        x = rig.Position().x;
    }
    // 5 × 0.9^n falls below 0.5 after 22 frames.
    EXPECT_EQ(sliding, 21);
    EXPECT_EQ(rig.character->Velocity().x, 0.0f);
    Step();
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::IDLE);
}

TEST_F(WithSlideTest, TheGroundsFrictionReplacesTheOwnAndNeverTurnsTheSlide) {
    Build([](GroundMovement_DigitalWithSlide& m) {
        m.speed = 5;
        m.friction = 5;
        m.quiesceSpeed = 0.1f;
    });
    struct Case {
        float groundFriction;
        float start;
        float after;
    };
    // Each move multiplies the speed by 1 - friction × 0.02. Ground friction -1 keeps the
    // movement's own 5, so 4 becomes 3.6, while 10 replaces it and gives 3.2. At 100 the factor
    // would be -1 and turn 4 into -4, so the result must stop at 0. The last row checks that a
    // slide to the left slows in the same way.
    for (const Case c : {Case{-1, 4, 3.6f}, Case{10, 4, 3.2f}, Case{100, 4, 0}, Case{-1, -4, -3.6f}}) {
        SCOPED_TRACE(c.groundFriction);
        rig.character->SetVelocity({c.start, 0});
        EXPECT_NEAR(MoveOnce(c.groundFriction), c.after, 1e-5f);
    }
}

}  // namespace
