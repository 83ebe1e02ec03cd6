#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/core/SpecialMovement.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

/// A side-on swim: strokes on the jump button push the swimmer along its facing and set its
/// rise, the horizontal input steers against drag, and the water's own gravity sinks it.
/// Level triggers start and stop the swim (StartSwim, StopSwim); while started it keeps control.
class SpecialMovement_Swim : public SpecialMovement, public ISwimMovement {
public:
    /// Height of the hop with which every swim hands control away.
    static constexpr float ExitJumpHeight = 1.0f;

    static const MovementInfo& Info();

    // Parameters (units per second, per second squared, seconds).
    float swimGravity = DefaultSwimGravity;
    float swimTerminalVelocity = DefaultSwimTerminalVelocity;
    float strokeSpeed = DefaultStrokeSpeed;
    Engine::Vec2 strokeAcceleration = DefaultStrokeAcceleration;
    float maxSpeedInX = DefaultMaxSpeedInX;
    float xAcceleration = DefaultXAcceleration;
    float drag = DefaultDrag;
    bool useGroundMovementWhenGrounded = false;

    Movement* Init(Character& character) override;
    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(SpecialMovement_Swim, (SwimGravity, 0, swimGravity, -6.0f),
                            (SwimTerminalVelocity, 1, swimTerminalVelocity, -3.5f),
                            (StrokeSpeed, 2, strokeSpeed, 0.75f),
                            (StrokeAcceleration, 3, strokeAcceleration, Engine::Vec2{5.0f, 3.5f}),
                            (MaxSpeedInX, 4, maxSpeedInX, 4.0f), (XAcceleration, 5, xAcceleration, 12.0f),
                            (Drag, 6, drag, 4.0f), (UseGroundMovementWhenGrounded, 7, useGroundMovementWhenGrounded))

    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsSpecialMove() override { return swimStarted; }
    bool ForceMaintainControl() override { return swimStarted; }
    void DoMove() override;
    void LosingControl() override;
    bool ShouldApplyGravity() const override { return false; }
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::ALL; }
    int FacingDirection() const override;
    AnimationState GetAnimationState() const override;
    int AnimationPriority() const override;

    virtual void MoveInX();
    virtual void MoveInY();
    virtual void StartSwim();
    void StopSwim() override;
    virtual void SurfaceSwim();
    virtual bool OnSurface() const { return isOnSurface; }

    bool SwimStarted() const { return swimStarted; }
    float SwimStrokeTimer() const { return swimStrokeTimer; }

protected:
    /// Counts the stroke timers down while the swim is started.
    void Update() override;
    /// True when the swimmer rests on the bottom and lets the ground movement's animation show.
    bool UsesGroundAnimation() const;
    /// True in the first half of a stroke.
    bool InFirstHalfOfStroke() const { return swimStrokeTimer > strokeSpeed * 0.5f; }

    bool swimStarted = false;
    float swimStrokeTimer = 0;
    bool isOnSurface = false;
};

}  // namespace Stridekit
