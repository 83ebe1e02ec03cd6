/*
 * Carries a climber along a ladder box by moving its position directly, with velocity held at
 * zero. WantsClimb chooses the box and stores it, GainControl clears the flags of the previous
 * climb, and DoMove centres the climber, climbs and detects the ladder's ends. The dismount flag
 * links the parts: DoMove or ForceMaintainControl raises it, and ForceMaintainControl then gives
 * up control and starts the timer that keeps WantsClimb from grabbing again.
 */
#include "character/movements/wallclimb/LadderMovement_Digital.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/wallclimb/LadderFacingDirectionOverride.hpp"
#include "character/movements/wallclimb/LadderGeometry.hpp"
#include "engine/Console.hpp"
#include "engine/Math.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Stridekit {

namespace {
// The y step is negated under flipped gravity, so a step of 0.06 becomes -0.06 there.
void MoveBy(Character& c, float x, float y) { c.Translate(x, c.IsGravityFlipped() ? -y : y, true); }
}  // namespace

const MovementInfo& LadderMovement_Digital::Info() {
    static const MovementInfo info("Climb/Ladder/Digital", "Climbs ladders up and down.");
    return info;
}

Movement* LadderMovement_Digital::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void LadderMovement_Digital::Update() {
    // May end slightly below zero, which is why the timer is tested with > 0 and not for equality.
    if (dismountTimer > 0) dismountTimer -= TimeManager::FrameTime();
}

Engine::BoxCollider2D* LadderMovement_Digital::Ladder() const { return ladderCollider.Get(); }

int LadderMovement_Digital::VerticalInput() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->VerticalAxisDigital() : 0;
}

bool LadderMovement_Digital::WantsClimb() {
    if (!character || dismountTimer > 0) return false;
    // Only box ladders can be climbed, since the geometry helper needs a size and an offset.
    // Having no current ladder gives null here too.
    auto* box = dynamic_cast<Engine::BoxCollider2D*>(character->CurrentLadder());
    if (!box || !box->IsActiveAndEnabled()) return false;
    // The limit itself still counts: with a centre at 4 and a leeway of 0.5, x from 3.5 to 4.5 can
    // grab.
    if (std::fabs(character->GetTransform().Position().x - LadderGeometry::CentreX(*box)) > leeway) return false;
    const int vertical = VerticalInput();
    const float feet = character->BottomOfFeet();
    // Up while the ladder reaches above the feet; down in the air, or from the ground when the
    // ladder goes on below the feet (standing on its top).
    const bool wants = (vertical == 1 && feet < LadderGeometry::Top(*box)) ||
                       (vertical == -1 && (!character->Grounded() || LadderGeometry::Bottom(*box) < feet));
    if (!wants) return false;
    // The flag survives from the last climb, so a climber who jumped off can't grab again while
    // still rising, even once the timer has run out.
    if (jumpDismount && character->Velocity().y > 0) return false;
    // Stored only after every test has passed, so a refused grab leaves the previous ladder and
    // override untouched.
    ladderCollider = box;
    facingOverride = box->Owner().GetComponent<LadderFacingDirectionOverride>();
    return true;
}

// The jump flag is cleared here and not at the dismount, because WantsClimb still reads it between
// climbs.
void LadderMovement_Digital::GainControl() {
    centered = false;
    lastVertical = 0;
    finishingClimb = false;
    dismount = false;
    jumpDismount = false;
}

void LadderMovement_Digital::DoMove() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    Engine::BoxCollider2D* box = ladderCollider.Get();
    if (box && !centered) {
        const float x = character->GetTransform().Position().x;
        const float centre = LadderGeometry::CentreX(*box);
        // The equality test below relies on the last step landing exactly on the centre. At a rate
        // of 1 and 0.02 s frames, an offset of 0.05 closes in steps of 0.02, 0.02 and 0.01.
        const float to = Engine::Mathf::MoveTowards(x, centre, centeringRate * dt);
        MoveBy(*character, to - x, 0);
        centered = to == centre;
    }
    int vertical = VerticalInput();
    // Let go with the legs inside the floor the ladder passes through (its landing): the climb
    // goes on the way it went until the feet are out of it, rather than holding there.
    finishingClimb = box && vertical == 0 && lastVertical != 0 && FeetInsideFloor();
    if (finishingClimb) vertical = lastVertical;
    // A zero is not stored, so the direction is still known after the input is let go.
    if (vertical != 0) lastVertical = vertical;
    if (box && vertical != 0) {
        MoveBy(*character, 0, static_cast<float>(vertical) * climbSpeed * dt);
        // Read after the move, so the end tests see where this frame's step has brought the feet.
        const float feet = character->BottomOfFeet();
        const bool pastTop = vertical > 0 && feet >= LadderGeometry::Top(*box);
        const bool pastBottom = vertical < 0 && feet <= LadderGeometry::Bottom(*box);
        if (pastTop || pastBottom) {
            if (Engine::BoxCollider2D* next = NextLadderPiece(vertical)) {
                ladderCollider = next;  // the ladder goes on
            } else {
                // Puts the feet back on the end: at 5.04 with the top at 5, the step is -0.04.
                // This happens even when TOP_BOTTOM isn't allowed, so the climber then stops at
                // the end and stays on.
                const float end = pastTop ? LadderGeometry::Top(*box) : LadderGeometry::Bottom(*box);
                MoveBy(*character, 0, end - feet);
                if (Allows(LadderDismountType::TOP_BOTTOM)) dismount = true;
            }
        }
    }
    character->SetVelocityX(0);
    character->SetVelocityY(0);
}

bool LadderMovement_Digital::FeetInsideFloor() const {
    // Under flipped gravity the answer is no, so a climb there stops as soon as the input is let
    // go.
    if (!character || character->IsGravityFlipped()) return false;
    const Engine::Vec2 at = character->GetTransform().Position2D();
    // Just above the soles: feet standing on a floor's top are not inside it.
    const Engine::Vec2 point{at.x, character->BottomOfFeet() + FloorClearance};
    const int floors = character->geometryLayerMask | character->passthroughLayerMask;
    return Engine::Physics2D::OverlapPoint(point, floors) != nullptr;
}

bool LadderMovement_Digital::ForceMaintainControl() {
    if (!character) return false;
    Engine::BoxCollider2D* box = ladderCollider.Get();
    // Losing the ladder this way starts no dismount timer, so another ladder may be grabbed at
    // once.
    if (!character->CurrentLadder() || !box || !box->IsActiveAndEnabled()) return false;
    Input* input = character->GetInput();
    if (Allows(LadderDismountType::LEFT_RIGHT) && input && input->HorizontalAxisDigital() != 0) dismount = true;
    if (Allows(LadderDismountType::JUMP) && input && input->JumpButton() == ButtonState::DOWN) {
        dismount = true;
        jumpDismount = true;
    }
    if (!dismount) return true;
    // ShouldDoBaseCollisions asks for none during the climb, so the foot collisions are run here
    // once on the way out.
    character->ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
    // Without this the climb that is still wanted (up held at the ladder) would take the
    // character straight back.
    dismountTimer = DismountTime;
    return false;
}

bool LadderMovement_Digital::IsGrounded() {
    // Getting off onto a floor hands over to the ground movement at once.
    const BaseCollisions* resolver = character ? character->Collisions() : nullptr;
    // Without the dismount test, passing a floor halfway up the ladder could count as landing.
    return dismount && resolver && resolver->IsGrounded();
}

AnimationState LadderMovement_Digital::GetAnimationState() const {
    if (dismount && character && character->Grounded()) return AnimationState::IDLE;
    // While a climb is being finished the input is zero, and reading it would show the hold
    // animation on a moving climber.
    const int vertical = finishingClimb ? lastVertical : VerticalInput();
    if (vertical > 0) return AnimationState::CLIMB_UP;
    if (vertical < 0) return AnimationState::CLIMB_DOWN;
    return AnimationState::CLIMB_HOLD;
}

int LadderMovement_Digital::FacingDirection() const {
    const LadderFacingDirectionOverride* facing = facingOverride.Get();
    // 0 means that no override applies.
    return facing && ladderCollider.Get() ? facing->facingDirection : 0;
}

}  // namespace Stridekit
