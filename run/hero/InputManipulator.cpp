/*
 * Decides whether the character accepts input, from a state and a count of open disables. Nested
 * disables add up and input returns when the last one ends, while a block overrides the count
 * without clearing it. State changes reach the character through Apply, which turns input on for
 * Enabled alone.
 */
#include "run/hero/InputManipulator.hpp"

#include <algorithm>

#include "character/core/Character.hpp"
#include "engine/Routine.hpp"

namespace Brem {

namespace {

Engine::Routine DisableFor(std::weak_ptr<InputManipulator> owned, InputManipulator* unowned, float seconds) {
    if (auto gate = owned.lock()) gate->DisableInput();
    else if (unowned) unowned->DisableInput();
    co_await Engine::WaitSeconds{seconds};
    // Locked again after the wait, because a strong reference held across it would keep the gate
    // alive.
    if (auto gate = owned.lock()) gate->EndDisabledInput();
    else if (unowned) unowned->EndDisabledInput();
}

}  // namespace

InputManipulator::InputManipulator(Stridekit::Character* character, HeroInputState initialState)
    : state_(initialState), character_(character) {
    Apply();
}

void InputManipulator::SetState(HeroInputState state) {
    state_ = state;
    Apply();
}

Stridekit::Input* InputManipulator::Input() const {
    Stridekit::Character* c = character_.Get();
    return c ? c->GetInput() : nullptr;
}

void InputManipulator::SetInput(Stridekit::Input* input) {
    if (Stridekit::Character* c = character_.Get()) c->SetInput(input);
}

void InputManipulator::DisableInput() {
    if (blockingCounter_ == 0 && state_ != HeroInputState::Blocked) {
        state_ = HeroInputState::Disabled;
        Apply();
        blockingCounter_ = 1;
        return;
    }
    // Reached when nested or blocked: the disable is counted without touching the state, so a
    // block lifted at count 1 leaves Disabled.
    ++blockingCounter_;
}

void InputManipulator::EndDisabledInput() {
    // Clamped so that a surplus end cannot make the count negative and unbalance the next disable;
    // at 0 it still enables unless blocked.
    blockingCounter_ = std::max(0, blockingCounter_ - 1);
    if (blockingCounter_ == 0 && state_ != HeroInputState::Blocked) {
        state_ = HeroInputState::Enabled;
        Apply();
    }
}

void InputManipulator::BlockInput(bool block) {
    if (block) state_ = HeroInputState::Blocked;
    else state_ = blockingCounter_ > 0 ? HeroInputState::Disabled : HeroInputState::Enabled;
    Apply();
}

void InputManipulator::DisableAtPeriod(float seconds) {
    // The routine runs on the character's component. A shared gate is reached through a weak
    // reference (a gate gone by then is not touched); one owned otherwise must outlive it.
    std::weak_ptr<InputManipulator> owned = weak_from_this();
    InputManipulator* unowned = owned.expired() ? this : nullptr;
    if (Stridekit::Character* c = character_.Get()) c->StartRoutine(DisableFor(owned, unowned, seconds));
}

void InputManipulator::Apply() {
    if (Stridekit::Character* c = character_.Get()) c->SetInputEnabled(state_ == HeroInputState::Enabled);
}

}  // namespace Brem
