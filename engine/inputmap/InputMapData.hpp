#pragma once
#include <string>
#include <vector>

#include "engine/inputmap/InputMapTypes.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// One action of an input map: "id" (unique), "name" (unique, not empty) and "actionType"
/// (0 axis, 1 button; default button).
struct InputActionData {
    static void Describe(Engine::TypeBuilder<InputActionData>& t);

    int id = 0;
    std::string name;
    InputActionType actionType = InputActionType::Button;
};

/// One element of a controller map, bound to the action named "action". A keyboard map's
/// element names its key in "key" ("RightArrow", "Z"); a controller map's element names either
/// a controller "button" (0-19: 0 bottom face button, 1 right, 2 left, 3 top, 4 back, 6 start,
/// 11-14 pad up, down, left, right) or a controller "axis" (1-8, as the engine numbers them).
///
/// Keys and buttons give an axis action +1 or -1 by "axisContribution" (0 positive, 1 negative).
/// Axes drive axis actions only, with their whole range: "invert" negates them, and values
/// within "deadZone" of 0 read 0 (except through GetAxisRaw).
struct ActionElementData {
    static void Describe(Engine::TypeBuilder<ActionElementData>& t);

    std::string action;
    std::string key;
    int button = -1;
    int axis = 0;
    AxisPole axisContribution = AxisPole::Positive;
    bool invert = false;
    float deadZone = 0;
};

/// A set of elements for one kind of device, named by "category" and "layout" so that several
/// maps can be switched on and off together ("enabled").
struct ControllerMapData {
    static void Describe(Engine::TypeBuilder<ControllerMapData>& t);

    ControllerType controllerType = ControllerType::Keyboard;  ///< 0 keyboard, 1 controller
    std::string category = "Default";
    std::string layout = "Default";
    bool enabled = true;
    std::vector<ActionElementData> elements;
};

/// A player: "id" (unique), "name", how many controllers it takes when they connect
/// ("maxJoysticks") and its maps. Every player reads the keyboard through its keyboard maps;
/// controller maps apply to each controller the player holds.
struct InputPlayerData {
    static void Describe(Engine::TypeBuilder<InputPlayerData>& t);

    int id = 0;
    std::string name;
    int maxJoysticks = 1;
    std::vector<ControllerMapData> maps;
};

/// The configuration of the input map, as a data asset ({"type": "InputMapData", "actions": [...],
/// "players": [...]}) or built in code.
class InputMapData : public DataAsset {
public:
    static void Describe(Engine::TypeBuilder<InputMapData>& t);

    /// Where the game's own configuration lives (data/Input/InputMap.json).
    static constexpr const char* DefaultResourcePath = "Input/InputMap";

    std::vector<InputActionData> actions;
    std::vector<InputPlayerData> players;
};

/// Registers "InputMapData" and its records with the type registry. Calling it again changes
/// nothing.
void RegisterInputMapTypes();

}  // namespace Engine
