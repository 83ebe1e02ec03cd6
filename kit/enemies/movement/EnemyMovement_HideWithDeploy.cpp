/*
 * Runs the hide as a cycle of four states: deployed, undeploying, hiding, deploying. DoMove starts
 * the hide, Update times the two transitions, and LosingControl starts the way out and holds
 * control until it is done. Protection while hidden comes from switching the hurt box off or from
 * invulnerability, and the hazard can be switched off as well.
 */
#include "kit/enemies/movement/EnemyMovement_HideWithDeploy.hpp"

#include <limits>

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemyHurtBox.hpp"
#include "kit/hazards/Hazard.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_HideWithDeploy::Info() {
    static const MovementInfo info("Hide/With Deploy", "Hides in place, coming out again before it moves on.");
    return info;
}

EnemyMovement* EnemyMovement_HideWithDeploy::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    auto* hurtBox = owner.GetComponentInChildren<EnemyHurtBox>(true);
    hurtCollider = hurtBox ? hurtBox->GetComponent<Engine::Collider2D>() : nullptr;
    if (!hurtCollider.Get())
        Engine::Console::Error("Hiding enemy has no hurt box so there is nothing to disable on hide.");
    if (removeHazards) {
        auto* hazard = owner.GetComponentInChildren<Hazard>(true);
        hazardCollider = hazard ? hazard->GetComponent<Engine::Collider2D>() : nullptr;
        if (!hazardCollider.Get())
            Engine::Console::Error("Hiding enemy has 'remove hazards' checked has no Hazard was found.");
    }
    return this;
}

void EnemyMovement_HideWithDeploy::SwitchHurtBox(bool on) {
    if (Engine::Collider2D* c = hurtCollider.Get()) c->SetEnabled(on);
}

AnimationState EnemyMovement_HideWithDeploy::GetAnimationState() const {
    if (state == HideState::DEPLOYED) return AnimationState::IDLE;
    if (state == HideState::HIDING) return AnimationState::HIDING;
    // Without a deploy time there is no transition to show, and since Update never moves the state
    // on to HIDING, this is the animation for the whole hide.
    if (deployTime <= 0) return defaultAnimationState;
    return state == HideState::DEPLOYING ? AnimationState::DEPLOY : AnimationState::UNDEPLOY;
}

bool EnemyMovement_HideWithDeploy::DoMove() {
    Enemy* e = enemy.Get();
    if (!e) return false;
    // Renewed on each frame the movement runs, and used only when the hurt box is not what
    // protects the enemy.
    if (!disableHurtBox && makeInvulnerable) e->MakeInvulnerable(std::numeric_limits<float>::max());
    // Only a fully deployed enemy starts to hide, so repeated calls do not restart the timer. Hurt
    // box and hazard go off at the start of the undeploy, not at its end.
    if (state == HideState::DEPLOYED) {
        state = HideState::UNDEPLOYING;
        deployTimer = deployTime;
        if (disableHurtBox) SwitchHurtBox(false);
        if (removeHazards)
            if (Engine::Collider2D* c = hazardCollider.Get()) c->SetEnabled(false);
    }
    // The frame is never claimed, so a distributor also tries later rows of the same state.
    return false;
}

void EnemyMovement_HideWithDeploy::Update() {
    // The timer is idle outside a transition, and a deploy time of 0 leaves the whole way out to
    // LosingControl.
    if (!(deployTime > 0) || !(deployTimer > 0)) return;
    deployTimer -= TimeManager::FrameTime();
    if (deployTimer > 0) return;
    if (state == HideState::DEPLOYING) Deployed(true);
    else if (state == HideState::UNDEPLOYING) state = HideState::HIDING;
}

void EnemyMovement_HideWithDeploy::Deployed(bool makeVulnerable) {
    state = HideState::DEPLOYED;
    if (disableHurtBox) SwitchHurtBox(true);
    else if (makeVulnerable)
        if (Enemy* e = enemy.Get()) e->MakeVulnerable();
    if (removeHazards && IsActiveAndEnabled()) StartRoutine(ReenableHazard());
}

// Meant to be asked repeatedly until it answers false. With a deploy time of 0.5, the first call
// while hidden starts the deploy and returns true, further calls return true while Update counts
// down, and the call after Deployed has run finds DEPLOYED and lets go.
bool EnemyMovement_HideWithDeploy::LosingControl() {
    switch (state) {
        case HideState::DEPLOYED:
            if (disableHurtBox) SwitchHurtBox(true);
            if (removeHazards && IsActiveAndEnabled()) StartRoutine(ReenableHazard());
            return false;
        case HideState::HIDING:
        case HideState::UNDEPLOYING:
            state = HideState::DEPLOYING;
            // Coming out takes the full deploy time even if the enemy had only just begun to
            // undeploy.
            deployTimer = deployTime;
            return true;
        case HideState::DEPLOYING:
            // With no deploy time the timer is already 0, so the second call finishes the deploy
            // here in place of Update.
            if (deployTimer > 0) return true;
            state = HideState::DEPLOYED;
            if (disableHurtBox) SwitchHurtBox(true);
            // Without a deploy time the timer never came out of the hide; the invulnerability
            // it set must not outlast it.
            else if (makeInvulnerable)
                if (Enemy* e = enemy.Get()) e->MakeInvulnerable(-1);
            if (removeHazards && IsActiveAndEnabled()) StartRoutine(ReenableHazard());
            return false;
    }
    return false;
}

Engine::Routine EnemyMovement_HideWithDeploy::ReenableHazard() {
    // A local copy is counted down, so the configured delay is kept for the next hide.
    float timer = delayForRenablingHazard;
    co_await TimeManager::CountDown(timer);
    // The handle is looked up after the wait, because the collider may have gone in the meantime.
    if (Engine::Collider2D* c = hazardCollider.Get()) c->SetEnabled(true);
}

}  // namespace Stridekit
