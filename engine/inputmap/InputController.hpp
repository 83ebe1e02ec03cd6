#pragma once
#include <array>
#include <limits>
#include <string>

#include "engine/inputmap/InputMapTypes.hpp"

namespace Engine {

/// One input device as the input map sees it: the keyboard (id 0) or the controller in one
/// engine slot (id = slot, 0-3). Players hold these; the input map owns them.
///
/// "Any button" counts the device's own buttons, mapped or not: every keyboard key (not the
/// mouse), or the 20 buttons of a controller (not its sticks and triggers, which are axes). Like
/// the players' actions, it is worked out once per frame before any component runs.
///
/// Vibration: a controller that can rumble has two motors, 0 the low-frequency one and 1 the
/// high-frequency one; the keyboard and controllers that cannot rumble have none, and setting
/// them does nothing. A motor keeps its level for the time given, or until stopped.
class InputController {
public:
    static constexpr float UntilStopped = std::numeric_limits<float>::infinity();
    static constexpr int MaxVibrationMotors = 2;

    InputController(ControllerType type, int id) : type_(type), id_(id) {}

    ControllerType Type() const { return type_; }
    int Id() const { return id_; }
    /// The controller's name as the platform gives it; "Keyboard" for the keyboard.
    std::string Name() const;
    bool IsConnected() const;

    bool GetAnyButton() const { return anyHeld_; }
    bool GetAnyButtonDown() const { return anyDown_; }
    bool GetAnyButtonUp() const { return anyUp_; }

    bool SupportsVibration() const { return VibrationMotorCount() > 0; }
    int VibrationMotorCount() const;
    /// Sets one motor to `level` (clamped to 0-1) for `seconds`, or until stopped; the other
    /// motor keeps its level. A motor the device does not have is ignored; a time of 0 or less
    /// sets the motor to 0.
    void SetVibration(int motorIndex, float level, float seconds = UntilStopped);
    /// The level a motor runs at now; 0 for one the device does not have.
    float GetVibration(int motorIndex) const;
    /// Both motors to 0.
    void StopVibration();

private:
    friend class InputMap;
    /// Reads this frame's buttons and counts down timed vibration by the frame's unscaled time.
    void Update(float unscaledDelta);
    /// Forgets vibration (the device left): nothing is sent.
    void Forget();
    void Send() const;

    ControllerType type_;
    int id_;
    std::array<float, MaxVibrationMotors> levels_{};
    std::array<float, MaxVibrationMotors> remaining_{};
    bool anyHeld_ = false;
    bool anyDown_ = false;
    bool anyUp_ = false;
};

}  // namespace Engine
