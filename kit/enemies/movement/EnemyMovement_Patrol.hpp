#pragma once
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

/// Walks to and fro between `leftOffset` left and `rightOffset` right of where it started, at
/// `speed` (its sign is the direction), slower on a slope by the slope's cosine. It ignores the
/// enemy's state and the geometry around it.
class EnemyMovement_Patrol : public EnemyMovement {
public:
    float rightOffset = 0;
    float leftOffset = 0;
    float speed = 0;
    /// Turn back after hitting a character.
    bool bounceOnHit = false;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override { return AnimationState::WALK; }
    int FacingDirection() const override;
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;
    void HitCharacter(Character* character, DamageInfo* info) override;
    void SwitchDirection() override { speed = -speed; }

    float RightExtent() const { return rightExtent; }
    float LeftExtent() const { return leftExtent; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_Patrol>& t) {
        t.Field("rightOffset", &EnemyMovement_Patrol::rightOffset)
            .Field("leftOffset", &EnemyMovement_Patrol::leftOffset)
            .Field("speed", &EnemyMovement_Patrol::speed)
            .Field("bounceOnHit", &EnemyMovement_Patrol::bounceOnHit);
    }

protected:
    float rightExtent = 0;
    float leftExtent = 0;
};

/// One step of a patrol between two extents: at an extent the speed turns (and nothing moves);
/// otherwise the enemy moves by `step` along its own x and is held at the extent it passes.
/// Shared by the patrolling kinds.
void PatrolStep(Enemy& enemy, float& speed, float leftExtent, float rightExtent, float step);

}  // namespace Stridekit
