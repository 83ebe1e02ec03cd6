/*
 * Ties a movement to its enemy: Init stores the owner and returns the movement itself, and
 * GetEnemy reads it back.
 */
#include "kit/enemies/movement/EnemyMovement.hpp"

#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement::Info() {
    static const MovementInfo info("EnemyMovement", "");
    return info;
}

Enemy* EnemyMovement::GetEnemy() const { return enemy.Get(); }

EnemyMovement* EnemyMovement::Init(Enemy& owner) {
    enemy = &owner;
    return this;
}

}  // namespace Stridekit
