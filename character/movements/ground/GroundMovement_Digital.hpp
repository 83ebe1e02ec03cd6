#pragma once
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// Walks at one fixed speed by the digital horizontal input: left, right or not at all.
class GroundMovement_Digital : public GroundMovement {
public:
    static const MovementInfo& Info();

    /// Units per second; other components may change it at any time.
    float speed = DefaultSpeed;

    Movement* Init(Character& character) override;
    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_Digital, (Speed, 0, speed, 5.0f))
    static constexpr MovementDataRule<GroundMovement_Digital> DataRule{.message = "No speed has been set"};

    Movement* Init(Character& character, const MovementData& movementData) override;
    void DoMove() override;
    void PostCollisionDoMove() override;
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

protected:
    /// The digital horizontal input of the character's source (0 without one).
    int HorizontalInput() const;
    /// Moves by the input at the given speed: velocity x and the translation along the
    /// character's own axes.
    void MoveAtSpeed(float frameSpeed, int direction);
};

}  // namespace Stridekit
