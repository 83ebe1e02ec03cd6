/*
 * Joins the shared patrol step to the inherited firing timer: a DoMove first walks, then fires if
 * a shot is due, and returns false either way. Init must have set the extents before that.
 */
#include "kit/enemies/movement/EnemyMovement_PatrolWithShoot.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/movement/EnemyMovement_Patrol.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_PatrolWithShoot::Info() {
    static const MovementInfo info("Patrol with Shoot", "Walks to and fro between two points, shooting.");
    return info;
}

AnimationState EnemyMovement_PatrolWithShoot::GetAnimationState() const {
    // Without setAnimationState this is WALK even during a shot, where the base class would answer
    // NONE.
    return setAnimationState && isShooting ? AnimationState::ATTACK_SHOOT : AnimationState::WALK;
}

EnemyMovement* EnemyMovement_PatrolWithShoot::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    const float x = owner.GetTransform().Position().x;
    leftExtent = x - leftOffset;
    rightExtent = x + rightOffset;
    return this;
}

bool EnemyMovement_PatrolWithShoot::DoMove() {
    // The step is computed before PatrolStep can flip speed.
    if (Enemy* e = enemy.Get()) PatrolStep(*e, speed, leftExtent, rightExtent, speed * TimeManager::FrameTime());
    if (firingTimer <= 0) DoShoot();
    return false;
}

}  // namespace Stridekit
