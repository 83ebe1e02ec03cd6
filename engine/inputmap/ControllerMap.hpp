#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.hpp"
#include "engine/inputmap/InputMapTypes.hpp"

namespace Engine {

/// One element of a player's controller map at run time. Its fields may be changed while the
/// game runs (for example to invert an axis: flip `invert` and `axisContribution` together,
/// which turns both axis and button elements around); the next frame reads the new values.
struct ActionElementMap {
    int actionId = 0;
    ControllerElementType elementType = ControllerElementType::Button;
    KeyCode key = KeyCode::None;  ///< keyboard maps
    int elementIndex = -1;        ///< controller maps: button 0-19 or axis 1-8
    AxisPole axisContribution = AxisPole::Positive;
    bool invert = false;
    float deadZone = 0;

    /// The element's name: the key's name ("RightArrow") in a keyboard map, "Button<n>" or
    /// "Axis<n>" in a controller map.
    std::string ElementIdentifierName() const;
};

/// A player's map for one kind of device. Only enabled maps are read.
struct ControllerMap {
    ControllerType controllerType = ControllerType::Keyboard;
    std::string category;
    std::string layout;
    bool enabled = true;
    std::vector<ActionElementMap> elements;

    /// Appends to `out` every element bound to the action, in map order.
    void ElementMapsWithAction(int actionId, std::vector<ActionElementMap*>& out);
};

}  // namespace Engine
