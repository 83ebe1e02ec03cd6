#include "character/movements/air/AirMovement_Digital.hpp"

#include <algorithm>
#include <string>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

using namespace JumpHelpers;

const MovementInfo& AirMovement_Digital::Info() {
    static const MovementInfo info("Digital/Basic", "Air movement with a fixed jump height and fixed air speed.");
    return info;
}

void AirMovement_Digital::DeriveVelocities() {
    const float g = character ? character->DefaultGravity() : 0.0f;
    initialVelocity = TakeOffSpeed(g, relativeJumpGravity, jumpHeight);
    doubleJumpVelocity = TakeOffSpeed(g, relativeJumpGravity, doubleJumpHeight);
}

Movement* AirMovement_Digital::Init(Character& c) {
    AssignReferences(c);
    DeriveVelocities();
    AddGravityFlipHandler();
    return this;
}

Movement* AirMovement_Digital::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    if (!ReadMovementData(*this, data))
        Engine::Console::Error(std::string("Invalid movement data (GO: ") + Owner().Name() +
                               "  Movement: " + ClassName() + ")");
    DeriveVelocities();
    AddGravityFlipHandler();
    return this;
}

float AirMovement_Digital::CurrentGravity() const {
    const float g = character ? character->DefaultGravity() : -9.8f;
    return character && character->Velocity().y < 0 ? g : g * relativeJumpGravity;
}

bool AirMovement_Digital::WantsJump() {
    if (!Enabled() || !character) return false;
    const ButtonState jump = JumpButton(*character);
    if (jumpCount == 0 && character->TimeSinceGroundedOrOnLadder() <= groundedLeeway && !jumpStart) {
        if (jump == ButtonState::DOWN) return true;
        if (jumpWhenButtonHeld && jump == ButtonState::HELD) return true;
    }
    if (!canDoubleJump || jump != ButtonState::DOWN) return false;
    // jumpCount counts every jump since leaving the ground; those after the first are the
    // jumps in the air.
    const int airJumps = std::max(0, jumpCount - 1);
    return maxDoubleJumpCount == -1 || airJumps < maxDoubleJumpCount;
}

bool AirMovement_Digital::WantsAirControl() {
    if (!Enabled() || !character || character->DefaultAirMovement() == this) return false;
    return jumpCount > 0 && !character->Grounded();
}

void AirMovement_Digital::DoJump() {
    if (!character) return;
    jumpStart = true;
    jumpTimer = 0;
    if (jumpCount == 0 && character->TimeSinceGroundedOrOnLadder() <= groundedLeeway) {
        jumpCount = 1;
        character->SetVelocityY(initialVelocity);
        return;
    }
    // A jump after the leeway is at least the second.
    jumpCount = std::max(jumpCount, 1) + 1;
    character->SetVelocityY(doubleJumpVelocity);
}

void AirMovement_Digital::DoOverridenJump(float newHeight, int) {
    if (!character) return;
    jumpStart = true;
    character->SetVelocityY(TakeOffSpeed(character->DefaultGravity(), relativeJumpGravity, newHeight));
}

void AirMovement_Digital::DoMove() {
    if (!character) return;
    // A jump from the ground shows its start until the leeway after leaving the ground; a
    // jump in the air, where that time has long passed, for as long after its own start.
    if (jumpStart) {
        jumpTimer += TimeManager::FrameTime();
        UpdateJumpStart(jumpCount >= 2 ? jumpTimer : character->TimeSinceGroundedOrOnLadder(), groundedLeeway,
                        jumpStart, showJumpStartedAnimation);
    }
    SteerWithInput();
}

void AirMovement_Digital::MoveInX(float, int digital, ButtonState) {
    if (!character) return;
    if (digital == 0) {
        character->SetVelocityX(0);
        return;
    }
    const float screenSpeed = digital > 0 ? airSpeed : -airSpeed;
    // The velocity is along the character's own x axis, which points left while gravity is
    // flipped; the move is on screen.
    character->SetVelocityX(character->IsGravityFlipped() ? -screenSpeed : screenSpeed);
    character->Translate(screenSpeed * TimeManager::FrameTime(), 0, true);
}

void AirMovement_Digital::MoveInY() {
    if (!character) return;
    ApplyJumpGravity(*character, relativeJumpGravity);
    character->Translate(0, character->Velocity().y * TimeManager::FrameTime(), true);
}

void AirMovement_Digital::LosingControl() {
    jumpCount = 0;
    jumpStart = false;
    showJumpStartedAnimation = false;
}

AnimationState AirMovement_Digital::GetAnimationState() const {
    if (showJumpStartedAnimation) return AnimationState::JUMP;
    return character && character->Velocity().y < 0 ? AnimationState::FALL : AnimationState::AIRBORNE;
}

int AirMovement_Digital::FacingDirection() const { return character ? HorizontalDigital(*character) : 0; }

void AirMovement_Digital::HandleGravityFlipped(Engine::Component&, const EventArgs&) {
    // After a flip no jump in the air is left.
    jumpCount = maxDoubleJumpCount == -1 ? 1 : maxDoubleJumpCount + 1;
}

}  // namespace Stridekit
