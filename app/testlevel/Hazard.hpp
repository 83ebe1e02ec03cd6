#pragma once
#include <cstdint>

#include "character/core/Damage.hpp"
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace App {

/// A part of the level that hurts whatever can be hurt on touching it (spikes): a trigger
/// collider on its object damages the hurt box that enters it by `amount` of `damageType`, and
/// again while it stays, whenever the hurt box's health takes hits again (its invulnerability
/// after a hit spaces them out). AUTO_KILL kills outright. The hits have no causer, unless the
/// hazard's object is a mob itself (HazardMob).
class Hazard : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<Hazard>& t);

    int32_t amount = 1;
    Stridekit::DamageType damageType = Stridekit::DamageType::PHYSICAL;

    void OnTriggerEnter2D(Engine::Collider2D& other) override { Hurt(other); }
    void OnTriggerStay2D(Engine::Collider2D& other) override { Hurt(other); }

private:
    void Hurt(Engine::Collider2D& other);

    // One record, refilled for every hit, so that a hazard allocates nothing while it hurts.
    Stridekit::DamageInfo info_;
};

}  // namespace App
