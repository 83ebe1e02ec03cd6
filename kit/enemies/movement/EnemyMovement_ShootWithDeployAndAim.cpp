/*
 * Drives a shooter through deploy states. DoMove takes it from UNDEPLOYED through DEPLOYING to
 * READY, ShootRoutine switches between READY and SHOOTING, and LosingControl brings it back
 * through UNDEPLOYING. Update counts down the timers on which DoMove and LosingControl wait, so
 * those two only compare and reset them.
 */
#include "kit/enemies/movement/EnemyMovement_ShootWithDeployAndAim.hpp"

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemyAI.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_ShootWithDeployAndAim::Info() {
    static const MovementInfo info("Shoot/Deploy and Aim", "Deploys, turns to its target and shoots.");
    return info;
}

void EnemyMovement_ShootWithDeployAndAim::Update() {
    const float frameTime = TimeManager::FrameTime();
    if (deployTimer > 0) deployTimer -= frameTime;
    if (shootTime > 0) firingTimer -= frameTime;
}

// Follows the deploy state alone; setAnimationState and isShooting play no part here.
AnimationState EnemyMovement_ShootWithDeployAndAim::GetAnimationState() const {
    switch (state) {
        case DeployState::UNDEPLOYED: return AnimationState::IDLE;
        case DeployState::DEPLOYING: return AnimationState::DEPLOY;
        case DeployState::READY: return AnimationState::IDLE_ARMED;
        case DeployState::SHOOTING: return AnimationState::ATTACK_SHOOT;
        case DeployState::UNDEPLOYING: return AnimationState::UNDEPLOY;
    }
    return AnimationState::IDLE;
}

bool EnemyMovement_ShootWithDeployAndAim::DoMove() {
    Enemy* e = enemy.Get();
    if (!e) return false;
    // Turning is limited to READY, so the facing is not changed from here in the middle of a shot.
    // With the target at 3, the enemy at 5 and a faced direction of 1, it turns; at equal x it
    // stays as it is.
    if (state == DeployState::READY) {
        const EnemyAI* ai = e->AI();
        if (const Character* target = ai ? ai->CurrentTarget() : nullptr) {
            const float at = target->GetTransform().Position().x;
            const float own = e->GetTransform().Position().x;
            const int faced = e->LastFacedDirection();
            if ((at > own && faced < 0) || (at < own && faced > 0)) e->SwitchDirection();
        }
    }
    switch (state) {
        case DeployState::UNDEPLOYED:
            state = DeployState::DEPLOYING;
            deployTimer = deployTime;
            break;
        case DeployState::DEPLOYING:
            if (deployTimer <= 0) state = DeployState::READY;
            break;
        case DeployState::READY:
        case DeployState::SHOOTING:
        case DeployState::UNDEPLOYING:
            // Firing is not held to READY, so a rateOfFire shorter than shootTime can start a shot
            // while SHOOTING.
            if (firingTimer <= 0) DoShoot();
            break;
    }
    return false;
}

Engine::Routine EnemyMovement_ShootWithDeployAndAim::ShootRoutine() {
    // A shot fired while undeploying leaves the undeploying alone: going back to READY would
    // start it over and keep the next movement waiting.
    const bool undeploying = state == DeployState::UNDEPLOYING;
    if (!undeploying) state = DeployState::SHOOTING;
    if (!Fire()) {
        // A failed shot has no display time to wait for, so READY returns at once.
        if (state == DeployState::SHOOTING) state = DeployState::READY;
        co_return;
    }
    if (Enemy* e = enemy.Get()) e->AddAnimationOverride(overrideName);
    co_await Engine::WaitSeconds{shootTime};
    if (Enemy* e = enemy.Get()) e->RemoveAnimationOverride(overrideName);
    // LosingControl may have begun undeploying during the wait; setting READY regardless would
    // undo that.
    if (state == DeployState::SHOOTING) state = DeployState::READY;
}

// Meant to be asked repeatedly, as true means control is kept. With deployTime 0.5 the first call
// from READY sets the timer and returns true, as do later calls until Update has run it down; then
// the state is UNDEPLOYED and the answer false.
bool EnemyMovement_ShootWithDeployAndAim::LosingControl() {
    currentTarget = nullptr;
    if (state == DeployState::UNDEPLOYED) return false;
    if (state == DeployState::UNDEPLOYING && deployTimer <= 0) {
        state = DeployState::UNDEPLOYED;
        return false;
    }
    // The timer is set only on entering UNDEPLOYING; setting it at each call would keep it from
    // running out.
    if (state != DeployState::UNDEPLOYING) {
        state = DeployState::UNDEPLOYING;
        deployTimer = deployTime;
    }
    return true;
}

}  // namespace Stridekit
