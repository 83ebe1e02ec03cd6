#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/ground/GroundMovement_Crouch.hpp"

namespace Stridekit {

/// A crouch taken at speed turns into a slide that friction slows down and slopes pull along.
/// The slide's physics parameters sit where the physics ground movements keep theirs, shifted
/// by PhysicsMovementDataIndexOffset.
class GroundMovement_CrouchWithSlide : public GroundMovement_Crouch {
public:
    static constexpr int PhysicsMovementDataIndexOffset = 5;
    static const MovementInfo& Info();

    /// Drag used when the ground reports no friction of its own.
    float friction = 0;
    float slopeAccelerationFactor = 0;
    float quiesceSpeed = 0;
    float ignoreForce = 0;
    float minimumSpeedForSlide = DefaultMinimumSpeedForSlide;
    float maxSpeed = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_CrouchWithSlide, (Friction, 5, friction),
                            (SlopeAcceleration, 7, slopeAccelerationFactor), (QuiesceSpeed, 8, quiesceSpeed),
                            (IgnoreForce, 9, ignoreForce), (MinimumSpeedForSlide, 10, minimumSpeedForSlide, 1),
                            (MaxSpeed, 11, maxSpeed))

    using GroundMovement_Crouch::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void DoMove() override;
    bool ForceMaintainControl() override;
    bool SupportsSlidingOnSlopes() const override { return true; }
    void ApplySlopeForce() override;
    AnimationState GetAnimationState() const override;

protected:
    /// Drag, speed limit and quiescence of one frame, then the move along the ground.
    void Slide();

    bool hasAppliedForce = false;
};

}  // namespace Stridekit
