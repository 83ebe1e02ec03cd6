#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A background layer that scrolls against the camera: it moves by (1 - factor) of the
/// camera's horizontal movement, so a factor of 1 keeps it fixed in the world and 0 carries it
/// with the camera.
class SimpleParallax : public Engine::Component {
public:
    /// After the cameras have moved.
    static constexpr int ExecutionOrder = 950;

    Engine::Handle<Engine::Camera> scrollCamera;
    float factor = 0.33f;
    Engine::Vec3 lastCameraPosition;

    static void Describe(Engine::TypeBuilder<SimpleParallax>& t) {
        t.Field("scrollCamera", &SimpleParallax::scrollCamera).Field("factor", &SimpleParallax::factor);
    }

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Stridekit
