/*
 * Unlocks the goal `id` when the current hero enters, and ignores other colliders and later
 * entries.
 */
#include "run/optional/OnEnterAreaProgression.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

void OnEnterAreaProgression::OnTriggerEnterAction(Engine::Collider2D& collider) {
    const Hero* hero = collider.Owner().GetComponent<Hero>();
    if (!hero || hero != Hero::Instance() || unlocked) return;
    Core::Get<Services::IOptionalProgressionService>()->Unlock(id);
    // Set whatever the service did with the id, so it is asked once.
    unlocked = true;
}

}  // namespace Brem
