#pragma once
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// Hurts whatever stays inside, in every physics step, with one point of damage of the weapon
/// `itemDamage` (the receivers decide how often they take it).
class DamageSource : public Engine::Component, public Engine::ITriggerListener {
public:
    ItemTypes itemDamage = ItemTypes::None;

    static void Describe(Engine::TypeBuilder<DamageSource>& t);

    void OnTriggerStay2D(Engine::Collider2D& other) override;
};

}  // namespace Brem
