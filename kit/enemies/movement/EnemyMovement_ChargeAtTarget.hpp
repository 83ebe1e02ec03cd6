#pragma once
#include "kit/enemies/movement/EnemyMovement_Charge.hpp"

namespace Stridekit {

/// A charge that always runs at the enemy's current target (which a sequence-driven enemy
/// keeps), turning once the target is `turnLeeway` past it.
class EnemyMovement_ChargeAtTarget : public EnemyMovement_Charge {
public:
    float turnLeeway = 0.25f;

    static const MovementInfo& Info();

    int FacingDirection() const override;
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;
    void HitCharacter(Character*, DamageInfo*) override {}
    void SwitchDirection() override {}
    void SetDirection(Engine::Vec2 direction) override;

    static void Describe(Engine::TypeBuilder<EnemyMovement_ChargeAtTarget>& t) {
        t.Field("turnLeeway", &EnemyMovement_ChargeAtTarget::turnLeeway);
    }
};

}  // namespace Stridekit
