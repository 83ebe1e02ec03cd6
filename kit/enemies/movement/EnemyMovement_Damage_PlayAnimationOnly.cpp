/*
 * Shows damage or death by choosing an animation state, and offers the delayed removal that other
 * damage movements share.
 */
#include "kit/enemies/movement/EnemyMovement_Damage_PlayAnimationOnly.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

namespace {

Engine::Routine DestroyLater(Engine::SceneObject* object, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    if (object) object->GetWorld().Destroy(object);
}

}  // namespace

// An active movement waits in its own routine; otherwise the world's Destroy takes the delay.
void DestroyAfterDelay(EnemyMovement& movement, float seconds) {
    // The routine lives on the movement and so ends with the object it removes.
    if (movement.IsActiveAndEnabled()) movement.StartRoutine(DestroyLater(&movement.Owner(), seconds));
    else movement.GetWorld().Destroy(&movement.Owner(), seconds);
}

const MovementInfo& EnemyMovement_Damage_PlayAnimationOnly::Info() {
    static const MovementInfo info("Play Animation Only", "Shows the damage or death animation and nothing else.");
    return info;
}

// GetAnimationState reads this flag, so damage switches back to the damaged animation.
void EnemyMovement_Damage_PlayAnimationOnly::DoDamage(DamageInfo*) { isDeath = false; }

void EnemyMovement_Damage_PlayAnimationOnly::DoDeath(DamageInfo*) {
    isDeath = true;
    // A delay of 0 or less leaves the dead enemy in place.
    if (destroyDelay > 0) DestroyAfterDelay(*this, destroyDelay);
}

}  // namespace Stridekit
