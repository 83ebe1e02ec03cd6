#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/ground/GroundMovement_Physics.hpp"

namespace Stridekit {

/// The physics ground movement for 360-degree loops: it applies its own gravity along the
/// character's own axes so that the character stays on the loop's surface. A slope steeper than
/// LoopCutOffPoint taken at loopSpeed or more carries the character around the loop (ROLL) until
/// the slope eases below 45 degrees; taken slower, the character slides back down for up to
/// slideDownTime seconds.
class GroundMovement_PhysicsWithLoop : public GroundMovement_Physics {
public:
    /// Slopes steeper than this (degrees) are taken as a loop or slid down.
    static constexpr float LoopCutOffPoint = 60.0f;
    /// A loop ends once the slope is below this (degrees).
    static constexpr float LoopEndAngle = 45.0f;

    static const MovementInfo& Info();

    float loopSpeed = DefaultLoopSpeed;
    float slideDownTime = DefaultSlideTime;
    bool isLooping = false;
    float slideDownTimer = 0;
    float localFallVelocity = 0;
    /// 0, or 1 / -1 while carried around a loop.
    int autoLoopDirection = 0;
    /// 0, or the direction of the climb that failed (1 / -1) while sliding back down.
    int slideDownDirection = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_PhysicsWithLoop, (LoopSpeed, 8, loopSpeed, 14.0f),
                            (SlideTime, 9, slideDownTime, 1.5f))

    using GroundMovement_Physics::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override { return false; }
    RaycastType ShouldDoBaseCollisions() const override;
    void DoMove() override;
    void ApplySlopeForce() override;
    bool ForceMaintainControl() override;
    AnimationState GetAnimationState() const override;
    void GainControl() override;
    void LosingControl() override;

    bool IsSlidingDown() const { return slideDownTimer > 0; }
    bool IsTakingLoop() const { return autoLoopDirection != 0; }

protected:
    void Update() override;

private:
    /// Slows only the part of the velocity that still climbs the slope, harder on steeper slopes.
    void DragWhileSliding(float factor);
    void UpdateLoopState();
};

}  // namespace Stridekit
