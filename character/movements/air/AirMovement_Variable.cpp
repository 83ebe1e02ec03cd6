/*
 * Makes a jump whose height depends on how long the button stays down, with full air speed or none
 * sideways. Init derives the take-off speed for a tap, WantsJump decides whether a press counts,
 * and DoJump records the starting height and fills the hold timer. While the button is held,
 * MoveInY keeps resetting the rising speed towards a target height that grows with the time held.
 * Letting go empties the timer, which both ends the lift and opens the way for a double jump.
 */
#include "character/movements/air/AirMovement_Variable.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

namespace {
// The take-off height of a jump whose tap height is 0: one pixel.
constexpr float LowestTakeOff = 0.125f;
}  // namespace

namespace {
/// The speed that rises `height` under `gravity` (negative); 0 when the product is not positive.
float TakeOffSpeed(float gravity, float factor, float height) {
    // From v² = 2gh: gravity -10, factor 1.5 and height 0.75 give 22.5, so a speed of about 4.74.
    const float product = -2.0f * gravity * factor * height;
    return product > 0 ? std::sqrt(product) : 0.0f;
}

bool Pressed(ButtonState s) { return s == ButtonState::DOWN || s == ButtonState::HELD; }
}  // namespace

const MovementInfo& AirMovement_Variable::Info() {
    static const MovementInfo info("Digital/Variable Height Jump",
                                   "Air movement which has a variable jump height and fixed air speed.");
    return info;
}

Movement* AirMovement_Variable::Init(Character& c) {
    AssignReferences(c);
    DeriveInitialVelocity();
    return this;
}

Movement* AirMovement_Variable::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    DeriveInitialVelocity();
    return this;
}

void AirMovement_Variable::DeriveInitialVelocity() {
    // A tap jump of no height under a higher full jump still leaves the ground (by a pixel):
    // without a take-off speed the held part of the jump, which only lifts a rising character,
    // would never run and the full jump would be lost.
    const float tap = minJumpHeight == 0 && maxJumpHeight > 0 ? std::min(maxJumpHeight, LowestTakeOff) : minJumpHeight;
    // The result is stored, so later changes to minJumpHeight, the gravity factor or the default
    // gravity reach the take-off only when this runs again.
    initialVelocity = character ? TakeOffSpeed(character->DefaultGravity(), relativeJumpGravity, tap) : 0.0f;
}

ButtonState AirMovement_Variable::JumpButton() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->JumpButton() : ButtonState::NONE;
}

// Matches what MoveInY applies: the factor counts while rising or level, and a falling character
// gets plain gravity.
float AirMovement_Variable::CurrentGravity() const {
    const float g = character ? character->DefaultGravity() : -9.8f;
    const bool falling = character && character->Velocity().y < 0;
    return falling ? g : g * relativeJumpGravity;
}

bool AirMovement_Variable::WantsJump() {
    if (!Enabled() || !character) return false;
    const ButtonState jump = JumpButton();
    if (jumpCount == 0 && character->TimeSinceGroundedOrOnLadder() <= groundedLeeway) {
        if (jump == ButtonState::DOWN && !jumpStart) return true;
        // holdTimer tells a fresh press from an old one: with a leeway of 0.1, a button held for
        // 0.06 s jumps and one held for 0.2 s does not.
        if (jumpWhenButtonHeld && holdTimer < preGroundedLeeway && jump == ButtonState::HELD && !jumpStart) return true;
    }
    // The timer is back at 0 once MoveInY has seen the button released, so one long press can't
    // make both jumps. A count of 0 also passes, which gives a character that walked off a ledge
    // one jump in the air.
    return canDoubleJump && jumpCount <= 1 && jump == ButtonState::DOWN && jumpHeldTimer == 0;
}

void AirMovement_Variable::DoJump() {
    if (!character) return;
    jumpStart = true;
    // A jump made off the ground counts as the second, so no other can follow it.
    jumpCount = character->Grounded() ? 1 : 2;
    character->SetVelocityY(initialVelocity);
    jumpHeldTimer = maxJumpAccelerationTime;
    startingYPosition = character->GetTransform().Position().y;
    actualMaxJumpHeight = maxJumpHeight;
}

// Leaves jumpCount as it is, so a jump forced from outside doesn't use up the double jump. Holding
// the button can still steer the height between minJumpHeight and newHeight.
void AirMovement_Variable::DoOverridenJump(float newHeight, int) {
    if (!character) return;
    jumpStart = true;
    character->SetVelocityY(TakeOffSpeed(character->DefaultGravity(), relativeJumpGravity, newHeight));
    jumpHeldTimer = maxJumpAccelerationTime;
    startingYPosition = character->GetTransform().Position().y;
    actualMaxJumpHeight = newHeight;
}

void AirMovement_Variable::DoMove() {
    if (!character) return;
    if (jumpStart)
        UpdateJumpStart(character->TimeSinceGroundedOrOnLadder(), groundedLeeway, jumpStart, showJumpStartedAnimation);
    SteerWithInput();
}

// Needs a character; DoMove returns before steering when there is none. There is no run-up or
// slide: without input the speed drops to 0 in the same frame.
void AirMovement_Variable::MoveInX(float, int digital, ButtonState) {
    if (digital == 0) {
        character->SetVelocityX(0);
        return;
    }
    const float vx = digital > 0 ? airSpeed : -airSpeed;
    character->SetVelocityX(vx);
    character->Translate(vx * TimeManager::FrameTime(), 0, true);
}

void AirMovement_Variable::MoveInY() {
    Character& c = *character;
    const float t = TimeManager::FrameTime();
    const ButtonState jump = JumpButton();
    if (Pressed(jump)) holdTimer += t;
    else holdTimer = 0;

    // Standing characters gather no falling speed. The velocity test lets gravity act in the
    // take-off frame, when the character is rising but still grounded.
    if (!(c.Grounded() && c.Velocity().y <= 0)) {
        const float g = c.DefaultGravity();
        if (c.Velocity().y < 0) c.AddVelocity(0, t * g, false);
        else c.AddVelocity(0, t * g * relativeJumpGravity, false);
    }

    if (Pressed(jump) && jumpHeldTimer > 0 && c.Velocity().y > 0) {
        jumpHeldTimer -= t;
        const float k =
            maxJumpAccelerationTime > 0
                ? std::clamp((maxJumpAccelerationTime - jumpHeldTimer) / maxJumpAccelerationTime, 0.0f, 1.0f)
                : 1.0f;
        // With 0.15 of 0.25 s left, k is 0.4, and heights 0.75 and 2.5 give a target of 1.45.
        // After a rise of 0.45 the remaining 1.0 needs a speed of about 5.48 under gravity -10 and
        // factor 1.5.
        const float target = minJumpHeight + (actualMaxJumpHeight - minJumpHeight) * k;
        const float remaining = target - (c.GetTransform().Position().y - startingYPosition);
        // Already above the target: the rise stops, and since this branch needs an upward speed
        // the hold doesn't resume in this jump.
        if (remaining < 0) c.SetVelocityY(0);
        else c.SetVelocityY(std::sqrt(std::max(0.0f, remaining * -2.0f * c.DefaultGravity() * relativeJumpGravity)));
    } else if (!Pressed(jump)) {
        // Pressing again in the same jump finds no time left, so it can't add height.
        jumpHeldTimer = 0;
    }

    c.Translate(0, c.Velocity().y * t, true);
}

void AirMovement_Variable::LosingControl() {
    // Jumps are given back here rather than on ground contact, so the count lasts as long as this
    // movement keeps control.
    jumpCount = 0;
    jumpStart = false;
}

AnimationState AirMovement_Variable::GetAnimationState() const {
    if (showJumpStartedAnimation) return AnimationState::JUMP;
    return character && character->Velocity().y < 0 ? AnimationState::FALL : AnimationState::AIRBORNE;
}

int AirMovement_Variable::FacingDirection() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->HorizontalAxisDigital() : 0;
}

}  // namespace Stridekit
