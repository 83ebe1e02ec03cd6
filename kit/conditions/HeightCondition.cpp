/*
 * Tests the character's y against a limit that itself passes in both modes.
 */
#include "kit/conditions/HeightCondition.hpp"

#include "character/core/Character.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

bool HeightCondition::CheckCondition(Character* character, const ConditionAsker&) {
    if (!character) return false;
    // Height 2 on an object at y 3 gives a limit of 5 when relative, 2 otherwise.
    const float limit = height + (isRelative ? GetTransform().Position().y : 0.0f);
    const float y = character->GetTransform().Position().y;
    return mustBeBelow ? y <= limit : y >= limit;
}

}  // namespace Stridekit
