/*
 * Ties each member of the input-map records to the key it has in serialized data, and enters the
 * record types in the type registry. Each Describe hands its builder pairs of key and member
 * pointer; the checks on ids, names and ranges are not made here. The registration has to run
 * before a record is looked up in the registry, which is why saving or loading a player's maps
 * first makes sure of it. The quoted keys are the data format: a member can be renamed freely, but
 * a changed key no longer matches existing files.
 */
#include "engine/inputmap/InputMapData.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void InputActionData::Describe(TypeBuilder<InputActionData>& t) {
    t.Field("id", &InputActionData::id)
        .Field("name", &InputActionData::name)
        .Field("actionType", &InputActionData::actionType);
}

void MapCategoryData::Describe(TypeBuilder<MapCategoryData>& t) {
    t.Field("id", &MapCategoryData::id).Field("name", &MapCategoryData::name);
}

void MapLayoutData::Describe(TypeBuilder<MapLayoutData>& t) {
    t.Field("controllerType", &MapLayoutData::controllerType)
        .Field("id", &MapLayoutData::id)
        .Field("name", &MapLayoutData::name);
}

// Button 0 is a real button while axes count from 1, so the defaults that stand for "not given"
// differ: -1 for the button, 0 for the axis.
void ActionElementData::Describe(TypeBuilder<ActionElementData>& t) {
    t.Field("action", &ActionElementData::action)
        .Field("key", &ActionElementData::key)
        .Field("button", &ActionElementData::button)
        .Field("axis", &ActionElementData::axis)
        .Field("axisContribution", &ActionElementData::axisContribution)
        .Field("invert", &ActionElementData::invert)
        .Field("deadZone", &ActionElementData::deadZone);
}

void ControllerMapData::Describe(TypeBuilder<ControllerMapData>& t) {
    t.Field("controllerType", &ControllerMapData::controllerType)
        .Field("category", &ControllerMapData::category)
        .Field("layout", &ControllerMapData::layout)
        .Field("enabled", &ControllerMapData::enabled)
        .Field("elements", &ControllerMapData::elements);
}

void InputPlayerData::Describe(TypeBuilder<InputPlayerData>& t) {
    t.Field("id", &InputPlayerData::id)
        .Field("name", &InputPlayerData::name)
        .Field("maxJoysticks", &InputPlayerData::maxJoysticks)
        .Field("maps", &InputPlayerData::maps);
}

// InputPlayer::LoadMaps uses the same two words to name the place of a fault, so change them
// together.
void SavedInputMapsData::Describe(TypeBuilder<SavedInputMapsData>& t) {
    t.Field("keyboard", &SavedInputMapsData::keyboard).Field("joystick", &SavedInputMapsData::joystick);
}

void InputMapData::Describe(TypeBuilder<InputMapData>& t) {
    t.Field("actions", &InputMapData::actions)
        .Field("categories", &InputMapData::categories)
        .Field("layouts", &InputMapData::layouts)
        .Field("ruleSets", &InputMapData::ruleSets)
        .Field("players", &InputMapData::players);
}

// InputMapData goes in as an asset because it derives from DataAsset; the others are plain
// records.
void RegisterInputMapTypes() {
    TypeRegistry::Record<InputActionData>("InputActionData");
    TypeRegistry::Record<MapCategoryData>("MapCategoryData");
    TypeRegistry::Record<MapLayoutData>("MapLayoutData");
    TypeRegistry::Record<ActionElementData>("ActionElementData");
    TypeRegistry::Record<ControllerMapData>("ControllerMapData");
    TypeRegistry::Record<MapRule>("MapRule");
    TypeRegistry::Record<InputRuleSet>("InputRuleSet");
    TypeRegistry::Record<InputPlayerData>("InputPlayerData");
    TypeRegistry::Record<SavedInputMapsData>("SavedInputMapsData");
    TypeRegistry::Asset<InputMapData>("InputMapData");
}

}  // namespace Engine
