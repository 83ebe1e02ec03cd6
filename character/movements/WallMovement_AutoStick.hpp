#pragma once
#include "character/movements/WallMovement.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

class AirMovement;

/// Sticks to every wall it touches and slides down it under the cling gravity; it leaves only
/// by jumping, and then moves awayDistance away from the wall at the air speed (faster with run
/// held) while the default air movement carries the jump.
class WallMovement_AutoStick : public WallMovement {
public:
    static constexpr int RequiredCollidersIndex = 1;
    static constexpr int ClingGravityIndex = 2;
    static constexpr int JumpHeightIndex = 3;
    static constexpr int AwayDistanceIndex = 4;
    static constexpr int AirSpeedIndex = 5;
    static constexpr int AirSpeedWhenRunningIndex = 6;
    static constexpr int MovementVariableCount = 7;

    static constexpr float DefaultClingGravity = -10.0f;
    static constexpr float DefaultJumpHeight = 2.0f;
    static constexpr float DefaultAwayDistance = 1.0f;
    static constexpr float DefaultAirSpeed = 4.0f;
    static constexpr float DefaultAirSpeedWhenRunning = 7.0f;

    static const MovementInfo& Info();

    float clingGravity = 0;
    float jumpHeight = 0;
    float awayDistance = 0;
    float airSpeed = 0;
    float airSpeedWhenRunning = 0;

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
