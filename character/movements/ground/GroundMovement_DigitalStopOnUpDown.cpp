/*
 * Walks at one speed but halts as soon as vertical input appears. DoMove stores the horizontal
 * input and updates the upDownStarted latch, and the animation and facing are derived from those
 * two values. GainControl clears the latch, so letting go of up or down does not by itself resume
 * the walk.
 */
#include "character/movements/ground/GroundMovement_DigitalStopOnUpDown.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_DigitalStopOnUpDown::Info() {
    static const MovementInfo info("Digital/No Up or Down", "Ground movement which stops while aiming up or down.");
    return info;
}

Movement* GroundMovement_DigitalStopOnUpDown::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void GroundMovement_DigitalStopOnUpDown::DoMove() {
    if (!character) return;
    Input* input = character->GetInput();
    horizontal = input ? input->HorizontalAxisDigital() : 0;
    const int vertical = input ? input->VerticalAxisDigital() : 0;
    // With the release option, the latch opens once both axes read 0: holding right after aiming
    // up still stands still. Without it, the latch stays set until control is gained again.
    if (vertical != 0) upDownStarted = true;
    else if (mustReleaseKeysAfterAiming && horizontal == 0) upDownStarted = false;
    if (upDownStarted || horizontal == 0) {
        character->SetVelocityX(0);
        return;
    }
    float s = speed;
    if (const float friction = character->Friction(); friction > 2) s = s * 2 / friction;
    float vx = horizontal > 0 ? s : -s;
    if (character->IsGravityFlipped()) vx = -vx;
    character->SetVelocityX(vx);
    character->Translate(vx * TimeManager::FrameTime(), 0, false);
}

void GroundMovement_DigitalStopOnUpDown::PostCollisionDoMove() {
    if (Enabled() && character && !character->rotateToSlopes) SnapToGround();
}

AnimationState GroundMovement_DigitalStopOnUpDown::GetAnimationState() const {
    return upDownStarted || horizontal == 0 ? AnimationState::IDLE : AnimationState::WALK;
}

// Uses the stored input even while the latch holds the character still, so it can turn round while
// aiming.
int GroundMovement_DigitalStopOnUpDown::FacingDirection() const {
    if (!character) return horizontal;
    return character->IsGravityFlipped() ? -horizontal : horizontal;
}

}  // namespace Stridekit
