#pragma once
#include "character/core/AirMovement.hpp"

namespace Stridekit {

/// Base of the air movements that wrap the character's default air movement: every operation
/// is passed on to it, so a wrapper changes only what it overrides. A wrapper must not be the
/// default air movement itself; it then answers as the plain air movement base.
class AirMovement_Wrapper : public AirMovement {
public:
    using AirMovement::Init;
    /// A wrapper takes no parameters: the data form only binds to the character.
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override;
    float CurrentGravity() const override;
    RaycastType ShouldDoBaseCollisions() const override;
    bool ShouldDoRotations() const override;
    AnimationState GetAnimationState() const override;
    const std::string* OverrideState() const override;
    int AnimationPriority() const override;
    int FacingDirection() const override;
    bool PreventXVelocityReset() const override;
    void DoMove() override;
    void PostCollisionDoMove() override;
    bool ForceMaintainControl() override;
    void GainControl() override;
    void LosingControl() override;
    bool IsGrounded() override;
    VelocityType GetVelocityType() const override;
    bool WantsJump() override;
    bool WantsAirControl() override;
    void DoJump() override;
    void DoOverridenJump(float newHeight, int jumpCount) override;
    void DoOverridenMove(bool moveInX, bool moveInY, float xInput, ButtonState runButton) override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;
    void MoveInY() override;
    std::string PostInitValidation() const override;

    /// The wrapped movement: the character's default air movement, or null when there is none
    /// or it is this wrapper.
    AirMovement* Wrapped() const;

protected:
    /// The problem the validation reports when the wrapper is the default air movement.
    virtual const char* DefaultProblem() const {
        return "Wrapper movement cannot be the default AirMovement. This will cause an infinite loop and editor crash.";
    }

    AirMovement_Wrapper() = default;
};

}  // namespace Stridekit
