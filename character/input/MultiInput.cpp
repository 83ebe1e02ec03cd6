/*
 * Combines a list of sources into one. Three helpers, one per result type, walk the list with a
 * pointer to an Input method; the call is virtual, so each source's own override runs. Nothing is
 * cached between reads.
 */
#include "character/input/MultiInput.hpp"

#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void MultiInput::Start() {
    if (inputs.empty()) Engine::Console::Warning("No inputs supplied to MultiInput, you should define some!");
}

// With sources reading 0, -0.2 and 1, the result is -0.2. The digital form is searched separately
// through the sources' own digital reads, not taken from this value.
float MultiInput::FirstAxis(float (Input::*read)()) {
    for (const auto& handle : inputs) {
        if (Input* source = handle.Get()) {
            const float value = (source->*read)();
            if (value != 0.0f) return value;
        }
    }
    return 0.0f;
}

int MultiInput::FirstDigital(int (Input::*read)()) {
    for (const auto& handle : inputs) {
        if (Input* source = handle.Get()) {
            const int value = (source->*read)();
            if (value != 0) return value;
        }
    }
    return 0;
}

// UP counts as an answer too, so an earlier source's release hides a later source's HELD.
ButtonState MultiInput::FirstState(ButtonState (Input::*read)()) {
    for (const auto& handle : inputs) {
        if (Input* source = handle.Get()) {
            const ButtonState value = (source->*read)();
            if (value != ButtonState::NONE) return value;
        }
    }
    return ButtonState::NONE;
}

bool MultiInput::AnyKey() {
    for (const auto& handle : inputs)
        if (Input* source = handle.Get(); source && source->AnyKey()) return true;
    return false;
}

// Same walk as FirstState, written out because this read takes an index.
ButtonState MultiInput::GetActionButtonState(int buttonIndex) {
    for (const auto& handle : inputs) {
        if (Input* source = handle.Get()) {
            const ButtonState value = source->GetActionButtonState(buttonIndex);
            if (value != ButtonState::NONE) return value;
        }
    }
    return ButtonState::NONE;
}

void MultiInput::ForceButtonState(int index, ButtonState state) {
    for (const auto& handle : inputs)
        if (Input* source = handle.Get()) source->ForceButtonState(index, state);
}

void MultiInput::RefuseConfiguration() {
    Engine::Console::Warning("You cannot configure a MultiInput directly. Call this method on the wrapped inputs.");
}

// Warns like the inherited version but returns "NONE" instead of an empty string.
std::string MultiInput::GetAxisForType(KeyType) {
    RefuseConfiguration();
    return "NONE";
}

void MultiInput::Describe(Engine::TypeBuilder<MultiInput>& t) { t.Field("inputs", &MultiInput::inputs); }

}  // namespace Stridekit
