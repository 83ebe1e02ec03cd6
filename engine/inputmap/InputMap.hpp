#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.hpp"
#include "engine/inputmap/InputMapData.hpp"
#include "engine/inputmap/InputMapTypes.hpp"
#include "engine/inputmap/InputPlayer.hpp"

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
/// ControllerRemoved, in controller slot order, removals first.
class InputMap {
public:
    InputMap() = default;
    InputMap(const InputMap&) = delete;
    InputMap& operator=(const InputMap&) = delete;

    /// The map of the newest InputMapSystem alive; an empty map (no actions, no players) when
    /// there is none.
    static InputMap& Current();

    /// Replaces the configuration. The data is checked first: a fault (an unknown action or key,
    /// a duplicate id, an element that names no button or axis, ...) throws SerializationError
    /// naming the resource, the player, the map and the element, and leaves the map as it was.
    /// Players of the previous configuration stop reading input.
    void Configure(const InputMapData& data);
    /// Configure with the data asset at a resource path; SerializationError when it is missing.
    void Configure(const std::string& resourcePath);
    /// Drops every action and player.
    void Clear();

    const std::vector<InputAction>& Actions() const { return actions_->Actions(); }
    const InputAction* FindAction(std::string_view name) const;
    const InputAction* FindAction(int id) const;

    /// The player with that id; nullptr when there is none.
    std::shared_ptr<InputPlayer> GetPlayer(int id) const;
    /// Every player, in order of id.
    const std::vector<std::shared_ptr<InputPlayer>>& Players() const { return players_; }
    /// The id of the player holding the controller in that slot, -1 when none does.
    int JoystickOwner(int joystick) const;

    /// Raised for every controller that connects or disconnects (the event names the player
    /// it went to or came from, -1 for none).
    ControllerListeners& ControllerConnected() { return connected_; }
    ControllerListeners& ControllerDisconnected() { return disconnected_; }

    /// Takes this frame's controller changes and works out every player's action states.
    void Update();

private:
    void AssignFreeJoysticks(bool raiseEvents);
    InputPlayer* Owner(int joystick) const;

    std::shared_ptr<const InputActionTable> actions_ = std::make_shared<InputActionTable>();
    std::vector<std::shared_ptr<InputPlayer>> players_;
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
