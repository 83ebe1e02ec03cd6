/*
 * Declares a jump movement that keeps its tunable settings public and its per-jump state
 * protected. The settings are read through the movement data table or set directly, and
 * DeriveVelocities turns the heights into take-off speeds. The movement handles gravity itself and
 * holds on to control while a jump is starting.
 */
#pragma once
#include "character/core/AirMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// A first jump whose height grows while the button is held (as the variable jump), and a
/// second jump in the air of one fixed height.
class AirMovement_VariableWithDoubleJump : public AirMovement {
public:
    static constexpr float DefaultRelativeJumpGravity = 1.5f;
    static const MovementInfo& Info();

    // Longest hold, in seconds, that still counts as a press made just before landing. It has no
    // index in the movement data, so reading that data doesn't set it.
    float preGroundedLeeway = 0.1f;
    float airSpeed = DefaultAirSpeed;
    float minJumpHeight = DefaultMinJumpHeight;
    float maxJumpHeight = DefaultMaxJumpHeight;
    float maxJumpAccelerationTime = DefaultMaxJumpAccelerationTime;
    // Multiplies gravity except while falling, and enters the take-off speeds too, so both must
    // use the same value for the heights to come out right.
    float relativeJumpGravity = 0;
    // Serves twice: how long after leaving the ground a first jump is accepted, and the limit
    // passed on for showing the jump start.
    float groundedLeeway = DefaultGroundedLeeway;
    bool jumpWhenButtonHeld = false;
    bool canDoubleJump = false;
    float doubleJumpHeight = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_VariableWithDoubleJump, (AirSpeed, 0, airSpeed, 5.0f),
                            (MinJumpHeight, 1, minJumpHeight, 0.75f), (MaxJumpHeight, 2, maxJumpHeight, 2.5f),
                            (MaxJumpAccelerationTime, 3, maxJumpAccelerationTime, 0.25f),
                            (JumpRelativeGravity, 4, relativeJumpGravity), (GroundedLeeway, 5, groundedLeeway, 0.1f),
                            (JumpWhenButtonHeld, 6, jumpWhenButtonHeld), (CanDoubleJump, 7, canDoubleJump),
                            (DoubleJumpHeight, 8, doubleJumpHeight))
    static void DescribeOwnFields(Engine::TypeBuilder<AirMovement_VariableWithDoubleJump>& t) {
        t.Field("preGroundedLeeway", &AirMovement_VariableWithDoubleJump::preGroundedLeeway);
    }

    using AirMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    // MoveInY adds gravity itself; applying it outside as well would count it twice.
    bool ShouldApplyGravity() const override { return false; }
    float CurrentGravity() const override;
    bool WantsJump() override;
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

    int JumpCount() const { return jumpCount; }
    bool JumpStarted() const { return jumpStart; }
    // The stored speed for minJumpHeight, not the character's present speed.
    float InitialVelocity() const { return initialVelocity; }
    float DoubleJumpVelocity() const { return doubleJumpVelocity; }

protected:
    void DeriveVelocities();

    float holdTimer = 0;
    float initialVelocity = 0;
    float doubleJumpVelocity = 0;
    bool jumpStart = false;
    bool showJumpStartedAnimation = false;
    // Seconds of lift left in the running jump; 0 also means that a second jump may be asked for.
    float jumpHeldTimer = 0;
    float startingYPosition = 0;
    // Height limit of the running jump, set at each take-off.
    float actualMaxJumpHeight = 0;
    // 0 before a jump, 1 after one from the ground, 2 after one in the air.
    int jumpCount = 0;
    float jumpTimer = 0;
};

}  // namespace Stridekit
