#pragma once
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

class Input;

/// A ground movement with momentum: input accelerates the character, the ground's friction drags
/// it, slopes pull it downhill and small speeds die out. The velocity lives in the character; the
/// movement keeps only whether a force was applied since its last DoMove.
class GroundMovement_Physics : public GroundMovement {
public:
    static const MovementInfo& Info();

    // Serialized fields, in declaration order.
    /// Units per second squared from full input.
    float acceleration = DefaultAcceleration;
    /// The speed limit input can reach.
    float maxSpeed = DefaultMaxSpeed;
    /// The drag factor used when the ground reports none.
    float friction = DefaultFriction;
    /// Accelerate by the analogue axis instead of the digital one.
    bool useAnalogueInput = false;
    /// The share of gravity that pulls along a slope.
    float slopeAccelerationFactor = DefaultSlopeAcceleration;
    /// Below this speed, with no force applied, the character stops.
    float quiesceSpeed = DefaultQuiesceSpeed;
    /// Forces of this size or less are ignored.
    float ignoreForce = DefaultIgnoreForce;
    /// Snap to the ground after the collision passes.
    bool stickToGround = false;
    /// A force (input or slope) was applied since the last DoMove ended.
    bool hasAppliedForce = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_Physics, (Friction, 0, friction, 5.0f), (UseAnalogue, 1, useAnalogueInput),
                            (SlopeAcceleration, 2, slopeAccelerationFactor, 0.0f),
                            (QuiesceSpeed, 3, quiesceSpeed, 0.5f), (IgnoreForce, 4, ignoreForce, 2.0f),
                            (Acceleration, 5, acceleration, 40.0f), (MaxSpeed, 6, maxSpeed, 8.0f),
                            (StickToGround, 7, stickToGround))

    using GroundMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void DoMove() override;
    bool SupportsSlidingOnSlopes() const override { return true; }
    void ApplySlopeForce() override;
    void PostCollisionDoMove() override;
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

protected:
    /// The ground's friction, or `friction` when the ground reports none.
    float DragFactor() const;
    /// Slows velocity x towards 0 by `factor` over this frame, never past 0.
    void Drag(float factor);
    /// Input acceleration, the clamp to maxSpeed, quiescence and the move along the ground.
    void AccelerateClampAndQuiesce(bool translate);
    /// Adds the input's acceleration when it is large enough to count.
    void AccelerateByInput(bool analogue);
    void ClampToMaxSpeed();
    /// Stops a slow character that no force pushed this frame.
    void Quiesce();
    /// Moves by velocity x along the character's own axis; clears hasAppliedForce.
    void TranslateAlongGround();
    /// Adds a force along the slope when it is large enough to count.
    void AddSlopeForce(float force);
    int DigitalInput() const;
    float AnalogueInput() const;
    Input* CharacterInput() const;
    /// The base state from the speed and the input; `moving` is reported while moving with input
    /// in the direction of motion.
    AnimationState StateFor(AnimationState moving) const;
};

}  // namespace Stridekit
