#pragma once
#include "character/core/AirMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// A jump of one fixed height with a fixed air speed; optionally further jumps of their own
/// height in the air, and repeated jumps while the button stays held.
class AirMovement_Digital : public AirMovement {
public:
    /// A jump curve and a flag for tools; the movement reads neither.
    static constexpr int JumpCurveIndex = 2;
    static constexpr int ShowJumpDetailsIndex = 3;
    static const MovementInfo& Info();

    float airSpeed = DefaultAirSpeed;
    float jumpHeight = DefaultJumpHeight;
    /// Gravity multiplier while rising.
    float relativeJumpGravity = DefaultRelativeJumpGravity;
    /// Seconds after leaving the ground during which a jump still counts as the first.
    float groundedLeeway = DefaultGroundedLeeway;
    bool canDoubleJump = DefaultCanDoubleJump;
    float doubleJumpHeight = DefaultDoubleJumpHeight;
    /// A held button jumps again on landing.
    bool jumpWhenButtonHeld = false;
    /// Jumps in the air allowed before landing; -1 for no limit.
    int maxDoubleJumpCount = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_Digital, (AirSpeed, 0, airSpeed, 5), (JumpHeight, 1, jumpHeight, 2),
                            (RelativeJumpGravity, 4, relativeJumpGravity, 1), (GroundedLeeway, 5, groundedLeeway, 0.1f),
                            (CanDoubleJump, 6, canDoubleJump, false), (DoubleJumpHeight, 7, doubleJumpHeight, 2),
                            (JumpWhenButtonHeld, 8, jumpWhenButtonHeld), (MaxDoubleJumpCount, 9, maxDoubleJumpCount))
    static constexpr MovementDataRule<AirMovement_Digital> DataRule{.message = nullptr};

    using AirMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override { return false; }
    float CurrentGravity() const override;
    bool WantsJump() override;
    bool WantsAirControl() override;
    void DoJump() override;
    void DoOverridenJump(float newHeight, int jumpCount) override;
    void DoMove() override;
    bool ForceMaintainControl() override { return jumpStart; }
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int AnimationPriority() const override { return showJumpStartedAnimation ? 5 : 0; }
    int FacingDirection() const override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;
    void MoveInY() override;
    void HandleGravityFlipped(Engine::Component& sender, const EventArgs& e) override;

    int JumpCount() const { return jumpCount; }
    bool JumpStarted() const { return jumpStart; }
    float InitialVelocity() const { return initialVelocity; }
    float DoubleJumpVelocity() const { return doubleJumpVelocity; }

protected:
    /// The class name the data error names.
    virtual const char* ClassName() const { return "AirMovement_Digital"; }
    void DeriveVelocities();

    float initialVelocity = 0;
    float doubleJumpVelocity = 0;
    bool jumpStart = false;
    bool showJumpStartedAnimation = false;
    int jumpCount = 0;
    /// Seconds since the last take-off.
    float jumpTimer = 0;
};

}  // namespace Stridekit
