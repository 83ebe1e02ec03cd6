/*
 * Carries a character around loops by applying gravity along its own axes and switching between
 * three states: normal running, taking a loop (autoLoopDirection not 0) and sliding back down
 * (slideDownTimer above 0). DoMove picks drag and acceleration by the current state, moves the
 * character, and only then lets UpdateLoopState choose the state for the next move from slope and
 * speed. ForceMaintainControl holds on to control during loops, slides and on steep slopes.
 * GainControl converts the incoming velocity to the character's axis, and LosingControl ends any
 * loop or slide.
 */
#include "character/movements/ground/GroundMovement_PhysicsWithLoop.hpp"

#include <cmath>
#include <numbers>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_PhysicsWithLoop::Info() {
    static const MovementInfo info("Physics/With Loops",
                                   "Physics ground movement that carries the character around loops and lets it "
                                   "slide back down slopes it is too slow to climb.");
    return info;
}

Movement* GroundMovement_PhysicsWithLoop::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    // The physics entries are read only if reading this class's own entries succeeded.
    if (ReadMovementData(*this, data)) ReadMovementData<GroundMovement_Physics>(*this, data);
    return this;
}

void GroundMovement_PhysicsWithLoop::Update() {
    if (slideDownTimer > 0) slideDownTimer -= TimeManager::FrameTime();
}

RaycastType GroundMovement_PhysicsWithLoop::ShouldDoBaseCollisions() const {
    const bool steep = character && std::fabs(character->SlopeTargetRotation()) > 90.0f;
    // The side rays are left out in a loop or past 90 degrees; elsewhere all of them are resolved.
    return IsTakingLoop() || steep ? RaycastType::FOOT | RaycastType::HEAD : RaycastType::ALL;
}

void GroundMovement_PhysicsWithLoop::DragWhileSliding(float factor) {
    const float slope = std::fabs(character->SlopeTargetRotation());
    // The multiplier rises in steps with the slope. At 65 degrees it is 5, so with factor 5 and a
    // frame of 0.02 s the climb loses 0.02 * 5 * 5 = half its speed.
    const float d = slope > 80 ? 20.0f : slope > 70 ? 10.0f : slope > 60 ? 5.0f : 1.0f;
    const float vx = character->Velocity().x;
    const bool climbing = (slideDownDirection > 0 && vx > 0) || (slideDownDirection < 0 && vx < 0);
    // Motion that already goes downhill is left alone, so this drag never slows the slide itself.
    if (!climbing) return;
    if (slope >= 90.0f) {
        // On a wall or an overhang nothing climbs on.
        character->SetVelocityX(0);
        return;
    }
    const float slowed = vx - TimeManager::FrameTime() * factor * d * vx;
    // If the drag overshoots and flips the sign, the speed becomes 0.
    character->SetVelocityX((vx > 0) == (slowed > 0) ? slowed : 0.0f);
}

void GroundMovement_PhysicsWithLoop::DoMove() {
    if (!character) return;
    const float t = TimeManager::FrameTime();
    // Gravity along the character's own axes pulls it towards the surface it runs on.
    character->AddVelocity(0, character->DefaultGravity() * t, false);
    // ShouldApplyGravity returns false for this movement, so the fall has to be both accelerated
    // and translated here.
    character->Translate(0, character->Velocity().y * t, false);

    const float f = DragFactor();
    bool overSpeed = false;
    if (IsTakingLoop()) {
        // Marks the frame as pushed so that Quiesce can't stop a slow character partway round.
        hasAppliedForce = true;
    } else if (IsSlidingDown()) {
        DragWhileSliding(f);
    } else {
        // Measured before drag. A character at 12 with maxSpeed 8 isn't cut to 8: forward input is
        // ignored and drag (factor 5, 0.02 s) takes it to 10.8, while input against the motion
        // still brakes.
        overSpeed = std::fabs(character->Velocity().x) > maxSpeed;
        Drag(f);
        const int digital = DigitalInput();
        if (std::fabs(acceleration * static_cast<float>(digital)) > ignoreForce) {
            const float input = useAnalogueInput ? AnalogueInput() : static_cast<float>(digital);
            const float vx = character->Velocity().x;
            const bool brakes = (input > 0 && vx < 0) || (input < 0 && vx > 0);
            if (!overSpeed || brakes) {
                character->SetVelocityX(vx + input * acceleration * t);
                hasAppliedForce = true;
            }
        }
    }
    // overSpeed can be true only in normal running, so loops and slides are clamped.
    if (!overSpeed) ClampToMaxSpeed();
    Quiesce();
    character->Translate(character->Velocity().x * t, 0, false);
    UpdateLoopState();
    hasAppliedForce = false;
}

void GroundMovement_PhysicsWithLoop::UpdateLoopState() {
    const float target = character->SlopeTargetRotation();
    const float slope = std::fabs(target);
    if (IsTakingLoop()) {
        // A loop starts above 60 degrees but ends only below 45; the gap keeps the state from
        // flickering where the slope hovers around one limit.
        if (slope < LoopEndAngle) {
            autoLoopDirection = 0;
            isLooping = false;
        }
        return;
    }
    if (IsSlidingDown()) {
        const int input = DigitalInput();
        // Level ground or input against the failed climb ends the slide early; otherwise the timer
        // does.
        if (target == 0 || (input != 0 && input == -slideDownDirection)) {
            slideDownTimer = 0;
            slideDownDirection = 0;
        }
        return;
    }
    if (slope > LoopCutOffPoint) {
        const float vx = character->Velocity().x;
        // With loopSpeed 14, reaching a 70 degree slope at 10 starts a slide. From 90 degrees on
        // the loop is taken at any speed.
        if (std::fabs(vx) < loopSpeed && slope < 90.0f) {
            slideDownTimer = slideDownTime;
            slideDownDirection = target > 0 ? -1 : 1;
        } else {
            autoLoopDirection = vx > 0 ? 1 : -1;
            isLooping = true;
            slideDownTimer = 0;
        }
    }
}

void GroundMovement_PhysicsWithLoop::ApplySlopeForce() {
    if (!character || character->SlopeTargetRotation() == 0 || IsTakingLoop()) return;
    constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
    const float a = character->SlopeActualRotation();
    const float pull = character->DefaultGravity() * slopeAccelerationFactor;
    float force;
    // Past 90 degrees the sine would shrink again, so the full pull is kept: at 120 degrees the
    // force is the whole of pull, not 0.87 of it.
    if (a > 90.0f) force = pull;
    else if (a < -90.0f) force = -pull;
    else force = pull * std::sin(a * toRadians);
    AddSlopeForce(force);
}

bool GroundMovement_PhysicsWithLoop::ForceMaintainControl() {
    const bool steep = character && std::fabs(character->SlopeTargetRotation()) > LoopCutOffPoint;
    return IsTakingLoop() || IsSlidingDown() || steep;
}

AnimationState GroundMovement_PhysicsWithLoop::GetAnimationState() const {
    if (IsTakingLoop()) return AnimationState::ROLL;
    // The one percent margin lets a speed just short of maxSpeed count as running: 7.92 is enough
    // for a maximum of 8.
    if (character && std::fabs(character->Velocity().x) >= 0.99f * maxSpeed) return AnimationState::RUN;
    return GroundMovement_Physics::GetAnimationState();
}

void GroundMovement_PhysicsWithLoop::GainControl() {
    if (!character) return;
    // The movement losing control is still the active one while this runs.
    if (character->GetVelocityType() != VelocityType::RELATIVE_X_WORLD_Y) {
        constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
        const float angle = -character->SlopeActualRotation() * toRadians;
        const Engine::Vec2 v = character->Velocity();
        // Projects the velocity onto the character's own x axis. With an actual rotation of 90
        // degrees and a velocity of (0, 10) the angle is -90, giving 0 - 10 * -1 = 10 along the
        // surface.
        character->SetVelocityX(v.x * std::cos(angle) - v.y * std::sin(angle));
    }
    // DoMove accumulates its own fall speed in y, so it has to start from 0.
    character->SetVelocityY(0);
}

// slideDownDirection keeps its value, which is read only while slideDownTimer runs; a new slide
// sets it again.
void GroundMovement_PhysicsWithLoop::LosingControl() {
    isLooping = false;
    slideDownTimer = 0;
    localFallVelocity = 0;
    autoLoopDirection = 0;
}

}  // namespace Stridekit
