/*
 * Hands the whole move to a tweener once and then waits for its callback. While tweenStarted is
 * set, DoMove starts no second tween; completion and both control changes clear it, so the next
 * DoMove sets off for targetPosition afresh.
 */
#include "kit/enemies/movement/EnemyMovement_MoveToPosition.hpp"

#include "kit/effects/IMobPositionTweener.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/movement/EnemyMovement_WaypointMover.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_MoveToPosition::Info() {
    static const MovementInfo info("Move to Position", "Moves to one point.");
    return info;
}

bool EnemyMovement_MoveToPosition::DoMove() {
    if (tweenStarted) return true;
    Enemy* e = enemy.Get();
    if (!e) return true;
    tweenStarted = true;
    TweenerOf(*this, tweener)
        .TweenWithRate(tweenMode, *e, Engine::Vec3(targetPosition.x, targetPosition.y, 0), moveSpeed,
                       [this](IMob& mob, Engine::Vec3 position) { MoveComplete(mob, position); });
    return true;
}

void EnemyMovement_MoveToPosition::MoveComplete(IMob&, Engine::Vec3) {
    // The flag is still set here, so a DoMove made from within MovementComplete would not start
    // another tween.
    if (Enemy* e = enemy.Get()) e->MovementComplete();
    tweenStarted = false;
}

void EnemyMovement_MoveToPosition::StopTween() {
    // With the handle empty, a tweener found on this object is stopped instead.
    if (IMobPositionTweener* t = tweener.Get()) t->Stop();
    else if (IMobPositionTweener* own = GetComponent<IMobPositionTweener>()) own->Stop();
    tweenStarted = false;
}

void EnemyMovement_MoveToPosition::GainingControl() { StopTween(); }

bool EnemyMovement_MoveToPosition::LosingControl() {
    StopTween();
    return false;
}

}  // namespace Stridekit
