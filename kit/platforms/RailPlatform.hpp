#pragma once
#include <cstdint>
#include <vector>

#include "character/core/AnimationState.hpp"
#include "character/worldkit/SpecialMovementHooks.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "kit/platforms/ParentOnStandPlatform.hpp"
#include "kit/platforms/PlatformTypes.hpp"

namespace Stridekit {

class SpecialMovement_Rail;

/// A cart on a track: a carrying platform that runs along a polyline of waypoints, by itself
/// from end to end or steered by its rider, with acceleration, deceleration and, if asked, a
/// gravity-like pull of the slopes. The rider's side is the character engine's rail movement,
/// which asks the rail whether the rider is attached.
class RailPlatform : public ParentOnStandPlatform, public IRailPlatform {
public:
    static constexpr float MaxDistanceForNextWayPoint = 0.05f;

    /// The rail's points from left to right.
    std::vector<Engine::Vec2> waypoints;
    /// Top speed.
    float moveSpeed = 0;
    /// Units per second squared.
    float acceleration = 0;
    float deceleration = 0;
    /// Gravity-like speed change on slopes; 0 turns it off.
    float slopeAccelerationBoost = 0;
    RailMoveType moveType = RailMoveType::AUTOMATIC;
    /// The rider may jump off.
    bool allowJump = false;
    /// -1: none; else the action button the rider must hold to stay on.
    int32_t requiredActionButton = -1;
    AnimationState idleState = AnimationState::RAIL_IDLE;
    AnimationState movingState = AnimationState::RAIL_MOVE;
    int32_t facingDirection = 1;
    /// Signed; positive towards higher waypoint indices.
    float currentSpeed = 0;
    /// -1, 0 or +1 in AUTOMATIC mode.
    int32_t currentAutoDirection = 0;
    int32_t currentWaypointRight = 1;
    int32_t currentWaypointLeft = 0;
    Engine::Handle<Character> character;
    Engine::Handle<SpecialMovement_Rail> railMovement;
    /// -1 at the left end, +1 at the right end, 0 between.
    int32_t hasReachedEnd = -1;

    void Init() override;
    void UnParent(IMob& mob) override;
    void DoMove() override;

    /// The rider's animation state: idle while the rail does not move.
    virtual AnimationState GetAnimationState() const;
    /// -1, 0 or +1 from the move type (0 without a rider for the steered kinds).
    int MoveDirection() const;
    virtual int GetFollowCurveDirection() const;
    virtual void NextWaypoint(int direction);
    /// Whether the rider is attached to the rail; stores it when it is.
    virtual bool CheckForActivate(Character& character, SpecialMovement_Rail* railMovement);

    // What the character engine's rail movement asks.
    bool IsLocked(const IMob& mob) const override;
    bool IsMoving() const override { return MoveDirection() != 0; }

    static void Describe(Engine::TypeBuilder<RailPlatform>& t) {
        t.Field("waypoints", &RailPlatform::waypoints)
            .Field("moveSpeed", &RailPlatform::moveSpeed)
            .Field("acceleration", &RailPlatform::acceleration)
            .Field("deceleration", &RailPlatform::deceleration)
            .Field("slopeAccelerationBoost", &RailPlatform::slopeAccelerationBoost)
            .Field("moveType", &RailPlatform::moveType)
            .Field("allowJump", &RailPlatform::allowJump)
            .Field("requiredActionButton", &RailPlatform::requiredActionButton)
            .Field("idleState", &RailPlatform::idleState)
            .Field("movingState", &RailPlatform::movingState)
            .Field("facingDirection", &RailPlatform::facingDirection)
            // A rail that runs by itself from the start, without waiting for a rider.
            .Field("currentAutoDirection", &RailPlatform::currentAutoDirection);
    }

private:
    /// The rail's own test of whether a rider stays attached: the rail is activated, the
    /// required action button (if any) is held, and a jump press lets go where jumping off is
    /// allowed.
    bool ShouldBeAttachedToRail(Character& rider) const;
    /// The signed angle of the current segment from the horizontal, positive when the right
    /// point is higher.
    float SegmentAngle() const;
};

}  // namespace Stridekit
