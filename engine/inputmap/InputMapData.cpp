#include "engine/inputmap/InputMapData.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterInputMapTypes() {
    TypeRegistry::Record<InputActionData>("InputActionData");
    TypeRegistry::Record<ActionElementData>("ActionElementData");
    TypeRegistry::Record<ControllerMapData>("ControllerMapData");
    TypeRegistry::Record<InputPlayerData>("InputPlayerData");
    TypeRegistry::Asset<InputMapData>("InputMapData");
}

void InputActionData::Describe(Engine::TypeBuilder<InputActionData>& t) {
    t.Field("id", &InputActionData::id)
        .Field("name", &InputActionData::name)
        .Field("actionType", &InputActionData::actionType);
}

void ActionElementData::Describe(Engine::TypeBuilder<ActionElementData>& t) {
    t.Field("action", &ActionElementData::action)
        .Field("key", &ActionElementData::key)
        .Field("button", &ActionElementData::button)
        .Field("axis", &ActionElementData::axis)
        .Field("axisContribution", &ActionElementData::axisContribution)
        .Field("invert", &ActionElementData::invert)
        .Field("deadZone", &ActionElementData::deadZone);
}

void ControllerMapData::Describe(Engine::TypeBuilder<ControllerMapData>& t) {
    t.Field("controllerType", &ControllerMapData::controllerType)
        .Field("category", &ControllerMapData::category)
        .Field("layout", &ControllerMapData::layout)
        .Field("enabled", &ControllerMapData::enabled)
        .Field("elements", &ControllerMapData::elements);
}

void InputPlayerData::Describe(Engine::TypeBuilder<InputPlayerData>& t) {
    t.Field("id", &InputPlayerData::id)
        .Field("name", &InputPlayerData::name)
        .Field("maxJoysticks", &InputPlayerData::maxJoysticks)
        .Field("maps", &InputPlayerData::maps);
}

void InputMapData::Describe(Engine::TypeBuilder<InputMapData>& t) {
    t.Field("actions", &InputMapData::actions).Field("players", &InputMapData::players);
}

}  // namespace Engine
