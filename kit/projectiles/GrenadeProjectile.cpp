/*
 * Throws a grenade as a physics body and runs its explosion as one timed routine. Firing arms the
 * shot and sets the velocity; the fuse starts there or at the first collision, depending on the
 * trigger type. The routine waits, opens the hit box, freezes the body, and destroys the object
 * after a second wait.
 */
#include "kit/projectiles/GrenadeProjectile.hpp"

#include "character/core/IMob.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "kit/projectiles/ProjectileHitBox.hpp"

namespace Stridekit {

IMob* GrenadeProjectile::Thrower() const { return dynamic_cast<IMob*>(character_.Get()); }

void GrenadeProjectile::Fire(int32_t damageAmount, DamageType damageType, Engine::Vec2 dir, IMob* character) {
    // Only arms the shot: Projectile::Fire would ready the hit box at once, before the explosion.
    Arm(damageAmount, damageType, dir, character);
    if (!body2D.Get()) body2D = GetComponent<Engine::Rigidbody2D>();
    // Thrown along (1, 0) at speed 5, it leaves with (5, 5), so faster than speed itself.
    if (Engine::Rigidbody2D* body = body2D.Get()) body->SetVelocity((Engine::Vec2{0, 1} + direction) * speed);
    character_ = dynamic_cast<Engine::Component*>(character);
    if (grenadeTrigger == GrenadeType::EXPLODE_AFTER_DELAY) StartTrigger();
}

void GrenadeProjectile::OnCollisionEnter2D(const Engine::Collision2D&) {
    if (fired && grenadeTrigger == GrenadeType::EXPLODE_ON_HIT) StartTrigger();
}

void GrenadeProjectile::StartTrigger() {
    // Repeated contacts must not start a second explosion.
    if (triggered) return;
    triggered = true;
    if (IsActiveAndEnabled()) StartRoutine(DoTrigger());
}

Engine::Routine GrenadeProjectile::DoTrigger() {
    co_await Engine::WaitSeconds{triggerDelay};
    if (ProjectileHitBox* box = projectileHitBox.Get()) {
        box->Owner().SetActive(true);
        // Both destroy flags are false, so a hit leaves the explosion running for its full
        // destroyDelay.
        box->Init(&damageInfo, Thrower(), this, false, false);
    }
    if (Engine::Rigidbody2D* body = body2D.Get()) {
        body->SetBodyType(Engine::BodyType::Kinematic);
        body->SetGravityScale(0);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    OnProjectileDestroyed(&damageInfo);
    co_await Engine::WaitSeconds{destroyDelay};
    if (ProjectileHitBox* box = projectileHitBox.Get()) box->Owner().SetActive(false);
    GetWorld().Destroy(&Owner());
}

}  // namespace Stridekit
