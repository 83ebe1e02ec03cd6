/*
 * Turns the controller's named axes and the bound key codes into movement values and button
 * states, and lets the bindings be changed, saved and loaded while the game runs. Reads consult
 * inputData on demand: a main direction tries the controller axis and then the keys, an alternate
 * direction uses the controller alone, and an action button looks at its forced state before its
 * key. PreInit or a load by name must come before a state can be forced, since that gives
 * forceButtonState its length. LateUpdate ends the frame by clearing the forced states, so a
 * forced state lasts until then.
 */
#include "character/input/StandardInput.hpp"

#include <cctype>
#include <cmath>
#include <exception>

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/Preferences.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

/// An axis name is set when it is present, not empty and not "none".
bool AxisIsSet(const std::string& name) {
    if (name.empty()) return false;
    static constexpr char kNone[] = "none";
    // A name of another length cannot be "none", and this test also keeps the loop below within
    // the name. "None" and "NONE" count as unset, while "Nona" is set because its last letter
    // differs.
    if (name.size() != 4) return true;
    // The cast matters because std::tolower is undefined for a negative char, which a non-ASCII
    // byte can be.
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != kNone[i]) return true;
    return false;
}

}  // namespace

// Both branches end in ResetForcedStates, as LoadInputData calls it whether or not a record was
// found. Without a stored record, inputData keeps the values it already had.
void StandardInput::PreInit() {
    if (!dataToLoad.empty()) LoadInputData(dataToLoad);
    else ResetForcedStates();
}

// Gives the list one entry per action button, so it must run again when the number of buttons
// changes. Any state still pending is dropped.
void StandardInput::ResetForcedStates() { forceButtonState.assign(inputData.actionButtons.size(), ButtonState::NONE); }

int StandardInput::KeyboardDigital(KeyCode positive, KeyCode negative) const {
    if (!inputData.enableKeyboard) return 0;
    const bool pos = Engine::Input::GetKey(positive);
    const bool neg = Engine::Input::GetKey(negative);
    // Opposite keys held together cancel out, so neither direction takes precedence.
    if (pos && neg) return 0;
    if (pos) return 1;
    if (neg) return -1;
    return 0;
}

// The controller wins whenever its axis reads anything but zero. There is no dead zone here: a
// reading of 0.05 is returned as it is and hides a held direction key. Zero, NaN, an unset axis or
// a disabled controller falls through to the keys, which give -1, 0 or 1.
float StandardInput::MainAxis(const std::string& axisName, bool reverse, KeyCode positive, KeyCode negative) {
    if (inputData.enableController && AxisIsSet(axisName)) {
        const float v = Engine::Input::GetAxis(axisName);
        if (v != 0.0f && !std::isnan(v)) return reverse ? -v : v;
    }
    return static_cast<float>(KeyboardDigital(positive, negative));
}

// Unlike MainAxis, a small deflection leaves the keys in charge. With a threshold of 0.25, a
// reading of 0.3 gives 1, or -1 when reversed, while 0.25 itself or 0.1 falls through to the keys.
// NaN fails both comparisons and falls through as well.
int StandardInput::MainDigital(const std::string& axisName, bool reverse, float threshold, KeyCode positive,
                               KeyCode negative) {
    if (inputData.enableController && AxisIsSet(axisName)) {
        const float v = Engine::Input::GetAxis(axisName);
        if (v > threshold) return reverse ? -1 : 1;
        if (v < -threshold) return reverse ? 1 : -1;
    }
    return KeyboardDigital(positive, negative);
}

// Works as MainAxis without the key fall-back, so an unset axis or a disabled controller reads as
// 0. Zero is returned before the reversal, so a reversed axis at rest does not give -0.
float StandardInput::AltAxis(const std::string& axisName, bool reverse) {
    if (!inputData.enableController || !AxisIsSet(axisName)) return 0.0f;
    const float v = Engine::Input::GetAxis(axisName);
    if (v == 0.0f || std::isnan(v)) return 0.0f;
    return reverse ? -v : v;
}

// The threshold is compared with the raw reading and the reversal is applied to the result, so one
// threshold serves both directions. With 0.25 and a reversed axis, -0.6 gives 1.
int StandardInput::AltDigital(const std::string& axisName, bool reverse, float threshold) {
    if (!inputData.enableController || !AxisIsSet(axisName)) return 0;
    const float v = Engine::Input::GetAxis(axisName);
    if (v > threshold) return reverse ? -1 : 1;
    if (v < -threshold) return reverse ? 1 : -1;
    return 0;
}

float StandardInput::HorizontalAxis() {
    return MainAxis(inputData.horizontalAxisName, inputData.reverseHorizontalAxis, inputData.right, inputData.left);
}
int StandardInput::HorizontalAxisDigital() {
    return MainDigital(inputData.horizontalAxisName, inputData.reverseHorizontalAxis,
                       inputData.digitalHorizontalThreshold, inputData.right, inputData.left);
}
float StandardInput::VerticalAxis() {
    return MainAxis(inputData.verticalAxisName, inputData.reverseVerticalAxis, inputData.up, inputData.down);
}
int StandardInput::VerticalAxisDigital() {
    return MainDigital(inputData.verticalAxisName, inputData.reverseVerticalAxis, inputData.digitalVerticalThreshold,
                       inputData.up, inputData.down);
}
float StandardInput::AltHorizontalAxis() {
    return AltAxis(inputData.altHorizontalAxisName, inputData.reverseAltHorizontalAxis);
}
int StandardInput::AltHorizontalAxisDigital() {
    return AltDigital(inputData.altHorizontalAxisName, inputData.reverseAltHorizontalAxis,
                      inputData.digitalAltHorizontalThreshold);
}
float StandardInput::AltVerticalAxis() {
    return AltAxis(inputData.altVerticalAxisName, inputData.reverseAltVerticalAxis);
}
int StandardInput::AltVerticalAxisDigital() {
    return AltDigital(inputData.altVerticalAxisName, inputData.reverseAltVerticalAxis,
                      inputData.digitalAltVerticalThreshold);
}

bool StandardInput::AnyKey() { return Engine::Input::AnyKeyDown(); }

// The order decides which state wins when several hold in one frame: the press comes first, then
// the release, then the hold. A key that reports both a press and a release in the same frame
// therefore reads DOWN.
ButtonState StandardInput::GetStateForKey(KeyCode key) {
    if (Engine::Input::GetKeyDown(key)) return ButtonState::DOWN;
    if (Engine::Input::GetKeyUp(key)) return ButtonState::UP;
    if (Engine::Input::GetKey(key)) return ButtonState::HELD;
    return ButtonState::NONE;
}

ButtonState StandardInput::GetActionButtonState(int buttonIndex) {
    // The sign is tested before the cast, since a negative index would become a huge size_t. An
    // index without a button is no error here and reads NONE.
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= inputData.actionButtons.size()) return ButtonState::NONE;
    const auto i = static_cast<size_t>(buttonIndex);
    // The two lists can differ in length, as the bindings can be replaced without resizing the
    // forced states, hence the separate bound. A forced NONE means no override, so it cannot hide
    // a key that is really pressed.
    if (i < forceButtonState.size() && forceButtonState[i] != ButtonState::NONE) return forceButtonState[i];
    return GetStateForKey(inputData.actionButtons[i]);
}

// The bound is the length of forceButtonState, not that of the bindings, so a call before the list
// is sized is ignored without a message. A second call for the same index in a frame replaces the
// first.
void StandardInput::ForceButtonState(int index, ButtonState state) {
    if (index < 0 || static_cast<size_t>(index) >= forceButtonState.size()) return;
    forceButtonState[static_cast<size_t>(index)] = state;
}

void StandardInput::LateUpdate() {
    if (PauseButton() == ButtonState::DOWN) {
        // The instance may be null, in which case the pause press has no effect.
        if (TimeManager* clock = TimeManager::Instance()) clock->TogglePause(false);
    }
    RememberDigitalAxes();
    // Cleared last, so forced states are still in place for everything above. A caller that wants
    // a button to stay forced must force it again in every frame.
    for (ButtonState& s : forceButtonState) s = ButtonState::NONE;
}

bool StandardInput::SetKey(KeyType type, KeyCode key, int keyNumber) {
    // The index is checked before anything is cleared, so that a failed rebinding keeps every
    // binding as it was.
    if (type == KeyType::ACTION &&
        (keyNumber < 0 || static_cast<size_t>(keyNumber) >= inputData.actionButtons.size())) {
        Engine::Console::Error("Invalid action key index: " + std::to_string(keyNumber));
        return false;
    }
    // Clearing has to come before the assignment, or it would wipe out the new binding. With jump
    // on Z and run on X, binding Z to RUN first sets jump to None and then run to Z; X ends up
    // unbound.
    ClearKeyCode(key);
    switch (type) {
        case KeyType::UP: inputData.up = key; break;
        case KeyType::DOWN: inputData.down = key; break;
        case KeyType::LEFT: inputData.left = key; break;
        case KeyType::RIGHT: inputData.right = key; break;
        case KeyType::JUMP: inputData.jump = key; break;
        case KeyType::RUN: inputData.run = key; break;
        case KeyType::PAUSE: inputData.pause = key; break;
        case KeyType::ACTION: inputData.actionButtons[static_cast<size_t>(keyNumber)] = key; break;
        case KeyType::VERTICAL_AXIS:
        case KeyType::HORIZONTAL_AXIS:
        case KeyType::ALT_VERTICAL_AXIS:
        case KeyType::ALT_HORIZONTAL_AXIS: break;
    }
    return true;
}

// Covers the seven named keys and the action list, so a new key field must be added here too or it
// could share a key with another input. Passing None changes nothing, which lets SetKey unbind one
// input without touching the others.
void StandardInput::ClearKeyCode(KeyCode key) {
    for (KeyCode* bound : {&inputData.up, &inputData.down, &inputData.left, &inputData.right, &inputData.jump,
                           &inputData.run, &inputData.pause})
        if (*bound == key) *bound = KeyCode::None;
    for (KeyCode& bound : inputData.actionButtons)
        if (bound == key) bound = KeyCode::None;
}

KeyCode StandardInput::GetKeyForType(KeyType type, int keyNumber) {
    switch (type) {
        case KeyType::UP: return inputData.up;
        case KeyType::DOWN: return inputData.down;
        case KeyType::LEFT: return inputData.left;
        case KeyType::RIGHT: return inputData.right;
        case KeyType::JUMP: return inputData.jump;
        case KeyType::RUN: return inputData.run;
        case KeyType::PAUSE: return inputData.pause;
        case KeyType::ACTION:
            // An index outside the list gives None, the same answer as an action that has no key.
            if (keyNumber >= 0 && static_cast<size_t>(keyNumber) < inputData.actionButtons.size())
                return inputData.actionButtons[static_cast<size_t>(keyNumber)];
            return KeyCode::None;
        default: return KeyCode::None;
    }
}

std::string StandardInput::GetAxisForType(KeyType type) {
    if (type == KeyType::HORIZONTAL_AXIS) return inputData.horizontalAxisName;
    if (type == KeyType::VERTICAL_AXIS) return inputData.verticalAxisName;
    // "None" is a name AxisIsSet treats as unset, so the result can be handed back to SetAxis
    // without naming a real axis.
    return "None";
}

// The name and its reversal are set together and apply from the next read. The name is not
// checked: an empty one or "none" turns the axis off, and a main direction then relies on its
// keys. Types that are not axes change nothing and give false.
bool StandardInput::SetAxis(KeyType type, const std::string& axis, bool reverseAxis) {
    switch (type) {
        case KeyType::HORIZONTAL_AXIS:
            inputData.horizontalAxisName = axis;
            inputData.reverseHorizontalAxis = reverseAxis;
            return true;
        case KeyType::VERTICAL_AXIS:
            inputData.verticalAxisName = axis;
            inputData.reverseVerticalAxis = reverseAxis;
            return true;
        case KeyType::ALT_HORIZONTAL_AXIS:
            inputData.altHorizontalAxisName = axis;
            inputData.reverseAltHorizontalAxis = reverseAxis;
            return true;
        case KeyType::ALT_VERTICAL_AXIS:
            inputData.altVerticalAxisName = axis;
            inputData.reverseAltVerticalAxis = reverseAxis;
            return true;
        default: return false;
    }
}

bool StandardInput::SaveInputData(const std::string& dataName) {
    // The warning does not stop the save. With 10 action keys, the first 8 are stored and 2 are
    // reported as left out.
    if (inputData.actionButtons.size() > StoredActionButtonCount)
        Engine::Console::Warning("Only the first " + std::to_string(StoredActionButtonCount) +
                                 " action keys are saved; " +
                                 std::to_string(inputData.actionButtons.size() - StoredActionButtonCount) +
                                 " more are not stored and will be missing when the bindings are loaded.");
    try {
        Engine::Preferences::SetString(std::string(SavedPreferencePrefix) + dataName,
                                       StandardInputData::ToXml(GetInputData()));
        return true;
    } catch (const std::exception& e) {
        Engine::Console::Error(std::string("Error saving input data:") + e.what());
        return false;
    }
}

// Gives true only when a record was found and read. An absent or empty entry gives false without
// an error, while an unreadable one is logged.
bool StandardInput::LoadInputData(const std::string& dataName) {
    bool loaded = false;
    std::string stored;
    try {
        stored = Engine::Preferences::GetString(std::string(SavedPreferencePrefix) + dataName);
        if (!stored.empty()) {
            // The text is parsed in full before SetInputData runs, so a malformed record throws
            // here and leaves the current bindings whole.
            SetInputData(StandardInputData::FromXml(stored));
            loaded = true;
        }
    } catch (const std::exception& e) { Engine::Console::Error(std::string("Error loading input data:") + e.what()); }
    // Done on failure too, so that the forced states match the action list after each call.
    ResetForcedStates();
    return loaded;
}

void StandardInput::SetInputData(const StandardInputData& d) { inputData = d; }

// Works on a copy, so the live action list keeps its own length. Three action keys come out as
// those three followed by five None entries; of ten, the first eight remain. A record saved and
// loaded again therefore has eight action buttons.
StandardInputData StandardInput::GetInputData() {
    StandardInputData d = inputData;
    d.actionButtons.assign(StoredActionButtonCount, KeyCode::None);
    for (size_t i = 0; i < StoredActionButtonCount && i < inputData.actionButtons.size(); ++i)
        d.actionButtons[i] = inputData.actionButtons[i];
    return d;
}

void StandardInput::Describe(Engine::TypeBuilder<StandardInput>& t) {
    t.Field("dataToLoad", &StandardInput::dataToLoad).Field("inputData", &StandardInput::inputData);
}

}  // namespace Stridekit
