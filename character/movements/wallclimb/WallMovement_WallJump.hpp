#pragma once
#include <array>
#include <cstdint>
#include "character/core/MovementParameters.hpp"
#include "engine/EnumNames.hpp"

#include "character/core/WallMovement.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

class AirMovement;

/// What makes a wall jump.
PIXELRUN_ENUM(WallJumpControlType, int32_t, JUMP_ONLY = 0, DIRECTION_ONLY = 1)

/// Slides down the walls it touches and jumps away from them; after a jump it only moves away
/// from the wall (steered by the default air movement) until it falls. A jump pressed while
/// moving away counts for controlLeeway seconds, so that reaching a wall on the other side
/// jumps off it at once.
class WallMovement_WallJump : public WallMovement {
public:
    static const MovementInfo& Info();

    WallJumpControlType controlType = WallJumpControlType::JUMP_ONLY;
    float jumpHeight = DefaultJumpHeight;
    /// Seconds.
    float controlLeeway = DefaultControlLeeway;
    /// A wall jump needs a slide faster than this (more negative).
    float minSpeedForWallJump = DefaultMinSpeedForWallJump;
    /// Moving away from the wall ends once falling at this speed or faster.
    float speedWhereWallJumpEnds = DefaultSpeedWhereWallJumpEnds;
    float clingGravity = DefaultClingGravity;
    float clingTargetSpeed = DefaultClingTargetSpeed;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(WallMovement_WallJump, (RequiredColliders, 1, requiredColliders, 2),
                            (ControlType, 2, controlType), (JumpHeight, 3, jumpHeight, 2.0f),
                            (ControlLeeway, 4, controlLeeway, 0.2f),
                            (MinSpeedForWallJump, 5, minSpeedForWallJump, -999.0f),
                            (SpeedWhereWallJumpEnds, 6, speedWhereWallJumpEnds, -1.0f),
                            (ClingGravity, 7, clingGravity, -10.0f), (ClingTargetSpeed, 8, clingTargetSpeed, -5.0f))

    using WallMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsCling() override;
    bool ForceMaintainControl() override;
    void DoMove() override;
    void LosingControl() override;
    bool ShouldApplyGravity() const override { return false; }
    AnimationState GetAnimationState() const override;

    /// Whether the player asks for the wall jump this frame.
    virtual bool CheckControls();

    bool MovingAwayFromWall() const { return movingAwayFromWall; }
    int CachedWallDirection() const { return cachedWallDirection; }

protected:
    void Update() override;
    /// The default air movement, which jumps and steers on this movement's behalf.
    AirMovement* Air() const;
    /// Jumps away from the remembered wall.
    void WallJump();
    /// On the wall: normal gravity while rising, else the fall steered to clingTargetSpeed.
    void Slide();
    /// Away from the wall under the air movement, until grounded or falling fast enough.
    void MoveAway();
    bool OnCachedWall() const;

    bool movingAwayFromWall = false;
    Engine::Handle<Engine::Collider2D> cachedWall;
    int cachedWallDirection = 0;
    float ableToWallJumpTimer = 0;
};

}  // namespace Stridekit
