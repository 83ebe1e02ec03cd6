/*
 * Resolves a projectile's contacts into damage, scenery hits or nothing. Init must run for each
 * shot: it copies the record, links the projectile and clears the hit flag. DoHit then runs for
 * every trigger-stay call too, so the flag is what limits a lasting overlap to one hit.
 */
#include "kit/projectiles/ProjectileHitBox.hpp"

#include "character/core/Character.hpp"
#include "character/health/IHurtable.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/projectiles/GrapplingHookProjectile.hpp"
#include "kit/projectiles/Projectile.hpp"

namespace Stridekit {

void ProjectileHitBox::Init(DamageInfo* info, IMob* mob, Projectile* owner, bool destroyOnEnemy,
                            bool destroyOnScenery) {
    SetOwner(mob);
    projectile = owner;
    destroyOnEnemyHit = destroyOnEnemy;
    destroyOnSceneryHit = destroyOnScenery;
    hasHitCharacter = false;
    // A copy, so the direction set in DoHit does not reach the projectile's own record.
    damageInfo = info ? *info : DamageInfo();
    damageInfo.DamageCauser = mob;
    myCollider = GetComponent<Engine::Collider2D>();
    if (!mob) Engine::Console::Warning("A ProjectileHitBox (CharacterHitBox) must have a character");
    if (Engine::Collider2D* c = myCollider.Get()) c->SetEnabled(true);
    else Engine::Console::Error("A ProjectileHitBox must be on the same SceneObject as a Collider2D");
}

bool ProjectileHitBox::DoHit(Engine::Collider2D& other) {
    Engine::Collider2D* own = myCollider.Get();
    if (hasHitCharacter || !IsActiveAndEnabled() || !own || !own->Enabled()) return false;
    Projectile* shot = projectile.Get();
    IHurtable* hurtable = other.Owner().GetComponent<IHurtable>();
    IMob* shooter = OwnerMob();
    // The shooter's own hurtable is skipped here, and does not count as scenery below either.
    if (hurtable && !(shooter && hurtable->Mob() == shooter)) {
        IMob* mob = hurtable->Mob();
        if (destroyOnEnemyHit && shot) shot->DestroyProjectile(true);
        // Points from the target to the box: a box at x 3 and a target at x 5 give (-2, 0).
        damageInfo.SetDirection(GetTransform().Position2D() - other.GetTransform().Position2D());
        hurtable->Damage(&damageInfo);
        if (!allowMultiHit) hasHitCharacter = true;
        TellOwner(mob);
        return true;
    }
    if (!hurtable && destroyOnSceneryHit && shot) shot->DestroyProjectile(false);
    // Sticks the hook to what it touched, so it follows a moving surface until the next Fire
    // detaches it.
    if (auto* hook = dynamic_cast<GrapplingHookProjectile*>(shot); hook && hook->shouldParent)
        hook->GetTransform().SetParent(&other.GetTransform(), true);
    return false;
}

}  // namespace Stridekit
