/*
 * Declares an air movement whose settings are addressed by index in a MovementData array and whose
 * protected fields hold the progress of the current jump. Init takes the character with or without
 * such data, and the getters expose part of the jump's state to outside readers. The class also
 * serves as a base, so its indices and protected fields are shared with derived movements.
 */
#pragma once
#include "character/movements/AirMovement.hpp"

namespace Stridekit {

/// A first jump whose height grows while the button is held (as the variable jump), and a
/// second jump in the air of one fixed height.
class AirMovement_VariableWithDoubleJump : public AirMovement {
public:
    // Entries 0 to 8 belong to this class, and AirMovement_VariableWithInertiaAndDouble places its
    // own from 9 on. A new entry added here would collide with those unless they are moved as
    // well.
    static constexpr int AirSpeedIndex = 0;
    static constexpr int MinJumpHeightIndex = 1;
    static constexpr int MaxJumpHeightIndex = 2;
    static constexpr int MaxJumpAccelerationTimeIndex = 3;
    static constexpr int JumpRelativeGravityIndex = 4;
    static constexpr int GroundedLeewayIndex = 5;
    static constexpr int JumpWhenButtonHeldIndex = 6;
    static constexpr int CanDoubleJumpIndex = 7;
    static constexpr int DoubleJumpHeightIndex = 8;
    static constexpr int MovementVariableCount = 9;
    // The defaults cover entries 0 to 5; the two jump flags and doubleJumpHeight have no constant
    // here.
    static constexpr float DefaultAirSpeed = 5.0f;
    static constexpr float DefaultMinJumpHeight = 0.75f;
    static constexpr float DefaultMaxJumpHeight = 2.5f;
    static constexpr float DefaultMaxJumpAccelerationTime = 0.25f;
    static constexpr float DefaultRelativeJumpGravity = 1.5f;
    static constexpr float DefaultGroundedLeeway = 0.1f;
    static const MovementInfo& Info();

    // This has no index among the entries above and starts at 0.1, while the numeric settings
    // below start at 0.
    float preGroundedLeeway = 0.1f;
    // The initialisers do not use the Default constants: until something sets it, airSpeed is 0
    // and not 5.
    float airSpeed = 0;
    float minJumpHeight = 0;
    float maxJumpHeight = 0;
    float maxJumpAccelerationTime = 0;
    float relativeJumpGravity = 0;
    float groundedLeeway = 0;
    bool jumpWhenButtonHeld = false;
    bool canDoubleJump = false;
    float doubleJumpHeight = 0;

    using AirMovement::Init;
    // Declaring these overloads would hide the base's other Init forms if the using declaration
    // were removed.
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override { return false; }
    float CurrentGravity() const override;
    bool WantsJump() override;
    void DoJump() override;
    void DoOverridenJump(float newHeight, int jumpCount) override;
    void DoMove() override;
    // Control is held for as long as jumpStart is set, so a path that ends the take-off has to
    // clear it.
    bool ForceMaintainControl() override { return jumpStart; }
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    // The raised priority follows its own flag and not jumpStart, so the animation and the hold on
    // control can end at different times.
    int AnimationPriority() const override { return showJumpStartedAnimation ? 5 : 0; }
    int FacingDirection() const override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;
    void MoveInY() override;

    int JumpCount() const { return jumpCount; }
    bool JumpStarted() const { return jumpStart; }
    float InitialVelocity() const { return initialVelocity; }
    float DoubleJumpVelocity() const { return doubleJumpVelocity; }

protected:
    /// Reads the parameters of this class; false when the data is shorter than `count`.
    bool ReadJumpData(const MovementData& movementData, int count);
    void DeriveVelocities();

    float holdTimer = 0;
    float initialVelocity = 0;
    float doubleJumpVelocity = 0;
    bool jumpStart = false;
    bool showJumpStartedAnimation = false;
    float jumpHeldTimer = 0;
    float startingYPosition = 0;
    float actualMaxJumpHeight = 0;
    int jumpCount = 0;
    float jumpTimer = 0;
};

}  // namespace Stridekit
