#pragma once
#include "character/movements/GroundMovement_Crouch.hpp"

namespace Stridekit {

/// A crouch taken at speed turns into a slide that friction slows down and slopes pull along.
/// The slide's physics parameters sit where the physics ground movements keep theirs, shifted
/// by PhysicsMovementDataIndexOffset.
class GroundMovement_CrouchWithSlide : public GroundMovement_Crouch {
public:
    static constexpr int PhysicsMovementDataIndexOffset = 5;
    static constexpr int FrictionIndex = 5;
    static constexpr int SlopeAccelerationIndex = 7;
    static constexpr int QuiesceSpeedIndex = 8;
    static constexpr int IgnoreForceIndex = 9;
    static constexpr int MinimumSpeedForSlideIndex = 10;
    static constexpr int MaxSpeedIndex = 11;
    static constexpr int MovementVariableCount = 12;
    static constexpr float DefaultMinimumSpeedForSlide = 1;
    static const MovementInfo& Info();

    /// Drag used when the ground reports no friction of its own.
    float friction = 0;
    float slopeAccelerationFactor = 0;
    float quiesceSpeed = 0;
    float ignoreForce = 0;
    float minimumSpeedForSlide = 0;
    float maxSpeed = 0;

    using GroundMovement_Crouch::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void DoMove() override;
    bool ForceMaintainControl() override;
    bool SupportsSlidingOnSlopes() const override { return true; }
    void ApplySlopeForce() override;
    AnimationState GetAnimationState() const override;

protected:
    /// Reads the slide's parameters; false (nothing read) when the data is shorter than `count`.
    bool ReadSlideData(const MovementData& movementData, int count);
    /// Drag, speed limit and quiescence of one frame, then the move along the ground.
    void Slide();

    bool hasAppliedForce = false;
};

}  // namespace Stridekit
