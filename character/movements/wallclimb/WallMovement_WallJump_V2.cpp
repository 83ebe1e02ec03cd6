/*
 * Adds one gate in front of the base wall jump's cling test: the player must hold towards the
 * touched wall to begin clinging.
 */
#include "character/movements/wallclimb/WallMovement_WallJump_V2.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/wallclimb/WallContact.hpp"

namespace Stridekit {

const MovementInfo& WallMovement_WallJump_V2::Info() {
    static const MovementInfo info("Wall Jump/Standard (Require Hold)",
                                   "A wall jump whose cling starts only while holding towards the wall.");
    return info;
}

bool WallMovement_WallJump_V2::WantsCling() {
    if (!character) return false;
    // The hold matters only at the start: once this movement is active or moving away, the base
    // alone decides.
    if (!movingAwayFromWall && character->ActiveMovement() != this) {
        Input* input = character->GetInput();
        const int side = WallContact::Side(*character);
        if (side == 0 || !input || input->HorizontalAxisDigital() != side) return false;
    }
    return WallMovement_WallJump::WantsCling();
}

}  // namespace Stridekit
