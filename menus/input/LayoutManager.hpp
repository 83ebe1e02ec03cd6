#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Console.hpp"
#include "engine/EnumNames.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "engine/inputmap/InputPlayer.hpp"
#include "engine/inputmap/InputRuleSet.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem {

/// One choice among the layouts of a device: each value of TControl names a rule set of the input
/// map that switches that layout's maps on, and has a record the menus show (TData). Switching
/// moves the chosen layout's rule set to the end of player 0's enabler list and applies it, so it
/// decides the maps it names; the earlier choices stay in the list before it. While disabled, the
/// rule set "DisabledGameplay" takes the layout's place and switches the gameplay maps off.
///
/// A derived manager calls Initialize from its constructor, once GenerateData can run.
template <class TControl, class TData> class LayoutManager {
public:
    static constexpr const char* DEFAULT_CATEGORY = "Default";
    static constexpr const char* DISABLED_GAMEPLAY_RULE_NAME = "DisabledGameplay";

    struct LayoutData {
        std::shared_ptr<const Engine::InputRuleSet> ruleSet;
        TData data;
    };

    virtual ~LayoutManager() {
        if (!player) return;
        player->ControllerAdded().Remove(addedToken_);
        player->ControllerRemoved().Remove(removedToken_);
    }
    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

    EventToken AddOnLayoutChange(std::function<void(const TData&)> listener) {
        return onLayoutChange.Add(std::move(listener));
    }
    bool RemoveOnLayoutChange(EventToken token) { return onLayoutChange.Remove(token); }

    TControl Layout() const { return layout; }
    /// Switches to the layout; the current one does nothing and raises nothing.
    /// A value that names no layout (a damaged options file) is refused with a warning.
    void SetLayout(TControl value) {
        if (value == layout) return;
        if (!rules.count(value)) {
            Engine::Console::Warning("There is no input layout " + std::to_string(static_cast<int>(value)) +
                                     "; the layout stays as it was.");
            return;
        }
        Switch(value);
    }
    /// The record of the current layout.
    const TData& Data() const { return rules.at(layout).data; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) {
        if (value == enabled) return;
        enabled = value;
        if (!player) return;
        Engine::MapEnabler& enabler = player->Enabler();
        const auto& current = rules.at(layout).ruleSet;
        if (value) {
            enabler.Remove(disabledGameplay.get());
            enabler.Add(current);
        } else {
            enabler.Remove(current.get());
            enabler.Add(disabledGameplay);
        }
        enabler.Apply();
    }

    /// Rule set instances of the current input map by name; nullptr for a name it does not have.
    static std::shared_ptr<const Engine::InputRuleSet> RuleSet(std::string_view name) {
        return Engine::InputMap::Current().GetRuleSet(name);
    }

protected:
    LayoutManager() = default;

    /// Takes player 0 of the current input map, the rule sets and a record of every layout, and
    /// refreshes the records whenever player 0 gets or loses a controller. The enabler's list is
    /// left as it is: the maps start as the configuration has them.
    void Initialize() {
        player = Engine::InputMap::Current().GetPlayer(0);
        disabledGameplay = RuleSet(DISABLED_GAMEPLAY_RULE_NAME);
        for (const auto& entry : Engine::EnumInfo<TControl>::entries)
            rules[entry.value] = LayoutData{RuleSet(entry.name), GenerateData(entry.value)};
        if (!player) return;
        addedToken_ = player->ControllerAdded().Add([this](const Engine::ControllerEvent&) { Refresh(); });
        removedToken_ = player->ControllerRemoved().Add([this](const Engine::ControllerEvent&) { Refresh(); });
    }

    virtual TData GenerateData(TControl type) = 0;

    /// Makes every record anew; raises nothing.
    void Refresh() {
        for (auto& [type, entry] : rules) entry.data = GenerateData(type);
    }

    MulticastEvent<const TData&> onLayoutChange;
    std::shared_ptr<Engine::InputPlayer> player;
    std::shared_ptr<const Engine::InputRuleSet> disabledGameplay;
    std::map<TControl, LayoutData> rules;
    TControl layout{};
    bool enabled = true;

private:
    void Switch(TControl value) {
        if (enabled && player) {
            Engine::MapEnabler& enabler = player->Enabler();
            const auto& ruleSet = rules.at(value).ruleSet;
            enabler.Remove(ruleSet.get());
            enabler.Add(ruleSet);
            enabler.Apply();
        }
        layout = value;
        onLayoutChange.Invoke(rules.at(value).data);
    }

    int addedToken_ = 0;
    int removedToken_ = 0;
};

}  // namespace Brem
