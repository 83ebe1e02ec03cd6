#pragma once
#include <string>
#include <vector>

#include "engine/inputmap/ControllerMap.hpp"
#include "engine/inputmap/InputMapTypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// One step of a rule set: switches the maps of one kind of device on ("enable") or off when their
/// "category" and "layout" match (an empty name matches every map).
struct MapRule {
    ControllerType controllerType = ControllerType::Keyboard;
    std::string category;
    std::string layout;
    bool enable = true;

    bool Matches(const ControllerMap& map) const;
    static void Describe(TypeBuilder<MapRule>& t);
};

/// A named list of rules applied in order, so a later rule overrides an earlier one on the maps
/// both match ("switch every keyboard layout off, then this one on"). Layout choices are rule
/// sets: a player's MapEnabler lists the ones in force.
struct InputRuleSet {
    std::string name;
    std::vector<MapRule> rules;

    /// Runs the rules over one map.
    void ApplyTo(ControllerMap& map) const;
    static void Describe(TypeBuilder<InputRuleSet>& t);
};

}  // namespace Engine
