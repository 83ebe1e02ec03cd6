#pragma once
#include "engine/Component.hpp"
#include "engine/camera/CameraTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// A scene-editing aid next to the camera rig's rooms: gives every room the transition of a
/// template room.
class RoomFixer : public Engine::Component {
public:
    Engine::CameraRoom roomTemplate;

    /// Every room of the rooms on its object takes the template's transition time and ease.
    void ApplyRoomTemplate();

    static void Describe(Engine::TypeBuilder<RoomFixer>& t);
};

}  // namespace Brem
