/*
 * Makes one damage record per use and sends that same record to every collider entering during it,
 * so that receivers can tell by its ID that the contacts belong together.
 */
#include "run/items/CharacterItem_Sword.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Brem {

void CharacterItem_Sword::Describe(Engine::TypeBuilder<CharacterItem_Sword>& t) {
    t.Field("damagePoint", &CharacterItem_Sword::damagePoint);
}

void CharacterItem_Sword::OnUse(const std::any&) {
    const Engine::SceneObject* point = damagePoint.Get();
    // The position is read once, as the use begins.
    const Engine::Vec2 at = (point ? point->GetTransform() : GetTransform()).Position2D();
    damage = Damage::NewHit(*this, ItemTypes::Sword, 1, at);
}

void CharacterItem_Sword::OnTriggerEnter2D(Engine::Collider2D& other) {
    // The volume is live only during a swing.
    if (!InUse()) return;
    other.Owner().SendMessage("OnDamage", damage);
}

}  // namespace Brem
