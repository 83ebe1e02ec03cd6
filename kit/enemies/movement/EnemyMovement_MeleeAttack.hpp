#pragma once
#include "character/attacks/BasicAttackData.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/EnemyHitBox.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

class EnemyHitBox;

/// One melee attack: the hit box is live for the attack's window (fractions of its time), the
/// enemy is told when the attack ends (early when it is hurt meanwhile) and, after the
/// cool-down, that the movement is complete.
class EnemyMovement_MeleeAttack : public EnemyMovement, public ICompletableMovement {
public:
    /// Uses damageType, damageAmount, attackTime, attackHitBoxStart, attackHitBoxEnd, animation.
    BasicAttackData attack;
    Engine::Handle<EnemyHitBox> hitBox;
    float coolDown = 0;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override { return attacking ? attack.animation : AnimationState::IDLE; }
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;
    /// An attack in progress keeps control; the cool-down does not.
    bool LosingControl() override { return attacking; }
    virtual void Attack();
    virtual Engine::Routine DoAttack();

    bool Attacking() const { return attacking; }
    bool StartedAttacking() const { return startedAttacking; }
    float CurrentAttackTimer() const { return currentAttackTimer; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_MeleeAttack>& t) {
        t.Field("attack", &EnemyMovement_MeleeAttack::attack)
            .Field("hitBox", &EnemyMovement_MeleeAttack::hitBox)
            .Field("coolDown", &EnemyMovement_MeleeAttack::coolDown);
    }

protected:
    float currentAttackTimer = 0;
    bool attacking = false;
    bool startedAttacking = false;
};

}  // namespace Stridekit
