/*
 * Turns each physics step of contact into an "OnDamage" message for the object that owns the
 * touching collider.
 */
#include "world/areas/DamageSource.hpp"

#include <any>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/items/Damage.hpp"

namespace Brem {

void DamageSource::Describe(Engine::TypeBuilder<DamageSource>& t) { t.Field("itemDamage", &DamageSource::itemDamage); }

void DamageSource::OnTriggerStay2D(Engine::Collider2D& other) {
    Damage damage;
    damage.ID = 0;
    damage.amount = 1;
    damage.position = GetTransform().Position2D();
    damage.item = itemDamage;
    // std::any keeps the exact type, so a receiver has to cast back to Damage itself.
    other.Owner().SendMessage("OnDamage", std::any(damage));
}

}  // namespace Brem
