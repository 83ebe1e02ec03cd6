#include "character/movements/air/AirMovement_DoubleJumpJetpack.hpp"

#include "character/core/Character.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_DoubleJumpJetpack::Info() {
    static const MovementInfo info("Special/JetPack/JetpackAsDoubleJump", "A jetpack fired by a second press of jump.");
    return info;
}

bool AirMovement_DoubleJumpJetpack::WantsAirControl() {
    if (!Enabled() || !character) return false;
    const ButtonState jump = JumpHelpers::JumpButton(*character);
    if (character->Grounded() || !JumpHelpers::Pressed(jump)) armed = false;
    // The press that jumped from the ground is the first; a new press in the air is the second.
    else if (jump == ButtonState::DOWN) armed = true;
    if (!armed || !HasFuel()) return false;
    return true;
}

void AirMovement_DoubleJumpJetpack::LosingControl() {
    AirMovement_JetPack::LosingControl();
    armed = false;
}

}  // namespace Stridekit
