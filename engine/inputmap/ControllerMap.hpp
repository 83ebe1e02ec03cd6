#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.hpp"
#include "engine/inputmap/InputMapTypes.hpp"

namespace Engine {

/// One element of a player's controller map at run time. Its fields may be changed while the
/// game runs (for example to invert an axis: flip `invert` and `axisContribution` together,
/// which turns both axis and button elements around); the next frame reads the new values.
///
/// Elements are shared: whoever keeps one keeps it alive after its map is dropped (a controller
/// unplugged, maps reloaded); changing it then changes nothing that is read.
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

/// A player's map for one device: the keyboard (controller id 0) or one controller it holds
/// (controller id = the controller's slot). Only enabled maps are read.
struct ControllerMap {
    ControllerType controllerType = ControllerType::Keyboard;
    int controllerId = 0;
    std::string category;
    std::string layout;
    bool enabled = true;
    std::vector<std::shared_ptr<ActionElementMap>> elements;

    /// A copy with elements of its own.
    ControllerMap Clone() const;

    /// Appends to `out` every element bound to the action, in map order.
    void ElementMapsWithAction(int actionId, std::vector<std::shared_ptr<ActionElementMap>>& out) const;
    /// The same, only the elements of one type (the buttons and keys, or the axes).
    void ElementMapsWithAction(int actionId, ControllerElementType type,
                               std::vector<std::shared_ptr<ActionElementMap>>& out) const;
};

}  // namespace Engine
