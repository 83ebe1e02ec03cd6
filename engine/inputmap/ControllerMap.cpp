#include "engine/inputmap/ControllerMap.hpp"

namespace Engine {

std::string ActionElementMap::ElementIdentifierName() const {
    if (key != KeyCode::None) return std::string(KeyCodeName(key));
    std::string name = elementType == ControllerElementType::Axis ? "Axis" : "Button";
    name += std::to_string(elementIndex);
    return name;
}

void ControllerMap::ElementMapsWithAction(int actionId, std::vector<ActionElementMap*>& out) {
    for (ActionElementMap& e : elements)
        if (e.actionId == actionId) out.push_back(&e);
}

}  // namespace Engine
