#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EnumNames.hpp"

namespace Engine {

/// An axis action reads a value from -1 to 1; a button action is pressed or not (and reads 1 or
/// 0 as an axis). The numbers are those of the input-map data files.
PIXELRUN_ENUM(InputActionType, int32_t, Axis = 0, Button = 1)

/// Which sign a key or button gives an axis action it drives (and which way an axis element is
/// read). The numbers are those of the input-map data files.
PIXELRUN_ENUM(AxisPole, int32_t, Positive = 0, Negative = 1)

/// The kind of device a controller map is for. The numbers are those of the input-map data files.
PIXELRUN_ENUM(ControllerType, int32_t, Keyboard = 0, Joystick = 1)

/// What an element of a controller map reads: a key or controller button, or a controller axis.
PIXELRUN_ENUM(ControllerElementType, int32_t, Button = 0, Axis = 1)

/// The player that reads every controller and the keyboard, beside the numbered players; menus
/// read it so that whichever device the person holds works there.
constexpr int kSystemPlayerId = 9999999;

/// One action of the input map, found by its id or its name.
struct InputAction {
    int id = 0;
    std::string name;
    InputActionType type = InputActionType::Button;
};

/// A controller that came or went, or was given to or taken from a player.
struct ControllerEvent {
    ControllerType controllerType = ControllerType::Joystick;
    int joystick = -1;  ///< the engine's controller slot (0-3)
    std::string name;   ///< the controller's name as the platform gives it
    /// The player it belongs to, -1 when none. The system player, which holds every controller,
    /// is named only in its own ControllerAdded / ControllerRemoved events.
    int playerId = -1;
};

/// Callbacks for controller events. Listeners may add or remove listeners while being called;
/// the change takes effect from the next event.
class ControllerListeners {
public:
    using Callback = std::function<void(const ControllerEvent&)>;

    /// Returns an id for Remove (never 0).
    int Add(Callback callback) {
        entries_.emplace_back(nextId_, std::move(callback));
        return nextId_++;
    }
    bool Remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == id) {
                entries_.erase(it);
                return true;
            }
        return false;
    }
    size_t Count() const { return entries_.size(); }
    void Raise(const ControllerEvent& event) const {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot)
            if (entry.second) entry.second(event);
    }

private:
    std::vector<std::pair<int, Callback>> entries_;
    int nextId_ = 1;
};

}  // namespace Engine
