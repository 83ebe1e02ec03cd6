/*
 * Carries a shot from firing to removal. Arm stores the damage record and unit direction, Fire
 * hands them to the hit box and sets speed and lifetime, and Update moves the shot while it is
 * fired. A hit or an expired lifetime leads to DestroyProjectile, which clears the fired flag,
 * notifies listeners and schedules removal.
 */
#include "kit/projectiles/Projectile.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "kit/projectiles/ProjectileHitBox.hpp"

namespace Stridekit {

void Projectile::Arm(int32_t damageAmount, DamageType damageType, Engine::Vec2 dir, IMob* character) {
    fired = true;
    damageInfo = DamageInfo(damageAmount, damageType, Engine::Vec2{}, character);
    direction = dir.Normalized();
}

void Projectile::Fire(int32_t damageAmount, DamageType damageType, Engine::Vec2 dir, IMob* character) {
    Arm(damageAmount, damageType, dir, character);
    if (ProjectileHitBox* box = projectileHitBox.Get())
        box->Init(&damageInfo, character, this, destroyOnEnemyHit, destroyOnSceneryHit);
    else
        Engine::Console::Warning("Projectile on " + Owner().Name() +
                                 " has no ProjectileHitBox and cannot hit anything");
    actualSpeed = speed;
    // Direction (0, 1) gives 90 degrees. A zero direction has no angle, so the rotation stays as
    // it was.
    if (rotate && direction.SqrLength() > 0)
        GetTransform().SetRotation(std::atan2(direction.y, direction.x) * Engine::Rad2Deg);
    if (autoExplodeDelay > 0) remainingLifetime = autoExplodeDelay;
}

void Projectile::Update() {
    if (fired) Move();
}

void Projectile::Move() {
    const float frameTime = TimeManager::FrameTime();
    // Scaled by frame time: speed 10 over a 0.02 s frame moves it 0.2 units.
    GetTransform().Translate(Engine::Vec3(direction * (frameTime * actualSpeed)));
    // Zero means no limit, so only a positive lifetime counts down.
    if (remainingLifetime > 0) {
        remainingLifetime -= frameTime;
        if (remainingLifetime <= 0) DestroyProjectile(false);
    }
}

void Projectile::OnProjectileDestroyed(DamageInfo* info) {
    if (!ProjectileDestroyed.HasHandlers()) return;
    destroyedArgs.UpdateDamageInfoEventArgs(info);
    ProjectileDestroyed.Raise(*this, destroyedArgs);
}

void Projectile::DestroyProjectile(bool isEnemyHit) {
    // Spent once: a second hit in the same step must not raise or remove it twice.
    if (!fired) return;
    fired = false;
    if (ProjectileHitBox* box = projectileHitBox.Get()) box->Owner().SetActive(false);
    OnProjectileDestroyed(isEnemyHit ? &damageInfo : nullptr);
    // The box may share the projectile's object, and switching it off then makes this one inactive
    // too. The world's delayed destroy takes over where no routine is started.
    if (IsActiveAndEnabled()) StartRoutine(DoDestroy(isEnemyHit));
    else RemoveLater();
}

void Projectile::RemoveLater() { GetWorld().Destroy(&Owner(), destroyDelay); }

Engine::Routine Projectile::DoDestroy(bool) {
    if (destroyDelay > 0) co_await Engine::WaitSeconds{destroyDelay};
    GetWorld().Destroy(&Owner());
}

}  // namespace Stridekit
