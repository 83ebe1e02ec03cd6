/*
 * Gives the keyboard and joysticks one interface for names, connection, "any button" state and
 * vibration. Update polls the buttons once per call and counts down the motors' times; levels and
 * times are kept per motor here, and Send passes them on as one command. The keyboard reports no
 * motors, so its vibration calls do nothing.
 */
#include "engine/inputmap/InputController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Input.hpp"

namespace Engine {

namespace {
// Codes from Mouse0 upwards are left out, so a mouse button does not count as a keyboard key.
bool IsKeyboardCode(int code) { return code > 0 && code < static_cast<int>(KeyCode::Mouse0); }

template <class Read> bool AnyKeyboardKey(Read read) {
    for (KeyCode key : AllKeyCodes())
        if (IsKeyboardCode(static_cast<int>(key)) && read(key)) return true;
    return false;
}

template <class Read> bool AnyJoystickButton(int joystick, Read read) {
    for (int b = 0; b < kJoystickButtons; ++b)
        if (read(joystick, b)) return true;
    return false;
}
}  // namespace

std::string InputController::Name() const {
    return type_ == ControllerType::Keyboard ? std::string("Keyboard") : Input::JoystickName(id_);
}

bool InputController::IsConnected() const {
    return type_ == ControllerType::Keyboard || Input::IsJoystickConnected(id_);
}

int InputController::VibrationMotorCount() const {
    if (type_ == ControllerType::Keyboard) return 0;
    // The clamp keeps each index accepted by SetVibration and GetVibration within the per-motor
    // arrays.
    return std::clamp(Input::JoystickVibrationMotors(id_), 0, MaxVibrationMotors);
}

void InputController::SetVibration(int motorIndex, float level, float seconds) {
    if (motorIndex < 0 || motorIndex >= VibrationMotorCount()) return;
    const size_t m = static_cast<size_t>(motorIndex);
    // An infinite time passes this test and means running until told otherwise; zero, negative or
    // NaN seconds turn the motor off.
    const bool timeLeft = seconds > 0 && !std::isnan(seconds);
    levels_[m] = timeLeft && std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
    // A stopped motor keeps no time, so level and time are zero together.
    remaining_[m] = levels_[m] > 0 ? seconds : 0.0f;
    Send();
}

float InputController::GetVibration(int motorIndex) const {
    if (motorIndex < 0 || motorIndex >= VibrationMotorCount()) return 0;
    return levels_[static_cast<size_t>(motorIndex)];
}

void InputController::StopVibration() {
    if (!SupportsVibration()) return;
    levels_ = {};
    remaining_ = {};
    Send();
}

// Takes real, unscaled seconds, so vibration runs out at the same pace when game time is slowed.
void InputController::Update(float unscaledDelta) {
    if (type_ == ControllerType::Keyboard) {
        anyHeld_ = AnyKeyboardKey([](KeyCode k) { return Input::GetKey(k); });
        anyDown_ = AnyKeyboardKey([](KeyCode k) { return Input::GetKeyDown(k); });
        anyUp_ = AnyKeyboardKey([](KeyCode k) { return Input::GetKeyUp(k); });
        return;
    }
    anyHeld_ = AnyJoystickButton(id_, [](int j, int b) { return Input::GetJoystickButton(j, b); });
    anyDown_ = AnyJoystickButton(id_, [](int j, int b) { return Input::GetJoystickButtonDown(j, b); });
    anyUp_ = AnyJoystickButton(id_, [](int j, int b) { return Input::GetJoystickButtonUp(j, b); });
    bool changed = false;
    for (size_t m = 0; m < levels_.size(); ++m) {
        // Motors that are off or have no end are not counted down.
        if (levels_[m] <= 0 || std::isinf(remaining_[m])) continue;
        remaining_[m] -= unscaledDelta;
        if (remaining_[m] <= 0) {
            levels_[m] = 0;
            remaining_[m] = 0;
            changed = true;
        }
    }
    // The device stops on its own when its time is up; this keeps the other motor going.
    if (changed) Send();
}

// Clears the record without sending anything to the device, unlike StopVibration.
void InputController::Forget() {
    levels_ = {};
    remaining_ = {};
}

void InputController::Send() const {
    // The device takes both motors and one duration: the longest time a running motor has left.
    float seconds = 0;
    // With motor 0 at 2 s and motor 1 at 0.5 s, 2 s is sent. When motor 1 runs out, Update sends
    // again with its level at 0 and about 1.5 s for motor 0. With both off, levels and time are
    // all 0.
    for (size_t m = 0; m < levels_.size(); ++m)
        if (levels_[m] > 0) seconds = std::max(seconds, remaining_[m]);
    Input::SetVibration(id_, levels_[0], levels_[1], seconds);
}

}  // namespace Engine
