/*
 * Names the elements of controller maps, copies maps and finds the elements bound to an action.
 * The searches hand out the map's own shared elements, so a change made through a result changes
 * the map, while Clone makes separate ones.
 */
#include "engine/inputmap/ControllerMap.hpp"

namespace Engine {

std::string ActionElementMap::ElementIdentifierName() const {
    // A set key wins over the element type and index.
    if (key != KeyCode::None) return std::string(KeyCodeName(key));
    std::string name = elementType == ControllerElementType::Axis ? "Axis" : "Button";
    name += std::to_string(elementIndex);
    return name;
}

ControllerMap ControllerMap::Clone() const {
    ControllerMap copy;
    copy.controllerType = controllerType;
    copy.controllerId = controllerId;
    copy.category = category;
    copy.layout = layout;
    copy.enabled = enabled;
    copy.elements.reserve(elements.size());
    // Copying the pointers alone would leave both maps changing the same elements.
    for (const auto& e : elements) copy.elements.push_back(std::make_shared<ActionElementMap>(*e));
    return copy;
}

// `out` is not cleared first, so results of several maps can be gathered in one list.
void ControllerMap::ElementMapsWithAction(int actionId, std::vector<std::shared_ptr<ActionElementMap>>& out) const {
    for (const auto& e : elements)
        if (e->actionId == actionId) out.push_back(e);
}

void ControllerMap::ElementMapsWithAction(int actionId, ControllerElementType type,
                                          std::vector<std::shared_ptr<ActionElementMap>>& out) const {
    for (const auto& e : elements)
        if (e->actionId == actionId && e->elementType == type) out.push_back(e);
}

}  // namespace Engine
