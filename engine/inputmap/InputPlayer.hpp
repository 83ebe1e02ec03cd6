#pragma once
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.hpp"
#include "engine/inputmap/ControllerMap.hpp"
#include "engine/inputmap/InputMapTypes.hpp"

namespace Engine {

/// The actions of one input-map configuration, by index, id and name.
class InputActionTable {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    const std::vector<InputAction>& Actions() const { return actions_; }
    size_t IndexOf(std::string_view name) const;
    size_t IndexOf(int id) const;
    /// Adds an action; false when its id or name is taken or the name is empty.
    bool Add(InputAction action);

private:
    std::vector<InputAction> actions_;
    std::map<std::string, size_t, std::less<>> byName_;
    std::map<int, size_t> byId_;
};

/// One player of the input map: its actions' states, read from its enabled keyboard maps and
/// from its controller maps over each controller it holds.
///
/// States are worked out once per frame, before any component runs, so every read in a frame
/// gives the same answer. A button action is held while one of its keys or buttons is held; an
/// axis action is held while its value is not 0. GetButtonDown reads true in the frame an action
/// became held, GetButtonUp in the frame it stopped. No press of a button action is lost: a key
/// pressed and released within one poll (between two frames) reads down and held in that frame
/// and up in the next, like a finger's quick tap on the screen; an axis action reads down and up
/// in that one frame. An axis action's value is the sum of its keys and buttons (-1 to 1)
/// or its controller axis of largest magnitude, whichever is larger in magnitude (the keys and
/// buttons on a tie).
///
/// An action name or id the configuration does not have is reported once and reads 0 / false.
class InputPlayer {
public:
    /// The controller motors a player can set: 0 the low-frequency one, 1 the high-frequency one.
    static constexpr int VibrationMotorCount = 2;

    InputPlayer(int id, std::string name, int maxJoysticks, std::vector<ControllerMap> maps,
                std::shared_ptr<const InputActionTable> actions);

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    int MaxJoysticks() const { return maxJoysticks_; }

    bool GetButton(std::string_view action) const;
    bool GetButtonDown(std::string_view action) const;
    bool GetButtonUp(std::string_view action) const;
    /// The value with dead zones applied.
    float GetAxis(std::string_view action) const;
    /// The value without dead zones.
    float GetAxisRaw(std::string_view action) const;
    bool GetButton(int actionId) const;
    bool GetButtonDown(int actionId) const;
    bool GetButtonUp(int actionId) const;
    float GetAxis(int actionId) const;
    float GetAxisRaw(int actionId) const;
    /// Whether some button action of the player is held / went down / was released this frame.
    bool GetAnyButton() const;
    bool GetAnyButtonDown() const;
    bool GetAnyButtonUp() const;

    // --- controllers ---
    /// The engine controller slots the player holds, in the order it got them.
    const std::vector<int>& Joysticks() const { return joysticks_; }
    int JoystickCount() const { return static_cast<int>(joysticks_.size()); }
    /// Raised when the player is given a controller, or loses one.
    ControllerListeners& ControllerAdded() { return controllerAdded_; }
    ControllerListeners& ControllerRemoved() { return controllerRemoved_; }

    // --- maps ---
    std::vector<ControllerMap>& Maps() { return maps_; }
    const std::vector<ControllerMap>& Maps() const { return maps_; }
    /// The first map of that kind, category and layout; nullptr when there is none.
    ControllerMap* GetMap(ControllerType type, std::string_view category, std::string_view layout);

    // --- vibration ---
    /// Sets one motor (0 or 1) of every controller the player holds to `level` (0 to 1) for
    /// `seconds`; the other motor keeps its level. An unknown motor is ignored.
    void SetVibration(int motorIndex, float level, float seconds);
    /// Stops both motors of every controller the player holds.
    void StopVibration();
    float GetVibration(int joystick, int motorIndex) const;

private:
    friend class InputMap;
    struct ActionState {
        float value = 0;
        float rawValue = 0;
        bool held = false;
        bool down = false;
        bool up = false;
        bool releaseNext = false;  // held this frame for a press that ended within its poll
        bool pressNext = false;    // a press that waits for the release shown this frame
    };
    struct Accumulator {
        float digital = 0;
        float analogue = 0;
        float analogueRaw = 0;
        bool held = false;
        bool pressedInPoll = false;
    };

    void Update();
    void UpdateButton(ActionState& state, bool held, bool pressedInPoll);
    /// Forgets every state and controller (when the configuration is replaced).
    void Detach();
    void AddJoystick(int joystick);
    void RemoveJoystick(int joystick);
    void Accumulate(const ActionElementMap& element, bool held, bool pressed);
    void AccumulateAxis(const ActionElementMap& element, float value);
    const ActionState* Find(std::string_view action) const;
    const ActionState* Find(int actionId) const;

    int id_;
    std::string name_;
    int maxJoysticks_;
    std::vector<ControllerMap> maps_;
    std::shared_ptr<const InputActionTable> actions_;
    std::vector<ActionState> states_;
    std::vector<Accumulator> accumulators_;
    std::vector<int> joysticks_;
    std::array<std::array<float, VibrationMotorCount>, kMaxJoysticks> vibration_{};
    ControllerListeners controllerAdded_;
    ControllerListeners controllerRemoved_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace Engine
