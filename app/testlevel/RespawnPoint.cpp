/*
 * Reports this point to the level manager when a character's collider enters its trigger, so the
 * point entered last is the active one.
 */
#include "app/testlevel/RespawnPoint.hpp"

#include "app/testlevel/LevelManager.hpp"
#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

void RespawnPoint::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.Owner().GetComponentInParent<Stridekit::Character>()) return;
    // With another kind of manager, or none, the cast gives null and the entry changes nothing.
    if (auto* manager = dynamic_cast<LevelManager*>(Stridekit::ILevelManager::Instance())) manager->SetActive(*this);
}

void RespawnPoint::Describe(Engine::TypeBuilder<RespawnPoint>& t) { t.Field("isDefault", &RespawnPoint::isDefault); }

}  // namespace App
