#pragma once
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

/// Flies up and down between `bottomOffset` below and `topOffset` above where it started, at
/// `speed` (its sign is the direction), in the states DEFAULT, PATROL and FLYING.
class EnemyMovement_FlyUpAndDown : public EnemyMovement {
public:
    float topOffset = 0;
    float bottomOffset = 0;
    float speed = 0;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override { return AnimationState::FLY; }
    int FacingDirection() const override { return speed > 0 ? 1 : (speed < 0 ? -1 : 0); }
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;

    float TopExtent() const { return topExtent; }
    float BottomExtent() const { return bottomExtent; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_FlyUpAndDown>& t) {
        t.Field("topOffset", &EnemyMovement_FlyUpAndDown::topOffset)
            .Field("bottomOffset", &EnemyMovement_FlyUpAndDown::bottomOffset)
            .Field("speed", &EnemyMovement_FlyUpAndDown::speed);
    }

protected:
    float topExtent = 0;
    float bottomExtent = 0;
};

}  // namespace Stridekit
