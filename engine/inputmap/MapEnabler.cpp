/*
 * Keeps one player's ordered list of shared rule sets and writes their outcome into the enabled
 * flags of the player's keyboard and joystick maps.
 */
#include "engine/inputmap/MapEnabler.hpp"

#include <algorithm>

#include "engine/inputmap/InputPlayer.hpp"

namespace Engine {

void MapEnabler::Add(std::shared_ptr<const InputRuleSet> ruleSet) {
    if (ruleSet) ruleSets_.push_back(std::move(ruleSet));
}

bool MapEnabler::Remove(const InputRuleSet* ruleSet) {
    // Compares addresses, so an equal copy stays listed; a rule set added twice loses both
    // entries.
    return std::erase_if(ruleSets_, [&](const auto& r) { return r.get() == ruleSet; }) > 0;
}

bool MapEnabler::Remove(std::string_view name) {
    // Dereferencing r needs no test because Add, the one way into the list, drops null.
    return std::erase_if(ruleSets_, [&](const auto& r) { return r->name == name; }) > 0;
}

bool MapEnabler::Contains(std::string_view name) const {
    return std::any_of(ruleSets_.begin(), ruleSets_.end(), [&](const auto& r) { return r->name == name; });
}

void MapEnabler::Apply() {
    ApplyTo(player_.KeyboardMaps());
    for (int joystick : player_.Joysticks()) ApplyTo(*player_.JoystickMaps(joystick));
}

void MapEnabler::ApplyTo(std::vector<std::shared_ptr<ControllerMap>>& maps) const {
    for (const auto& ruleSet : ruleSets_)
        for (const auto& map : maps) ruleSet->ApplyTo(*map);
}

}  // namespace Engine
