/*
 * Slows a fall while jump is held. WantsAirControl asks for control only off the ground, when not
 * rising and with the button HELD. DoMove then splits the work: the default air movement handles
 * the sideways part, and MoveInY pulls the character down with floatGravity.
 */
#include "character/movements/air/AirMovement_Float.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_Float::Info() {
    static const MovementInfo info("Special/Float", "Floats down slowly while jump is held.");
    return info;
}

Movement* AirMovement_Float::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

bool AirMovement_Float::WantsAirControl() {
    if (!Enabled() || !character) return false;
    return !character->Grounded() && character->Velocity().y <= 0 &&
           JumpHelpers::JumpButton(*character) == ButtonState::HELD;
}

void AirMovement_Float::DoMove() {
    if (!character) return;
    Input* input = character->GetInput();
    // The air != this test keeps a float that is itself the default air movement from calling into
    // itself.
    if (auto* air = dynamic_cast<AirMovement*>(character->DefaultAirMovement()); air && air != this && input)
        air->DoOverridenMove(true, false, input->HorizontalAxis(), input->RunButton());
    MoveInY();
}

void AirMovement_Float::MoveInY() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    // ShouldApplyGravity is false here, so this line has to supply the downward pull.
    character->AddVelocity(0, CurrentGravity() * dt, false);
    character->Translate(0, character->Velocity().y * dt, true);
}

int AirMovement_Float::FacingDirection() const { return character ? JumpHelpers::HorizontalDigital(*character) : 0; }

}  // namespace Stridekit
