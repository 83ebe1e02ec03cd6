/*
 * Compares the character's current or last faced direction with the configured one. The match is
 * exact, so a `facingDirection` left at 0 passes only when the character reports 0.
 */
#include "kit/conditions/FacingDirectionCondition.hpp"

#include "character/core/Character.hpp"

namespace Stridekit {

bool FacingDirectionCondition::CheckCondition(Character* character, const ConditionAsker&) {
    if (!character) return false;
    const int facing = useLastFacedDirection ? character->LastFacedDirection() : character->FacingDirection();
    return facing == facingDirection;
}

bool FacingDirectionCondition::CheckInverseCondition(Character* character, const ConditionAsker& other) {
    return AdditionalCondition::CheckInverseCondition(character, other);
}

}  // namespace Stridekit
