/*
 * Reads the jump button's state on each check and refuses without a character or input.
 */
#include "kit/conditions/JumpButtonCondition.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"

namespace Stridekit {

bool JumpButtonCondition::CheckCondition(Character* character, const ConditionAsker&) {
    Input* input = character ? character->GetInput() : nullptr;
    if (!input) return false;
    const ButtonState state = input->JumpButton();
    // DOWN passes in both modes; HELD passes only while mustBePressNotHold is off.
    return state == ButtonState::DOWN || (state == ButtonState::HELD && !mustBePressNotHold);
}

}  // namespace Stridekit
