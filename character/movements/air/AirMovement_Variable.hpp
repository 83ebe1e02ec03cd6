#pragma once
#include "character/core/AirMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// A jump whose height grows while the jump button is held, from minJumpHeight (a tap) to
/// maxJumpHeight (held for maxJumpAccelerationTime), with a fixed air speed. It accepts a jump
/// shortly after leaving the ground, optionally a held press shortly before landing, and
/// optionally one more jump in the air. It applies its own gravity.
class AirMovement_Variable : public AirMovement {
public:
    static constexpr float DefaultRelativeJumpGravity = 1.5f;

    static const MovementInfo& Info();

    // Settings (other components may change airSpeed and the jump heights at any time).
    float preGroundedLeeway = 0.1f;
    float airSpeed = DefaultAirSpeed;
    float minJumpHeight = DefaultMinJumpHeight;
    float maxJumpHeight = DefaultMaxJumpHeight;
    float maxJumpAccelerationTime = DefaultMaxJumpAccelerationTime;
    float relativeJumpGravity = 0;
    float groundedLeeway = DefaultGroundedLeeway;
    bool jumpWhenButtonHeld = false;
    bool canDoubleJump = false;

    Movement* Init(Character& character) override;
    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_Variable, (AirSpeed, 0, airSpeed, 5.0f),
                            (MinJumpHeight, 1, minJumpHeight, 0.75f), (MaxJumpHeight, 2, maxJumpHeight, 2.5f),
                            (MaxJumpAccelerationTime, 3, maxJumpAccelerationTime, 0.25f),
                            (JumpRelativeGravity, 4, relativeJumpGravity), (GroundedLeeway, 5, groundedLeeway, 0.1f),
                            (JumpWhenButtonHeld, 6, jumpWhenButtonHeld), (CanDoubleJump, 7, canDoubleJump))
    static void DescribeOwnFields(Engine::TypeBuilder<AirMovement_Variable>& t) {
        t.Field("preGroundedLeeway", &AirMovement_Variable::preGroundedLeeway);
    }

    Movement* Init(Character& character, const MovementData& movementData) override;
    bool ShouldApplyGravity() const override { return false; }
    float CurrentGravity() const override;
    bool WantsJump() override;
    void DoJump() override;
    void DoMove() override;
    bool ForceMaintainControl() override { return jumpStart; }
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int AnimationPriority() const override { return showJumpStartedAnimation ? 5 : 0; }
    int FacingDirection() const override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;
    void MoveInY() override;
    void DoOverridenJump(float newHeight, int ignoredJumpCount) override;

    float InitialVelocity() const { return initialVelocity; }
    int JumpCount() const { return jumpCount; }
    bool JumpStarted() const { return jumpStart; }
    /// Takes the jump heights as they are now (for owners that change them while playing).
    void RefreshJumpSpeed() { DeriveInitialVelocity(); }

protected:
    /// The take-off speed that just reaches minJumpHeight under the jump gravity. A setting that
    /// makes that impossible (gravity not downwards, a negative factor or height) gives 0.
    void DeriveInitialVelocity();
    ButtonState JumpButton() const;

    float holdTimer = 0;
    float initialVelocity = 0;
    bool jumpStart = false;
    bool showJumpStartedAnimation = false;
    float jumpHeldTimer = 0;
    float startingYPosition = 0;
    float actualMaxJumpHeight = 0;
    int jumpCount = 0;
};

}  // namespace Stridekit
