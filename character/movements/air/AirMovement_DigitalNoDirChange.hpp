#pragma once
#include "character/core/AirMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// A fixed-height jump whose horizontal direction is chosen at take-off and kept in the air. A
/// jump from standing may wait standingJumpDelay seconds before the character leaves the
/// ground.
class AirMovement_DigitalNoDirChange : public AirMovement {
public:
    /// A flag for tools; the movement does not read it.
    static constexpr int ShowJumpDetailsIndex = 2;
    static const MovementInfo& Info();

    float airSpeed = 0;
    float jumpHeight = 0;
    float relativeJumpGravity = 0;
    float groundedLeeway = 0;
    bool jumpWhenButtonHeld = false;
    /// Seconds (of scaled engine time) a jump from standing waits before take-off.
    float standingJumpDelay = DefaultStandingJumpDelay;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_DigitalNoDirChange, (AirSpeed, 0, airSpeed), (JumpHeight, 1, jumpHeight),
                            (RelativeJumpGravity, 3, relativeJumpGravity), (GroundedLeeway, 4, groundedLeeway),
                            (JumpWhenButtonHeld, 5, jumpWhenButtonHeld), (StandingJumpDelay, 6, standingJumpDelay, 0))

    using AirMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override { return false; }
    float CurrentGravity() const override;
    bool WantsJump() override;
    void DoJump() override;
    void DoOverridenJump(float newHeight, int jumpCount) override;
    void GainControl() override;
    void DoMove() override;
    bool ForceMaintainControl() override { return jumpStart || waitingToJump; }
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int AnimationPriority() const override { return showJumpStartedAnimation || waitingToJump ? 5 : 0; }
    int FacingDirection() const override { return initialJumpDirection; }
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;
    void MoveInY() override;

    int InitialJumpDirection() const { return initialJumpDirection; }
    bool WaitingToJump() const { return waitingToJump; }
    float InitialVelocity() const { return initialVelocity; }

protected:
    /// Leaves the ground with the take-off speed.
    void Launch();
    Engine::Routine LaunchAfter(float seconds);

    float initialVelocity = 0;
    bool jumpStart = false;
    bool showJumpStartedAnimation = false;
    bool waitingToJump = false;
    int jumpCount = 0;
    int initialJumpDirection = 0;
    Engine::RoutineId launchRoutine = 0;
};

}  // namespace Stridekit
