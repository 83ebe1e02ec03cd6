/*
 * Sends one point of damage to whatever enters the trigger, provided the item's own collider is
 * enabled.
 */
#include "proto/items/CharacterItem_Sword.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Proto {

void CharacterItem_Sword::OnTriggerEnter2D(Engine::Collider2D& other) {
    const Engine::Collider2D* own = col2D.Get();
    if (own && own->Enabled()) other.Owner().SendMessage("OnDamage", kDamage);
}

}  // namespace Proto
