#include "kit/platforms/WaypointMoverPlatform.hpp"

#include <algorithm>

#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "kit/util/KitRandom.hpp"

namespace Stridekit {

void WaypointMoverPlatform::Init() {
    ParentOnStandPlatform::Init();
    CheckUnitScale(MovingPlatformScaleMessage);
}

void WaypointMoverPlatform::DoMove() {
    const int count = static_cast<int>(waypoints.size());
    // Without a point there is nowhere to go; an index out of the list (a ONE_OFF path that is
    // done, or one set so in content) leaves the platform where it is.
    if (count == 0 || currentWaypoint < 0 || currentWaypoint >= count) return;
    if (pauseTimer > 0) {
        pauseTimer -= TimeManager::FrameTime();
        return;
    }
    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    const Engine::Vec2 target = waypoints[static_cast<size_t>(currentWaypoint)];
    const Engine::Vec2 way = target - p.xy();
    const float distance = way.Length();
    if (distance > 0) {
        const float step = std::min(distance, moveSpeed * TimeManager::FrameTime());
        const Engine::Vec2 moved = p.xy() + way * (step / distance);
        p.x = moved.x;
        p.y = moved.y;
    }
    if (distance <= MaxDistanceForNextWayPoint) {
        p.x = target.x;
        p.y = target.y;
        t.SetPosition(p);
        NextWaypoint();
        return;
    }
    t.SetPosition(p);
}

void WaypointMoverPlatform::NextWaypoint() {
    const int count = static_cast<int>(waypoints.size());
    const bool deactivateOnExtent = automaticDeactivation == PlatformDeactivationType::DEACTIVATE_ON_EXTENT;
    switch (moveType) {
        case WaypointMoveType::ONE_OFF:
            ++currentWaypoint;
            if (currentWaypoint >= count) SetActivated(false);
            break;
        case WaypointMoveType::PING_PONG:
            // A single point has no way back to turn to: the platform stays on it.
            if (count < 2) break;
            if (currentWaypoint >= count - 1 && pingPongDir > 0) {
                pingPongDir = -1;
                if (deactivateOnExtent) SetActivated(false);
            } else if (currentWaypoint <= 0 && pingPongDir < 0) {
                pingPongDir = 1;
                if (deactivateOnExtent) SetActivated(false);
            }
            currentWaypoint += pingPongDir;
            break;
        case WaypointMoveType::LOOP:
            ++currentWaypoint;
            if (currentWaypoint >= count) {
                currentWaypoint = 0;
                if (deactivateOnExtent) SetActivated(false);
            }
            break;
        case WaypointMoveType::RANDOM: {
            // With one point there is no other to pick: the platform stays on it.
            if (count < 2) break;
            int next = KitRandom::Range(0, count);
            if (next == currentWaypoint) next = next == 0 ? 1 : next - 1;
            currentWaypoint = next;
            break;
        }
    }
}

}  // namespace Stridekit
