#pragma once
#include "character/core/DamageMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// A hop straight up to the bobble height, then a fall back to where it started. Collisions are
/// off meanwhile; on death the character leaves its platform and falls through everything.
class DamageMovement_AnimationWithBobble : public DamageMovement {
public:
    static const MovementInfo& Info();

    float bobbleHeight = 0;

    /// Placed directly: the hop speed comes from the serialised bobble height.
    Movement* Init(Character& character) override;
    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(DamageMovement_AnimationWithBobble, (BobbleHeight, 0, bobbleHeight))
    static constexpr MovementDataRule<DamageMovement_AnimationWithBobble> DataRule{.exactLength = true};

    Movement* Init(Character& character, const MovementData& movementData) override;
    void Damage(DamageInfo* info, bool isDeath) override;
    void DoMove() override;
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::NONE; }
    int FacingDirection() const override { return facingDirection; }
    /// DEATH while dying, else HURT_NORMAL.
    AnimationState GetAnimationState() const override;
    bool ForceMaintainControl() override;

    /// The upward speed that reaches the bobble height under the character's default gravity.
    float InitialVelocity() const { return initialVelocity; }

protected:
    /// Starts the hop from the current height.
    void StartBobble();
    void ComputeInitialVelocity();

    float originalHeight = 0;
    float initialVelocity = 0;
    int facingDirection = 0;
    bool hasAppliedVelocity = false;
    bool hasLeftPlatform = false;
    bool hasReachedPeak = false;
};

}  // namespace Stridekit
