/*
 * Turns a zone's rectangle and the camera's view size into limits for the camera's centre, and
 * links transition points to the zone above them. Init fixes the limits; until then, or with
 * updateDynamically, each query recomputes them for the camera passed in.
 */
#include "kit/cameras/CameraZone.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace Stridekit {

// A zone 20 wide at x = 0 with a view 8 wide gives -6 to 6. Without a camera the limits are the
// zone's edges.
void CameraZone::Compute(const Engine::Camera* camera) {
    const Engine::Vec2 half = camera ? camera->ViewSize() * 0.5f : Engine::Vec2{};
    const Engine::Vec2 at = GetTransform().Position2D();
    max = {at.x + width / 2 - half.x, at.y + height / 2 - half.y};
    min = {at.x - width / 2 + half.x, at.y - height / 2 + half.y};
}

void CameraZone::Init() {
    Compute(Engine::Camera::Main());
    if (min.x > max.x) {
        Engine::Console::Warning("Camera zone is smaller than cameras viewport");
        // Width 6 with view 8 gives min 1 and max -1; min becomes -2, restoring min below max.
        min.x = max.x - 1;
    }
    if (min.y > max.y) {
        Engine::Console::Warning("Camera zone is smaller than cameras viewport");
        min.y = max.y - 1;
    }
    initialised = true;
}

Engine::Vec2 CameraZone::Max(const Engine::Camera* camera) {
    if (!initialised || updateDynamically) Compute(camera);
    return max;
}

Engine::Vec2 CameraZone::Min(const Engine::Camera* camera) {
    if (!initialised || updateDynamically) Compute(camera);
    return min;
}

Engine::Vec3 CameraZone::CameraPosition() const {
    return GetTransform().Position() + Engine::Vec3{0, 0, cameraZOffset};
}

void CameraTransitionPoint::Init() {
    const Engine::Transform* parent = GetTransform().Parent();
    // Starting at the parent keeps this point, itself a CameraZone, out of the search.
    parentZone = parent ? parent->Owner().GetComponentInParent<CameraZone>() : nullptr;
    if (!parentZone.Get()) Engine::Console::Error("A CameraTransitionPoint must be the child of a CameraZone");
}

}  // namespace Stridekit
