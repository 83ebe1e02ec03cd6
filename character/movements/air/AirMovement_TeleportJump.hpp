#pragma once
#include <array>
#include <cstdint>
#include "character/core/MovementParameters.hpp"
#include "engine/EnumNames.hpp"

#include "character/common/HandlerList.hpp"
#include "character/core/AirMovement.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

class ICharacterHealth;

/// What starts a warp of the teleport jump.
PIXELRUN_ENUM(TeleportJumpControlType, int32_t,
    JUMP_BUTTON = 0,    ///< a press of the jump button
    ACTION_BUTTON = 1  ///< a press of the action button `actionButton`
)

/// Short warps instead of a jump: each press warps the character at warpSpeed over warpDistance
/// in the aimed direction (the facing direction when nothing is aimed), up to maxWarpCount
/// warps before landing and timeToNextWarp apart. A side collision on the way cuts the warp
/// short. Optionally the character cannot be hurt while warping.
class AirMovement_TeleportJump : public AirMovement {
public:
    static const MovementInfo& Info();

    float warpSpeed = 0;
    float warpDistance = 0;
    bool isInvincible = false;
    int maxWarpCount = 0;
    TeleportJumpControlType controlType = TeleportJumpControlType::JUMP_BUTTON;
    int actionButton = 0;
    float timeToNextWarp = 0;

    /// Raised with this movement as sender when a warp starts, ends at its full distance, or is
    /// cut short.
    HandlerList<EventArgs> StartTeleport;
    HandlerList<EventArgs> EndTeleport;
    HandlerList<EventArgs> InterruptTeleport;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_TeleportJump, (WarpSpeed, 0, warpSpeed), (WarpDistance, 1, warpDistance),
                            (IsInvincible, 2, isInvincible), (MaxWarpCount, 3, maxWarpCount),
                            (ControlType, 4, controlType), (ActionButton, 5, actionButton),
                            (TimeToNextWarp, 6, timeToNextWarp))

    using AirMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool ShouldApplyGravity() const override { return !warping; }
    bool WantsJump() override;
    void DoJump() override;
    void DoMove() override;
    void PostCollisionDoMove() override;
    bool ForceMaintainControl() override { return warping; }
    void LosingControl() override;
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

    bool Warping() const { return warping; }
    int WarpCount() const { return warpCount; }
    Engine::Vec2 WarpDirection() const { return direction; }

protected:
    void Update() override;
    void BindHealth();
    ICharacterHealth* Health() const;
    /// Ends the running warp, raising `event`.
    void EndWarp(HandlerList<EventArgs>& event);

    Engine::Handle<Engine::Component> health;
    bool warping = false;
    int warpCount = 0;
    float remaining = 0;
    float cooldown = 0;
    Engine::Vec2 direction;
    EventArgs eventArgs;
};

}  // namespace Stridekit
