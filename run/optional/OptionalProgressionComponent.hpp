#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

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

}  // namespace Brem
