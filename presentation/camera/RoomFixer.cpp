/*
 * Copies the template's transition duration and ease over those of every room, leaving the rooms'
 * other settings alone. Without a rooms component on the same object, nothing happens.
 */
#include "presentation/camera/RoomFixer.hpp"

#include "engine/camera/CameraRooms.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void RoomFixer::Describe(Engine::TypeBuilder<RoomFixer>& t) { t.Field("roomTemplate", &RoomFixer::roomTemplate); }

void RoomFixer::ApplyRoomTemplate() {
    Engine::CameraRooms* rooms = GetComponent<Engine::CameraRooms>();
    if (!rooms) return;
    for (Engine::CameraRoom& room : rooms->rooms) {
        room.transitionDuration = roomTemplate.transitionDuration;
        room.transitionEase = roomTemplate.transitionEase;
    }
}

}  // namespace Brem
