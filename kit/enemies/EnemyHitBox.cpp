/*
 * Runs an attack as a routine that switches the collider for a limited time. Unlike its base it
 * hits straight from DoHit and never fills deferredHit, so the inherited late update has nothing
 * to deliver. Here hasFired limits each window to one hit, whatever oneShot says.
 */
#include "kit/enemies/EnemyHitBox.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "character/health/HitWindow.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

void EnemyHitBox::Init() {
    EnemyHazard::Init();
    if (!myCollider.Get()) myCollider = GetComponent<Engine::Collider2D>();
    // Idle until a window opens: a box left on in the scene would hurt before any attack.
    SwitchCollider(false);
}

void EnemyHitBox::SwitchCollider(bool on) {
    if (Engine::Collider2D* c = myCollider.Get()) c->SetEnabled(on);
}

void EnemyHitBox::Enable(float enableTime, float disableTime) {
    // Stopping a routine in mid-window could leave the collider on, so it is switched off here
    // first.
    SwitchCollider(false);
    StopAllRoutines();
    // An inactive box opens no window.
    if (IsActiveAndEnabled()) StartRoutine(DoEnable(enableTime, disableTime));
}

void EnemyHitBox::ForceStop() {
    StopAllRoutines();
    SwitchCollider(false);
    hitTimer = 0;
}

Engine::Routine EnemyHitBox::DoEnable(float enableTime, float disableTime) {
    // Each window starts with a fresh hit allowance.
    hasFired = false;
    co_await HitWindow(hitTimer, enableTime, disableTime, myCollider);
}

void EnemyHitBox::DoHit(Engine::Collider2D& other) {
    auto* hurtBox = other.Owner().GetComponent<CharacterHurtBox>();
    // A collider without a hurt box does not use up the window's hit.
    if (!hurtBox || hasFired) return;
    Enemy* e = enemy.Get();
    if (e && e->State() == EnemyState::DEAD) return;
    PrepareRecord(other.GetTransform().Position2D());
    if (e && !hurtBox->IsInvulnerable()) e->HitCharacter(hurtBox->GetCharacter(), &damageInfo);
    hurtBox->Damage(&damageInfo);
    hasFired = true;
}

}  // namespace Stridekit
