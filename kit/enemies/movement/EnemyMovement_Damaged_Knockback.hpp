#pragma once
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

/// A hit throws the enemy away from the blow, slowed by drag and pulled down by its gravity;
/// with `cancelOnGrounded` (and an enemy that can fall) the knock ends when it lands again.
class EnemyMovement_Damaged_Knockback : public EnemyDeathMovement {
public:
    Engine::Vec2 forceMultiplier;
    float drag = 0;
    /// Throw with the whole multiplier, against the side of the blow, however light it was.
    bool fixedForceInX = false;
    bool fixedForceInY = false;
    bool cancelOnGrounded = false;
    float destroyDelay = 0;
    /// Stored only.
    Engine::Vec2 explosionForce;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override;
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;
    void DoDamage(DamageInfo* info) override;
    void DoDeath(DamageInfo* info) override;

    bool IsDeath() const { return isDeath; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_Damaged_Knockback>& t) {
        t.Field("forceMultiplier", &EnemyMovement_Damaged_Knockback::forceMultiplier)
            .Field("drag", &EnemyMovement_Damaged_Knockback::drag)
            .Field("fixedForceInX", &EnemyMovement_Damaged_Knockback::fixedForceInX)
            .Field("fixedForceInY", &EnemyMovement_Damaged_Knockback::fixedForceInY)
            .Field("cancelOnGrounded", &EnemyMovement_Damaged_Knockback::cancelOnGrounded)
            .Field("destroyDelay", &EnemyMovement_Damaged_Knockback::destroyDelay)
            .Field("explosionForce", &EnemyMovement_Damaged_Knockback::explosionForce);
    }

protected:
    void Knock(const DamageInfo* info);

    bool isDeath = false;
    bool hasLeftGround = false;
};

}  // namespace Stridekit
