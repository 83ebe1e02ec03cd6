#pragma once
#include <cmath>
#include "character/core/MovementParameters.hpp"

#include "character/core/AirMovement.hpp"

namespace Stridekit {

/// Floats down slowly while the jump button is held on the way down: its own, weaker gravity
/// instead of the character's, steering by the default air movement.
class AirMovement_Float : public AirMovement {
public:
    static const MovementInfo& Info();

    /// The strength of the downward pull while floating (its sign is ignored: it always pulls
    /// down).
    float floatGravity = DefaultFloatGravity;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_Float, (FloatGravity, 0, floatGravity, 7))

    using AirMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override { return false; }
    float CurrentGravity() const override { return -std::abs(floatGravity); }
    bool WantsAirControl() override;
    void DoMove() override;
    void MoveInY() override;
    AnimationState GetAnimationState() const override { return AnimationState::FLOAT; }
    int FacingDirection() const override;
};

}  // namespace Stridekit
