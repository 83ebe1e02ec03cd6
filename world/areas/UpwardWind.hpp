#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerRequirements.hpp"

namespace Brem {

/// A column of rising air: in every physics step the hero's own object spends inside, while its
/// requirement passes (or it has none), his vertical velocity gains `push`, capped at
/// `upwardTerminalVelocity` (a faster rise is cut down to the cap).
class UpwardWind : public Engine::Component, public Engine::ITriggerListener {
public:
    std::shared_ptr<ITriggerRequirement> requirement;
    float push = 0.5f;
    float upwardTerminalVelocity = 5;

    static void Describe(Engine::TypeBuilder<UpwardWind>& t);

    void OnTriggerStay2D(Engine::Collider2D& other) override;
};

}  // namespace Brem
