/*
 * Holds the character on a wall, sliding under its own gravity, until jump is pressed, then drives
 * it away from that wall. WantsCling stores the wall and its side, DoCling stops vertical motion,
 * and DoMove either slides or carries out the jump. The jumpingAway flag chooses between the two
 * and keeps control after contact with the wall has ended.
 */
#include "character/movements/wallclimb/WallMovement_AutoStick.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/wallclimb/WallContact.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

const MovementInfo& WallMovement_AutoStick::Info() {
    static const MovementInfo info("Wall Jump/Sticky", "Sticks to every wall it touches; leaves only by jumping.");
    return info;
}

Movement* WallMovement_AutoStick::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

AirMovement* WallMovement_AutoStick::Air() const {
    // Null when the default air movement is not an AirMovement, so callers test the result.
    return character ? dynamic_cast<AirMovement*>(character->DefaultAirMovement()) : nullptr;
}

bool WallMovement_AutoStick::WantsCling() {
    // During a jump away the wall may still be in contact, and clinging again would cut the jump
    // short.
    if (!character || character->Grounded() || jumpingAway) return false;
    // Any wall will do, however little of the side touches it.
    const int side = WallContact::Side(*character);
    if (side == 0 || character->CurrentWallColliderCount() < RequiredColliders()) return false;
    cachedWall = character->CurrentWall();
    // Kept because the jump needs the side after the wall is no longer touched.
    cachedWallDirection = side;
    character->SetVelocityX(0);
    return true;
}

void WallMovement_AutoStick::DoCling() {
    jumpingAway = false;
    if (character) character->SetVelocityY(0);
}

bool WallMovement_AutoStick::ForceMaintainControl() {
    if (!character) return false;
    // Comes before the wall test, which would fail as soon as the jump leaves the wall.
    if (jumpingAway) return true;
    // Contact with a different wall also ends the hold, as only the stored one counts.
    return !character->Grounded() && cachedWall.Get() && character->CurrentWall() == cachedWall.Get();
}

void WallMovement_AutoStick::DoMove() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    Input* input = character->GetInput();
    const ButtonState run = input ? input->RunButton() : ButtonState::NONE;
    if (jumpingAway) {
        const bool running = run == ButtonState::DOWN || run == ButtonState::HELD;
        // The sign is turned away from the wall: one on the right (1) with an airSpeed of 5 gives
        // -5.
        const float vx = static_cast<float>(-cachedWallDirection) * (running ? airSpeedWhenRunning : airSpeed);
        character->SetVelocityX(vx);
        character->Translate(vx * dt, 0, true);
        if (AirMovement* air = Air()) air->DoOverridenMove(false, true, 0, run);
        const float away = std::fabs(character->GetTransform().Position().x - jumpStartX);
        // Only horizontal distance counts, so rising or falling doesn't end the jump. Landing ends
        // it early.
        if (character->Grounded() || away >= awayDistance) jumpingAway = false;
        return;
    }
    if (input && input->JumpButton() == ButtonState::DOWN) {
        if (AirMovement* air = Air()) air->DoOverridenJump(jumpHeight, 1);
        jumpingAway = true;
        // The distance above is measured from here, and the return keeps the slide out of this
        // frame.
        jumpStartX = character->GetTransform().Position().x;
        return;
    }
    // The slide gathers speed: a clingGravity of -2 with 0.1 s frames gives -0.2, then -0.4,
    // moving the character by -0.02 and then -0.04.
    character->AddVelocity(0, clingGravity * dt, false);
    character->Translate(0, character->Velocity().y * dt, true);
}

AnimationState WallMovement_AutoStick::GetAnimationState() const {
    if (jumpingAway) return AnimationState::WALL_JUMP;
    if (character && character->Velocity().y < 0) return AnimationState::WALL_SLIDE;
    return AnimationState::WALL_CLING;
}

}  // namespace Stridekit
