/*
 * Tests the physics-driven ground movement and its run, loop and animation-driven variants. Most
 * tests call Build first, which puts a live character on a floor, passes the starting values to
 * Init and lets two frames hand control to the movement. They then set velocity, ground friction
 * and input by hand and run single DoMove calls, so the new speed can be worked out from a frame
 * time of 0.02. Where the rest of the character's frame matters they use Step instead. The data
 * tests at the end run no frames: they check how Init maps a list to fields and how a class name
 * becomes a movement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/movements/ground/GroundMovementTypes.hpp"
#include "character/movements/ground/GroundMovement_AnimatorAnimationDriven.hpp"
#include "character/movements/ground/GroundMovement_Physics.hpp"
#include "character/movements/ground/GroundMovement_PhysicsWithLoop.hpp"
#include "character/movements/ground/GroundMovement_PhysicsWithRun.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

// Init reads these entries by position, so the order here must match it: 0 friction, 1 analogue
// switch, 2 slope factor, 3 quiesce speed, 4 ignored force, 5 acceleration, 6 maximum speed, 7
// stick switch.
MovementData PhysicsData(float friction, bool analogue, float slopeFactor, float quiesce, float ignore, float accel,
                         float max, bool stick) {
    return {MovementVariable(friction), MovementVariable(analogue), MovementVariable(slopeFactor),
            MovementVariable(quiesce),  MovementVariable(ignore),   MovementVariable(accel),
            MovementVariable(max),      MovementVariable(stick)};
}

// With these values one frame multiplies the speed by 0.9 through drag and adds 0.8 for full
// input. The speed settles at 8, because 8 * 0.9 + 0.8 = 8. Many expected numbers below rest on
// this.
MovementData DefaultPhysicsData() {
    return PhysicsData(GroundMovement_Physics::DefaultFriction, false, GroundMovement_Physics::DefaultSlopeAcceleration,
                       GroundMovement_Physics::DefaultQuiesceSpeed, GroundMovement_Physics::DefaultIgnoreForce,
                       GroundMovement_Physics::DefaultAcceleration, GroundMovement_Physics::DefaultMaxSpeed, false);
}

/// A character standing on a floor whose default ground movement is the physics movement M,
/// configured with the offered starting values (plus `extra` entries), after two frames.
template <class M> class PhysicsFixture : public TestSupport::EngineFixture {
protected:
    // Has to run before a test uses rig or movement, which is null until then. ASSERT_EQ needs a
    // void function and leaves only this one when it fails, so the calling test would carry on.
    void Build(MovementData extra = {}) {
        rig = LiveCharacterRig::Make(
            *world, {0, 0}, [&](Engine::SceneObject& o) { movement = o.AddComponent<M>(); }, false);
        MakeFloor(*world, 0.0f);
        MovementData data = DefaultPhysicsData();
        // The extra values start at index 8, behind the eight shared ones, where the run and loop
        // movements look for theirs.
        data.insert(data.end(), extra.begin(), extra.end());
        movement->Init(*rig.character, data);
        Step(2);  // the character starts, lands and hands control to its ground movement
        ASSERT_EQ(rig.character->ActiveMovement(), movement);
        rig.character->SetVelocity({0, 0});
    }

    /// One DoMove outside the character's frame (frame time 0.02 from the last step).
    float MoveOnce(float vx, float groundFriction = -1) {
        rig.character->SetVelocity({vx, 0});
        // A friction of -1 stands for ground that reports none, which brings in the movement's
        // own; 0 means frictionless. A speed of 4 without input becomes 3.6 with -1 but stays 4
        // with 0.
        rig.character->SetFriction(groundFriction);
        movement->DoMove();
        return rig.character->Velocity().x;
    }

    void SetInput(int digital, float analogue) {
        rig.input->horizontalDigital = digital;
        rig.input->horizontal = analogue;
    }

    LiveCharacterRig rig;
    M* movement = nullptr;
};

using PhysicsGroundMovement = PhysicsFixture<GroundMovement_Physics>;
using PhysicsGroundMovementWithRun = PhysicsFixture<GroundMovement_PhysicsWithRun>;
using PhysicsGroundMovementWithLoop = PhysicsFixture<GroundMovement_PhysicsWithLoop>;
using PhysicsGroundMovementAnimationDriven = PhysicsFixture<GroundMovement_AnimatorAnimationDriven>;

// Drag comes before the push, and the limits come after both. The last row shows the order: -0.3 *
// 0.9 + 0.8 = 0.53, while pushing first would give 0.45.
TEST_F(PhysicsGroundMovement, OneMoveDragsAcceleratesClampsAndQuiesces) {
    Build();
    struct Case {
        const char* name;
        float vx;
        // The movement's own friction gives a factor of 1 - 5 * 0.02 = 0.9, and a ground value of
        // 2 gives 0.96. A value of 60 would give -0.2, which is cut off at zero instead of
        // reversing the motion.
        float groundFriction;
        int digital;
        float analogue;
        bool useAnalogue;
        // Full input is a force of 40, or 0.8 per frame. A limit of 40 swallows it, because a
        // force has to exceed the limit to count.
        float ignoreForce;
        float expected;
    };
    const Case cases[] = {
        {"full input from rest", 0, -1, 1, 1, false, 2, 0.8f},
        {"left input", 0, -1, -1, -1, false, 2, -0.8f},
        {"a force no larger than ignoreForce is ignored", 0, -1, 1, 1, false, 40, 0},
        {"analogue axis scales the push", 0, -1, 1, 0.5f, true, 2, 0.4f},
        {"the analogue push needs the digital axis", 0, -1, 0, 0.3f, true, 2, 0},
        {"own friction when the ground reports none", 4, -1, 0, 0, false, 2, 3.6f},
        {"the ground's friction wins over its own", 4, 2, 0, 0, false, 2, 3.84f},
        {"drag to the left is mirrored", -4, -1, 0, 0, false, 2, -3.6f},
        {"drag never turns the motion round", 1, 60, 0, 0, false, 2, 0},
        {"input cannot pass maxSpeed", 8, 0, 1, 1, false, 2, 8},
        {"slow without a force stops at once", 0.3f, -1, 0, 0, false, 2, 0},
        {"slow but pushed keeps going", -0.3f, -1, 1, 1, false, 2, 0.53f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetInput(c.digital, c.analogue);
        movement->useAnalogueInput = c.useAnalogue;
        movement->ignoreForce = c.ignoreForce;
        const float x0 = rig.Position().x;
        EXPECT_NEAR(MoveOnce(c.vx, c.groundFriction), c.expected, 1e-5f);
        EXPECT_NEAR(rig.Position().x - x0, c.expected * dt, 1e-5f) << "moved by the new velocity";
        // A flag left set would count as a force in the next row and keep a slow character from
        // stopping.
        EXPECT_FALSE(movement->hasAppliedForce) << "cleared once the move is done";
    }
}

// Runs a full frame instead of a bare DoMove, so the other parts of the frame must not disturb the
// stop. The speed becomes exactly zero before the position is changed, which is why x stays the
// same.
TEST_F(PhysicsGroundMovement, BelowQuiesceSpeedWithoutInputTheCharacterStopsInItsFrame) {
    Build();
    rig.character->SetVelocity({0.3f, 0});
    const float x0 = rig.Position().x;
    Step();
    EXPECT_EQ(rig.character->Velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(rig.Position().x, x0);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::IDLE);
}

// hasAppliedForce carries the slope force over from ApplySlopeForce to the following DoMove.
// Without it, a speed below quiesceSpeed would be set to zero even while the slope is pulling.
TEST_F(PhysicsGroundMovement, ASlopeForceAfterTheLastMoveKeepsTheNextFromStopping) {
    Build();
    // On a slope rising to the right, gravity (-20) times sin(30) times the factor pulls left.
    struct Case {
        float slopeFactor;
        bool forceCounts;
    };
    // The rows lie on either side of ignoreForce. Factor 0.25 gives 20 * 0.5 * 0.25 = 2.5, which
    // counts: 0.3 loses 0.05, and drag then turns 0.25 into 0.225. Factor 0.1 gives a force of 1,
    // which is ignored, so the speed stays 0.3 and the next move stops it.
    for (const Case& c : {Case{0.25f, true}, Case{0.1f, false}}) {
        SCOPED_TRACE(c.slopeFactor);
        rig.character->HoldSlope(-30);
        movement->slopeAccelerationFactor = c.slopeFactor;
        rig.character->SetVelocity({0.3f, 0});
        rig.character->SetFriction(-1);
        movement->ApplySlopeForce();
        EXPECT_EQ(movement->hasAppliedForce, c.forceCounts);
        const float afterSlope = rig.character->Velocity().x;
        EXPECT_NEAR(afterSlope, c.forceCounts ? 0.25f : 0.3f, 1e-5f);
        movement->DoMove();
        const float expected = c.forceCounts ? afterSlope * 0.9f : 0.0f;
        EXPECT_NEAR(rig.character->Velocity().x, expected, 1e-5f);
    }
}

// The two angles have opposite signs: an actual rotation of 30 and a target of -30 both pull to
// the left. With rotateToSlopes the actual rotation counts, so a character that has not turned yet
// gets no force even on a slope. An upright character uses the target, provided slopes are
// calculated.
TEST_F(PhysicsGroundMovement, SlopeForceFollowsTheActualOrTheTargetRotation) {
    Build();
    movement->slopeAccelerationFactor = 1;
    struct Case {
        const char* name;
        bool rotateToSlopes;
        bool calculateSlopes;
        float actual;
        float target;
        float expectedChange;
    };
    // Gravity -20: a force of 20 * sin(30) = 10 changes the speed by 0.2 in one frame.
    const Case cases[] = {
        {"rotated to the slope: the actual rotation", true, true, 30, 0, -0.2f},
        {"upright, target rising to the right pulls left", false, true, 0, -30, -0.2f},
        {"upright, target rising to the left pulls right", false, true, 0, 30, 0.2f},
        {"rotating but still upright: nothing", true, true, 0, -30, 0},
        {"slopes not calculated: nothing", false, false, 0, -30, 0},
        {"flat: nothing", false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.character->rotateToSlopes = c.rotateToSlopes;
        rig.character->calculateSlopes = c.calculateSlopes;
        rig.character->GetTransform().SetRotation(c.actual);
        rig.character->HoldSlope(c.target);
        rig.character->SetVelocity({1, 0});
        // No DoMove follows to clear the flag, so a row without a force would otherwise inherit it
        // from the row before.
        movement->hasAppliedForce = false;
        movement->ApplySlopeForce();
        EXPECT_NEAR(rig.character->Velocity().x - 1, c.expectedChange, 1e-5f);
        EXPECT_EQ(movement->hasAppliedForce, c.expectedChange != 0);
    }
}

// Speed is looked at first: at 0.4 the state is idle even with input. Above the idle range, no
// input means a slide, input against the motion a change of direction, and input along it a walk.
// Facing comes from the input alone, so it is 0 when nothing is pressed, whatever the speed.
TEST_F(PhysicsGroundMovement, AnimationStateAndFacingFollowSpeedAndInput) {
    Build();
    struct Case {
        float vx;
        int input;
        AnimationState expected;
    };
    const Case cases[] = {
        {0.4f, 1, AnimationState::IDLE},
        {-0.49f, 0, AnimationState::IDLE},
        {3, 0, AnimationState::SLIDE},
        {3, -1, AnimationState::SLIDE_DIR_CHANGE},
        {-3, 1, AnimationState::SLIDE_DIR_CHANGE},
        {3, 1, AnimationState::WALK},
        {-3, -1, AnimationState::WALK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vx << " " << c.input);
        rig.character->SetVelocity({c.vx, 0});
        SetInput(c.input, static_cast<float>(c.input));
        EXPECT_EQ(movement->GetAnimationState(), c.expected);
        EXPECT_EQ(movement->FacingDirection(), c.input);
    }
}

// After 60 moves from rest the speed is 8 * (1 - 0.9^60), about 7.99, well past the bound of 6.
// After letting go it loses a tenth per frame and is below 0.3 after 32 frames, so 150 are ample
// for the stop.
TEST_F(PhysicsGroundMovement, HoldingADirectionWalksAndLettingGoComesToRest) {
    Build();
    SetInput(1, 1);
    Step(60);
    EXPECT_GT(rig.character->Velocity().x, 6.0f);
    EXPECT_GT(rig.Position().x, 4.0f);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::WALK);
    SetInput(0, 0);
    Step(150);
    EXPECT_EQ(rig.character->Velocity().x, 0.0f);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::IDLE);
    EXPECT_TRUE(rig.character->Grounded());
}

TEST_F(PhysicsGroundMovement, StickToGroundSnapsOnlyWhenEnabled) {
    Build();
    for (bool stick : {false, true}) {
        SCOPED_TRACE(stick);
        movement->stickToGround = stick;
        rig.character->GetTransform().SetPosition({0, 0.03f, 0});
        // The foot collisions run at the raised position first. With stickToGround off the height
        // is still 0.03 at the end, so they do not close the gap by themselves; the snap comes
        // from PostCollisionDoMove.
        rig.character->ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
        movement->PostCollisionDoMove();
        EXPECT_NEAR(rig.Position().y, stick ? 0.0f : 0.03f, 1e-4f);
    }
}

TEST_F(PhysicsGroundMovementWithRun, WalkingSettlesAtWalkSpeedAndRunningAtMaxSpeed) {
    Build({MovementVariable(4.0f)});
    ASSERT_EQ(movement->walkSpeed, 4.0f);
    SetInput(1, 1);
    float vx = 0;
    // Each result is fed into the next move. At walking speed 4 * 0.9 + 0.8 = 4.4 is cut back to
    // 4, so the speed holds there exactly instead of climbing towards 8.
    for (int i = 0; i < 60; ++i) vx = MoveOnce(vx);
    EXPECT_FLOAT_EQ(vx, 4.0f);
    EXPECT_EQ(movement->GetAnimationState(), AnimationState::WALK);

    rig.input->run = ButtonState::HELD;
    for (int i = 0; i < 200; ++i) vx = MoveOnce(vx);
    EXPECT_NEAR(vx, 8.0f, 1e-3f);
    EXPECT_EQ(movement->GetAnimationState(), AnimationState::RUN);

    // Letting go of run: drag alone slows the character, no sudden drop to the walking speed.
    rig.input->run = ButtonState::NONE;
    // Above walkSpeed and without run, the held direction adds nothing: 8 * 0.9 = 7.2. A push
    // would have kept the speed at 8, and a hard clamp would have given 4.
    vx = MoveOnce(vx);
    EXPECT_NEAR(vx, 7.2f, 1e-3f);
    for (int i = 0; i < 100; ++i) vx = MoveOnce(vx);
    EXPECT_FLOAT_EQ(vx, 4.0f);
}

TEST_F(PhysicsGroundMovementWithRun, RunPressedThisFrameCountsAndTheAnalogueAxisIsNeverUsed) {
    Build({MovementVariable(4.0f)});
    movement->useAnalogueInput = true;
    SetInput(1, 0.25f);
    rig.input->run = ButtonState::DOWN;
    // A speed of 5 is above walkSpeed, so the push is added only because DOWN counts as running,
    // giving 5.3. Scaling by the analogue value of 0.25 would have added 0.2 instead of 0.8.
    EXPECT_FLOAT_EQ(MoveOnce(5), 5 * 0.9f + 0.8f);
    rig.input->run = ButtonState::UP;
    EXPECT_FLOAT_EQ(MoveOnce(1), std::min(1 * 0.9f + 0.8f, 4.0f));
}

// Slope and speed together choose the outcome. At 70 degrees, speeds of 6 and 10 start a slide and
// 15 starts a loop, while 50 degrees is too flat for either. slideDownDirection holds the side of
// the climb, not the side the character slides to: it is 1 after climbing to the right.
TEST_F(PhysicsGroundMovementWithLoop, SteepSlopesAreSlidDownWhenSlowAndLoopedWhenFast) {
    Build({MovementVariable(GroundMovement_PhysicsWithLoop::DefaultLoopSpeed),
           MovementVariable(GroundMovement_PhysicsWithLoop::DefaultSlideTime)});
    struct Case {
        const char* name;
        float slope;
        float vx;
        bool slides;
        int slideDirection;
        int loopDirection;
        // Speed matters here too: without input, 6 shows SLIDE but 10 shows RUN, although both
        // rows are sliding down. A loop shows ROLL.
        AnimationState state;
    };
    // On frictionless ground, so that the speeds meet the slope as given.
    const Case cases[] = {
        {"70 degrees at 10 climbing right", -70, 10, true, 1, 0, AnimationState::RUN},
        {"70 degrees at 6 climbing left", 70, -6, true, -1, 0, AnimationState::SLIDE},
        {"70 degrees at 15 right", -70, 15, false, 0, 1, AnimationState::ROLL},
        {"70 degrees at 15 left", 70, -15, false, 0, -1, AnimationState::ROLL},
        {"50 degrees is no loop", -50, 10, false, 0, 0, AnimationState::RUN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the loop or slide of the previous row, which would otherwise carry on into this
        // one. The direction is reset separately, so the zeros expected below do not depend on
        // what earlier rows left.
        movement->LosingControl();
        movement->slideDownDirection = 0;
        rig.character->HoldSlope(c.slope);
        SetInput(0, 0);
        MoveOnce(c.vx, 0);
        EXPECT_EQ(movement->IsSlidingDown(), c.slides);
        if (c.slides) { EXPECT_FLOAT_EQ(movement->slideDownTimer, GroundMovement_PhysicsWithLoop::DefaultSlideTime); }
        EXPECT_EQ(movement->slideDownDirection, c.slideDirection);
        EXPECT_EQ(movement->autoLoopDirection, c.loopDirection);
        EXPECT_EQ(movement->IsTakingLoop(), c.loopDirection != 0);
        EXPECT_EQ(movement->GetAnimationState(), c.state);
        EXPECT_EQ(movement->ForceMaintainControl(), c.slides || c.loopDirection != 0);
    }
}

TEST_F(PhysicsGroundMovementWithLoop, ALoopCarriesOnWithoutDragOrInputUntilTheSlopeEases) {
    Build({MovementVariable(14.0f), MovementVariable(1.5f)});
    rig.character->HoldSlope(-70);
    MoveOnce(15, 0);
    ASSERT_TRUE(movement->IsTakingLoop());
    SetInput(-1, -1);
    rig.character->HoldSlope(-120);
    // Outside a loop this call would give 6 * 0.9 - 0.8 = 4.6, because the ground friction of -1
    // brings in the movement's own drag.
    EXPECT_FLOAT_EQ(MoveOnce(6), 6.0f) << "no drag and no input";
    EXPECT_FLOAT_EQ(MoveOnce(15), 8.0f) << "but the clamp to maxSpeed";
    // The side rays are left out during a loop, and also on very steep ground without one. They
    // return below, once the loop has ended and the slope is 44.
    EXPECT_EQ(movement->ShouldDoBaseCollisions(), RaycastType::FOOT | RaycastType::HEAD);
    rig.character->HoldSlope(50);
    MoveOnce(15);
    EXPECT_TRUE(movement->IsTakingLoop()) << "50 degrees is not yet below 45";
    rig.character->HoldSlope(44);
    MoveOnce(15);
    EXPECT_FALSE(movement->IsTakingLoop());
    EXPECT_EQ(movement->ShouldDoBaseCollisions(), RaycastType::ALL);
}

// The loss per move is friction 5 * steepness factor * speed * 0.02. At 65 and at exactly 70
// degrees that is 5 * 5 * 5 * 0.02 = 2.5, and at 75 the factor of 10 takes the whole 5. At 85 a
// speed of 2 would lose 4, but it ends at 0 and does not turn round. The row with -3 moves
// downhill and is not slowed.
TEST_F(PhysicsGroundMovementWithLoop, SlidingKillsTheClimbHarderOnSteeperSlopesAndIgnoresInput) {
    Build({MovementVariable(14.0f), MovementVariable(1.5f)});
    SetInput(1, 1);
    struct Case {
        float slope;
        float vx;
        float expected;
    };
    // Drag factor 5 times the steepness factor: 5 above 60, 10 above 70, 20 above 80 degrees.
    const Case cases[] = {
        {-65, 5, 5 - 0.02f * 5 * 5 * 5},
        {-70, 5, 5 - 0.02f * 5 * 5 * 5},
        {-75, 5, 0},
        {-85, 2, 0},
        {-95, 5, 0},
        {-70, -3, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slope);
        movement->slideDownTimer = 1;
        movement->slideDownDirection = 1;
        rig.character->HoldSlope(c.slope);
        EXPECT_NEAR(MoveOnce(c.vx), c.expected, 1e-5f);
        EXPECT_TRUE(movement->IsSlidingDown());
    }
}

// Direction 1 means that uphill is to the right, so input 1 leaves the slide running and -1 ends
// it although the timer has a second left. Both ways of ending also clear the direction.
TEST_F(PhysicsGroundMovementWithLoop, ASlideEndsOnFlatGroundOrWhenThePlayerPushesDownhill) {
    Build({MovementVariable(14.0f), MovementVariable(1.5f)});
    struct Case {
        const char* name;
        float slope;
        int input;
        bool stillSliding;
    };
    const Case cases[] = {
        {"steep, no input", -70, 0, true},
        {"steep, pushing uphill", -70, 1, true},
        {"steep, pushing downhill", -70, -1, false},
        {"flat", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        movement->slideDownTimer = 1;
        movement->slideDownDirection = 1;
        rig.character->HoldSlope(c.slope);
        SetInput(c.input, static_cast<float>(c.input));
        MoveOnce(-1);
        EXPECT_EQ(movement->IsSlidingDown(), c.stillSliding);
        EXPECT_EQ(movement->slideDownDirection, c.stillSliding ? 1 : 0);
    }
}

TEST_F(PhysicsGroundMovementWithLoop, SlideTimerRunsInTheMovementsOwnFrame) {
    Build({MovementVariable(14.0f), MovementVariable(1.5f)});
    rig.character->HoldSlope(-70);
    rig.character->SetVelocity({10, 0});
    Step();
    ASSERT_TRUE(movement->IsSlidingDown());
    // Read after the first frame, so it makes no difference whether that frame already counted
    // down. Ten more frames take off 10 * 0.02 = 0.2.
    const float started = movement->slideDownTimer;
    Step(10);
    EXPECT_NEAR(movement->slideDownTimer, started - 10 * dt, 1e-4f);
    EXPECT_EQ(rig.character->ActiveMovement(), movement) << "control is kept while sliding";
}

TEST_F(PhysicsGroundMovementWithLoop, OwnGravityPullsAlongTheCharactersAxes) {
    Build({MovementVariable(14.0f), MovementVariable(1.5f)});
    // This movement adds gravity itself in DoMove, so the character must not add it too, or it
    // would count twice.
    EXPECT_FALSE(movement->ShouldApplyGravity());
    rig.character->GetTransform().SetRotation(90);  // on a wall: "down" is to the right in the world
    const Vec2 p0 = rig.Position();
    rig.character->SetVelocity({0, 0});
    // One frame of gravity gives a local vertical speed of -0.4. Turned by 90 degrees, the
    // character's down direction (0, -1) becomes (1, 0) in the world, so the step of 0.4 * 0.02 =
    // 0.008 appears in x while y stays put.
    movement->DoMove();
    EXPECT_FLOAT_EQ(rig.character->Velocity().y, -20 * dt);
    EXPECT_NEAR(rig.Position().x - p0.x, 20 * dt * dt, 1e-5f);
    EXPECT_NEAR(rig.Position().y, p0.y, 1e-5f);
}

TEST_F(PhysicsGroundMovementWithLoop, SlopeForceUsesTheActualRotationAndIsFullPastAQuarterTurn) {
    Build({MovementVariable(14.0f), MovementVariable(1.5f)});
    movement->slopeAccelerationFactor = 1;
    rig.character->HoldSlope(-30);
    struct Case {
        float actual;
        float expectedChange;
    };
    // At 30 degrees the force is 20 * sin(30) = 10, or 0.2 per frame. At 120 the sine would be
    // down to 0.87, but the full 20 is used, giving 0.4. The sign of the rotation decides the
    // side.
    const Case cases[] = {{30, -20 * 0.5f * 0.02f}, {120, -20 * 0.02f}, {-120, 20 * 0.02f}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actual);
        rig.character->GetTransform().SetRotation(c.actual);
        rig.character->SetVelocity({1, 0});
        movement->ApplySlopeForce();
        const Vec2 v = rig.character->Velocity();
        EXPECT_NEAR(v.x - 1, c.expectedChange, 1e-5f);
    }
    rig.character->GetTransform().SetRotation(30);
    rig.character->HoldSlope(0);
    rig.character->SetVelocity({1, 0});
    movement->ApplySlopeForce();
    EXPECT_EQ(rig.character->Velocity().x, 1.0f) << "nothing on a flat target";
}

TEST_F(PhysicsGroundMovementWithLoop, GainingControlKeepsOnlyTheSpeedAlongTheCharacter) {
    Build({MovementVariable(14.0f), MovementVariable(1.5f)});
    // The air movement is made the active one by taking the floor away.
    rig.character->GetTransform().SetPosition({0, 5, 0});
    Step(2);
    ASSERT_EQ(rig.character->ActiveMovement(), rig.air);
    rig.character->GetTransform().SetRotation(30);
    struct Case {
        VelocityType type;
        float expectedX;
    };
    const float c30 = std::cos(30 * 3.14159265f / 180), s30 = 0.5f;
    // The velocity type of the active movement tells how to read the incoming velocity. A relative
    // x already runs along the character, so 2 is kept. A world velocity is projected onto the
    // axis turned by 30 degrees: 2 * 0.866 + 1 * 0.5 = 2.23.
    for (const Case& c : {Case{VelocityType::RELATIVE_X_WORLD_Y, 2.0f}, Case{VelocityType::WORLD, 2 * c30 + 1 * s30}}) {
        rig.air->velocityType = c.type;
        rig.character->SetVelocity({2, 1});
        movement->GainControl();
        EXPECT_NEAR(rig.character->Velocity().x, c.expectedX, 1e-4f);
        EXPECT_EQ(rig.character->Velocity().y, 0.0f);
    }
}

TEST_F(PhysicsGroundMovementWithLoop, LosingControlForgetsLoopsAndSlides) {
    Build({MovementVariable(14.0f), MovementVariable(1.5f)});
    movement->autoLoopDirection = 1;
    movement->isLooping = true;
    movement->slideDownTimer = 1;
    movement->localFallVelocity = -3;
    movement->LosingControl();
    EXPECT_EQ(movement->autoLoopDirection, 0);
    EXPECT_FALSE(movement->isLooping);
    EXPECT_EQ(movement->slideDownTimer, 0.0f);
    EXPECT_EQ(movement->localFallVelocity, 0.0f);
    // The loop and slide were cleared above, so steepness alone keeps control here.
    rig.character->HoldSlope(65);
    EXPECT_TRUE(movement->ForceMaintainControl()) << "any slope steeper than 60 degrees keeps control";
    rig.character->HoldSlope(95);
    EXPECT_EQ(movement->ShouldDoBaseCollisions(), RaycastType::FOOT | RaycastType::HEAD);
}

TEST_F(PhysicsGroundMovementWithLoop, FastIsRunAndOverSpeedIsNotClamped) {
    Build({MovementVariable(14.0f), MovementVariable(1.5f)});
    SetInput(1, 1);
    movement->ignoreForce = 0;
    movement->quiesceSpeed = 0;
    // Over maxSpeed, input in the direction of motion is not added and the speed is not clamped.
    EXPECT_FLOAT_EQ(MoveOnce(12, 0), 12.0f);
    EXPECT_EQ(movement->GetAnimationState(), AnimationState::RUN);
    // Braking against the motion is always allowed.
    SetInput(-1, -1);
    EXPECT_FLOAT_EQ(MoveOnce(12, 0), 12.0f - 0.8f);
    SetInput(1, 1);
    // 7.9 + 0.8 = 8.7 would cross maxSpeed from below and is cut to 8, whereas a speed that starts
    // above it is left alone. A loop differs: there 15 is cut to 8.
    EXPECT_FLOAT_EQ(MoveOnce(7.9f, 0), 8.0f) << "within maxSpeed the clamp holds";
}

// The speed follows the same arithmetic as the plain physics movement, but DoMove does not shift
// the character. The plain movement would have gone 0.8 * 0.02 = 0.016 to the right.
TEST_F(PhysicsGroundMovementAnimationDriven, ComputesTheVelocityButLeavesThePositionToTheAnimation) {
    Build();
    SetInput(1, 1);
    const Vec2 p0 = rig.Position();
    EXPECT_FLOAT_EQ(MoveOnce(0), 0.8f);
    EXPECT_EQ(rig.Position(), p0);
    SetInput(0, 0);
    EXPECT_EQ(MoveOnce(0.3f), 0.0f) << "quiescence as the base";
}

// For tests that call Init and look at fields. The movements sit on objects of their own, and no
// test here steps the world, so no frame can change the values.
class PhysicsGroundMovementData : public TestSupport::EngineFixture {
protected:
    PhysicsGroundMovementData() { rig = CharacterRig::Make(*world, {0, 0}); }
    template <class M> M* Make() { return world->CreateObject("Movement")->AddComponent<M>(); }
    CharacterRig rig;
};

TEST_F(PhysicsGroundMovementData, EachMovementReadsItsParametersAtTheirIndices) {
    auto* physics = Make<GroundMovement_Physics>();
    // The numbers all differ, so a value read from the wrong index shows up.
    EXPECT_EQ(physics->Init(*rig.character, PhysicsData(1, true, 2, 3, 4, 5, 6, true)), physics);
    EXPECT_EQ(physics->GetCharacter(), rig.character);
    EXPECT_EQ(physics->friction, 1.0f);
    EXPECT_TRUE(physics->useAnalogueInput);
    EXPECT_EQ(physics->slopeAccelerationFactor, 2.0f);
    EXPECT_EQ(physics->quiesceSpeed, 3.0f);
    EXPECT_EQ(physics->ignoreForce, 4.0f);
    EXPECT_EQ(physics->acceleration, 5.0f);
    EXPECT_EQ(physics->maxSpeed, 6.0f);
    EXPECT_TRUE(physics->stickToGround);

    auto* run = Make<GroundMovement_PhysicsWithRun>();
    MovementData runData = PhysicsData(1, true, 2, 3, 4, 5, 6, true);
    runData.emplace_back(7.0f);
    run->Init(*rig.character, runData);
    EXPECT_FALSE(run->useAnalogueInput) << "entry 1 is not part of the run movement's data";
    EXPECT_EQ(run->walkSpeed, 7.0f);
    EXPECT_EQ(run->maxSpeed, 6.0f);

    auto* loop = Make<GroundMovement_PhysicsWithLoop>();
    MovementData loopData = PhysicsData(1, true, 2, 3, 4, 5, 6, true);
    loopData.emplace_back(20.0f);
    loopData.emplace_back(2.5f);
    loop->Init(*rig.character, loopData);
    EXPECT_TRUE(loop->useAnalogueInput);
    EXPECT_EQ(loop->loopSpeed, 20.0f);
    EXPECT_EQ(loop->slideDownTime, 2.5f);
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(PhysicsGroundMovementData, ShortDataIsReportedAndChangesNothing) {
    struct Case {
        const char* name;
        Movement* movement;
        // Apart from the empty list, each row is one entry short: the types need 8, 9 for run and
        // 10 for loop. Such a list is refused as a whole, not applied as far as it goes.
        size_t entries;
    };
    auto* physics = Make<GroundMovement_Physics>();
    auto* run = Make<GroundMovement_PhysicsWithRun>();
    auto* loop = Make<GroundMovement_PhysicsWithLoop>();
    auto* driven = Make<GroundMovement_AnimatorAnimationDriven>();
    const Case cases[] = {
        {"physics, 7 entries", physics, 7}, {"physics, none", physics, 0},      {"run, 8 entries", run, 8},
        {"loop, 9 entries", loop, 9},       {"animation driven, 7", driven, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the message of an earlier row would satisfy the check below.
        console.Clear();
        MovementData data(c.entries, MovementVariable(9.0f));
        c.movement->Init(*rig.character, data);
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Invalid movement data."));
        // The four types all derive from GroundMovement_Physics, so one cast reaches the shared
        // fields. A row with an unrelated type would get null here and crash on the next access.
        auto* p = dynamic_cast<GroundMovement_Physics*>(c.movement);
        EXPECT_EQ(p->friction, GroundMovement_Physics::DefaultFriction) << "the starting values stay";
        EXPECT_EQ(p->maxSpeed, GroundMovement_Physics::DefaultMaxSpeed);
        EXPECT_EQ(p->GetCharacter(), rig.character) << "references are assigned all the same";
    }
    EXPECT_EQ(loop->loopSpeed, GroundMovement_PhysicsWithLoop::DefaultLoopSpeed);
    EXPECT_EQ(loop->slideDownTime, GroundMovement_PhysicsWithLoop::DefaultSlideTime);
    EXPECT_EQ(run->walkSpeed, 0.0f);
}

TEST_F(PhysicsGroundMovementData, AGroundMovementComponentCreatesEachByClassName) {
    // The types are looked up by a string, so they have to be registered before the first Init.
    RegisterGroundMovementTypes();
    struct Case {
        std::string type;
        size_t entries;
    };
    const Case cases[] = {{"GroundMovement_Physics", 8},
                          {"GroundMovement_PhysicsWithRun", 9},
                          {"GroundMovement_PhysicsWithLoop", 10},
                          {"GroundMovement_AnimatorAnimationDriven", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* family = world->CreateObject("Family")->AddComponent<GroundMovement>();
        family->movementType = c.type;
        family->movementData = MovementData(c.entries, MovementVariable(3.0f));
        // The new movement ends up on the same object as family, which the GetComponent check
        // confirms. Its registered name is compared too, because the cast to
        // GroundMovement_Physics would also accept a related type.
        Movement* made = family->Init(*rig.character);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made, family->Implementation());
        const Engine::TypeInfo* info = Engine::TypeRegistry::TypeOf(*made);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Name(), c.type);
        EXPECT_EQ(dynamic_cast<GroundMovement_Physics*>(made)->acceleration, 3.0f);
        EXPECT_TRUE(made->GetComponent<GroundMovement>() != nullptr);
    }
    EXPECT_FALSE(console.Contains("Unable to create movement"));
}

}  // namespace
