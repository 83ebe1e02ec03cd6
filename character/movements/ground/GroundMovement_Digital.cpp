/*
 * Turns digital horizontal input into a fixed-speed walk. DoMove scales the speed by ground
 * friction and passes it with the input direction to MoveAtSpeed, which sets the velocity and
 * translates the character. Animation and facing poll the input afresh instead of storing it, so
 * they follow the current input and not the last move.
 */
#include "character/movements/ground/GroundMovement_Digital.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_Digital::Info() {
    static const MovementInfo info("Digital/Basic", "Ground movement which has only 3 speeds: NONE, LEFT and RIGHT");
    return info;
}

Movement* GroundMovement_Digital::Init(Character& c) {
    AssignReferences(c);
    return this;
}

Movement* GroundMovement_Digital::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

int GroundMovement_Digital::HorizontalInput() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->HorizontalAxisDigital() : 0;
}

// The caller must have checked character, which is used here without a test. Direction 0 clears
// velocity x and skips the translation. Flipped gravity reverses the sign, matching
// FacingDirection.
void GroundMovement_Digital::MoveAtSpeed(float frameSpeed, int direction) {
    if (direction == 0) {
        character->SetVelocityX(0);
        return;
    }
    float vx = direction > 0 ? frameSpeed : -frameSpeed;
    if (character->IsGravityFlipped()) vx = -vx;
    character->SetVelocityX(vx);
    character->Translate(vx * TimeManager::FrameTime(), 0, false);
}

void GroundMovement_Digital::DoMove() {
    if (!character) return;
    float s = speed;
    // Slippery ground (friction above 2) slows the walk; a friction of 2 or less, or none, does not.
    if (const float friction = character->Friction(); friction > 2) s = s * 2 / friction;
    // At speed 5, a friction of 4 gives 5 * 2 / 4 = 2.5.
    MoveAtSpeed(s, HorizontalInput());
}

void GroundMovement_Digital::PostCollisionDoMove() {
    // Snapping is left out for characters that rotate to slopes.
    if (Enabled() && character && !character->rotateToSlopes) SnapToGround();
}

AnimationState GroundMovement_Digital::GetAnimationState() const {
    return HorizontalInput() == 0 ? AnimationState::IDLE : AnimationState::WALK;
}

int GroundMovement_Digital::FacingDirection() const {
    const int h = HorizontalInput();
    return character && character->IsGravityFlipped() ? -h : h;
}

}  // namespace Stridekit
