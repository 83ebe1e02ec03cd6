#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/ground/GroundMovement_Physics.hpp"

namespace Stridekit {

/// The physics ground movement with a walking limit that the run button lifts: without run,
/// input accelerates only up to walkSpeed; with run, up to maxSpeed. A character that lets go of
/// run above the walking speed is slowed by drag alone.
class GroundMovement_PhysicsWithRun : public GroundMovement_Physics {
public:
    static const MovementInfo& Info();

    float walkSpeed = 0;

    // Movement data: name, index, member, starting value.
    // The physics parameters without the analogue flag (entry 1), which running does not read.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_PhysicsWithRun, (Friction, 0, friction),
                            (SlopeAcceleration, 2, slopeAccelerationFactor), (QuiesceSpeed, 3, quiesceSpeed),
                            (IgnoreForce, 4, ignoreForce), (Acceleration, 5, acceleration), (MaxSpeed, 6, maxSpeed),
                            (StickToGround, 7, stickToGround), (WalkSpeed, 8, walkSpeed))

    using GroundMovement_Physics::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void DoMove() override;
    AnimationState GetAnimationState() const override;
};

}  // namespace Stridekit
