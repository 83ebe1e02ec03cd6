/*
 * Gives jumps a set take-off velocity and sideways motion with momentum. WantsJump and DoJump
 * share jumpCount to tell a ground jump from one in the air, and jumpStart holds control until
 * UpdateJumpStart has dealt with the take-off. GainControl converts the velocity inherited from a
 * slope-based movement; after that MoveInX and MoveInY each update one axis and move the character
 * along it. LosingControl clears the count for the next jump.
 */
#include "character/movements/air/AirMovement_Physics.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "engine/Console.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

using namespace JumpHelpers;

const MovementInfo& AirMovement_Physics::Info() {
    static const MovementInfo info("Physics/Standard", "Air movement with momentum and a fixed take-off velocity.");
    return info;
}

Movement* AirMovement_Physics::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

bool AirMovement_Physics::WantsJump() {
    if (!Enabled() || !character) return false;
    const ButtonState jump = JumpButton(*character);
    // Within the leeway a character that has just left an edge still gets the ground jump, as long
    // as it has not jumped yet.
    if (jumpCount == 0 && character->TimeSinceGroundedOrOnLadder() <= jumpGroundedLeeway && !jumpStart) {
        if (jump == ButtonState::DOWN) return true;
        if (jumpWhenButtonHeld && jump == ButtonState::HELD) return true;
    }
    if (!canDoubleJump || jump != ButtonState::DOWN) return false;
    // The first count belongs to the ground jump. With maxDoubleJumpCount 1, a jumpCount of 1
    // gives 0 air jumps and allows another; a jumpCount of 2 gives 1 and refuses.
    const int airJumps = std::max(0, jumpCount - 1);
    return maxDoubleJumpCount == -1 || airJumps < maxDoubleJumpCount;
}

void AirMovement_Physics::DoJump() {
    if (!character) return;
    jumpStart = true;
    jumpTimer = 0;
    if (jumpCount == 0 && character->TimeSinceGroundedOrOnLadder() <= jumpGroundedLeeway) {
        jumpCount = 1;
        character->SetVelocityY(jumpVelocity);
    } else {
        // A jump after falling off an edge counts the missing ground jump as used, so jumpCount
        // goes from 0 straight to 2.
        jumpCount = std::max(jumpCount, 1) + 1;
        character->SetVelocityY(doubleJumpVelocity);
    }
    if (!jumpAway) return;
    const bool left = CheckSideCollisions(*character, 1, RaycastType::SIDE_LEFT);
    const bool right = CheckSideCollisions(*character, 1, RaycastType::SIDE_RIGHT);
    // With walls on both sides or on neither there is no clear way out, so the sideways velocity
    // stays as it was.
    if (left != right) character->SetVelocityX(left ? maxSpeed : -maxSpeed);
}

void AirMovement_Physics::DoOverridenJump(float newHeight, int) {
    if (!character) return;
    jumpStart = true;
    jumpTimer = 0;
    // The height is turned into a speed using the same gravity, with factor 1, that MoveInY
    // applies. jumpCount is not changed.
    character->SetVelocityY(TakeOffSpeed(character->DefaultGravity(), 1, newHeight));
}

void AirMovement_Physics::GainControl() {
    if (!character) return;
    const Movement* previous = character->ActiveMovement();
    // This needs ActiveMovement to still name the outgoing movement; if it already names this one,
    // the velocity is taken as it is.
    if (!previous || previous == this || previous->GetVelocityType() != VelocityType::RELATIVE_X_WORLD_Y) return;
    // The ground movement's x ran along the slope: turn it into world axes.
    const float r = -character->PreviousRotation() * Engine::Deg2Rad;
    const Engine::Vec2 v = character->Velocity();
    const Engine::Vec2 world{v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
    // For example, a speed of 6 along x with a PreviousRotation of 30 turns into about (5.2, -3),
    // and the vertical part is then cut to -2.5.
    character->SetVelocity({world.x, world.y / VerticalTakeOverDivisor});
}

void AirMovement_Physics::DoMove() {
    if (!character) return;
    if (jumpStart) {
        jumpTimer += TimeManager::FrameTime();
        // An air jump can come long after the feet left the ground, so it is timed from its own
        // start by jumpTimer.
        UpdateJumpStart(jumpCount >= 2 ? jumpTimer : character->TimeSinceGroundedOrOnLadder(), jumpGroundedLeeway,
                        jumpStart, showJumpStartedAnimation);
    }
    SteerWithInput();
}

void AirMovement_Physics::MoveInX(float axis, int digital, ButtonState) {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    float vx = character->Velocity().x;
    // Drag comes before the input and stops at 0, so it cannot reverse the motion. With drag 5,
    // acceleration 60 and a frame of 0.02 s, 6 drops to 5.4 and full input raises it to 6.6.
    if (vx > 0) vx = std::max(0.0f, vx - dt * drag * vx);
    else if (vx < 0) vx = std::min(0.0f, vx - dt * drag * vx);
    const float in = useAnalogueInput ? axis : static_cast<float>(digital);
    if (std::fabs(acceleration * static_cast<float>(digital)) > ignoreForce) vx += in * acceleration * dt;
    vx = std::clamp(vx, -maxSpeed, maxSpeed);
    character->SetVelocityX(vx);
    if (vx != 0) character->Translate(vx * dt, 0, true);
}

void AirMovement_Physics::MoveInY() {
    if (!character) return;
    // ShouldApplyGravity is false, so gravity has to be added here, before the move that uses it.
    ApplyJumpGravity(*character, 1);
    character->Translate(0, character->Velocity().y * TimeManager::FrameTime(), true);
}

void AirMovement_Physics::LosingControl() {
    jumpCount = 0;
    jumpStart = false;
    showJumpStartedAnimation = false;
}

AnimationState AirMovement_Physics::GetAnimationState() const {
    if (showJumpStartedAnimation) return AnimationState::JUMP;
    return character && character->Velocity().y < 0 ? AnimationState::FALL : AnimationState::AIRBORNE;
}

int AirMovement_Physics::FacingDirection() const { return character ? HorizontalDigital(*character) : 0; }

}  // namespace Stridekit
