/*
 * Converts one controller map between its data form and its runtime form, refusing bad data on the
 * way in. BuildMap checks the map's type, category and layout and passes each element to
 * CheckElement; MapToData goes the other way without such checks. A Checker carries the source's
 * name, and its Fail throws, so a test followed by Fail acts as a guard for the lines after it.
 */
#include "engine/inputmap/InputMapCheck.hpp"

#include <cmath>

#include "engine/EnumNames.hpp"
#include "engine/inputmap/InputPlayer.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SerializationError.hpp"

namespace Engine::InputMapDetail {

namespace {

// Relies on the order of KeyCode: values from Mouse0 upwards are refused, as is 0.
bool IsKeyboardKey(KeyCode key) {
    const int code = static_cast<int>(key);
    return code > 0 && code < static_cast<int>(KeyCode::Mouse0);
}

std::string KindName(ControllerType type) { return type == ControllerType::Keyboard ? "keyboard" : "controller"; }

ActionElementMap CheckElement(const Checker& check, const std::string& where, const ActionElementData& e,
                              ControllerType controller, const InputCatalogue& catalogue) {
    const size_t index = catalogue.IndexOf(e.action);
    if (index == InputCatalogue::npos) check.Fail(where + ".action", "unknown action '" + e.action + "'");
    const InputAction& action = catalogue.Actions()[index];
    if (e.axisContribution != AxisPole::Positive && e.axisContribution != AxisPole::Negative)
        check.Fail(where + ".axisContribution", "must be Positive or Negative");
    // The isfinite test is needed for NaN, which would pass both comparisons.
    if (!std::isfinite(e.deadZone) || e.deadZone < 0 || e.deadZone >= 1)
        check.Fail(where + ".deadZone", "must be at least 0 and below 1");

    ActionElementMap out;
    out.actionId = action.id;
    out.axisContribution = e.axisContribution;
    out.invert = e.invert;
    out.deadZone = e.deadZone;
    if (controller == ControllerType::Keyboard) {
        // -1 means no button, because 0 is a real button; 0 means no axis, because axes count from
        // 1.
        if (e.button != -1 || e.axis != 0)
            check.Fail(where, "a keyboard map's element names a key, not a controller button or axis");
        auto key = KeyCodeFromName(e.key);
        if (!key) check.Fail(where + ".key", "unknown key '" + e.key + "'");
        if (!IsKeyboardKey(*key)) check.Fail(where + ".key", "'" + e.key + "' is not a keyboard key");
        out.elementType = ControllerElementType::Button;
        out.key = *key;
        return out;
    }
    if (!e.key.empty()) check.Fail(where + ".key", "a controller map's element names a button or an axis, not a key");
    const bool hasButton = e.button != -1;
    const bool hasAxis = e.axis != 0;
    // Equal flags mean both or neither. Button 0 with axis 0 gives true and false and passes;
    // button -1 with axis 0 gives false twice and fails.
    if (hasButton == hasAxis) check.Fail(where, "a controller map's element names exactly one button or axis");
    if (hasButton) {
        // A value such as -2 counts as a named button above, so the lower bound is needed here.
        if (e.button < 0 || e.button >= kJoystickButtons)
            check.Fail(where + ".button", "must be from 0 to " + std::to_string(kJoystickButtons - 1));
        out.elementType = ControllerElementType::Button;
        out.elementIndex = e.button;
        return out;
    }
    if (e.axis < 1 || e.axis > kJoystickAxes)
        check.Fail(where + ".axis", "must be from 1 to " + std::to_string(kJoystickAxes));
    if (action.type != InputActionType::Axis)
        check.Fail(where + ".axis",
                   "a controller axis can only drive an axis action, and '" + action.name + "' is a button action");
    out.elementType = ControllerElementType::Axis;
    // Stored as it stands, counted from 1, whereas a button index counts from 0.
    out.elementIndex = e.axis;
    return out;
}

}  // namespace

// Falls back to the raw path if working out the display name throws, so that naming the source
// does not itself stop the configuration.
Checker Checker::For(const InputMapData& data) {
    if (data.ResourcePath().empty()) return Checker("input map data");
    try {
        return Checker(Resources::DisplayName(Resources::FileOf(data.ResourcePath())));
    } catch (const std::exception&) { return Checker(data.ResourcePath()); }
}

void Checker::Fail(const std::string& field, const std::string& what) const {
    throw SerializationError(source_ + ": field '" + field + "': " + what);
}

// At("players[1]", "maps", 0) gives players[1].maps[0]; an empty base adds no dot, as in
// players[1].
std::string At(const std::string& base, const char* member, size_t index) {
    return base + (base.empty() ? "" : ".") + member + "[" + std::to_string(index) + "]";
}

// The type is checked first, because layouts are looked up per type.
ControllerMap BuildMap(const Checker& check, const std::string& where, const ControllerMapData& data,
                       const InputCatalogue& catalogue) {
    if (data.controllerType != ControllerType::Keyboard && data.controllerType != ControllerType::Joystick)
        check.Fail(where + ".controllerType", "must be Keyboard or Joystick");
    if (!catalogue.FindCategory(data.category))
        check.Fail(where + ".category", "unknown category '" + data.category + "'");
    if (!catalogue.FindLayout(data.controllerType, data.layout))
        check.Fail(where + ".layout",
                   "unknown layout '" + data.layout + "' for " + KindName(data.controllerType) + " maps");
    ControllerMap map;
    map.controllerType = data.controllerType;
    map.category = data.category;
    map.layout = data.layout;
    map.enabled = data.enabled;
    map.elements.reserve(data.elements.size());
    for (size_t e = 0; e < data.elements.size(); ++e)
        map.elements.push_back(std::make_shared<ActionElementMap>(
            CheckElement(check, At(where, "elements", e), data.elements[e], data.controllerType, catalogue)));
    return map;
}

// Writes the action's name instead of its id, as CheckElement expects. Elements whose action is
// unknown are left out, so the result can be shorter than the map.
ControllerMapData MapToData(const ControllerMap& map, const InputCatalogue& catalogue) {
    ControllerMapData out;
    out.controllerType = map.controllerType;
    out.category = map.category;
    out.layout = map.layout;
    out.enabled = map.enabled;
    for (const auto& e : map.elements) {
        const size_t index = catalogue.IndexOf(e->actionId);
        if (index == InputCatalogue::npos) continue;  // changed at run time to an action there is not
        ActionElementData d;
        d.action = catalogue.Actions()[index].name;
        d.axisContribution = e->axisContribution;
        d.invert = e->invert;
        d.deadZone = e->deadZone;
        // Sets one of the three fields and leaves the others at their defaults, since CheckElement
        // accepts just one kind per element.
        if (map.controllerType == ControllerType::Keyboard) d.key = std::string(KeyCodeName(e->key));
        else if (e->elementType == ControllerElementType::Axis) d.axis = e->elementIndex;
        else d.button = e->elementIndex;
        out.elements.push_back(std::move(d));
    }
    return out;
}

}  // namespace Engine::InputMapDetail
