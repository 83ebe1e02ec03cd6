#pragma once
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// Plays a landing after a fall: on touching ground fast enough it holds control for landTime
/// seconds (optionally still walking through the default ground movement).
class GroundMovement_SimpleLand : public GroundMovement {
public:
    /// A landing is a touch-down whose previous-frame vertical velocity was at most this.
    static constexpr float MinSpeedForLand = -0.5f;
    static const MovementInfo& Info();

    float landTime = 0;
    bool allowWalk = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_SimpleLand, (LandTime, 0, landTime), (AllowWalk, 1, allowWalk))

    using GroundMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void DoMove() override;
    void LosingControl() override;
    AnimationState GetAnimationState() const override { return AnimationState::LAND; }
    int FacingDirection() const override;

    float LandTimer() const { return landTimer; }

protected:
    void Update() override;
    /// Called once for each landing, with the previous frame's vertical velocity.
    virtual void Landed(float /*previousVelocityY*/) {}
    /// Whether the character's feet touch ground this frame.
    bool TouchingGround() const;

    float landTimer = 0;
};

}  // namespace Stridekit
