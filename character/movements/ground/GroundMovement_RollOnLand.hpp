#pragma once
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// Rolls on after a hard landing: for rollTime seconds the character rolls at speed in the
/// direction it was moving, unless the player steers the other way.
class GroundMovement_RollOnLand : public GroundMovement {
public:
    static const MovementInfo& Info();

    float speed = DefaultSpeed;
    float rollTime = DefaultRollTime;
    /// A touch-down whose previous-frame vertical velocity was at most this starts a roll.
    float yVelocityForRoll = DefaultYVelocityForRoll;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_RollOnLand, (Speed, 0, speed, 4), (RollTime, 1, rollTime, 1),
                            (YVelocityForRoll, 2, yVelocityForRoll, -10))

    using GroundMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void DoMove() override;
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

    float RollTimer() const { return rollTimer; }
    int RollDirection() const { return rollDirection; }

protected:
    void Update() override;

    float rollTimer = 0;
    int rollDirection = 0;
};

}  // namespace Stridekit
