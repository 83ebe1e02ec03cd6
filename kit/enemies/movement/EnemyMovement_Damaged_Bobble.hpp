#pragma once
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

/// Damage bounces the enemy up by `bobbleHeight` and back down onto the height it was hit at;
/// death bounces it up and lets it fall through the ground, removed after `destroyDelay` seconds
/// when that is above 0.
class EnemyMovement_Damaged_Bobble : public EnemyDeathMovement {
public:
    float bobbleHeight = 0;
    float destroyDelay = 0;
    float gravity = -35;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override;
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;
    void DoDamage(DamageInfo* info) override;
    void DoDeath(DamageInfo* info) override;

    float InitialBobbleVelocity() const { return initialBobbleVelocity; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_Damaged_Bobble>& t) {
        t.Field("bobbleHeight", &EnemyMovement_Damaged_Bobble::bobbleHeight)
            .Field("destroyDelay", &EnemyMovement_Damaged_Bobble::destroyDelay)
            .Field("gravity", &EnemyMovement_Damaged_Bobble::gravity);
    }

protected:
    float initialBobbleVelocity = 0;
    float originalHeight = 0;
};

}  // namespace Stridekit
