#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/air/AirMovement_Wrapper.hpp"

namespace Stridekit {

/// Holds the character still for jumpDelay seconds when a jump is pressed, then lets the
/// default air movement jump; everything else is the default air movement's. It must not be the
/// default air movement itself.
class AirMovement_DelayedJump : public AirMovement_Wrapper {
public:
    static const MovementInfo& Info();

    float jumpDelay = 0;
    /// Show the jump animation while holding.
    bool useJumpAnimationOnly = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_DelayedJump, (JumpDelay, 0, jumpDelay),
                            (UseJumpAnimationOnly, 1, useJumpAnimationOnly))

    using AirMovement_Wrapper::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override;
    bool WantsJump() override;
    void DoJump() override;
    void DoMove() override;
    bool ForceMaintainControl() override;
    void LosingControl() override;
    AnimationState GetAnimationState() const override;

    bool Delaying() const { return delaying; }

protected:
    const char* DefaultProblem() const override {
        return "DelayedJump movement cannot be the default AirMovement. This will cause an infinite loop and editor "
               "crash.";
    }

    bool delaying = false;
    float delayTimer = 0;
};

}  // namespace Stridekit
