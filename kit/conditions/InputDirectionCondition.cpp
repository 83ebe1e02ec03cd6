/*
 * Tests the character's digital input one axis at a time: both configured axes must match, and a
 * missing input refuses.
 */
#include "kit/conditions/InputDirectionCondition.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"

namespace Stridekit {

bool InputDirectionCondition::CheckCondition(Character* character, const ConditionAsker&) {
    Input* input = character ? character->GetInput() : nullptr;
    if (!input) return false;
    if (horizontalInput != 0) {
        // A relative 1 means forward: for a character that last faced left, 1 * -1 = -1, so left
        // input is wanted.
        const int wanted =
            relativeToFacingDirection ? horizontalInput * character->LastFacedDirection() : horizontalInput;
        if (input->HorizontalAxisDigital() != wanted) return false;
    }
    if (verticalInput != 0 && input->VerticalAxisDigital() != verticalInput) return false;
    return true;
}

}  // namespace Stridekit
