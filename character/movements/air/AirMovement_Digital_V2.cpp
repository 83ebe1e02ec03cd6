/*
 * Shows DOUBLE_JUMP while showJumpStartedAnimation is set and jumpCount is 2 or more, and leaves
 * other states to AirMovement_Digital.
 */
#include "character/movements/air/AirMovement_Digital_V2.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_Digital_V2::Info() {
    static const MovementInfo info("Digital/Basic V2",
                                   "Fixed-height jump with its own animation for jumps in the air.");
    return info;
}

AnimationState AirMovement_Digital_V2::GetAnimationState() const {
    if (showJumpStartedAnimation && jumpCount >= 2) return AnimationState::DOUBLE_JUMP;
    return AirMovement_Digital::GetAnimationState();
}

}  // namespace Stridekit
