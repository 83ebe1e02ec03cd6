#pragma once
#include "character/movements/AirMovement.hpp"

namespace Stridekit {

/// Jumps with a fixed take-off velocity and steers with momentum: the input accelerates the
/// character up to maxSpeed and drag slows it, so a running jump carries further. Its velocity
/// is in world space and the character does not rotate while it is in control.
class AirMovement_Physics : public AirMovement {
public:
    static constexpr int AccelerationIndex = 0;
    static constexpr int MaxSpeedIndex = 1;
    static constexpr int DragIndex = 2;
    static constexpr int UseAnalogueInputIndex = 3;
    static constexpr int JumpGroundedLeewayIndex = 4;
    static constexpr int IgnoreForceIndex = 5;
    static constexpr int JumpVelocityIndex = 6;
    static constexpr int CanDoubleJumpIndex = 7;
    static constexpr int DoubleJumpVelocityIndex = 8;
    static constexpr int JumpWhenButtonHeldIndex = 9;
    static constexpr int JumpAwayIndex = 10;
    static constexpr int MaxDoubleJumpCountIndex = 11;
    static constexpr int MovementVariableCount = 12;
    static constexpr float DefaultAcceleration = 60;
    static constexpr float DefaultMaxSpeed = 7;
    static constexpr float DefaultDrag = 5;
    static constexpr float DefaultJumpVelocity = 10;
    static constexpr float DefaultDoubleJumpVelocity = 7;
    /// A take-over from a movement that moved along the slope keeps only this share of the
    /// vertical speed (divided by it).
    static constexpr float VerticalTakeOverDivisor = 1.2f;
    static const MovementInfo& Info();

    float acceleration = 0;
    float maxSpeed = 0;
    float drag = 0;
    bool useAnalogueInput = false;
    float jumpGroundedLeeway = 0;
    /// Input forces of this size or less are ignored.
    float ignoreForce = 0;
    float jumpVelocity = 0;
    bool canDoubleJump = false;
    float doubleJumpVelocity = 0;
    bool jumpWhenButtonHeld = false;
    /// A jump beside a wall pushes the character away from it at maxSpeed.
    bool jumpAway = false;
    /// Jumps in the air allowed before landing; -1 for no limit.
    int maxDoubleJumpCount = 0;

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
