#pragma once
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// A healing spring: in every physics step something stays inside, its object is told "OnHeal"
/// (the hero limits how often he takes it).
class HealArea : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<HealArea>& t);

    void OnTriggerStay2D(Engine::Collider2D& other) override;
};

}  // namespace Brem
