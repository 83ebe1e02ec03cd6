/*
 * Rounds object positions and camera rooms to fixed grids, on request from a tool.
 */
#include "proto/screen/EditingAids.hpp"

#include <cmath>

#include "engine/Transform.hpp"
#include "engine/camera/CameraRooms.hpp"

namespace Proto {

// For example, 0.3 becomes 2.4, then 2, and returns as 0.25.
float PixelPositionFixer::Snap(float value) { return std::nearbyint(value * 8.0f) / 8.0f; }

void PixelPositionFixer::Fix() {
    Engine::Vec3 p = GetTransform().LocalPosition();
    p.x = Snap(p.x);
    p.y = Snap(p.y);
    GetTransform().SetLocalPosition(p);
}

void RoomFixer::FixRooms(Engine::CameraRooms& rooms) {
    for (Engine::CameraRoom& room : rooms.rooms) {
        Engine::Rect& r = room.rect;
        r.width = std::nearbyint(r.width);
        r.height = std::nearbyint(r.height);
        // A width of 4.6 becomes 5, so x 2.3 moves to 2.5 and the room's centre lands on 5, a
        // whole unit.
        if (std::fmod(std::fabs(r.width), 2.0f) == 1.0f) r.x = std::floor(r.x) + 0.5f;
        if (std::fmod(std::fabs(r.height), 2.0f) == 1.0f) r.y = std::floor(r.y) + 0.5f;
    }
}

}  // namespace Proto
