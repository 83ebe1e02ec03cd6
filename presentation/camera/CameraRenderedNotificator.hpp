#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Brem {

/// Tells listeners when the renderer next to it comes into the view of a camera and when it
/// leaves the view of every camera. The renderer's extent is its sprite's rectangle (a point at
/// its object's place for other renderers); the cameras are those of the scene when it starts.
class CameraRenderedNotificator : public Engine::Component {
public:
    /// After the camera rig has moved the camera for the frame.
    static constexpr int ExecutionOrder = 950;

    MulticastEvent<Engine::SceneObject*> onBecameVisible;
    MulticastEvent<Engine::SceneObject*> onBecameInvisible;

    bool IsVisible() const { return visible_; }
    /// The renderer's rectangle in the world.
    Engine::Rect WorldBounds() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool SeenByAnyCamera() const;

    std::vector<Engine::Handle<Engine::Camera>> cameras_;
    bool visible_ = false;
};

}  // namespace Brem
