/*
 * Redefines the move as a choice between sliding on the wall, where a jump may start, and moving
 * away from it.
 */
#include "character/movements/wallclimb/WallMovement_WallJump_V3.hpp"

#include "character/core/Character.hpp"

namespace Stridekit {

const MovementInfo& WallMovement_WallJump_V3::Info() {
    static const MovementInfo info("Wall Jump/Standard (Jump on Slide)",
                                   "A wall jump that only jumps while sliding down the wall.");
    return info;
}

void WallMovement_WallJump_V3::DoMove() {
    if (!character) return;
    if (!movingAwayFromWall && character->CurrentWall()) {
        // Falling is negative: with a limit of -2, a speed of -3 may jump and -1 may not.
        if (character->Velocity().y < minSpeedForWallJump && CheckControls()) WallJump();
        Slide();
        return;
    }
    MoveAway();
}

}  // namespace Stridekit
