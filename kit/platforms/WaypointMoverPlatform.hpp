#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.hpp"
#include "kit/platforms/ParentOnStandPlatform.hpp"
#include "kit/platforms/PlatformTypes.hpp"

namespace Stridekit {

/// Runs along a path of world positions, carrying its riders; at the end of the path it stops,
/// turns back, starts over or picks a point at random.
class WaypointMoverPlatform : public ParentOnStandPlatform {
public:
    /// Within this distance of its target the platform is put on it and takes the next one.
    static constexpr float MaxDistanceForNextWayPoint = 0.05f;

    std::vector<Engine::Vec2> waypoints;
    /// Units per second.
    float moveSpeed = 0;
    /// Stored for content; the motion never starts a pause.
    float pauseTime = 0;
    WaypointMoveType moveType = WaypointMoveType::ONE_OFF;
    /// Halts the motion while above zero.
    float pauseTimer = 0;
    /// Index of the target waypoint.
    int32_t currentWaypoint = 0;
    /// +1 or -1 along the path (ping-pong).
    int32_t pingPongDir = 1;

    void Init() override;
    void DoMove() override;
    virtual void NextWaypoint();

    static void Describe(Engine::TypeBuilder<WaypointMoverPlatform>& t) {
        t.Field("waypoints", &WaypointMoverPlatform::waypoints)
            .Field("moveSpeed", &WaypointMoverPlatform::moveSpeed)
            .Field("pauseTime", &WaypointMoverPlatform::pauseTime)
            .Field("moveType", &WaypointMoverPlatform::moveType);
    }
};

}  // namespace Stridekit
