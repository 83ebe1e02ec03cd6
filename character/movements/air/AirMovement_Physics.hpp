#pragma once
#include "character/core/AirMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// Jumps with a fixed take-off velocity and steers with momentum: the input accelerates the
/// character up to maxSpeed and drag slows it, so a running jump carries further. Its velocity
/// is in world space and the character does not rotate while it is in control.
class AirMovement_Physics : public AirMovement {
public:
    /// A take-over from a movement that moved along the slope keeps only this share of the
    /// vertical speed (divided by it).
    static constexpr float VerticalTakeOverDivisor = 1.2f;
    static const MovementInfo& Info();

    float acceleration = DefaultAcceleration;
    float maxSpeed = DefaultMaxSpeed;
    float drag = DefaultDrag;
    bool useAnalogueInput = false;
    float jumpGroundedLeeway = 0;
    /// Input forces of this size or less are ignored.
    float ignoreForce = 0;
    float jumpVelocity = DefaultJumpVelocity;
    bool canDoubleJump = false;
    float doubleJumpVelocity = DefaultDoubleJumpVelocity;
    bool jumpWhenButtonHeld = false;
    /// A jump beside a wall pushes the character away from it at maxSpeed.
    bool jumpAway = false;
    /// Jumps in the air allowed before landing; -1 for no limit.
    int maxDoubleJumpCount = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_Physics, (Acceleration, 0, acceleration, 60), (MaxSpeed, 1, maxSpeed, 7),
                            (Drag, 2, drag, 5), (UseAnalogueInput, 3, useAnalogueInput),
                            (JumpGroundedLeeway, 4, jumpGroundedLeeway), (IgnoreForce, 5, ignoreForce),
                            (JumpVelocity, 6, jumpVelocity, 10), (CanDoubleJump, 7, canDoubleJump),
                            (DoubleJumpVelocity, 8, doubleJumpVelocity, 7), (JumpWhenButtonHeld, 9, jumpWhenButtonHeld),
                            (JumpAway, 10, jumpAway), (MaxDoubleJumpCount, 11, maxDoubleJumpCount))

    using AirMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override { return false; }
    bool ShouldDoRotations() const override { return false; }
    VelocityType GetVelocityType() const override { return VelocityType::WORLD; }
    bool WantsJump() override;
    void DoJump() override;
    void DoOverridenJump(float newHeight, int jumpCount) override;
    void GainControl() override;
    void DoMove() override;
    bool ForceMaintainControl() override { return jumpStart; }
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int AnimationPriority() const override { return showJumpStartedAnimation ? 5 : 0; }
    int FacingDirection() const override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;
    void MoveInY() override;

    int JumpCount() const { return jumpCount; }

protected:
    bool jumpStart = false;
    bool showJumpStartedAnimation = false;
    int jumpCount = 0;
    float jumpTimer = 0;
};

}  // namespace Stridekit
