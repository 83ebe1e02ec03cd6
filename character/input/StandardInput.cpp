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
    if (name.size() != 4) return true;
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != kNone[i]) return true;
    return false;
}

}  // namespace

void StandardInput::PreInit() {
    if (!dataToLoad.empty()) LoadInputData(dataToLoad);
    else ResetForcedStates();
}

void StandardInput::ResetForcedStates() { forceButtonState.assign(actionButtons.size(), ButtonState::NONE); }

int StandardInput::KeyboardDigital(KeyCode positive, KeyCode negative) const {
    if (!enableKeyboard) return 0;
    const bool pos = Engine::Input::GetKey(positive);
    const bool neg = Engine::Input::GetKey(negative);
    if (pos && neg) return 0;
    if (pos) return 1;
    if (neg) return -1;
    return 0;
}

float StandardInput::MainAxis(const std::string& axisName, bool reverse, KeyCode positive, KeyCode negative) {
    if (enableController && AxisIsSet(axisName)) {
        const float v = Engine::Input::GetAxis(axisName);
        if (v != 0.0f && !std::isnan(v)) return reverse ? -v : v;
    }
    return static_cast<float>(KeyboardDigital(positive, negative));
}

int StandardInput::MainDigital(const std::string& axisName, bool reverse, float threshold, KeyCode positive,
                               KeyCode negative) {
    if (enableController && AxisIsSet(axisName)) {
        const float v = Engine::Input::GetAxis(axisName);
        if (v > threshold) return reverse ? -1 : 1;
        if (v < -threshold) return reverse ? 1 : -1;
    }
    return KeyboardDigital(positive, negative);
}

float StandardInput::AltAxis(const std::string& axisName, bool reverse) {
    if (!enableController || !AxisIsSet(axisName)) return 0.0f;
    const float v = Engine::Input::GetAxis(axisName);
    if (v == 0.0f || std::isnan(v)) return 0.0f;
    return reverse ? -v : v;
}

int StandardInput::AltDigital(const std::string& axisName, bool reverse, float threshold) {
    if (!enableController || !AxisIsSet(axisName)) return 0;
    const float v = Engine::Input::GetAxis(axisName);
    if (v > threshold) return reverse ? -1 : 1;
    if (v < -threshold) return reverse ? 1 : -1;
    return 0;
}

float StandardInput::HorizontalAxis() { return MainAxis(horizontalAxisName, reverseHorizontalAxis, right, left); }
int StandardInput::HorizontalAxisDigital() {
    return MainDigital(horizontalAxisName, reverseHorizontalAxis, digitalHorizontalThreshold, right, left);
}
ButtonState StandardInput::HorizontalAxisState() {
    return AxisStateFromDigital(HorizontalAxisDigital(), lastDigitalHorizontalAxisState);
}
float StandardInput::VerticalAxis() { return MainAxis(verticalAxisName, reverseVerticalAxis, up, down); }
int StandardInput::VerticalAxisDigital() {
    return MainDigital(verticalAxisName, reverseVerticalAxis, digitalVerticalThreshold, up, down);
}
ButtonState StandardInput::VerticalAxisState() {
    return AxisStateFromDigital(VerticalAxisDigital(), lastDigitalVerticalAxisState);
}
float StandardInput::AltHorizontalAxis() { return AltAxis(altHorizontalAxisName, reverseAltHorizontalAxis); }
int StandardInput::AltHorizontalAxisDigital() {
    return AltDigital(altHorizontalAxisName, reverseAltHorizontalAxis, digitalAltHorizontalThreshold);
}
ButtonState StandardInput::AltHorizontalAxisState() {
    return AxisStateFromDigital(AltHorizontalAxisDigital(), lastDigitalAltHorizontalAxisState);
}
float StandardInput::AltVerticalAxis() { return AltAxis(altVerticalAxisName, reverseAltVerticalAxis); }
int StandardInput::AltVerticalAxisDigital() {
    return AltDigital(altVerticalAxisName, reverseAltVerticalAxis, digitalAltVerticalThreshold);
}
ButtonState StandardInput::AltVerticalAxisState() {
    return AxisStateFromDigital(AltVerticalAxisDigital(), lastDigitalAltVerticalAxisState);
}

bool StandardInput::AnyKey() { return Engine::Input::AnyKeyDown(); }

ButtonState StandardInput::GetStateForKey(KeyCode key) {
    if (Engine::Input::GetKeyDown(key)) return ButtonState::DOWN;
    if (Engine::Input::GetKeyUp(key)) return ButtonState::UP;
    if (Engine::Input::GetKey(key)) return ButtonState::HELD;
    return ButtonState::NONE;
}

ButtonState StandardInput::GetActionButtonState(int buttonIndex) {
    if (buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= actionButtons.size()) return ButtonState::NONE;
    const auto i = static_cast<size_t>(buttonIndex);
    if (i < forceButtonState.size() && forceButtonState[i] != ButtonState::NONE) return forceButtonState[i];
    return GetStateForKey(actionButtons[i]);
}

void StandardInput::ForceButtonState(int index, ButtonState state) {
    if (index < 0 || static_cast<size_t>(index) >= forceButtonState.size()) return;
    forceButtonState[static_cast<size_t>(index)] = state;
}

void StandardInput::LateUpdate() {
    if (PauseButton() == ButtonState::DOWN) {
        if (TimeManager* clock = TimeManager::Instance()) clock->TogglePause(false);
    }
    lastDigitalHorizontalAxisState = HorizontalAxisDigital();
    lastDigitalVerticalAxisState = VerticalAxisDigital();
    lastDigitalAltHorizontalAxisState = AltHorizontalAxisDigital();
    lastDigitalAltVerticalAxisState = AltVerticalAxisDigital();
    for (ButtonState& s : forceButtonState) s = ButtonState::NONE;
}

bool StandardInput::SetKey(KeyType type, KeyCode key, int keyNumber) {
    // The index is checked before anything is cleared, so that a failed rebinding keeps every
    // binding as it was.
    if (type == KeyType::ACTION && (keyNumber < 0 || static_cast<size_t>(keyNumber) >= actionButtons.size())) {
        Engine::Console::Error("Invalid action key index: " + std::to_string(keyNumber));
        return false;
    }
    ClearKeyCode(key);
    switch (type) {
        case KeyType::UP: up = key; break;
        case KeyType::DOWN: down = key; break;
        case KeyType::LEFT: left = key; break;
        case KeyType::RIGHT: right = key; break;
        case KeyType::JUMP: jump = key; break;
        case KeyType::RUN: run = key; break;
        case KeyType::PAUSE: pause = key; break;
        case KeyType::ACTION: actionButtons[static_cast<size_t>(keyNumber)] = key; break;
        case KeyType::VERTICAL_AXIS:
        case KeyType::HORIZONTAL_AXIS:
        case KeyType::ALT_VERTICAL_AXIS:
        case KeyType::ALT_HORIZONTAL_AXIS: break;
    }
    return true;
}

void StandardInput::ClearKeyCode(KeyCode key) {
    for (KeyCode* bound : {&up, &down, &left, &right, &jump, &run, &pause})
        if (*bound == key) *bound = KeyCode::None;
    for (KeyCode& bound : actionButtons)
        if (bound == key) bound = KeyCode::None;
}

KeyCode StandardInput::GetKeyForType(KeyType type, int keyNumber) {
    switch (type) {
        case KeyType::UP: return up;
        case KeyType::DOWN: return down;
        case KeyType::LEFT: return left;
        case KeyType::RIGHT: return right;
        case KeyType::JUMP: return jump;
        case KeyType::RUN: return run;
        case KeyType::PAUSE: return pause;
        case KeyType::ACTION:
            if (keyNumber >= 0 && static_cast<size_t>(keyNumber) < actionButtons.size())
                return actionButtons[static_cast<size_t>(keyNumber)];
            return KeyCode::None;
        default: return KeyCode::None;
    }
}

std::string StandardInput::GetAxisForType(KeyType type) {
    if (type == KeyType::HORIZONTAL_AXIS) return horizontalAxisName;
    if (type == KeyType::VERTICAL_AXIS) return verticalAxisName;
    return "None";
}

bool StandardInput::SetAxis(KeyType type, const std::string& axis, bool reverseAxis) {
    switch (type) {
        case KeyType::HORIZONTAL_AXIS:
            horizontalAxisName = axis;
            reverseHorizontalAxis = reverseAxis;
            return true;
        case KeyType::VERTICAL_AXIS:
            verticalAxisName = axis;
            reverseVerticalAxis = reverseAxis;
            return true;
        case KeyType::ALT_HORIZONTAL_AXIS:
            altHorizontalAxisName = axis;
            reverseAltHorizontalAxis = reverseAxis;
            return true;
        case KeyType::ALT_VERTICAL_AXIS:
            altVerticalAxisName = axis;
            reverseAltVerticalAxis = reverseAxis;
            return true;
        default: return false;
    }
}

bool StandardInput::SaveInputData(const std::string& dataName) {
    if (actionButtons.size() > StoredActionButtonCount)
        Engine::Console::Warning("Only the first " + std::to_string(StoredActionButtonCount) +
                                 " action keys are saved; " +
                                 std::to_string(actionButtons.size() - StoredActionButtonCount) +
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

bool StandardInput::LoadInputData(const std::string& dataName) {
    bool loaded = false;
    std::string stored;
    try {
        stored = Engine::Preferences::GetString(std::string(SavedPreferencePrefix) + dataName);
        if (!stored.empty()) {
            SetInputData(StandardInputData::FromXml(stored));
            loaded = true;
        }
    } catch (const std::exception& e) { Engine::Console::Error(std::string("Error loading input data:") + e.what()); }
    ResetForcedStates();
    return loaded;
}

void StandardInput::SetInputData(const StandardInputData& d) {
    enableController = d.enableController;
    enableKeyboard = d.enableKeyboard;
    horizontalAxisName = d.horizontalAxisName;
    reverseHorizontalAxis = d.reverseHorizontalAxis;
    digitalHorizontalThreshold = d.digitalHorizontalThreshold;
    verticalAxisName = d.verticalAxisName;
    reverseVerticalAxis = d.reverseVerticalAxis;
    digitalVerticalThreshold = d.digitalVerticalThreshold;
    altHorizontalAxisName = d.altHorizontalAxisName;
    reverseAltHorizontalAxis = d.reverseAltHorizontalAxis;
    digitalAltHorizontalThreshold = d.digitalAltHorizontalThreshold;
    altVerticalAxisName = d.altVerticalAxisName;
    reverseAltVerticalAxis = d.reverseAltVerticalAxis;
    digitalAltVerticalThreshold = d.digitalAltVerticalThreshold;
    right = d.right;
    left = d.left;
    up = d.up;
    down = d.down;
    jump = d.jump;
    run = d.run;
    pause = d.pause;
    actionButtons = d.actionButtons;
}

StandardInputData StandardInput::GetInputData() {
    StandardInputData d;
    d.enableController = enableController;
    d.enableKeyboard = enableKeyboard;
    d.horizontalAxisName = horizontalAxisName;
    d.reverseHorizontalAxis = reverseHorizontalAxis;
    d.digitalHorizontalThreshold = digitalHorizontalThreshold;
    d.verticalAxisName = verticalAxisName;
    d.reverseVerticalAxis = reverseVerticalAxis;
    d.digitalVerticalThreshold = digitalVerticalThreshold;
    d.altHorizontalAxisName = altHorizontalAxisName;
    d.reverseAltHorizontalAxis = reverseAltHorizontalAxis;
    d.digitalAltHorizontalThreshold = digitalAltHorizontalThreshold;
    d.altVerticalAxisName = altVerticalAxisName;
    d.reverseAltVerticalAxis = reverseAltVerticalAxis;
    d.digitalAltVerticalThreshold = digitalAltVerticalThreshold;
    d.right = right;
    d.left = left;
    d.up = up;
    d.down = down;
    d.jump = jump;
    d.run = run;
    d.pause = pause;
    d.actionButtons.assign(StoredActionButtonCount, KeyCode::None);
    for (size_t i = 0; i < StoredActionButtonCount && i < actionButtons.size(); ++i)
        d.actionButtons[i] = actionButtons[i];
    return d;
}

void StandardInput::Describe(Engine::TypeBuilder<StandardInput>& t) {
    t.Field("dataToLoad", &StandardInput::dataToLoad)
        .Field("enableController", &StandardInput::enableController)
        .Field("enableKeyboard", &StandardInput::enableKeyboard)
        .Field("horizontalAxisName", &StandardInput::horizontalAxisName)
        .Field("reverseHorizontalAxis", &StandardInput::reverseHorizontalAxis)
        .Field("digitalHorizontalThreshold", &StandardInput::digitalHorizontalThreshold)
        .Field("verticalAxisName", &StandardInput::verticalAxisName)
        .Field("reverseVerticalAxis", &StandardInput::reverseVerticalAxis)
        .Field("digitalVerticalThreshold", &StandardInput::digitalVerticalThreshold)
        .Field("altHorizontalAxisName", &StandardInput::altHorizontalAxisName)
        .Field("reverseAltHorizontalAxis", &StandardInput::reverseAltHorizontalAxis)
        .Field("digitalAltHorizontalThreshold", &StandardInput::digitalAltHorizontalThreshold)
        .Field("altVerticalAxisName", &StandardInput::altVerticalAxisName)
        .Field("reverseAltVerticalAxis", &StandardInput::reverseAltVerticalAxis)
        .Field("digitalAltVerticalThreshold", &StandardInput::digitalAltVerticalThreshold)
        .Field("right", &StandardInput::right)
        .Field("left", &StandardInput::left)
        .Field("up", &StandardInput::up)
        .Field("down", &StandardInput::down)
        .Field("jump", &StandardInput::jump)
        .Field("run", &StandardInput::run)
        .Field("pause", &StandardInput::pause)
        .Field("actionButtons", &StandardInput::actionButtons);
}

}  // namespace Stridekit
