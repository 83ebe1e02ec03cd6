#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/TweenMode.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

class IMob;
class IMobPositionTweener;

/// Moves the enemy to one world point at `moveSpeed` through a mob tweener and tells the enemy
/// when it is there.
class EnemyMovement_MoveToPosition : public EnemyMovement, public ICompletableMovement {
public:
    Engine::Vec2 targetPosition;
    float moveSpeed = 0;
    TweenMode tweenMode = TweenMode::SNAP;

    static const MovementInfo& Info();

    /// Always true.
    bool DoMove() override;
    void GainingControl() override;
    bool LosingControl() override;
    virtual void MoveComplete(IMob& mob, Engine::Vec3 finalPosition);

    bool TweenStarted() const { return tweenStarted; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_MoveToPosition>& t) {
        t.Field("targetPosition", &EnemyMovement_MoveToPosition::targetPosition)
            .Field("moveSpeed", &EnemyMovement_MoveToPosition::moveSpeed)
            .Field("tweenMode", &EnemyMovement_MoveToPosition::tweenMode);
    }

protected:
    void StopTween();

    Engine::Handle<IMobPositionTweener> tweener;
    bool tweenStarted = false;
};

}  // namespace Stridekit
