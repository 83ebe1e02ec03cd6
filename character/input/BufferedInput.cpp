/*
 * Wraps another input source and stretches its jump, run and action presses over time. Init
 * chooses the source and sizes the action timers, CheckButtons runs once per Update to age and
 * restart the timers, and the button reads look at a timer before they ask the source. The
 * remaining reads are forwarded, with a neutral answer when there is no source. Action presses are
 * not buffered until Init has sized their timers.
 */
#include "character/input/BufferedInput.hpp"

#include <algorithm>

#include "character/common/TimeManager.hpp"
#include "character/input/MultiInput.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// Treats a handle that points back at this component as no source; otherwise every forwarded read
// would call itself without end.
Input* BufferedInput::Source() const {
    Input* source = input.Get();
    return source == this ? nullptr : source;
}

void BufferedInput::Init() {
    // An input that is already assigned is kept; the search is only a fallback.
    if (!input.Get()) {
        std::vector<Input*> found;
        Owner().GetComponentsInChildren<Input>(found);
        Input* chosen = nullptr;
        // A MultiInput wins wherever it stands in the list, because it already merges other
        // sources. Failing that, the first input other than this component is taken.
        for (Input* candidate : found) {
            if (dynamic_cast<MultiInput*>(candidate)) {
                chosen = candidate;
                break;
            }
        }
        if (!chosen) {
            for (Input* candidate : found) {
                if (candidate != this) {
                    chosen = candidate;
                    break;
                }
            }
        }
        input = chosen;
        if (!chosen) Engine::Console::Warning("A BufferedInput must have an input defined or an input as a child.");
    }
    actionButtonTimers.assign(actionButtonBufferTimes.size(), 0.0f);
}

void BufferedInput::CheckButtons() {
    Input* source = Source();
    const float t = TimeManager::FrameTime();
    // Ageing comes before restarting, so a new press gets its full time. With a buffer of 0.15 and
    // frames of 0.06 the timer reads 0.15, 0.09, 0.03, then -0.03: DOWN for three frames, after
    // which the source answers again. A timer may end below 0, since the tests are all for greater
    // than 0.
    if (jumpButtonTimer > 0) jumpButtonTimer -= t;
    if (jumpBufferTime > 0 && source && source->JumpButton() == ButtonState::DOWN) jumpButtonTimer = jumpBufferTime;
    if (runButtonTimer > 0) runButtonTimer -= t;
    if (runBufferTime > 0 && source && source->RunButton() == ButtonState::DOWN) runButtonTimer = runBufferTime;
    // The timers were sized at start; entries added to the buffer times since then have none.
    const size_t count = std::min(actionButtonBufferTimes.size(), actionButtonTimers.size());
    for (size_t i = 0; i < count; ++i) {
        if (actionButtonTimers[i] > 0) actionButtonTimers[i] -= t;
        // A buffer time of 0 leaves this button unbuffered while the others keep theirs.
        if (actionButtonBufferTimes[i] > 0 && source &&
            source->GetActionButtonState(static_cast<int>(i)) == ButtonState::DOWN)
            actionButtonTimers[i] = actionButtonBufferTimes[i];
    }
}

// Generates the reads that are passed on unchanged; Neutral is the answer without a source. The
// digital and state forms are forwarded too, not derived here, so the source's own overrides count
// and this class need not remember last frame's axes.
#define STRIDEKIT_PASS(Type, Name, Neutral)       \
    Type BufferedInput::Name() {                  \
        Input* source = Source();                 \
        return source ? source->Name() : Neutral; \
    }

STRIDEKIT_PASS(float, HorizontalAxis, 0.0f)
STRIDEKIT_PASS(int, HorizontalAxisDigital, 0)
STRIDEKIT_PASS(ButtonState, HorizontalAxisState, ButtonState::NONE)
STRIDEKIT_PASS(float, VerticalAxis, 0.0f)
STRIDEKIT_PASS(int, VerticalAxisDigital, 0)
STRIDEKIT_PASS(ButtonState, VerticalAxisState, ButtonState::NONE)
STRIDEKIT_PASS(float, AltHorizontalAxis, 0.0f)
STRIDEKIT_PASS(int, AltHorizontalAxisDigital, 0)
STRIDEKIT_PASS(ButtonState, AltHorizontalAxisState, ButtonState::NONE)
STRIDEKIT_PASS(float, AltVerticalAxis, 0.0f)
STRIDEKIT_PASS(int, AltVerticalAxisDigital, 0)
STRIDEKIT_PASS(ButtonState, AltVerticalAxisState, ButtonState::NONE)
STRIDEKIT_PASS(ButtonState, PauseButton, ButtonState::NONE)
STRIDEKIT_PASS(bool, AnyKey, false)

#undef STRIDEKIT_PASS

ButtonState BufferedInput::JumpButton() {
    // While the timer runs, the source's HELD or UP is hidden behind DOWN.
    if (jumpButtonTimer > 0) return ButtonState::DOWN;
    Input* source = Source();
    return source ? source->JumpButton() : ButtonState::NONE;
}

ButtonState BufferedInput::RunButton() {
    if (runButtonTimer > 0) return ButtonState::DOWN;
    Input* source = Source();
    return source ? source->RunButton() : ButtonState::NONE;
}

ButtonState BufferedInput::ActionButton() {
    // Uses the same timer as action button 0, so both ways of asking agree during the buffer time.
    if (!actionButtonTimers.empty() && actionButtonTimers[0] > 0) return ButtonState::DOWN;
    Input* source = Source();
    return source ? source->ActionButton() : ButtonState::NONE;
}

ButtonState BufferedInput::GetActionButtonState(int buttonIndex) {
    // The range check guards only the timer; an index without one goes to the source, which
    // decides what it means.
    if (buttonIndex >= 0 && static_cast<size_t>(buttonIndex) < actionButtonTimers.size() &&
        actionButtonTimers[static_cast<size_t>(buttonIndex)] > 0)
        return ButtonState::DOWN;
    Input* source = Source();
    return source ? source->GetActionButtonState(buttonIndex) : ButtonState::NONE;
}

void BufferedInput::ForceButtonState(int index, ButtonState state) {
    // No timer is touched here: a forced DOWN is buffered only if the source reports it when
    // CheckButtons next runs.
    if (Input* source = Source()) source->ForceButtonState(index, state);
}

KeyCode BufferedInput::GetKeyForType(KeyType type, int keyNumber) {
    Input* source = Source();
    return source ? source->GetKeyForType(type, keyNumber) : KeyCode::None;
}

std::string BufferedInput::GetAxisForType(KeyType type) {
    Input* source = Source();
    return source ? source->GetAxisForType(type) : std::string();
}

// Reached through the inherited setters and the save and load calls, which then return their
// neutral results.
void BufferedInput::RefuseConfiguration() {
    Engine::Console::Warning(
        "BufferedInput should not be updated directly, update the underlying input implementation.");
}

void BufferedInput::Describe(Engine::TypeBuilder<BufferedInput>& t) {
    t.Field("input", &BufferedInput::input)
        .Field("jumpBufferTime", &BufferedInput::jumpBufferTime)
        .Field("runBufferTime", &BufferedInput::runBufferTime)
        .Field("actionButtonBufferTimes", &BufferedInput::actionButtonBufferTimes);
}

}  // namespace Stridekit
