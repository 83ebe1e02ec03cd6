/*
 * Gives a character that is already off the ground one variable-height jump, then steers it at a
 * fixed air speed. WantsJump takes the press and DoJump starts the rise; after that
 * WantsAirControl asks to keep control while hold time is left. jumpCount outlives the loss of
 * control and is cleared by Update on the ground, which is what limits the jump to one per flight.
 * Gravity and the held lift are done by the shared jump helpers.
 */
#include "character/movements/air/AirMovement_VariableDoubleJumpOnly.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

using namespace JumpHelpers;

const MovementInfo& AirMovement_VariableDoubleJumpOnly::Info() {
    static const MovementInfo info("Digital/Variable Height Double Jump Only",
                                   "A variable-height jump that can only be made in the air.");
    return info;
}

Movement* AirMovement_VariableDoubleJumpOnly::Init(Character& c) {
    AssignReferences(c);
    initialVelocity = TakeOffSpeed(c.DefaultGravity(), relativeJumpGravity, minJumpHeight);
    return this;
}

Movement* AirMovement_VariableDoubleJumpOnly::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    // Derived after the data is read, since it depends on minJumpHeight and relativeJumpGravity;
    // changing those later doesn't alter the stored speed.
    initialVelocity = TakeOffSpeed(c.DefaultGravity(), relativeJumpGravity, minJumpHeight);
    return this;
}

float AirMovement_VariableDoubleJumpOnly::CurrentGravity() const {
    const float g = character ? character->DefaultGravity() : -9.8f;
    return character && character->Velocity().y < 0 ? g : g * relativeJumpGravity;
}

void AirMovement_VariableDoubleJumpOnly::Update() {
    // While this movement is still the active one the count is kept, even on the ground; it is
    // cleared once another has taken over.
    if (character && character->Grounded() && character->ActiveMovement() != this) jumpCount = 0;
}

bool AirMovement_VariableDoubleJumpOnly::WantsJump() {
    if (!Enabled() || !character) return false;
    // Only a new press counts, so a button still held from the first jump doesn't set this one
    // off.
    return jumpCount == 0 && !character->Grounded() && JumpButton(*character) == ButtonState::DOWN && !jumpStart;
}

bool AirMovement_VariableDoubleJumpOnly::WantsAirControl() {
    // DoJump fills jumpHeldTimer, so this is false before the jump has been made.
    return Enabled() && character && jumpHeldTimer > 0 && !character->Grounded();
}

void AirMovement_VariableDoubleJumpOnly::DoJump() {
    if (!character) return;
    jumpStart = true;
    jumpTimer = 0;
    jumpCount = 1;
    character->SetVelocityY(initialVelocity);
    jumpHeldTimer = maxJumpAccelerationTime;
    startingYPosition = character->GetTransform().Position().y;
}

void AirMovement_VariableDoubleJumpOnly::DoOverridenJump(float newHeight, int count) {
    if (!character) return;
    // The test against `this` stops endless recursion when this movement is itself the default.
    // With no other air movement as default, the request is dropped.
    if (auto* air = dynamic_cast<AirMovement*>(character->DefaultAirMovement()); air && air != this)
        air->DoOverridenJump(newHeight, count);
}

void AirMovement_VariableDoubleJumpOnly::DoMove() {
    if (!character) return;
    if (jumpStart) {
        // This jump begins in the air, so its start is timed from its own take-off and not from
        // the last ground contact.
        jumpTimer += TimeManager::FrameTime();
        UpdateJumpStart(jumpTimer, groundedLeeway, jumpStart, showJumpStartedAnimation);
    }
    SteerWithInput();
}

void AirMovement_VariableDoubleJumpOnly::MoveInX(float, int digital, ButtonState) {
    if (!character) return;
    const float vx = digital == 0 ? 0.0f : (digital > 0 ? airSpeed : -airSpeed);
    character->SetVelocityX(vx);
    if (vx != 0) character->Translate(vx * TimeManager::FrameTime(), 0, true);
}

void AirMovement_VariableDoubleJumpOnly::MoveInY() {
    if (!character) return;
    Character& c = *character;
    // Gravity comes first, the held lift then works on the resulting speed, and the move at the
    // end uses the final value.
    ApplyJumpGravity(c, relativeJumpGravity);
    HoldVariableHeight(c, JumpButton(c), jumpHeldTimer, maxJumpAccelerationTime, minJumpHeight, maxJumpHeight,
                       startingYPosition, relativeJumpGravity);
    c.Translate(0, c.Velocity().y * TimeManager::FrameTime(), true);
}

void AirMovement_VariableDoubleJumpOnly::LosingControl() {
    // The jump count stays until the character lands, so that one jump in the air is all.
    jumpStart = false;
    showJumpStartedAnimation = false;
    // Left-over hold time would make WantsAirControl ask for control again while the character is
    // still in the air.
    jumpHeldTimer = 0;
}

AnimationState AirMovement_VariableDoubleJumpOnly::GetAnimationState() const {
    if (showJumpStartedAnimation) return AnimationState::JUMP;
    return character && character->Velocity().y < 0 ? AnimationState::FALL : AnimationState::AIRBORNE;
}

int AirMovement_VariableDoubleJumpOnly::FacingDirection() const {
    // Follows the input and not the velocity, so the character can turn before it moves.
    return character ? HorizontalDigital(*character) : 0;
}

}  // namespace Stridekit
