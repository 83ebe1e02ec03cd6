#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.hpp"
#include "engine/inputmap/InputController.hpp"
#include "engine/inputmap/InputMapData.hpp"
#include "engine/inputmap/InputMapTypes.hpp"
#include "engine/inputmap/InputPlayer.hpp"
#include "engine/inputmap/InputRuleSet.hpp"

namespace Engine {

/// The input-mapping layer: named actions read per player from keyboard and controller maps, over
/// the raw input of Engine::Input. An InputMapSystem updates it once per frame, right after the
/// raw input is taken in; everything is polled.
///
/// Controllers go to players as they connect: each connected controller that no player holds
/// goes to the player of lowest id that holds fewer than its maxJoysticks; a controller no
/// player can take stays free until a place opens. Controllers already connected when the map
/// is configured are given out at once, without events; later connections and disconnections
/// raise ControllerConnected / ControllerDisconnected and the players' ControllerAdded /
/// ControllerRemoved, in controller slot order, removals first (the holder's, then the system
/// player's, then the map's).
///
/// Beside the numbered players there is always the system player (id kSystemPlayerId): it holds
/// every connected controller as well as the keyboard, whoever else holds them, and reads them
/// through its own maps (none unless the configuration has a player with its id).
class InputMap {
public:
    static constexpr int SystemPlayerId = kSystemPlayerId;

    InputMap();
    InputMap(const InputMap&) = delete;
    InputMap& operator=(const InputMap&) = delete;

    /// The map of the newest InputMapSystem alive; an empty map (no actions, only the system
    /// player) when there is none.
    static InputMap& Current();

    /// Replaces the configuration. The data is checked first: a fault (an unknown action, key,
    /// category or layout, a duplicate id, an element that names no button or axis, ...) throws
    /// SerializationError naming the resource, the player, the map and the element, and leaves
    /// the map as it was. Players of the previous configuration stop reading input.
    void Configure(const InputMapData& data);
    /// Configure with the data asset at a resource path; SerializationError when it is missing.
    void Configure(const std::string& resourcePath);
    /// Drops every action, rule set and numbered player; the system player stays, without maps.
    void Clear();

    const InputCatalogue& Catalogue() const { return *catalogue_; }
    const std::vector<InputAction>& Actions() const { return catalogue_->Actions(); }
    const InputAction* FindAction(std::string_view name) const;
    const InputAction* FindAction(int id) const;
    const MapCategoryData* FindCategory(int id) const { return catalogue_->FindCategory(id); }
    const MapCategoryData* FindCategory(std::string_view name) const { return catalogue_->FindCategory(name); }
    const MapLayoutData* FindLayout(ControllerType type, int id) const { return catalogue_->FindLayout(type, id); }
    const MapLayoutData* FindLayout(ControllerType type, std::string_view name) const {
        return catalogue_->FindLayout(type, name);
    }

    /// The rule set of that name; nullptr when the configuration has none.
    std::shared_ptr<const InputRuleSet> GetRuleSet(std::string_view name) const;
    const std::vector<std::shared_ptr<const InputRuleSet>>& RuleSets() const { return ruleSets_; }

    /// The player with that id (the system player's id included); nullptr when there is none.
    std::shared_ptr<InputPlayer> GetPlayer(int id) const;
    /// Every numbered player, in order of id (not the system player).
    const std::vector<std::shared_ptr<InputPlayer>>& Players() const { return players_; }
    InputPlayer& SystemPlayer() const { return *systemPlayer_; }
    /// The id of the numbered player holding the controller in that slot, -1 when none does.
    int JoystickOwner(int joystick) const;

    /// The keyboard, and the controller in a slot (0-3; nullptr outside), connected or not.
    InputController& Keyboard() const { return *keyboard_; }
    InputController* Joystick(int joystick) const;

    /// Raised for every controller that connects or disconnects (the event names the numbered
    /// player it went to or came from, -1 for none).
    ControllerListeners& ControllerConnected() { return connected_; }
    ControllerListeners& ControllerDisconnected() { return disconnected_; }

    /// Writes the keyboard bindings of a player's maps into the engine's named buttons, so that
    /// a source reading named buttons follows the same bindings as the map: for each keyboard map
    /// and each button action bound in it, the button "{layout}.{action}" held while one of the
    /// keys bound to the action in that map is held (keys of several maps of one layout add up).
    /// A button of that name already in the settings is replaced; others are kept. Nothing for
    /// an unknown player.
    void InstallKeyboardLayoutButtons(InputSettings& settings, int playerId) const;

    /// Takes this frame's controller changes, counts down timed vibration by `unscaledDelta`
    /// seconds and works out every player's action states.
    void Update(float unscaledDelta = 0);

private:
    void AssignFreeJoysticks(bool raiseEvents);
    InputPlayer* Owner(int joystick) const;
    static std::shared_ptr<InputPlayer> BareSystemPlayer(std::shared_ptr<const InputCatalogue> catalogue,
                                                         std::shared_ptr<InputController> keyboard);
    void Install(std::shared_ptr<const InputCatalogue> catalogue,
                 std::vector<std::shared_ptr<const InputRuleSet>> rules,
                 std::vector<std::shared_ptr<InputPlayer>> players, std::shared_ptr<InputPlayer> system);

    std::shared_ptr<InputController> keyboard_;
    std::array<std::shared_ptr<InputController>, kMaxJoysticks> joysticks_;
    std::shared_ptr<const InputCatalogue> catalogue_;
    std::vector<std::shared_ptr<const InputRuleSet>> ruleSets_;
    std::vector<std::shared_ptr<InputPlayer>> players_;
    std::shared_ptr<InputPlayer> systemPlayer_;
    std::array<bool, kMaxJoysticks> known_{};  // connected as far as the map has seen
    std::array<int, kMaxJoysticks> owner_{-1, -1, -1, -1};
    std::array<std::string, kMaxJoysticks> names_;
    ControllerListeners connected_;
    ControllerListeners disconnected_;
};

/// Updates its input map at the start of every frame, after the raw input; its map is the
/// current one while it lives.
class InputMapSystem : public WorldSystem {
public:
    InputMapSystem();
    ~InputMapSystem() override;

    int Priority() const override { return -999; }  // right after InputSystem, before everything else
    void OnFrameBegin(World& world) override;

    InputMap& Map() { return map_; }

private:
    InputMap map_;
};

}  // namespace Engine
