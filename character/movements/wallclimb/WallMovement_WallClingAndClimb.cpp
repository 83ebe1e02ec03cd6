/*
 * Extends the wall cling with climbing by replacing how the vertical speed is set. The base
 * movement still handles contact, timers and jumping, and calls ClingVertical from its DoMove.
 */
#include "character/movements/wallclimb/WallMovement_WallClingAndClimb.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

const MovementInfo& WallMovement_WallClingAndClimb::Info() {
    static const MovementInfo info("Wall Jump/Cling and Climb", "Climbs up and slides down clingable walls.");
    return info;
}

// The class's own values are read first, and the inherited ones only if that succeeds; each class
// lists just its own fields.
Movement* WallMovement_WallClingAndClimb::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    if (ReadMovementData(*this, data)) ReadMovementData<WallMovement_WallCling>(*this, data);
    return this;
}

int WallMovement_WallClingAndClimb::VerticalInput() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->VerticalAxisDigital() : 0;
}

void WallMovement_WallClingAndClimb::ClingVertical(float dt) {
    const int vertical = VerticalInput();
    if (vertical > 0) {
        character->SetVelocityY(climbUpSpeed);
    } else if (vertical < 0) {
        character->SetVelocityY(slideDownSpeed);
    } else {
        // Drag comes before gravity, or it would cancel the pull. With clingDrag 15, clingGravity
        // -10 and dt 0.1, a resting character gets -1 and stays at -1, as the drag removes it
        // before each new pull.
        float vy = Engine::Mathf::MoveTowards(character->Velocity().y, 0, clingDrag * dt);
        if (clingTimer > gravityDelay) vy += clingGravity * dt;
        character->SetVelocityY(vy);
    }
}

// Input decides the climbing states, but not after a jump, when held up would otherwise hide the
// jump state.
AnimationState WallMovement_WallClingAndClimb::GetAnimationState() const {
    if (!jumped) {
        const int vertical = VerticalInput();
        if (vertical > 0) return AnimationState::WALL_CLIMB_UP;
        if (vertical < 0) return AnimationState::WALL_CLIMB_DOWN;
    }
    return WallMovement_WallCling::GetAnimationState();
}

}  // namespace Stridekit
