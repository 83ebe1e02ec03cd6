#pragma once
#include <memory>
#include <vector>

#include "engine/inputmap/ControllerMap.hpp"
#include "engine/inputmap/InputPlayer.hpp"

namespace Brem {

/// Turns the gamepad elements bound to some actions around (the sticks and the buttons that
/// drive them), for the players who want an axis inverted. Each element keeps the pole it had
/// when it was taken, so that switching back restores the configuration's direction.
///
/// A gamepad given to the player later gets its elements turned the same way when it arrives
/// (AddJoystick), so the choice holds for a pad plugged in after the start.
class AxisInverter {
public:
    struct AxisData {
        Engine::AxisPole initialContribution = Engine::AxisPole::Positive;
        std::shared_ptr<Engine::ActionElementMap> actionElementMap;
        int joystick = -1;  ///< the controller slot the element's map belongs to
    };

    /// Takes the elements of the gamepads the player holds now that are bound to the actions:
    /// per action its axis elements, then its button elements, of enabled and disabled maps.
    AxisInverter(std::shared_ptr<Engine::InputPlayer> player, std::vector<int> actionIds);

    bool Inverted() const { return inverted; }
    /// Sets every element's invert flag to `value` and its pole to the opposite of its first pole
    /// (true) or back to it (false); the current value changes nothing.
    void SetInverted(bool value);

    /// Takes the elements of a gamepad the player was given and turns them as the others are.
    void AddJoystick(int joystick);
    /// Forgets the elements of a gamepad the player lost.
    void RemoveJoystick(int joystick);

    const std::vector<AxisData>& Data() const { return axisData; }

private:
    void Collect(int joystick);
    void Turn(AxisData& data) const;

    std::shared_ptr<Engine::InputPlayer> player_;
    std::vector<int> actionIds_;
    std::vector<AxisData> axisData;
    bool inverted = false;
};

}  // namespace Brem
