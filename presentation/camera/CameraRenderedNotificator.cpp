/*
 * Compares a sprite's world rectangle with each known camera's view once per frame and raises an
 * event only when the answer changes. Start collects the cameras as handles, and LateUpdate does
 * the test through SeenByAnyCamera and WorldBounds.
 */
#include "presentation/camera/CameraRenderedNotificator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Brem {

void CameraRenderedNotificator::Start() {
    std::vector<Engine::Camera*> cameras;
    GetWorld().FindObjectsOfType(cameras, true);
    cameras_.clear();
    for (Engine::Camera* camera : cameras) cameras_.emplace_back(camera);
}

Engine::Rect CameraRenderedNotificator::WorldBounds() const {
    const Engine::Transform& t = GetTransform();
    const Engine::Vec3 position = t.Position();
    const Engine::SpriteRenderer* renderer = GetComponent<Engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite) return {position.x, position.y, 0, 0};
    const Engine::Vec2 size = renderer->sprite->Size();
    const Engine::Vec3 scale = t.LossyScale();
    // A negative scale mirrors the sprite; the absolute value keeps the width and height positive
    // for the overlap test.
    const float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    const Engine::Vec2 pivot = renderer->sprite->pivot;
    // Turned sprites are bounded by the circle around their pivot's rectangle.
    if (std::fabs(t.Rotation()) > 1e-3f) {
        // The radius reaches the corner farthest from the pivot, so the box holds at any angle. A
        // 4 by 3 sprite with a centred pivot gives hypot(2, 1.5) = 2.5 and a 5 by 5 box.
        const float r = std::hypot(std::max(pivot.x, 1 - pivot.x) * w, std::max(pivot.y, 1 - pivot.y) * h);
        return {position.x - r, position.y - r, 2 * r, 2 * r};
    }
    return {position.x - pivot.x * w, position.y - pivot.y * h, w, h};
}

bool CameraRenderedNotificator::SeenByAnyCamera() const {
    // A renderer that does not draw is seen by nobody.
    if (const Engine::Renderer* renderer = GetComponent<Engine::Renderer>();
        renderer && !renderer->IsActiveAndEnabled())
        return false;
    const Engine::Rect bounds = WorldBounds();
    const int layer = Owner().Layer();
    for (const Engine::Handle<Engine::Camera>& handle : cameras_) {
        const Engine::Camera* camera = handle.Get();
        if (!camera || !camera->IsActiveAndEnabled() || !camera->DrawsLayer(layer)) continue;
        const Engine::Vec2 view = camera->ViewSize();
        const Engine::Vec3 centre = camera->GetTransform().Position();
        const float left = centre.x - view.x / 2, right = centre.x + view.x / 2;
        const float bottom = centre.y - view.y / 2, top = centre.y + view.y / 2;
        // The comparisons include equality, so touching edges count as seen and a zero-sized point
        // can be seen too.
        if (bounds.xMax() >= left && bounds.xMin() <= right && bounds.yMax() >= bottom && bounds.yMin() <= top)
            return true;
    }
    return false;
}

void CameraRenderedNotificator::LateUpdate() {
    const bool seen = SeenByAnyCamera();
    if (seen == visible_) return;
    // Stored before the listeners run, so IsVisible already gives them the new state. It starts
    // false, so an object that begins out of view raises nothing.
    visible_ = seen;
    if (seen) onBecameVisible.Invoke(&Owner());
    else onBecameInvisible.Invoke(&Owner());
}

}  // namespace Brem
