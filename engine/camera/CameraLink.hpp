#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {

template <class T> class TypeBuilder;

class Camera;

/// Keeps the camera on its object in step with another camera: after every frame it copies the
/// target camera's orthographic size and viewport rectangle, and, when both objects have a
/// letterbox, the letterbox amount. A second camera drawing another layer over the game camera
/// (with a higher depth) thus always shows the same part of the screen.
class CameraLink : public Component {
public:
    /// After the camera rig has placed the target camera and before the picture is drawn.
    static constexpr int ExecutionOrder = 920;

    Handle<Camera> targetCamera;

    /// Copies now.
    void Sync();

    static void Describe(TypeBuilder<CameraLink>& t);

protected:
    void LateUpdate() override { Sync(); }
};

}  // namespace Engine
