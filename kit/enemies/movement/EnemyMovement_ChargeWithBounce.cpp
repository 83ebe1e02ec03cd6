/*
 * Adds a hop to the plain charge by setting an upward speed on landing.
 */
#include "kit/enemies/movement/EnemyMovement_ChargeWithBounce.hpp"

#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

bool EnemyMovement_ChargeWithBounce::DoMove() {
    EnemyMovement_Charge::DoMove();
    Enemy* e = enemy.Get();
    if (!e) return true;
    e->ApplyFeetCollisions();
    if (!e->Grounded()) {
        // The flag limits the throw to one per landing, until an airborne frame sets it again.
        hasLeftGround = true;
    } else if (hasLeftGround) {
        e->SetVelocityY(bounceSpeed);
        hasLeftGround = false;
    }
    e->ApplyGravity();
    return true;
}

}  // namespace Stridekit
