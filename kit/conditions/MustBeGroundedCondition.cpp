/*
 * Hands on the character's own grounded state, and refuses when there is no character.
 */
#include "kit/conditions/MustBeGroundedCondition.hpp"

#include "character/core/Character.hpp"

namespace Stridekit {

bool MustBeGroundedCondition::CheckCondition(Character* character, const ConditionAsker&) {
    return character && character->Grounded();
}

}  // namespace Stridekit
