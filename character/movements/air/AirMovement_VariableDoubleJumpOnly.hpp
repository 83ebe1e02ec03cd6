#pragma once
#include "character/core/AirMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// Only a second jump: a press of jump in the air (never the first jump from the ground) makes
/// a variable-height jump; another needs the character to land first. Placed before the
/// default air movement, which does the first jump.
class AirMovement_VariableDoubleJumpOnly : public AirMovement {
public:
    static constexpr float DefaultRelativeJumpGravity = 1.5f;
    static const MovementInfo& Info();

    float airSpeed = DefaultAirSpeed;
    float minJumpHeight = DefaultMinJumpHeight;
    float maxJumpHeight = DefaultMaxJumpHeight;
    float maxJumpAccelerationTime = DefaultMaxJumpAccelerationTime;
    float relativeJumpGravity = 0;
    float groundedLeeway = DefaultGroundedLeeway;
    bool jumpWhenButtonHeld = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_VariableDoubleJumpOnly, (AirSpeed, 0, airSpeed, 5.0f),
                            (MinJumpHeight, 1, minJumpHeight, 0.75f), (MaxJumpHeight, 2, maxJumpHeight, 2.5f),
                            (MaxJumpAccelerationTime, 3, maxJumpAccelerationTime, 0.25f),
                            (JumpRelativeGravity, 4, relativeJumpGravity), (GroundedLeeway, 5, groundedLeeway, 0.1f),
                            (JumpWhenButtonHeld, 6, jumpWhenButtonHeld))

    using AirMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override { return false; }
    float CurrentGravity() const override;
    bool WantsJump() override;
    /// While the held part of its jump runs.
    bool WantsAirControl() override;
    void DoJump() override;
    /// Passed on to the default air movement.
    void DoOverridenJump(float newHeight, int jumpCount) override;
    void DoMove() override;
    bool ForceMaintainControl() override { return jumpStart; }
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int AnimationPriority() const override { return showJumpStartedAnimation ? 5 : 0; }
    int FacingDirection() const override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;
    void MoveInY() override;

    int JumpCount() const { return jumpCount; }
    float InitialVelocity() const { return initialVelocity; }

protected:
    /// The second jump is given back on landing.
    void Update() override;

    float initialVelocity = 0;
    bool jumpStart = false;
    bool showJumpStartedAnimation = false;
    float jumpHeldTimer = 0;
    float startingYPosition = 0;
    float jumpTimer = 0;
    int jumpCount = 0;
};

}  // namespace Stridekit
