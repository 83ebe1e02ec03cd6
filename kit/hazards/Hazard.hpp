#pragma once
#include <cstdint>

#include "character/core/Damage.hpp"
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A volume of the level that hurts on contact (spikes, lava, a saw): a trigger collider on its
/// object damages the character hurt boxes and, when asked, the enemy hurt boxes that enter it,
/// and again on every physics step while they stay. Spacing the hits out is the business of the
/// one hurt (its invulnerability after a hit). A one-shot hazard hurts once and never again.
class Hazard : public Engine::Component, public Engine::ITriggerListener {
public:
    int32_t damageAmount = 0;
    DamageType damageType = DamageType::NONE;
    bool oneShot = false;
    bool damageCharacters = true;
    bool damageEnemies = false;
    /// A one-shot hazard has hurt.
    bool hasFired = false;
    /// One record, refilled for every hit, so that a hazard allocates nothing while it hurts.
    DamageInfo damageInfo;

    /// Builds the reused damage record (run when the hazard wakes).
    virtual void Init();
    /// Hurts what the collider's object can be hurt through.
    virtual void DoHit(Engine::Collider2D& other);

    void OnTriggerEnter2D(Engine::Collider2D& other) override { Touch(other); }
    void OnTriggerStay2D(Engine::Collider2D& other) override { Touch(other); }

    static void Describe(Engine::TypeBuilder<Hazard>& t) {
        t.Field("damageAmount", &Hazard::damageAmount)
            .Field("damageType", &Hazard::damageType)
            .Field("oneShot", &Hazard::oneShot)
            .Field("damageCharacters", &Hazard::damageCharacters)
            .Field("damageEnemies", &Hazard::damageEnemies);
    }

protected:
    void Awake() override { Init(); }

private:
    /// A switched-off hazard hurts nobody.
    void Touch(Engine::Collider2D& other) {
        if (IsActiveAndEnabled()) DoHit(other);
    }
};

}  // namespace Stridekit
