/*
 * Detects two quick presses of one direction and runs that way until the input changes or control
 * is lost. Track keeps the tap state and is reached from both Update and WantsGroundControl, so
 * the frame number guards against counting a press or the timer twice. DoMove follows the stored
 * run direction, and PostCollisionDoMove records whether a wall is ahead for the next DoMove, the
 * animation and HittingSides.
 */
#include "character/movements/ground/GroundMovement_DigitalDoubleTapRun.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_DigitalDoubleTapRun::Info() {
    static const MovementInfo info("Digital/Double Tap Run", "Runs after a direction is tapped twice.");
    return info;
}

Movement* GroundMovement_DigitalDoubleTapRun::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void GroundMovement_DigitalDoubleTapRun::Track() {
    const int64_t frame = Engine::Time::FrameCount();
    if (frame == trackedFrame_ || !character) return;
    trackedFrame_ = frame;
    // The window shrinks before the press is judged. With frames of 0.1, a second tap three frames
    // after the first still finds 0.33 - 0.3 = 0.03 left; a fourth frame is too late.
    if (tapTimer > 0) tapTimer -= TimeManager::FrameTime();
    Input* input = character->GetInput();
    if (!input) return;
    const int h = input->HorizontalAxisDigital();
    if (running && h != runDirection) {
        // Let go, or turned round: the run ends; a quick second tap of the new direction
        // carries it on that way.
        running = false;
        hittingSides = false;
        tapDirection = h;
        // Releasing leaves no window, so a new run then needs two fresh taps. Returning here keeps
        // the turning press from being counted below as a first tap with the longer window.
        tapTimer = h != 0 ? switchTapTime : 0.0f;
        return;
    }
    if (running || h == 0 || input->HorizontalAxisState() != ButtonState::DOWN) return;
    if (tapTimer > 0 && h == tapDirection) {
        running = true;
        runDirection = h;
        tapTimer = 0;
    } else {
        tapDirection = h;
        tapTimer = secondTapTime;
    }
}

void GroundMovement_DigitalDoubleTapRun::Update() {
    if (Enabled()) Track();
}

bool GroundMovement_DigitalDoubleTapRun::WantsGroundControl() {
    if (!Enabled() || !character) return false;
    // Tracking here as well makes a double tap count in this frame even if Update has not run yet.
    Track();
    return running && character->Grounded();
}

void GroundMovement_DigitalDoubleTapRun::DoMove() {
    if (!character) return;
    if (hittingSides) {
        character->SetVelocityX(0);
        return;
    }
    float s = speed;
    if (const float friction = character->Friction(); friction > 2) s = s * 2 / friction;
    MoveAtSpeed(s, running ? runDirection : 0);
}

void GroundMovement_DigitalDoubleTapRun::PostCollisionDoMove() {
    GroundMovement_Digital::PostCollisionDoMove();
    if (!cancelRunOnSideCollisions || !character || !running) return;
    const RaycastType ahead = runDirection > 0 ? RaycastType::SIDE_RIGHT : RaycastType::SIDE_LEFT;
    // Repeated after every move of a run with this option on, so the push ends once the side check
    // no longer reports a hit.
    hittingSides = CheckSideCollisions(*character, 1, ahead);
}

void GroundMovement_DigitalDoubleTapRun::LosingControl() {
    running = false;
    hittingSides = false;
}

AnimationState GroundMovement_DigitalDoubleTapRun::GetAnimationState() const {
    return hittingSides ? AnimationState::PUSH : AnimationState::RUN;
}

int GroundMovement_DigitalDoubleTapRun::FacingDirection() const {
    return character && character->IsGravityFlipped() ? -runDirection : runDirection;
}

}  // namespace Stridekit
