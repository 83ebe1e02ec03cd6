#pragma once
#include "character/movements/SpecialMovement.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

/// A side-on swim: strokes on the jump button push the swimmer along its facing and set its
/// rise, the horizontal input steers against drag, and the water's own gravity sinks it.
/// Level triggers start and stop the swim (StartSwim, StopSwim); while started it keeps control.
class SpecialMovement_Swim : public SpecialMovement, public ISwimMovement {
public:
    static constexpr int SwimGravityIndex = 0;
    static constexpr int SwimTerminalVelocityIndex = 1;
    static constexpr int StrokeSpeedIndex = 2;
    static constexpr int StrokeAccelerationIndex = 3;
    static constexpr int MaxSpeedInXIndex = 4;
    static constexpr int XAccelerationIndex = 5;
    static constexpr int DragIndex = 6;
    static constexpr int UseGroundMovementWhenGroundedIndex = 7;
    static constexpr int MovementVariableCount = 8;

    static constexpr float DefaultSwimGravity = -6.0f;
    static constexpr float DefaultSwimTerminalVelocity = -3.5f;
    static constexpr float DefaultStrokeSpeed = 0.75f;
    static constexpr Engine::Vec2 DefaultStrokeAcceleration{5.0f, 3.5f};
    static constexpr float DefaultMaxSpeedInX = 4.0f;
    static constexpr float DefaultXAcceleration = 12.0f;
    static constexpr float DefaultDrag = 4.0f;

    /// Height of the hop with which every swim hands control away.
    static constexpr float ExitJumpHeight = 1.0f;

    static const MovementInfo& Info();

    // Parameters (units per second, per second squared, seconds).
    float swimGravity = 0;
    float swimTerminalVelocity = 0;
    float strokeSpeed = 0;
    Engine::Vec2 strokeAcceleration;
    float maxSpeedInX = 0;
    float xAcceleration = 0;
    float drag = 0;
    bool useGroundMovementWhenGrounded = false;

    Movement* Init(Character& character) override;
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
