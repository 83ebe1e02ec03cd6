#pragma once
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

/// Damage and death shown by an animation alone; a dead enemy is removed after `destroyDelay`
/// seconds of game time (when above 0).
class EnemyMovement_Damage_PlayAnimationOnly : public EnemyDeathMovement {
public:
    AnimationState damagedState = AnimationState::IDLE;
    AnimationState deathState = AnimationState::IDLE;
    float destroyDelay = 0;
    bool isDeath = false;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override { return isDeath ? deathState : damagedState; }
    bool DoMove() override { return true; }
    void DoDamage(DamageInfo* info) override;
    void DoDeath(DamageInfo* info) override;

    static void Describe(Engine::TypeBuilder<EnemyMovement_Damage_PlayAnimationOnly>& t) {
        t.Field("damagedState", &EnemyMovement_Damage_PlayAnimationOnly::damagedState)
            .Field("deathState", &EnemyMovement_Damage_PlayAnimationOnly::deathState)
            .Field("destroyDelay", &EnemyMovement_Damage_PlayAnimationOnly::destroyDelay);
    }
};

/// Removes the scene object that carries `movement` after `seconds` of scaled game time.
void DestroyAfterDelay(EnemyMovement& movement, float seconds);

}  // namespace Stridekit
