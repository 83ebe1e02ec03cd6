#pragma once
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// A walk at one speed that stops while the player aims up or down: any vertical input halts
/// the character until the movement regains control (or, optionally, until every direction is
/// released).
class GroundMovement_DigitalStopOnUpDown : public GroundMovement {
public:
    static const MovementInfo& Info();

    float speed = DefaultSpeed;
    bool mustReleaseKeysAfterAiming = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_DigitalStopOnUpDown, (Speed, 0, speed, 5),
                            (MustReleaseKeysAfterAiming, 1, mustReleaseKeysAfterAiming))

    using GroundMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void DoMove() override;
    void PostCollisionDoMove() override;
    void GainControl() override { upDownStarted = false; }
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

    bool UpDownStarted() const { return upDownStarted; }

protected:
    bool upDownStarted = false;
    int horizontal = 0;
};

}  // namespace Stridekit
