/*
 * Sets a controller map's enabled flag by testing the map against each rule in turn, leaving the
 * flag as it was when no rule matches, and names the fields of both types for the type builder.
 */
#include "engine/inputmap/InputRuleSet.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

bool MapRule::Matches(const ControllerMap& map) const {
    // The device type has to be equal even when both names are empty; only category and layout act
    // as wildcards.
    return map.controllerType == controllerType && (category.empty() || map.category == category) &&
           (layout.empty() || map.layout == layout);
}

void MapRule::Describe(TypeBuilder<MapRule>& t) {
    t.Field("controllerType", &MapRule::controllerType)
        .Field("category", &MapRule::category)
        .Field("layout", &MapRule::layout)
        .Field("enable", &MapRule::enable);
}

void InputRuleSet::ApplyTo(ControllerMap& map) const {
    for (const MapRule& rule : rules)
        if (rule.Matches(map)) map.enabled = rule.enable;
}

void InputRuleSet::Describe(TypeBuilder<InputRuleSet>& t) {
    t.Field("name", &InputRuleSet::name).Field("rules", &InputRuleSet::rules);
}

}  // namespace Engine
