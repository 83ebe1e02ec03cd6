/*
 * Performs a fixed-height jump whose sideways direction is settled at take-off and cannot be
 * steered afterwards. DoJump stores the direction and launches at once, or, for a standing jump
 * with a delay, through a routine that calls Launch later. DoMove feeds the stored direction to
 * MoveInX every frame instead of the current input. When control is gained without a jump, the
 * direction comes from the existing velocity.
 */
#include "character/movements/air/AirMovement_DigitalNoDirChange.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

using namespace JumpHelpers;

const MovementInfo& AirMovement_DigitalNoDirChange::Info() {
    static const MovementInfo info("Digital/No Direction Change",
                                   "Fixed-height jump whose direction is chosen at take-off.");
    return info;
}

Movement* AirMovement_DigitalNoDirChange::Init(Character& c) {
    AssignReferences(c);
    initialVelocity = TakeOffSpeed(c.DefaultGravity(), relativeJumpGravity, jumpHeight);
    return this;
}

Movement* AirMovement_DigitalNoDirChange::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    // Has to follow the reading of the data, because the take-off speed depends on the jump height
    // and gravity factor just loaded.
    initialVelocity = TakeOffSpeed(c.DefaultGravity(), relativeJumpGravity, jumpHeight);
    return this;
}

float AirMovement_DigitalNoDirChange::CurrentGravity() const {
    const float g = character ? character->DefaultGravity() : -9.8f;
    // The factor applies only while not falling: with gravity -10 and a factor of 0.5 this returns
    // -5 on the way up and -10 on the way down.
    return character && character->Velocity().y < 0 ? g : g * relativeJumpGravity;
}

bool AirMovement_DigitalNoDirChange::WantsJump() {
    if (!Enabled() || !character || jumpStart || waitingToJump || jumpCount != 0) return false;
    if (character->TimeSinceGroundedOrOnLadder() > groundedLeeway) return false;
    const ButtonState jump = JumpButton(*character);
    return jump == ButtonState::DOWN || (jumpWhenButtonHeld && jump == ButtonState::HELD);
}

void AirMovement_DigitalNoDirChange::Launch() {
    waitingToJump = false;
    // The id is cleared because the routine is finished once it gets here, leaving LosingControl
    // nothing to stop.
    launchRoutine = 0;
    if (!character) return;
    jumpStart = true;
    character->SetVelocityY(initialVelocity);
}

Engine::Routine AirMovement_DigitalNoDirChange::LaunchAfter(float seconds) {
    co_await Engine::WaitSeconds{seconds};
    Launch();
}

void AirMovement_DigitalNoDirChange::DoJump() {
    if (!character) return;
    jumpCount = 1;
    // Read before the delay and not again, so a direction pressed while waiting has no effect and
    // a delayed standing jump goes straight up.
    initialJumpDirection = HorizontalDigital(*character);
    if (initialJumpDirection == 0 && standingJumpDelay > 0) {
        waitingToJump = true;
        character->SetVelocityX(0);
        launchRoutine = StartRoutine(LaunchAfter(standingJumpDelay));
        return;
    }
    Launch();
}

void AirMovement_DigitalNoDirChange::DoOverridenJump(float newHeight, int) {
    if (!character) return;
    jumpStart = true;
    // Uses the speed for the requested height in place of initialVelocity; the stored direction
    // and jumpCount stay as they are.
    character->SetVelocityY(TakeOffSpeed(character->DefaultGravity(), relativeJumpGravity, newHeight));
}

void AirMovement_DigitalNoDirChange::GainControl() {
    // Walking off an edge: the direction of the walk is kept.
    if (!character) return;
    const float vx = character->Velocity().x;
    initialJumpDirection = vx > 0 ? 1 : (vx < 0 ? -1 : 0);
}

void AirMovement_DigitalNoDirChange::DoMove() {
    // Nothing moves during the standing delay, neither sideways nor vertically.
    if (!character || waitingToJump) return;
    if (jumpStart)
        UpdateJumpStart(character->TimeSinceGroundedOrOnLadder(), groundedLeeway, jumpStart, showJumpStartedAnimation);
    MoveInX(0, initialJumpDirection, ButtonState::NONE);
    MoveInY();
}

void AirMovement_DigitalNoDirChange::MoveInX(float, int digital, ButtonState) {
    if (!character) return;
    const float vx = digital == 0 ? 0.0f : (digital > 0 ? airSpeed : -airSpeed);
    character->SetVelocityX(vx);
    if (vx != 0) character->Translate(vx * TimeManager::FrameTime(), 0, true);
}

void AirMovement_DigitalNoDirChange::MoveInY() {
    if (!character) return;
    // Comes before the translation, so the step uses the vertical speed as it stands after this
    // frame's gravity.
    ApplyJumpGravity(*character, relativeJumpGravity);
    character->Translate(0, character->Velocity().y * TimeManager::FrameTime(), true);
}

void AirMovement_DigitalNoDirChange::LosingControl() {
    // A routine left running would call Launch after another movement has taken over and throw the
    // character upwards.
    if (launchRoutine != 0) StopRoutine(launchRoutine);
    launchRoutine = 0;
    waitingToJump = false;
    jumpStart = false;
    showJumpStartedAnimation = false;
    jumpCount = 0;
}

AnimationState AirMovement_DigitalNoDirChange::GetAnimationState() const {
    // The standing delay already shows the jump animation, although the character has not left the
    // ground yet.
    if (showJumpStartedAnimation || waitingToJump) return AnimationState::JUMP;
    return character && character->Velocity().y < 0 ? AnimationState::FALL : AnimationState::AIRBORNE;
}

}  // namespace Stridekit
