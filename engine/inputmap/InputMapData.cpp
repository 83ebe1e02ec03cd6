#include "engine/inputmap/InputMapData.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterInputMapTypes() {
    TypeRegistry::Record<InputActionData>("InputActionData")
        .Field("id", &InputActionData::id)
        .Field("name", &InputActionData::name)
        .Field("actionType", &InputActionData::actionType);
    TypeRegistry::Record<ActionElementData>("ActionElementData")
        .Field("action", &ActionElementData::action)
        .Field("key", &ActionElementData::key)
        .Field("button", &ActionElementData::button)
        .Field("axis", &ActionElementData::axis)
        .Field("axisContribution", &ActionElementData::axisContribution)
        .Field("invert", &ActionElementData::invert)
        .Field("deadZone", &ActionElementData::deadZone);
    TypeRegistry::Record<ControllerMapData>("ControllerMapData")
        .Field("controllerType", &ControllerMapData::controllerType)
        .Field("category", &ControllerMapData::category)
        .Field("layout", &ControllerMapData::layout)
        .Field("enabled", &ControllerMapData::enabled)
        .Field("elements", &ControllerMapData::elements);
    TypeRegistry::Record<InputPlayerData>("InputPlayerData")
        .Field("id", &InputPlayerData::id)
        .Field("name", &InputPlayerData::name)
        .Field("maxJoysticks", &InputPlayerData::maxJoysticks)
        .Field("maps", &InputPlayerData::maps);
    TypeRegistry::Asset<InputMapData>("InputMapData")
        .Field("actions", &InputMapData::actions)
        .Field("players", &InputMapData::players);
}

}  // namespace Engine
