/*
 * Passes hits on a collider to its enemy; with no enemy, damage is dropped and Mob returns null.
 */
#include "kit/enemies/EnemyHurtBox.hpp"

#include "engine/Console.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

void EnemyHurtBox::Start() {
    // An enemy assigned beforehand is kept, and the parents are not searched.
    if (enemy.Get()) return;
    enemy = GetComponentInParent<Stridekit::Enemy>();
    if (!enemy.Get()) Engine::Console::Error("Unable to find Enemy for EnemyHurtBox");
}

void EnemyHurtBox::Damage(DamageInfo* info) {
    if (Stridekit::Enemy* e = enemy.Get()) e->Damage(info);
}

IMob* EnemyHurtBox::Mob() { return enemy.Get(); }

bool EnemyHurtBox::IsInvulnerable() const {
    const Stridekit::Enemy* e = enemy.Get();
    return e && e->IsInvulnerable();
}

}  // namespace Stridekit
