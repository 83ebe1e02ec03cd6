/*
 * Splits contact damage into two steps: DoHit only remembers the touched hurt box, and LateUpdate
 * delivers the hit. Both steps ask CanHurt, because the enemy may die between the touch and the
 * late update.
 */
#include "kit/enemies/EnemyHazard.hpp"

#include "character/core/Character.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

void EnemyHazard::Init() {
    Hazard::Init();
    enemy = GetComponentInParent<Enemy>();
    if (!enemy.Get())
        Engine::Console::Warning(
            "Unable to find the Enemy that EnemyHazard is attached to. Make sure your hazard is a direct child of the "
            "enemy.");
}

bool EnemyHazard::CanHurt() const {
    if (oneShot && hasFired) return false;
    const Enemy* e = enemy.Get();
    return !(e && e->State() == EnemyState::DEAD);
}

void EnemyHazard::DoHit(Engine::Collider2D& other) {
    auto* hurtBox = other.Owner().GetComponent<CharacterHurtBox>();
    // The first touch waiting wins; others are dropped until it has been handled.
    if (!hurtBox || deferredHit.Get() || !CanHurt()) return;
    deferredHit = hurtBox;
}

void EnemyHazard::PrepareRecord(Engine::Vec2 from) {
    // The direction points from the victim to the hazard: a victim at x 1 and a hazard at x 3 give
    // +2.
    damageInfo.SetDirection(GetTransform().Position2D() - from);
    damageInfo.SetDamageType(damageType);
    damageInfo.SetAmount(damageAmount);
    damageInfo.DamageCauser = enemy.Get();
}

void EnemyHazard::LateUpdate() {
    CharacterHurtBox* hurtBox = deferredHit.Get();
    // Cleared before the checks, so a refused hit does not block later touches.
    deferredHit = nullptr;
    if (!hurtBox || !CanHurt()) return;
    Character* character = hurtBox->GetCharacter();
    PrepareRecord(character ? character->GetTransform().Position2D() : hurtBox->GetTransform().Position2D());
    Enemy* e = enemy.Get();
    if (e && !hurtBox->IsInvulnerable()) e->HitCharacter(character, &damageInfo);
    hurtBox->Damage(&damageInfo);
    hasFired = true;
}

}  // namespace Stridekit
