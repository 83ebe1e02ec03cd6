#pragma once
#include "character/movements/WallMovement.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

class AirMovement;

/// Sticks to a wall it touches, slides down it once the gravity delay has passed and jumps off
/// with a press of jump; control returns as soon as the character leaves the wall.
class WallMovement_WallCling : public WallMovement {
public:
    static constexpr int RequiredCollidersIndex = 1;
    static constexpr int ClingGravityIndex = 2;
    static constexpr int GravityDelayIndex = 3;
    static constexpr int JumpHeightIndex = 4;
    static constexpr int IgnoreClingAfterJumpTimeIndex = 5;
    static constexpr int MustHoldToMaintainClingIndex = 6;
    static constexpr int IgnoreJumpTimeIndex = 7;
    static constexpr int MovementVariableCount = 8;

    static constexpr float DefaultJumpHeight = 2.0f;
    static constexpr float DefaultIgnoreClingAfterJumpTime = 0.5f;
    static constexpr float DefaultIgnoreJumpTime = 0.2f;

    static const MovementInfo& Info();

    float clingGravity = 0;
    /// Seconds stuck before sliding starts.
    float gravityDelay = 0;
    float jumpHeight = 0;
    /// After a jump off, no wall is clung to for this long.
    float ignoreClingAfterJumpTime = 0;
    /// The cling lasts only while holding towards the wall.
    bool mustHoldToMaintainCling = false;
    /// A jump press right after the cling starts is ignored for this long.
    float ignoreJumpTime = 0;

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
    /// Reads the cling entries; false when the data is too short for `count` entries.
    bool ReadClingData(const MovementData& data, int count);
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
