/*
 * Skips air movement on slopes of maxJumpAngle or steeper, either way: at 30, both 45 and -45
 * count.
 */
#include "kit/platforms/LoopPlatform.hpp"

#include <cmath>

#include "character/core/Character.hpp"
#include "character/core/AirMovement.hpp"

namespace Stridekit {

bool LoopPlatform::SkipMovement(Character& character, Movement& movement) {
    return dynamic_cast<AirMovement*>(&movement) != nullptr &&
           std::fabs(character.SlopeActualRotation()) >= maxJumpAngle;
}

}  // namespace Stridekit
