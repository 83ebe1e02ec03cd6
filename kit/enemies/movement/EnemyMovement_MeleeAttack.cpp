/*
 * Runs one attack as a routine and reports its progress through two flags. DoMove starts the
 * routine if none is under way; startedAttacking then spans attack and cool-down, while attacking
 * covers the attack alone, so DoMove returns false during the cool-down.
 */
#include "kit/enemies/movement/EnemyMovement_MeleeAttack.hpp"

#include "character/common/TimeManager.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemyHitBox.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_MeleeAttack::Info() {
    static const MovementInfo info("Melee Attack", "Attacks with a hit box for a time, then cools down.");
    return info;
}

EnemyMovement* EnemyMovement_MeleeAttack::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    if (EnemyHitBox* box = hitBox.Get()) {
        box->damageType = attack.damageType;
        box->damageAmount = attack.damageAmount;
    }
    attacking = false;
    return this;
}

bool EnemyMovement_MeleeAttack::DoMove() {
    if (startedAttacking) return attacking;
    Attack();
    return true;
}

void EnemyMovement_MeleeAttack::Attack() {
    StopAllRoutines();
    attacking = false;
    currentAttackTimer = 0;
    // While inactive no routine starts and startedAttacking keeps its value, so if it is false the
    // next DoMove tries again.
    if (IsActiveAndEnabled()) StartRoutine(DoAttack());
}

Engine::Routine EnemyMovement_MeleeAttack::DoAttack() {
    attacking = true;
    startedAttacking = true;
    // With attackTime 0.5, start 0.2 and end 0.6, the box gets the times 0.1 and 0.3.
    if (EnemyHitBox* box = hitBox.Get())
        box->Enable(attack.attackTime * attack.attackHitBoxStart, attack.attackTime * attack.attackHitBoxEnd);
    auto interrupted = [this] {
        const Enemy* e = enemy.Get();
        return !e || e->State() == EnemyState::DAMAGED || e->State() == EnemyState::DEAD;
    };
    co_await TimeManager::CountUp(currentAttackTimer, attack.attackTime, [interrupted] { return !interrupted(); });
    if (EnemyHitBox* box = hitBox.Get()) box->ForceStop();
    attacking = false;
    if (Enemy* e = enemy.Get()) e->AttackFinished();
    // The same timer counts on, hence the sum: attackTime 0.5 and coolDown 1 end at 1.5, so an
    // attack cut short lengthens the wait.
    co_await TimeManager::CountUp(currentAttackTimer, attack.attackTime + coolDown);
    startedAttacking = false;
    if (Enemy* e = enemy.Get()) e->MovementComplete();
}

}  // namespace Stridekit
