#pragma once
#include <vector>

#include "character/core/DamageMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// One row of the per-damage-type reactions: the state to play for hits of a kind, for how
/// long, with or without gravity, and which collision passes run meanwhile.
struct DamageTypeToDamageAnimation {
    static void Describe(Engine::TypeBuilder<DamageTypeToDamageAnimation>& t);

    DamageType damageType = DamageType::NONE;
    AnimationState animationState = AnimationState::HURT_NORMAL;
    float animationTime = 0;
    bool applyGravity = false;
    RaycastType collisionsToApply = RaycastType::ALL;
};

/// Plays the reaction of the hit's damage kind: the first row of that kind, else the first row
/// of kind NONE, else the first row. Its rows are the component's own fields; it takes no
/// movement data.
class DamageMovement_AnimationPerDamageType : public DamageMovement {
public:
    static const MovementInfo& Info();

    std::vector<DamageTypeToDamageAnimation> damageAnimations;
    std::vector<DamageTypeToDamageAnimation> deathAnimations;

    // No movement data: any entry is a mistake.
    STRIDEKIT_MOVEMENT_DATA(DamageMovement_AnimationPerDamageType)
    static constexpr MovementDataRule<DamageMovement_AnimationPerDamageType> DataRule{.exactLength = true};
    static void DescribeOwnFields(Engine::TypeBuilder<DamageMovement_AnimationPerDamageType>& t);

    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;
    void Damage(DamageInfo* info, bool isDeath) override;
    /// From the chosen row; HURT_NORMAL (DEATH while dying) when the list had no row.
    AnimationState GetAnimationState() const override;
    bool ShouldApplyGravity() const override;
    RaycastType ShouldDoBaseCollisions() const override;
    bool ForceMaintainControl() override;

    /// The chosen row, or none.
    const DamageTypeToDamageAnimation* CurrentRow() const;
    float AnimationTimer() const { return animationTimer; }

protected:
    void Update() override;

    float animationTimer = 0;
    /// Index of the chosen row in the list of the current case; -1 for none.
    int currentAnimation = -1;
};

}  // namespace Stridekit
