#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class Button;
}

namespace Brem {

struct Damage;

/// Unlocks one secondary goal when told to (by the by-name message "Unlock"). Scene files name
/// the goal "progressionId" ("id" names the component itself there).
class OptionalProgressionComponent : public Engine::Component {
public:
    std::string id;

    void Unlock();

    static void Describe(Engine::TypeBuilder<OptionalProgressionComponent>& t) {
        t.Field("progressionId", &OptionalProgressionComponent::id);
    }
};

/// The same, for scene events bound to the by-name message "TriggerUnlock".
class GenericOptionalProgressionComponent : public OptionalProgressionComponent {
public:
    void TriggerUnlock() { Unlock(); }
};

/// Unlocks its goal when the UI button on the same object is clicked.
class OnButtonClickedProgression : public OptionalProgressionComponent {
protected:
    void Awake() override;
    /// The button may outlive this component: its click must not reach a dead listener.
    void OnDestroy() override;

private:
    Engine::Handle<Engine::Button> button_;
    int listener_ = 0;
};

/// Unlocks its goal when its object is hit (the by-name message "OnDamage"): by anything, or,
/// with `withItem`, only by the item kind `item`. Each hit's item is written to the console.
class OnDamagedProgression : public OptionalProgressionComponent {
public:
    bool withItem = false;
    ItemTypes item = ItemTypes::None;

    void OnDamage(const Damage& damage);

    static void Describe(Engine::TypeBuilder<OnDamagedProgression>& t) {
        t.Field("withItem", &OnDamagedProgression::withItem).Field("item", &OnDamagedProgression::item);
    }
};

}  // namespace Brem
