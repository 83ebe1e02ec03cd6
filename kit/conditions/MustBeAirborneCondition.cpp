/*
 * Refuses a missing or grounded character, then applies the optional minimum time.
 */
#include "kit/conditions/MustBeAirborneCondition.hpp"

#include "character/core/Character.hpp"

namespace Stridekit {

bool MustBeAirborneCondition::CheckCondition(Character* character, const ConditionAsker&) {
    if (!character || character->Grounded()) return false;
    // A time equal to the minimum already passes.
    if (minimumTimeSinceGrounded > 0 && character->TimeSinceGroundedOrOnLadder() < minimumTimeSinceGrounded)
        return false;
    return true;
}

}  // namespace Stridekit
