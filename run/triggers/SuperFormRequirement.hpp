#pragma once
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerRequirements.hpp"

namespace Brem {

/// The hero is in the super form (or, with `reverse`, is not): the places only the super form
/// may use, such as the way to the last ending, which refuses every other.
class SuperFormRequirement : public ITriggerRequirement {
public:
    bool reverse = false;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<SuperFormRequirement>& t);
};

}  // namespace Brem
