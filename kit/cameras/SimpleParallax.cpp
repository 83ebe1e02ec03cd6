/*
 * Shifts a layer by a share of the camera's horizontal movement since the previous frame. Start
 * records the camera's position so that the first LateUpdate has something to measure from.
 */
#include "kit/cameras/SimpleParallax.hpp"

#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace Stridekit {

void SimpleParallax::Start() {
    if (!scrollCamera.Get()) scrollCamera = Engine::Camera::Main();
    if (Engine::Camera* camera = scrollCamera.Get()) lastCameraPosition = camera->GetTransform().Position();
}

void SimpleParallax::LateUpdate() {
    Engine::Camera* camera = scrollCamera.Get();
    if (!camera) return;
    const Engine::Vec3 now = camera->GetTransform().Position();
    const float delta = now.x - lastCameraPosition.x;
    if (delta != 0) {
        Engine::Vec3 p = GetTransform().Position();
        // With a factor of 0.33, a camera step of 3 moves the layer by 3 * 0.67 = 2.01.
        p.x += delta * (1.0f - factor);
        GetTransform().SetPosition(p);
    }
    lastCameraPosition = now;
}

}  // namespace Stridekit
