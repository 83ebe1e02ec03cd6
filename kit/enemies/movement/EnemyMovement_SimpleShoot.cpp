/*
 * Fires whenever a countdown has run out. Update lowers firingTimer, DoMove calls DoShoot at zero
 * or below, and ShootRoutine fires and then shows the shooting override for shootTime.
 */
#include "kit/enemies/movement/EnemyMovement_SimpleShoot.hpp"

#include "character/common/TimeManager.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/movement/EnemyShooting.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_SimpleShoot::Info() {
    static const MovementInfo info("Shoot/Simple", "Shoots at a fixed rate without moving.");
    return info;
}

void EnemyMovement_SimpleShoot::Update() {
    if (shootTime > 0) firingTimer -= TimeManager::FrameTime();
}

AnimationState EnemyMovement_SimpleShoot::GetAnimationState() const {
    if (!setAnimationState) return AnimationState::NONE;
    return isShooting ? AnimationState::ATTACK_SHOOT : AnimationState::IDLE;
}

bool EnemyMovement_SimpleShoot::DoMove() {
    if (firingTimer <= 0) DoShoot();
    return false;
}

void EnemyMovement_SimpleShoot::DoShoot() {
    // Set before the shot is tried, so a failed one also waits the full interval. Any overshoot is
    // dropped: from -0.02 the timer goes to 1, not 0.98.
    firingTimer = rateOfFire;
    if (IsActiveAndEnabled()) StartRoutine(ShootRoutine());
}

bool EnemyMovement_SimpleShoot::Fire() {
    Enemy* e = enemy.Get();
    return e && FireEnemyProjectile(*e, *this, projectileTemplate, damageAmount, damageType);
}

Engine::Routine EnemyMovement_SimpleShoot::ShootRoutine() {
    // With nothing fired, neither the override nor isShooting is set.
    if (!Fire()) co_return;
    if (Enemy* e = enemy.Get()) e->AddAnimationOverride(overrideName);
    isShooting = true;
    co_await Engine::WaitSeconds{shootTime};
    // The handle is read again because the enemy may have gone during the wait.
    if (Enemy* e = enemy.Get()) e->RemoveAnimationOverride(overrideName);
    isShooting = false;
}

}  // namespace Stridekit
