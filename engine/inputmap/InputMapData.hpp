#pragma once
#include <string>
#include <vector>

#include "engine/inputmap/InputMapTypes.hpp"
#include "engine/inputmap/InputRuleSet.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// One action of an input map: "id" (unique), "name" (unique, not empty) and "actionType"
/// ("Axis" or "Button"; default button).
struct InputActionData {
    int id = 0;
    std::string name;
    InputActionType actionType = InputActionType::Button;

    static void Describe(TypeBuilder<InputActionData>& t);
};

/// A category of maps ("id" and "name", each unique): maps that serve one purpose, such as the
/// game or the menus.
struct MapCategoryData {
    int id = 0;
    std::string name;

    static void Describe(TypeBuilder<MapCategoryData>& t);
};

/// A layout of the maps of one kind of device ("id" and "name", each unique per kind): one way of
/// laying out the same actions on the device, such as a keyboard layout the player can choose.
struct MapLayoutData {
    ControllerType controllerType = ControllerType::Keyboard;
    int id = 0;
    std::string name;

    static void Describe(TypeBuilder<MapLayoutData>& t);
};

/// One element of a controller map, bound to the action named "action". A keyboard map's
/// element names its key in "key" ("RightArrow", "Z"); a controller map's element names either
/// a controller "button" (0-19: 0 bottom face button, 1 right, 2 left, 3 top, 4 back, 6 start,
/// 11-14 pad up, down, left, right) or a controller "axis" (1-8, as the engine numbers them).
///
/// Keys and buttons give an axis action +1 or -1 by "axisContribution" ("Positive" or
/// "Negative"). Axes drive axis actions only, with their whole range: "invert" negates them, and
/// values within "deadZone" of 0 read 0 (except through GetAxisRaw).
struct ActionElementData {
    std::string action;
    std::string key;
    int button = -1;
    int axis = 0;
    AxisPole axisContribution = AxisPole::Positive;
    bool invert = false;
    float deadZone = 0;

    static void Describe(TypeBuilder<ActionElementData>& t);
};

/// A set of elements for one kind of device ("controllerType": "Keyboard" or "Joystick"), named by
/// "category" and "layout" (names of the configuration's categories and layouts) so that several
/// maps can be switched on and off together ("enabled").
struct ControllerMapData {
    ControllerType controllerType = ControllerType::Keyboard;
    std::string category = "Default";
    std::string layout = "Default";
    bool enabled = true;
    std::vector<ActionElementData> elements;

    static void Describe(TypeBuilder<ControllerMapData>& t);
};

/// A player: "id" (unique), "name", how many controllers it takes when they connect
/// ("maxJoysticks") and its maps. Every player reads the keyboard through its keyboard maps;
/// each controller the player is given gets its own copy of the player's controller maps.
///
/// The player with the system player's id (kSystemPlayerId) gives the system player its name and
/// maps; it holds every controller, whatever its "maxJoysticks" says.
struct InputPlayerData {
    int id = 0;
    std::string name;
    int maxJoysticks = 1;
    std::vector<ControllerMapData> maps;

    static void Describe(TypeBuilder<InputPlayerData>& t);
};

/// A player's maps as InputPlayer::SaveMaps writes them: its keyboard maps and its controller
/// maps (one set, given to every controller it holds).
struct SavedInputMapsData {
    std::vector<ControllerMapData> keyboard;
    std::vector<ControllerMapData> joystick;

    static void Describe(TypeBuilder<SavedInputMapsData>& t);
};

/// The configuration of the input map, as a data asset ({"type": "InputMapData", "actions": [...],
/// "players": [...]}) or built in code.
///
/// "categories" and "layouts" list the names that maps and rules may use; without categories
/// there is the one category {0, "Default"}, and a kind of device with no layout listed has the
/// one layout {0, "Default"}. "ruleSets" are the named rule sets players can put in force
/// (names unique and not empty; their rules name listed categories and layouts, or none).
class InputMapData : public DataAsset {
public:
    /// Where the game's own configuration lives (data/Input/InputMap.json).
    static constexpr const char* DefaultResourcePath = "Input/InputMap";

    std::vector<InputActionData> actions;
    std::vector<MapCategoryData> categories;
    std::vector<MapLayoutData> layouts;
    std::vector<InputRuleSet> ruleSets;
    std::vector<InputPlayerData> players;

    static void Describe(TypeBuilder<InputMapData>& t);
};

/// Registers "InputMapData" and its records with the type registry. Calling it again changes
/// nothing.
void RegisterInputMapTypes();

}  // namespace Engine
