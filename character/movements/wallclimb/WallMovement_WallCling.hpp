#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/core/WallMovement.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

class AirMovement;

/// Sticks to a wall it touches, slides down it once the gravity delay has passed and jumps off
/// with a press of jump; control returns as soon as the character leaves the wall.
class WallMovement_WallCling : public WallMovement {
public:
    static const MovementInfo& Info();

    float clingGravity = 0;
    /// Seconds stuck before sliding starts.
    float gravityDelay = 0;
    float jumpHeight = DefaultJumpHeight;
    /// After a jump off, no wall is clung to for this long.
    float ignoreClingAfterJumpTime = DefaultIgnoreClingAfterJumpTime;
    /// The cling lasts only while holding towards the wall.
    bool mustHoldToMaintainCling = false;
    /// A jump press right after the cling starts is ignored for this long.
    float ignoreJumpTime = DefaultIgnoreJumpTime;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(WallMovement_WallCling, (RequiredColliders, 1, requiredColliders),
                            (ClingGravity, 2, clingGravity), (GravityDelay, 3, gravityDelay),
                            (JumpHeight, 4, jumpHeight, 2.0f),
                            (IgnoreClingAfterJumpTime, 5, ignoreClingAfterJumpTime, 0.5f),
                            (MustHoldToMaintainCling, 6, mustHoldToMaintainCling),
                            (IgnoreJumpTime, 7, ignoreJumpTime, 0.2f))

    using WallMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsCling() override;
    void DoCling() override;
    bool ForceMaintainControl() override;
    void DoMove() override;
    void LosingControl() override { jumped = false; }
    bool ShouldApplyGravity() const override { return false; }
    AnimationState GetAnimationState() const override;

    int CachedWallDirection() const { return cachedWallDirection; }

protected:
    void Update() override;
    AirMovement* Air() const;
    bool OnCachedWall() const;
    bool HoldingTowardsWall() const;
    bool JumpPressed() const;
    /// Jumps off the wall with the default air movement.
    void JumpOff();
    /// The vertical speed while on the wall: stuck for the gravity delay, then sliding.
    virtual void ClingVertical(float dt);

    Engine::Handle<Engine::Collider2D> cachedWall;
    int cachedWallDirection = 0;
    float clingTimer = 0;
    float ignoreClingTimer = 0;
    float ignoreJumpTimer = 0;
    bool jumped = false;
};

}  // namespace Stridekit
