/*
 * Flies a grappling hook on top of the base projectile and reports back to the movement that shot
 * it. Firing readies the box and delays the graphics; each late update then checks the reach. A
 * hit ends the flight in one of two ways: scenery latches the movement and keeps the object, an
 * enemy has it removed.
 */
#include "kit/projectiles/GrapplingHookProjectile.hpp"

#include "character/movements/special/SpecialMovement_GrapplingHook.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "kit/projectiles/ProjectileHitBox.hpp"

namespace Stridekit {

void GrapplingHookProjectile::Fire(int32_t damageAmount, DamageType damageType, Engine::Vec2 dir, IMob* character) {
    // The hit box can parent the hook to what it struck, so a new shot must first leave that
    // parent.
    GetTransform().DetachFromParent();
    // Hide and DestroyProjectile leave the box's object inactive, and an inactive box refuses
    // hits.
    if (ProjectileHitBox* box = projectileHitBox.Get()) box->Owner().SetActive(true);
    Projectile::Fire(damageAmount, damageType, dir, character);
    if (Engine::SceneObject* visual = visualComponent.Get()) {
        visual->SetActive(false);
        // A delay still pending from an earlier shot would show the graphics too soon.
        StopAllRoutines();
        if (IsActiveAndEnabled()) StartRoutine(DelayVisualComponent());
    }
    if (!movement.Get()) {
        if (auto* shooter = dynamic_cast<Engine::Component*>(character))
            movement = shooter->GetComponentInChildren<SpecialMovement_GrapplingHook>(true);
        if (!movement.Get()) Engine::Console::Warning("Unable to find grappling hook movement");
    }
}

Engine::Routine GrapplingHookProjectile::DelayVisualComponent() {
    co_await Engine::WaitSeconds{projectileDelay};
    if (Engine::SceneObject* visual = visualComponent.Get()) visual->SetActive(true);
}

bool GrapplingHookProjectile::IsVisible() const {
    const Engine::SceneObject* visual = visualComponent.Get();
    return visual && visual->ActiveSelf();
}

void GrapplingHookProjectile::LateUpdate() {
    // Once latched or hidden the hook is no longer fired, so the reach check rests until the next
    // shot.
    if (!fired) return;
    SpecialMovement_GrapplingHook* hook = movement.Get();
    if (!hook) return;
    const Engine::Vec2 from = hook->GetTransform().Position2D();
    if ((GetTransform().Position2D() - from).Length() > hook->maxDistance) hook->CancelGrapple();
}

void GrapplingHookProjectile::DestroyProjectile(bool isEnemyHit) {
    fired = false;
    if (ProjectileHitBox* box = projectileHitBox.Get()) box->Owner().SetActive(false);
    if (!isEnemyHit) {
        if (SpecialMovement_GrapplingHook* hook = movement.Get()) hook->Latch();
        return;
    }
    OnProjectileDestroyed(&damageInfo);
    if (IsActiveAndEnabled()) StartRoutine(DoDestroy(true));
    else RemoveLater();
}

void GrapplingHookProjectile::Hide() {
    // Stops a pending DelayVisualComponent as well, which would otherwise switch the graphics back
    // on.
    StopAllRoutines();
    fired = false;
    if (ProjectileHitBox* box = projectileHitBox.Get()) box->Owner().SetActive(false);
    if (Engine::SceneObject* visual = visualComponent.Get()) visual->SetActive(false);
}

}  // namespace Stridekit
