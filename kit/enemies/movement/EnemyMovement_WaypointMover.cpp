/*
 * Takes an enemy through its points one leg at a time. DoMove starts a leg only while tweenStarted
 * is false; the tweener, reached directly or after a timed wait for SNAP, reports back to
 * MoveComplete, which advances the index and clears the flag for the next DoMove. StopTween clears
 * the flag without advancing, so an interrupted leg starts again towards the same point.
 */
#include "kit/enemies/movement/EnemyMovement_WaypointMover.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/effects/IMobPositionTweener.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

IMobPositionTweener& TweenerOf(EnemyMovement& movement, Engine::Handle<IMobPositionTweener>& cache) {
    if (IMobPositionTweener* t = cache.Get()) return *t;
    IMobPositionTweener* t = movement.GetComponent<IMobPositionTweener>();
    if (!t) {
        t = movement.Owner().AddComponent<IMobPositionTweener>();
        // Set only on a tweener made here; one already on the object keeps its own setting.
        t->UseGameTime = true;
    }
    cache = t;
    return *t;
}

const MovementInfo& EnemyMovement_WaypointMover::Info() {
    static const MovementInfo info("Waypoint mover", "Moves from waypoint to waypoint.");
    return info;
}

EnemyMovement* EnemyMovement_WaypointMover::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    currentWayPoint = 0;
    if (wayPoints.empty()) {
        Engine::Console::Warning("Waypoint mover needs at least one waypoint");
        SetEnabled(false);
    }
    return this;
}

void EnemyMovement_WaypointMover::TweenTo(TweenMode mode, Engine::Vec2 target) {
    Enemy* e = enemy.Get();
    if (!e) return;
    TweenerOf(*this, tweener)
        .TweenWithRate(mode, *e, Engine::Vec3(target.x, target.y, 0), moveSpeed,
                       [this](IMob& mob, Engine::Vec3 position) { MoveComplete(mob, position); });
}

bool EnemyMovement_WaypointMover::DoMove() {
    if (!Enabled() || wayPoints.empty()) return true;
    if (currentWayPoint >= static_cast<int>(wayPoints.size())) {
        if (!loop) return true;
        currentWayPoint = 0;
    }
    if (tweenStarted) return true;
    const Engine::Vec2 target = wayPoints[static_cast<size_t>(currentWayPoint)];
    // Set before the tween starts: if the tweener finished within the call, MoveComplete would
    // clear the flag first, and setting it afterwards would block every later leg.
    tweenStarted = true;
    if (tweenMode != TweenMode::SNAP) TweenTo(tweenMode, target);
    else if (IsActiveAndEnabled()) StartRoutine(SnapAfterDelay(target));
    return true;
}

Engine::Routine EnemyMovement_WaypointMover::SnapAfterDelay(Engine::Vec2 target) {
    co_await Engine::WaitSeconds{moveSpeed};
    TweenTo(TweenMode::SNAP, target);
}

void EnemyMovement_WaypointMover::MoveComplete(IMob&, Engine::Vec3) {
    // With three points, index 2 reports completion and becomes 3; the next DoMove then wraps to 0
    // when looping, or idles.
    if (currentWayPoint >= static_cast<int>(wayPoints.size()) - 1)
        if (Enemy* e = enemy.Get()) e->MovementComplete();
    ++currentWayPoint;
    tweenStarted = false;
}

void EnemyMovement_WaypointMover::StopTween() {
    // Ends a pending SnapAfterDelay too, which would otherwise still jump the enemy after the
    // stop.
    StopAllRoutines();
    if (IMobPositionTweener* t = tweener.Get()) t->Stop();
    else if (IMobPositionTweener* own = GetComponent<IMobPositionTweener>()) own->Stop();
    tweenStarted = false;
}

void EnemyMovement_WaypointMover::GainingControl() { StopTween(); }

bool EnemyMovement_WaypointMover::LosingControl() {
    StopTween();
    return false;
}

}  // namespace Stridekit
