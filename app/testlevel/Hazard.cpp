#include "app/testlevel/Hazard.hpp"

#include "character/core/IMob.hpp"
#include "character/health/IHurtable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

void Hazard::Hurt(Engine::Collider2D& other) {
    if (!IsActiveAndEnabled()) return;
    auto* hurtable = other.Owner().GetComponent<Stridekit::IHurtable>();
    if (!hurtable) return;
    info_.SetAmount(amount);
    info_.SetDamageType(damageType);
    // From the one hurt towards the hazard, so that a knock-back throws it away from the spikes.
    info_.SetDirection(GetTransform().Position2D() - other.GetTransform().Position2D());
    // A hazard that is a mob itself (a HazardMob on its object) is the causer of its hits.
    info_.DamageCauser = GetComponent<Stridekit::IMob>();
    hurtable->Damage(&info_);
}

void Hazard::Describe(Engine::TypeBuilder<Hazard>& t) {
    t.Field("amount", &Hazard::amount).Field("damageType", &Hazard::damageType);
}

}  // namespace App
