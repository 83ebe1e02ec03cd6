/*
 * Subtracts hits from a health pool and reports each accepted one through events. A surviving hit
 * raises Damaged; the killing hit disables the colliders, raises Destroyed and schedules removal.
 */
#include "kit/platforms/DestructiblePlatform.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

void DestructiblePlatform::Damage(DamageInfo* info) {
    // A platform that is already destroyed is waiting to be removed: it takes no more hits and
    // raises nothing more.
    if (destroyed_ || !info) return;
    // With health 3, a hit of 2 leaves 1 and only damages; a second leaves -1 and destroys.
    health -= info->Amount();
    if (health <= 0) DoDestroy(info);
    else DoDamage(info);
}

void DestructiblePlatform::OnDamaged(DamageInfo* info) {
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    Damaged.Raise(*this, damageEventArgs);
}

void DestructiblePlatform::OnDestroyed(DamageInfo* info) {
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    Destroyed.Raise(*this, damageEventArgs);
}

void DestructiblePlatform::DoDestroy(DamageInfo* info) {
    // Set before any event is raised, so a listener that deals damage back cannot destroy the
    // platform twice.
    destroyed_ = true;
    std::vector<Engine::Collider2D*> colliders;
    Owner().GetComponents<Engine::Collider2D>(colliders);
    // Nothing can touch the platform while it waits out destroyDelay.
    for (Engine::Collider2D* collider : colliders) collider->SetEnabled(false);
    if (sendDamageOnDestroy) OnDamaged(info);
    OnDestroyed(info);
    DestroyAfterDelay(info);
}

void DestructiblePlatform::DoDamage(DamageInfo* info) { OnDamaged(info); }

void DestructiblePlatform::DestroyAfterDelay(DamageInfo*) { GetWorld().Destroy(&Owner(), destroyDelay); }

}  // namespace Stridekit
