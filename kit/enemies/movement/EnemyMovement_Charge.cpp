/*
 * Moves the enemy horizontally at a steady speed and fires at intervals. Update counts the firing
 * timer down, and DoMove shoots when it has run out and then translates the enemy.
 */
#include "kit/enemies/movement/EnemyMovement_Charge.hpp"

#include "character/common/TimeManager.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/movement/EnemyShooting.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_Charge::Info() {
    static const MovementInfo info("Charge", "Runs straight ahead, shooting as it goes.");
    return info;
}

void EnemyMovement_Charge::Update() {
    if (shootTime > 0) firingTimer -= TimeManager::FrameTime();
}

bool EnemyMovement_Charge::Charge(float direction) {
    Enemy* e = enemy.Get();
    if (!e) return false;
    const EnemyState state = e->State();
    // In other states the enemy neither moves nor shoots, and false reports the frame as
    // unhandled.
    if (state != EnemyState::DEFAULT && state != EnemyState::CHARGING && state != EnemyState::FALLING) return false;
    if (firingTimer <= 0 && rateOfFire > 0) DoShoot();
    e->Translate(speed * direction * TimeManager::FrameTime(), 0, false);
    return true;
}

bool EnemyMovement_Charge::DoMove() { return Charge(1); }

void EnemyMovement_Charge::HitCharacter(Character*, DamageInfo*) {
    // DoMove passes a direction of 1, so the sign of `speed` alone decides the way: 4 becomes -4
    // and the enemy runs back.
    if (bounceOnHit) speed = -speed;
}

void EnemyMovement_Charge::SetDirection(Engine::Vec2 direction) {
    if ((direction.x > 0 && speed > 0) || (direction.x < 0 && speed < 0)) speed = -speed;
}

void EnemyMovement_Charge::DoShoot() {
    firingTimer = rateOfFire;
    if (IsActiveAndEnabled()) StartRoutine(ShootRoutine());
}

Engine::Routine EnemyMovement_Charge::ShootRoutine() {
    Enemy* e = enemy.Get();
    // Without a projectile there is no shot to show.
    if (!e || !FireEnemyProjectile(*e, *this, projectileTemplate, damageAmount, damageType)) co_return;
    e->AddAnimationOverride(overrideName);
    co_await Engine::WaitSeconds{shootTime};
    // The handle is read again because the enemy may have gone during the wait.
    if (Enemy* still = enemy.Get()) still->RemoveAnimationOverride(overrideName);
}

}  // namespace Stridekit
