#pragma once
#include "character/core/DamageMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// Plays the hurt state (or the death state) for a set time without moving the character.
class DamageMovement_AnimationOnly : public DamageMovement {
public:
    static const MovementInfo& Info();

    /// Seconds the hurt reaction keeps control.
    float animationLength = 0;
    bool applyGravity = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(DamageMovement_AnimationOnly, (AnimationLength, 0, animationLength),
                            (ApplyGravity, 1, applyGravity))
    static constexpr MovementDataRule<DamageMovement_AnimationOnly> DataRule{.exactLength = true};

    using DamageMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;
    void Damage(DamageInfo* info, bool isDeath) override;
    bool ShouldApplyGravity() const override { return applyGravity; }
    /// DEATH while dying, else HURT_NORMAL.
    AnimationState GetAnimationState() const override;
    /// For good while dying; else until the animation time has run out.
    bool ForceMaintainControl() override;
    float AnimationTimer() const { return animationTimer; }

protected:
    void Update() override;

    float animationTimer = 0;
};

}  // namespace Stridekit
