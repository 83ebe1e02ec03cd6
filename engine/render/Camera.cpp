/*
 * Picks the main camera and converts between world units and framebuffer pixels. PixelRect turns
 * the viewport into whole pixels, PixelsPerUnit derives the scale from its height, and ViewSize
 * and both point conversions build on these two. Nothing is cached, so a change of screen size,
 * viewport or transform shows in the next call.
 */
#include "engine/render/Camera.hpp"

#include <cmath>
#include <string>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/Screen.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

namespace {
// Made once: comparing with a literal would build a string on every look-up.
const std::string MainCameraTag = "MainCamera";
}  // namespace

Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : world->Enabled<Camera>()) {
        // A camera about to be destroyed can still be in the enabled list.
        if (c->IsDestroyRequested()) continue;
        if (c->Owner().CompareTag(MainCameraTag)) return c;
        if (!first) first = c;
    }
    return first;
}

RectInt Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    int x0 = static_cast<int>(std::lround(viewport.x * w)), y0 = static_cast<int>(std::lround(viewport.y * h));
    // The edges are rounded, not the width, so neighbouring viewports neither overlap nor leave a
    // gap. On a screen 5 wide, two halves meet at lround(2.5) = 3 and get 3 and 2 columns.
    int x1 = static_cast<int>(std::lround((viewport.x + viewport.width) * w));
    int y1 = static_cast<int>(std::lround((viewport.y + viewport.height) * h));
    return RectInt{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, Screen::Width(), Screen::Height()});
}

float Camera::PixelsPerUnit() const {
    // Written as a negation so that NaN gives 0 as well.
    if (!(orthographicSize > 0)) return 0;
    return static_cast<float>(PixelRect().height) / (2 * orthographicSize);
}

Vec2 Camera::ViewSize() const {
    float ppu = PixelsPerUnit();
    if (ppu <= 0) return {};
    RectInt r = PixelRect();
    return {r.width / ppu, r.height / ppu};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    RectInt r = PixelRect();
    float ppu = PixelsPerUnit();
    Vec3 c = GetTransform().Position();
    // The camera's position lands on the viewport's centre. With the default settings on 180 rows
    // and the camera at y 0, world y 2 becomes 90 + 2 * 8 = 106.
    return {r.x + r.width * 0.5f + (world.x - c.x) * ppu, r.y + r.height * 0.5f + (world.y - c.y) * ppu, world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    RectInt r = PixelRect();
    float ppu = PixelsPerUnit();
    Vec3 c = GetTransform().Position();
    // Without a scale there is nothing to divide by; every screen point then maps to the camera's
    // own x and y.
    if (ppu <= 0) return {c.x, c.y, c.z + screen.z};
    return {c.x + (screen.x - r.x - r.width * 0.5f) / ppu, c.y + (screen.y - r.y - r.height * 0.5f) / ppu,
            c.z + screen.z};
}

void Camera::Describe(Engine::TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("viewport", &Camera::viewport)
        .Field("depth", &Camera::depth)
        .Field("clearBackground", &Camera::clearBackground)
        .Field("cullingMask", &Camera::cullingMask);
}

}  // namespace Engine
