/*
 * Combines a first jump that grows while the button is held with a second jump of one fixed
 * height. DoJump picks between them by ground contact and sets the speed, hold time and height
 * limit that MoveInY then works with. jumpCount records which jump is running and so also selects
 * the start timing and the animation. It returns to 0 when control is lost, which makes both jumps
 * available again.
 */
#include "character/movements/air/AirMovement_VariableWithDoubleJump.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

using namespace JumpHelpers;

const MovementInfo& AirMovement_VariableWithDoubleJump::Info() {
    static const MovementInfo info("Digital/Variable Height Jump with Double",
                                   "Variable-height jump with a fixed-height second jump.");
    return info;
}

// Both speeds are worked out once from the settings at that moment; changed heights or gravity
// need another call. Without a character the gravity is taken as 0.
void AirMovement_VariableWithDoubleJump::DeriveVelocities() {
    const float g = character ? character->DefaultGravity() : 0.0f;
    initialVelocity = TakeOffSpeed(g, relativeJumpGravity, minJumpHeight);
    doubleJumpVelocity = TakeOffSpeed(g, relativeJumpGravity, doubleJumpHeight);
}

Movement* AirMovement_VariableWithDoubleJump::Init(Character& c) {
    AssignReferences(c);
    DeriveVelocities();
    return this;
}

Movement* AirMovement_VariableWithDoubleJump::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    // Has to come after ReadMovementData, or the speeds would be those of the old heights.
    DeriveVelocities();
    return this;
}

float AirMovement_VariableWithDoubleJump::CurrentGravity() const {
    const float g = character ? character->DefaultGravity() : -9.8f;
    // The factor is left out when falling, so a value above 1 shortens the rise without speeding
    // up the fall.
    return character && character->Velocity().y < 0 ? g : g * relativeJumpGravity;
}

bool AirMovement_VariableWithDoubleJump::WantsJump() {
    if (!Enabled() || !character) return false;
    const ButtonState jump = JumpButton(*character);
    if (jumpCount == 0 && character->TimeSinceGroundedOrOnLadder() <= groundedLeeway && !jumpStart) {
        if (jump == ButtonState::DOWN) return true;
        // Accepts a button pressed shortly before landing: with preGroundedLeeway at 0.1, a hold
        // of 0.05 s counts and one of 0.3 s is too old.
        if (jumpWhenButtonHeld && holdTimer < preGroundedLeeway && jump == ButtonState::HELD) return true;
    }
    // Hold time must be exactly 0, so the button of a held first jump has to be released before a
    // new press can start the second.
    return canDoubleJump && jumpCount <= 1 && jump == ButtonState::DOWN && jumpHeldTimer == 0;
}

void AirMovement_VariableWithDoubleJump::DoJump() {
    if (!character) return;
    jumpStart = true;
    jumpTimer = 0;
    // Taken for both kinds of jump, as heights are measured from the take-off point and not from
    // the ground.
    startingYPosition = character->GetTransform().Position().y;
    if (character->Grounded()) {
        jumpCount = 1;
        character->SetVelocityY(initialVelocity);
        jumpHeldTimer = maxJumpAccelerationTime;
        actualMaxJumpHeight = maxJumpHeight;
        return;
    }
    // The second jump has one height: nothing is added while the button is held.
    jumpCount = 2;
    character->SetVelocityY(doubleJumpVelocity);
    // With no hold time there is no lift to add, whatever the button does.
    jumpHeldTimer = 0;
    actualMaxJumpHeight = doubleJumpHeight;
}

// Uses the hold time even in the air, unlike the second jump, and leaves jumpCount unchanged so
// the jumps already made still count.
void AirMovement_VariableWithDoubleJump::DoOverridenJump(float newHeight, int) {
    if (!character) return;
    jumpStart = true;
    jumpTimer = 0;
    character->SetVelocityY(TakeOffSpeed(character->DefaultGravity(), relativeJumpGravity, newHeight));
    jumpHeldTimer = maxJumpAccelerationTime;
    startingYPosition = character->GetTransform().Position().y;
    actualMaxJumpHeight = newHeight;
}

void AirMovement_VariableWithDoubleJump::DoMove() {
    if (!character) return;
    // The second jump starts in the air, long after the leeway: it shows its start for as
    // long after its own take-off.
    if (jumpStart) {
        jumpTimer += TimeManager::FrameTime();
        // With a leeway of 0.1, a second jump made 0.6 s after leaving the ground would be past it
        // at once by ground time, while jumpTimer was set to 0 at take-off.
        UpdateJumpStart(jumpCount >= 2 ? jumpTimer : character->TimeSinceGroundedOrOnLadder(), groundedLeeway,
                        jumpStart, showJumpStartedAnimation);
    }
    SteerWithInput();
}

void AirMovement_VariableWithDoubleJump::MoveInX(float, int digital, ButtonState) {
    if (!character) return;
    const float vx = digital == 0 ? 0.0f : (digital > 0 ? airSpeed : -airSpeed);
    character->SetVelocityX(vx);
    // Without input only the speed is cleared; there is no distance to move.
    if (vx != 0) character->Translate(vx * TimeManager::FrameTime(), 0, true);
}

void AirMovement_VariableWithDoubleJump::MoveInY() {
    if (!character) return;
    Character& c = *character;
    const ButtonState jump = JumpButton(c);
    // Measures the current press for WantsJump. It advances only while this movement moves the
    // character, and a release sets it back to 0.
    if (Pressed(jump)) holdTimer += TimeManager::FrameTime();
    else holdTimer = 0;
    ApplyJumpGravity(c, relativeJumpGravity);
    // The limit is actualMaxJumpHeight and not maxJumpHeight, so a height given to DoOverridenJump
    // holds for that jump.
    HoldVariableHeight(c, jump, jumpHeldTimer, maxJumpAccelerationTime, minJumpHeight, actualMaxJumpHeight,
                       startingYPosition, relativeJumpGravity);
    c.Translate(0, c.Velocity().y * TimeManager::FrameTime(), true);
}

void AirMovement_VariableWithDoubleJump::LosingControl() {
    jumpCount = 0;
    jumpStart = false;
    showJumpStartedAnimation = false;
}

AnimationState AirMovement_VariableWithDoubleJump::GetAnimationState() const {
    // The count tells the two starts apart; once the start is over, both jumps share the same
    // falling and airborne states.
    if (showJumpStartedAnimation) return jumpCount >= 2 ? AnimationState::DOUBLE_JUMP : AnimationState::JUMP;
    return character && character->Velocity().y < 0 ? AnimationState::FALL : AnimationState::AIRBORNE;
}

int AirMovement_VariableWithDoubleJump::FacingDirection() const {
    return character ? HorizontalDigital(*character) : 0;
}

}  // namespace Stridekit
