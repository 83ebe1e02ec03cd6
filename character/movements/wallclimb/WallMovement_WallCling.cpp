/*
 * Holds a character on a wall, lets it slide after a delay and hands a jump off to the default air
 * movement. WantsCling remembers the wall and its side, DoCling restarts the timers, and DoMove
 * then either jumps or adjusts the vertical speed before moving. The jumped flag ends the forced
 * control, and the timers that Update counts down block an early jump and a renewed cling. Derived
 * movements reuse this flow and can replace ClingVertical.
 */
#include "character/movements/wallclimb/WallMovement_WallCling.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/wallclimb/WallContact.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

const MovementInfo& WallMovement_WallCling::Info() {
    static const MovementInfo info("Wall Jump/Cling", "Sticks to and slides down walls.");
    return info;
}

Movement* WallMovement_WallCling::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void WallMovement_WallCling::Update() {
    const float dt = TimeManager::FrameTime();
    if (ignoreClingTimer > 0) ignoreClingTimer -= dt;
    if (ignoreJumpTimer > 0) ignoreJumpTimer -= dt;
}

AirMovement* WallMovement_WallCling::Air() const {
    return character ? dynamic_cast<AirMovement*>(character->DefaultAirMovement()) : nullptr;
}

// The test for an empty handle matters: without it, no current wall would match no remembered
// wall.
bool WallMovement_WallCling::OnCachedWall() const {
    return character && cachedWall.Get() && character->CurrentWall() == cachedWall.Get();
}

bool WallMovement_WallCling::HoldingTowardsWall() const {
    Input* input = character ? character->GetInput() : nullptr;
    // Direction 0 is ruled out because idle input, also 0, would otherwise count as holding
    // towards the wall.
    return input && cachedWallDirection != 0 && input->HorizontalAxisDigital() == cachedWallDirection;
}

bool WallMovement_WallCling::JumpPressed() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input && input->JumpButton() == ButtonState::DOWN;
}

// A successful check also changes state: it remembers the wall and stops horizontal motion. The
// input is compared with the fresh side because cachedWallDirection may still belong to an earlier
// wall.
bool WallMovement_WallCling::WantsCling() {
    if (!character || character->Grounded() || ignoreClingTimer > 0) return false;
    if (!WallContact::Touching(*character, RequiredColliders())) return false;
    const int side = WallContact::Side(*character);
    if (mustHoldToMaintainCling) {
        Input* input = character->GetInput();
        if (!input || input->HorizontalAxisDigital() != side) return false;
    }
    cachedWall = character->CurrentWall();
    cachedWallDirection = side;
    character->SetVelocityX(0);
    return true;
}

void WallMovement_WallCling::DoCling() {
    clingTimer = 0;
    ignoreJumpTimer = ignoreJumpTime;
    jumped = false;
    if (character) character->SetVelocityY(0);
}

bool WallMovement_WallCling::ForceMaintainControl() {
    if (!character || jumped || character->Grounded() || !OnCachedWall()) return false;
    return !mustHoldToMaintainCling || HoldingTowardsWall();
}

// Setting jumped makes ForceMaintainControl give up the wall, and ignoreClingTimer keeps
// WantsCling from catching it again straight away.
void WallMovement_WallCling::JumpOff() {
    if (AirMovement* air = Air()) air->DoOverridenJump(jumpHeight, 1);
    jumped = true;
    ignoreClingTimer = ignoreClingAfterJumpTime;
}

// DoMove advances clingTimer first, so a gravityDelay of 0 slides from the first frame. With
// clingGravity -10 and dt 0.02, each later frame adds -0.2 to the speed.
void WallMovement_WallCling::ClingVertical(float dt) {
    if (clingTimer <= gravityDelay) character->SetVelocityY(0);
    else character->AddVelocity(0, clingGravity * dt, false);
}

void WallMovement_WallCling::DoMove() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    clingTimer += dt;
    // The jump frame skips ClingVertical, which could set the new jump speed back to 0.
    if (!jumped && ignoreJumpTimer <= 0 && JumpPressed()) JumpOff();
    else if (!jumped) ClingVertical(dt);
    character->Translate(0, character->Velocity().y * dt, true);
}

AnimationState WallMovement_WallCling::GetAnimationState() const {
    if (jumped) return AnimationState::WALL_JUMP;
    if (character && character->Velocity().y < 0) return AnimationState::WALL_SLIDE;
    return AnimationState::WALL_CLING;
}

}  // namespace Stridekit
