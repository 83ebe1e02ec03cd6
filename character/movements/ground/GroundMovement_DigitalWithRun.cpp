/*
 * Adds a second speed to the digital walk, chosen from the run button at every move. RunHeld
 * decides both the speed in DoMove and the animation, which keeps the two in agreement.
 */
#include "character/movements/ground/GroundMovement_DigitalWithRun.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_DigitalWithRun::Info() {
    static const MovementInfo info("Digital/With Run", "Digital walk that runs while the run button is held.");
    return info;
}

Movement* GroundMovement_DigitalWithRun::Init(Character& c, const MovementData& data) {
    // The base Init assigns the references and reads the walk speed; the second read adds the run
    // speed.
    GroundMovement_Digital::Init(c, data);
    ReadMovementData(*this, data);
    return this;
}

bool GroundMovement_DigitalWithRun::RunHeld() const {
    Input* input = character ? character->GetInput() : nullptr;
    // Just the HELD state counts, so a frame that reports DOWN still walks.
    return input && input->RunButton() == ButtonState::HELD;
}

void GroundMovement_DigitalWithRun::DoMove() {
    if (!character) return;
    float s = RunHeld() ? runSpeed : speed;
    if (const float friction = character->Friction(); friction > 2) s = s * 2 / friction;
    MoveAtSpeed(s, HorizontalInput());
}

AnimationState GroundMovement_DigitalWithRun::GetAnimationState() const {
    if (HorizontalInput() == 0) return AnimationState::IDLE;
    return RunHeld() ? AnimationState::RUN : AnimationState::WALK;
}

}  // namespace Stridekit
