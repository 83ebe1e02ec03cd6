/*
 * Treats a button that is down or held alike, so one press can start attack after attack; without
 * a character or input it refuses.
 */
#include "character/attacks/BasicAttacksWithAutoFire.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"

namespace Stridekit {

bool BasicAttacksWithAutoFire::CheckInput(const BasicAttackData& data) {
    Input* input = character ? character->GetInput() : nullptr;
    if (!input) return false;
    const ButtonState state = input->GetActionButtonState(data.actionButtonIndex);
    return state == ButtonState::HELD || state == ButtonState::DOWN;
}

}  // namespace Stridekit
