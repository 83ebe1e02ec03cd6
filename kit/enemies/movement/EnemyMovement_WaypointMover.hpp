#pragma once
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/TweenMode.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

class IMob;
class IMobPositionTweener;

/// Moves the enemy from waypoint to waypoint (world points) at `moveSpeed` through a mob
/// tweener, optionally looping; with SNAP it waits `moveSpeed` seconds at each and jumps to the
/// next. It tells the enemy that the movement is complete on reaching the last point.
class EnemyMovement_WaypointMover : public EnemyMovement, public ICompletableMovement {
public:
    std::vector<Engine::Vec2> wayPoints;
    float moveSpeed = 0;
    bool loop = false;
    TweenMode tweenMode = TweenMode::SNAP;

    static const MovementInfo& Info();

    EnemyMovement* Init(Enemy& enemy) override;
    /// Always true.
    bool DoMove() override;
    void GainingControl() override;
    bool LosingControl() override;
    virtual Engine::Routine SnapAfterDelay(Engine::Vec2 target);
    virtual void MoveComplete(IMob& mob, Engine::Vec3 finalPosition);

    int CurrentWayPoint() const { return currentWayPoint; }
    bool TweenStarted() const { return tweenStarted; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_WaypointMover>& t) {
        t.Field("wayPoints", &EnemyMovement_WaypointMover::wayPoints)
            .Field("moveSpeed", &EnemyMovement_WaypointMover::moveSpeed)
            .Field("loop", &EnemyMovement_WaypointMover::loop)
            .Field("tweenMode", &EnemyMovement_WaypointMover::tweenMode);
    }

protected:
    /// Starts the tweener towards `target` with `mode`.
    void TweenTo(TweenMode mode, Engine::Vec2 target);
    /// Stops the tweener and any wait for a snap.
    void StopTween();

    Engine::Handle<IMobPositionTweener> tweener;
    bool tweenStarted = false;
    int currentWayPoint = 0;
};

/// The tweener on the movement's object, made (on game time) when there is none.
IMobPositionTweener& TweenerOf(EnemyMovement& movement, Engine::Handle<IMobPositionTweener>& cache);

}  // namespace Stridekit
