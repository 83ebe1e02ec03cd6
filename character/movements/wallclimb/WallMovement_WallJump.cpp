/*
 * Slides a character down a wall at a limited speed and jumps it from wall to wall. WantsCling
 * remembers the wall and side, and DoMove either slides and checks for a jump or, once
 * movingAwayFromWall is set, steers the default air movement away from that wall. Meeting a wall
 * on the other side ends the flight and makes it the remembered one. ableToWallJumpTimer carries
 * an early press over to that moment, and Update lets it expire.
 */
#include "character/movements/wallclimb/WallMovement_WallJump.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/wallclimb/WallContact.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

const MovementInfo& WallMovement_WallJump::Info() {
    static const MovementInfo info("Wall Jump/Standard", "Slides down walls and jumps away from them.");
    return info;
}

Movement* WallMovement_WallJump::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void WallMovement_WallJump::Update() {
    if (ableToWallJumpTimer > 0) ableToWallJumpTimer -= TimeManager::FrameTime();
}

AirMovement* WallMovement_WallJump::Air() const {
    return character ? dynamic_cast<AirMovement*>(character->DefaultAirMovement()) : nullptr;
}

bool WallMovement_WallJump::OnCachedWall() const {
    return character && cachedWall.Get() && character->CurrentWall() == cachedWall.Get();
}

// The direction control compares the held axis with the side away from the remembered wall; a
// direction of 0 is refused because idle input would match it.
bool WallMovement_WallJump::CheckControls() {
    Input* input = character ? character->GetInput() : nullptr;
    if (!input) return false;
    switch (controlType) {
        case WallJumpControlType::JUMP_ONLY: return input->JumpButton() == ButtonState::DOWN;
        case WallJumpControlType::DIRECTION_ONLY:
            return cachedWallDirection != 0 && input->HorizontalAxisDigital() == -cachedWallDirection;
    }
    return false;
}

bool WallMovement_WallJump::WantsCling() {
    if (!character || character->Grounded()) return false;
    // Keeps asking for control during the jump away, when there may be no wall to touch.
    // ForceMaintainControl returns false in that phase, so control is wanted but not forced.
    if (movingAwayFromWall) return true;
    if (!WallContact::Touching(*character, RequiredColliders())) return false;
    const int side = WallContact::Side(*character);
    cachedWall = character->CurrentWall();
    if (side != cachedWallDirection) movingAwayFromWall = false;
    cachedWallDirection = side;
    character->SetVelocityX(0);
    return true;
}

bool WallMovement_WallJump::ForceMaintainControl() {
    if (!character || movingAwayFromWall || character->Grounded()) return false;
    // Control is forced only while falling; a character still rising along the wall does not hold
    // on to it.
    return OnCachedWall() && character->Velocity().y < 0;
}

void WallMovement_WallJump::WallJump() {
    if (AirMovement* air = Air()) air->DoOverridenJump(jumpHeight, 1);
    movingAwayFromWall = true;
    // Uses up the stored press, so one press cannot cause a second jump at the next wall.
    ableToWallJumpTimer = 0;
}

// Rising speed is slowed by default gravity; below that, the speed is brought to clingTargetSpeed
// from either side and clamped. With a target of -3, clingGravity -5 and dt 0.1, -2.8 would become
// -3.3 and is held at -3, while -6 is braked to -5. A speed already at the target is left as it
// is.
void WallMovement_WallJump::Slide() {
    const float dt = TimeManager::FrameTime();
    float vy = character->Velocity().y;
    if (vy > 0) {
        character->AddVelocity(0, character->DefaultGravity() * dt, false);
    } else if (vy > clingTargetSpeed) {
        vy += clingGravity * dt;
        character->SetVelocityY(vy < clingTargetSpeed ? clingTargetSpeed : vy);
    } else if (vy < clingTargetSpeed) {
        vy += -2.0f * clingGravity * dt;  // braking a fall faster than the slide
        character->SetVelocityY(vy > clingTargetSpeed ? clingTargetSpeed : vy);
    }
    character->Translate(0, character->Velocity().y * dt, true);
}

void WallMovement_WallJump::MoveAway() {
    Input* input = character->GetInput();
    if (AirMovement* air = Air())
        air->DoOverridenMove(true, true, static_cast<float>(-cachedWallDirection),
                             input ? input->RunButton() : ButtonState::NONE);
    // Landing, or falling at the end speed or faster, ends the steering; later calls of DoMove
    // slide again.
    if (character->Grounded() || character->Velocity().y <= speedWhereWallJumpEnds) movingAwayFromWall = false;
}

void WallMovement_WallJump::DoMove() {
    if (!character) return;
    if (movingAwayFromWall) {
        // A press while moving away is kept for a moment; a wall met on the other side is then
        // jumped off at once.
        if (CheckControls()) ableToWallJumpTimer = controlLeeway;
        // Contact with the wall just left does not end the flight. After a jump off a wall on the
        // right (1), side 1 or 0 keeps moving away, and only -1 with enough touching colliders
        // counts as a new wall.
        const int side = WallContact::Side(*character);
        if (side == 0 || side == cachedWallDirection || !WallContact::Touching(*character, RequiredColliders())) {
            MoveAway();
            return;
        }
        movingAwayFromWall = false;
        cachedWall = character->CurrentWall();
        // Updated before the jump below, so the next MoveAway steers away from the new wall and
        // not back into it.
        cachedWallDirection = side;
        character->SetVelocityX(0);
        // With controlLeeway 0.2, a press 0.1 seconds before contact still jumps here, while one
        // 0.3 seconds before has expired.
        if (ableToWallJumpTimer > 0) {
            WallJump();
            Slide();
            return;
        }
    }
    if (character->CurrentWall() && CheckControls()) WallJump();
    // Runs after a jump too, so the new upward speed moves the character in the same frame;
    // steering away starts with the next call.
    Slide();
}

void WallMovement_WallJump::LosingControl() {
    ableToWallJumpTimer = 0;
    // A jump away that ended under another movement must not make this one take over later.
    movingAwayFromWall = false;
    // The jump and the steering ran through the default air movement, so it is told about the loss
    // of control as well.
    if (AirMovement* air = Air()) air->LosingControl();
}

AnimationState WallMovement_WallJump::GetAnimationState() const {
    // Just after a jump the character can still touch the remembered wall, so contact alone must
    // not show the slide.
    if (OnCachedWall() && !movingAwayFromWall) return AnimationState::WALL_SLIDE;
    if (const AirMovement* air = Air(); air && air->GetAnimationState() == AnimationState::FALL)
        return AnimationState::FALL;
    return AnimationState::WALL_JUMP;
}

}  // namespace Stridekit
