/*
 * Answers from the character's input state for one button; with no character or no input it
 * refuses.
 */
#include "kit/conditions/ActionButtonCondition.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"

namespace Stridekit {

bool ActionButtonCondition::CheckCondition(Character* character, const ConditionAsker&) {
    Input* input = character ? character->GetInput() : nullptr;
    if (!input) return false;
    const ButtonState state = input->GetActionButtonState(button);
    // DOWN passes in both modes, while HELD depends on mustBePressNotHold.
    return state == ButtonState::DOWN || (state == ButtonState::HELD && !mustBePressNotHold);
}

}  // namespace Stridekit
