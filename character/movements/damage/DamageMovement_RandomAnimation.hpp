#pragma once
#include <vector>

#include "character/movements/damage/DamageMovement_AnimationOnly.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// As the animation-only reaction, but each hit plays a state drawn at random from a list (one
/// list for damage, one for death); an empty list plays HURT_NORMAL or DEATH.
class DamageMovement_RandomAnimation : public DamageMovement_AnimationOnly {
public:
    static void Describe(Engine::TypeBuilder<DamageMovement_RandomAnimation>& t);

    static const MovementInfo& Info();

    std::vector<AnimationState> damagedStates;
    std::vector<AnimationState> deathStates;

    void Damage(DamageInfo* info, bool isDeath) override;
    /// The state picked for the current reaction.
    AnimationState GetAnimationState() const override { return currentAnimation; }

protected:
    AnimationState currentAnimation = AnimationState::HURT_NORMAL;
};

}  // namespace Stridekit
