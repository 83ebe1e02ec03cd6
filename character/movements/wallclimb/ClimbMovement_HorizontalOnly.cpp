/*
 * Turns a press of down into a dismount and leaves the rest to the four-way climb.
 */
#include "character/movements/wallclimb/ClimbMovement_HorizontalOnly.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"

namespace Stridekit {

const MovementInfo& ClimbMovement_HorizontalOnly::Info() {
    static const MovementInfo info("Climb/Horizontal Only", "Climbs sideways only.");
    return info;
}

bool ClimbMovement_HorizontalOnly::ForceMaintainControl() {
    Input* input = character ? character->GetInput() : nullptr;
    // Reads the axis itself because VerticalInput is 0 here, and sets dismount first so that the
    // base call ends the climb.
    if (input && input->VerticalAxisDigital() < 0 && Allows(LadderDismountType::TOP_BOTTOM)) dismount = true;
    return ClimbMovement_FourWay::ForceMaintainControl();
}

}  // namespace Stridekit
