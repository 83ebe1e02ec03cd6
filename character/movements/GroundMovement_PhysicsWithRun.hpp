#pragma once
#include "character/movements/GroundMovement_Physics.hpp"

namespace Stridekit {

/// The physics ground movement with a walking limit that the run button lifts: without run,
/// input accelerates only up to walkSpeed; with run, up to maxSpeed. A character that lets go of
/// run above the walking speed is slowed by drag alone.
class GroundMovement_PhysicsWithRun : public GroundMovement_Physics {
public:
    static constexpr int WalkSpeedIndex = 8;
    static constexpr int MovementVariableCount = 9;

    static const MovementInfo& Info();

    float walkSpeed = 0;

    using GroundMovement_Physics::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void DoMove() override;
    AnimationState GetAnimationState() const override;
};

}  // namespace Stridekit
