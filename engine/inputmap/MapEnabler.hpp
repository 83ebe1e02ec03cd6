#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/inputmap/InputRuleSet.hpp"

namespace Engine {

class InputPlayer;

/// Which rule sets are in force for one player, in order. Apply runs them over the player's
/// maps (keyboard and every controller it holds) in list order, so the rule set added last
/// decides the maps it names. A controller the player is given later gets its maps switched by
/// the listed rule sets at once, so a chosen layout holds for it too. Changing the list alone
/// switches nothing until Apply.
class MapEnabler {
public:
    explicit MapEnabler(InputPlayer& player) : player_(player) {}
    MapEnabler(const MapEnabler&) = delete;
    MapEnabler& operator=(const MapEnabler&) = delete;

    const std::vector<std::shared_ptr<const InputRuleSet>>& RuleSets() const { return ruleSets_; }
    /// Appends a rule set (nothing for nullptr, the answer for a rule set the map does not have).
    void Add(std::shared_ptr<const InputRuleSet> ruleSet);
    /// Takes the rule set out of the list; false when it was not listed.
    bool Remove(const InputRuleSet* ruleSet);
    bool Remove(std::string_view name);
    bool Contains(std::string_view name) const;
    void Clear() { ruleSets_.clear(); }

    /// Switches the player's maps by every listed rule set, in list order.
    void Apply();
    /// Switches the given maps by every listed rule set, in list order.
    void ApplyTo(std::vector<std::shared_ptr<ControllerMap>>& maps) const;

private:
    InputPlayer& player_;
    std::vector<std::shared_ptr<const InputRuleSet>> ruleSets_;
};

}  // namespace Engine
