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
#include "engine/inputmap/InputController.hpp"
#include "engine/inputmap/InputMapData.hpp"
#include "engine/inputmap/InputMapTypes.hpp"
#include "engine/inputmap/MapEnabler.hpp"

namespace Engine {

/// The names of one input-map configuration: its actions (by index, id and name), its map
/// categories and the layouts of each kind of device.
class InputCatalogue {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    const std::vector<InputAction>& Actions() const { return actions_; }
    size_t IndexOf(std::string_view name) const;
    size_t IndexOf(int id) const;
    /// Adds an action; false when its id or name is taken or the name is empty.
    bool Add(InputAction action);

    const std::vector<MapCategoryData>& Categories() const { return categories_; }
    const MapCategoryData* FindCategory(int id) const;
    const MapCategoryData* FindCategory(std::string_view name) const;
    /// False when its id or name is taken or the name is empty.
    bool AddCategory(MapCategoryData category);

    /// Every layout, of every kind of device.
    const std::vector<MapLayoutData>& Layouts() const { return layouts_; }
    const MapLayoutData* FindLayout(ControllerType type, int id) const;
    const MapLayoutData* FindLayout(ControllerType type, std::string_view name) const;
    /// False when its id or name is taken for that kind of device or the name is empty.
    bool AddLayout(MapLayoutData layout);

private:
    std::vector<InputAction> actions_;
    std::map<std::string, size_t, std::less<>> byName_;
    std::map<int, size_t> byId_;
    std::vector<MapCategoryData> categories_;
    std::vector<MapLayoutData> layouts_;
};

/// One player of the input map: its actions' states, read from its enabled keyboard maps and
/// from the maps of each controller it holds.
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
/// Each controller the player is given gets its own copy of the player's controller maps (with
/// the player's rule sets in force applied), dropped again when the controller goes; changes to
/// one controller's maps stay with it.
///
/// An action name or id the configuration does not have is reported once and reads 0 / false.
class InputPlayer {
public:
    /// The controller motors a player can set: 0 the low-frequency one, 1 the high-frequency one.
    static constexpr int VibrationMotorCount = InputController::MaxVibrationMotors;

    /// `keyboardMaps` and `joystickMaps` are checked against the catalogue already.
    InputPlayer(int id, std::string name, int maxJoysticks, std::vector<ControllerMap> keyboardMaps,
                std::vector<ControllerMap> joystickMaps, std::shared_ptr<const InputCatalogue> catalogue,
                std::shared_ptr<InputController> keyboard);
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    int MaxJoysticks() const { return maxJoysticks_; }
    /// The system player: it holds every connected controller.
    bool IsSystemPlayer() const { return id_ == kSystemPlayerId; }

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
    /// The devices the player reads: the controllers it holds, in the order it got them, then
    /// the keyboard.
    const std::vector<InputController*>& Controllers() const { return controllers_; }
    InputController& Keyboard() const { return *keyboard_; }
    /// The controller the player holds in that slot; nullptr when it holds none there.
    InputController* Joystick(int joystick) const;
    /// Whether some button of one of the player's devices is held / went down / was released
    /// this frame, mapped to an action or not (see InputController).
    bool GetAnyControllerButton() const;
    bool GetAnyControllerButtonDown() const;
    bool GetAnyControllerButtonUp() const;
    /// Raised when the player is given a controller, or loses one.
    ControllerListeners& ControllerAdded() { return controllerAdded_; }
    ControllerListeners& ControllerRemoved() { return controllerRemoved_; }

    // --- maps ---
    std::vector<std::shared_ptr<ControllerMap>>& KeyboardMaps() { return keyboardMaps_; }
    const std::vector<std::shared_ptr<ControllerMap>>& KeyboardMaps() const { return keyboardMaps_; }
    /// The maps of the controller the player holds in that slot; nullptr when it holds none there.
    std::vector<std::shared_ptr<ControllerMap>>* JoystickMaps(int joystick);
    /// The controller maps as a controller gets them when it is given to the player.
    const std::vector<ControllerMap>& JoystickMapDefaults() const { return joystickDefaults_; }
    /// The first map of the keyboard (controller id 0) or of the controller in slot
    /// `controllerId`, of that category and layout; nullptr when there is none.
    std::shared_ptr<ControllerMap> GetMap(ControllerType type, int controllerId, std::string_view category,
                                          std::string_view layout) const;
    /// The same for the keyboard, or for the first controller the player holds.
    std::shared_ptr<ControllerMap> GetMap(ControllerType type, std::string_view category,
                                          std::string_view layout) const;
    /// Appends the elements bound to the action, of that element type, in every map of the
    /// keyboard or of every controller the player holds (in the order it got them), enabled or
    /// not.
    void ElementMapsWithAction(ControllerType type, int actionId, ControllerElementType elementType,
                               std::vector<std::shared_ptr<ActionElementMap>>& out) const;
    /// The rule sets in force for this player's maps.
    MapEnabler& Enabler() { return enabler_; }

    /// The player's maps as JSON text: its keyboard maps, and one set of controller maps (those
    /// of the first controller it holds, or the defaults when it holds none). Actions are named.
    std::string SaveMaps() const;
    /// Replaces the keyboard maps and the controller maps' defaults with saved ones, and gives
    /// every controller the player holds a fresh copy of them (with the rule sets in force
    /// applied). A fault in the text (not JSON, an unknown action, key, category or layout, ...)
    /// throws SerializationError naming the place, and leaves the maps as they were.
    void LoadMaps(std::string_view text);

    // --- vibration ---
    /// Sets one motor (0 or 1) of every controller the player holds that can rumble to `level`
    /// (0 to 1) for `seconds` (until stopped when not given); the other motor keeps its level.
    /// An unknown motor is ignored; nothing happens without controllers.
    void SetVibration(int motorIndex, float level, float seconds = InputController::UntilStopped);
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
    void AddJoystick(std::shared_ptr<InputController> controller);
    void RemoveJoystick(int joystick);
    void RebuildControllerList();
    std::vector<std::shared_ptr<ControllerMap>> MapsForJoystick(int joystick) const;
    void Accumulate(const ActionElementMap& element, bool held, bool pressed);
    void AccumulateAxis(const ActionElementMap& element, float value);
    const ActionState* Find(std::string_view action) const;
    const ActionState* Find(int actionId) const;

    int id_;
    std::string name_;
    int maxJoysticks_;
    std::shared_ptr<const InputCatalogue> catalogue_;
    std::vector<std::shared_ptr<ControllerMap>> keyboardMaps_;
    std::vector<ControllerMap> joystickDefaults_;
    std::array<std::vector<std::shared_ptr<ControllerMap>>, kMaxJoysticks> joystickMaps_;
    std::array<std::shared_ptr<InputController>, kMaxJoysticks> joystickControllers_;
    std::shared_ptr<InputController> keyboard_;
    std::vector<int> joysticks_;
    std::vector<InputController*> controllers_;
    MapEnabler enabler_;
    std::vector<ActionState> states_;
    std::vector<Accumulator> accumulators_;
    ControllerListeners controllerAdded_;
    ControllerListeners controllerRemoved_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace Engine
