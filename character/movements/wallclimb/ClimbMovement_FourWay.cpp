/*
 * Moves the character directly by the input while it holds on to a collider, with velocity kept at
 * zero. WantsClimb picks the collider and GainControl clears the flags of the previous climb.
 * DoMove then translates, clamps to the bounds and sets dismount at an edge that allows getting
 * off. ForceMaintainControl adds the jump, and is where a set dismount ends the climb and starts
 * the timer that blocks the next grab.
 */
#include "character/movements/wallclimb/ClimbMovement_FourWay.hpp"

#include <algorithm>

#include "character/common/TimeManager.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

namespace {
// Takes world-space amounts; y is negated under flipped gravity to cancel the flip in Translate.
void MoveBy(Character& c, float x, float y) { c.Translate(x, c.IsGravityFlipped() ? -y : y, true); }
}  // namespace

const MovementInfo& ClimbMovement_FourWay::Info() {
    static const MovementInfo info("Climb/FourWay", "Climbs in all four directions (fences, vines).");
    return info;
}

Movement* ClimbMovement_FourWay::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void ClimbMovement_FourWay::Update() {
    if (dismountTimer > 0) dismountTimer -= TimeManager::FrameTime();
}

int ClimbMovement_FourWay::HorizontalInput() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->HorizontalAxisDigital() : 0;
}

int ClimbMovement_FourWay::VerticalInput() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->VerticalAxisDigital() : 0;
}

// A ray counts once however many of its hits are on the collider. The character must be set.
int ClimbMovement_FourWay::TouchingRays(const Engine::Collider2D& collider) const {
    int count = 0;
    for (const RaycastHitList* hits : character->CurrentCollisions()) {
        if (!hits) continue;
        for (size_t h = 0; h < hits->size(); ++h)
            if ((*hits)[h].Collider() == &collider) {
                ++count;
                break;
            }
    }
    return count;
}

bool ClimbMovement_FourWay::WantsClimb() {
    if (!character || dismountTimer > 0) return false;
    Engine::Collider2D* area = character->CurrentLadder();
    if (!area || !area->IsActiveAndEnabled() || TouchingRays(*area) < requiredColliders) return false;
    Input* input = character->GetInput();
    const int held = input ? input->VerticalAxisDigital() : 0;
    // Up grabs from the ground or the air, down only from the air, so pressing down while standing
    // does not start a climb.
    if (!(held == 1 || (held == -1 && !character->Grounded()))) return false;
    // jumpDismount outlives the climb until the next GainControl, so a jump off cannot grab again
    // while still rising, even after the timer has run out.
    if (jumpDismount && character->Velocity().y > 0) return false;
    climbable = area;
    return true;
}

void ClimbMovement_FourWay::GainControl() {
    // A dismount left from the last climb would end the new one at its first ForceMaintainControl.
    dismount = false;
    jumpDismount = false;
}

void ClimbMovement_FourWay::DoMove() {
    if (!character) return;
    Engine::Collider2D* area = climbable.Get();
    if (!area) return;
    const float dt = TimeManager::FrameTime();
    const int horizontal = HorizontalInput();
    const int vertical = VerticalInput();
    MoveBy(*character, static_cast<float>(horizontal) * horizontalSpeed * dt,
           static_cast<float>(vertical) * climbSpeed * dt);

    // Kept inside the area: the position within its width, the feet within its height.
    const Engine::Bounds bounds = area->GetBounds();
    const Engine::Vec2 at = character->GetTransform().Position2D();
    // Only a position past the edge is corrected: with a right edge at 4, 4.1 is moved back by 0.1
    // and may dismount, while exactly 4 stays on.
    const float x = std::clamp(at.x, bounds.Min().x, bounds.Max().x);
    if (x != at.x) {
        MoveBy(*character, x - at.x, 0);
        if (Allows(LadderDismountType::LEFT_RIGHT)) dismount = true;
    }
    const float feet = character->BottomOfFeet();
    const float y = std::clamp(feet, bounds.Min().y, bounds.Max().y);
    if (KeepsFeetInside() && y != feet) {
        MoveBy(*character, 0, y - feet);
        if (Allows(LadderDismountType::TOP_BOTTOM)) dismount = true;
    }
    character->SetVelocityX(0);
    character->SetVelocityY(0);
}

bool ClimbMovement_FourWay::ForceMaintainControl() {
    if (!character) return false;
    Engine::Collider2D* area = climbable.Get();
    // Losing the area ends the climb without starting the dismount timer.
    if (!character->CurrentLadder() || !area || !area->IsActiveAndEnabled()) return false;
    Input* input = character->GetInput();
    if (Allows(LadderDismountType::JUMP) && input && input->JumpButton() == ButtonState::DOWN) {
        dismount = true;
        jumpDismount = true;
    }
    if (!dismount) return true;
    // Base collisions are off during the climb (RaycastType::NONE), so the feet are resolved here
    // before control passes on.
    character->ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
    dismountTimer = DismountTime;
    return false;
}

// Grounded counts only once dismount is set, so touching a floor in the middle of a climb is not
// reported.
bool ClimbMovement_FourWay::IsGrounded() {
    const BaseCollisions* resolver = character ? character->Collisions() : nullptr;
    return dismount && resolver && resolver->IsGrounded();
}

AnimationState ClimbMovement_FourWay::GetAnimationState() const {
    // Vertical input wins over horizontal. It goes through the virtual VerticalInput, so a
    // subclass returning 0 shows only the sideways and hold states.
    const int vertical = VerticalInput();
    if (vertical > 0) return AnimationState::CLIMB_UP;
    if (vertical < 0) return AnimationState::CLIMB_DOWN;
    const int horizontal = HorizontalInput();
    if (horizontal < 0) return AnimationState::CLIMB_LEFT;
    if (horizontal > 0) return AnimationState::CLIMB_RIGHT;
    return AnimationState::CLIMB_HOLD;
}

int ClimbMovement_FourWay::FacingDirection() const { return HorizontalInput(); }

}  // namespace Stridekit
