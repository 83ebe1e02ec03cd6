#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/core/WallMovement.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

class AirMovement;

/// Sticks to every wall it touches and slides down it under the cling gravity; it leaves only
/// by jumping, and then moves awayDistance away from the wall at the air speed (faster with run
/// held) while the default air movement carries the jump.
class WallMovement_AutoStick : public WallMovement {
public:
    static const MovementInfo& Info();

    float clingGravity = DefaultClingGravity;
    float jumpHeight = DefaultJumpHeight;
    float awayDistance = DefaultAwayDistance;
    float airSpeed = DefaultAirSpeed;
    float airSpeedWhenRunning = DefaultAirSpeedWhenRunning;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(WallMovement_AutoStick, (RequiredColliders, 1, requiredColliders),
                            (ClingGravity, 2, clingGravity, -10.0f), (JumpHeight, 3, jumpHeight, 2.0f),
                            (AwayDistance, 4, awayDistance, 1.0f), (AirSpeed, 5, airSpeed, 4.0f),
                            (AirSpeedWhenRunning, 6, airSpeedWhenRunning, 7.0f))

    using WallMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsCling() override;
    void DoCling() override;
    bool ForceMaintainControl() override;
    void DoMove() override;
    void LosingControl() override { jumpingAway = false; }
    bool ShouldApplyGravity() const override { return false; }
    AnimationState GetAnimationState() const override;

    bool JumpingAway() const { return jumpingAway; }

protected:
    AirMovement* Air() const;

    Engine::Handle<Engine::Collider2D> cachedWall;
    int cachedWallDirection = 0;
    bool jumpingAway = false;
    float jumpStartX = 0;
};

}  // namespace Stridekit
