/*
 * Converts points between an element's own space, the screen and the game world. The conversions
 * share one affine map: the element's transform followed by its root canvas's map to the screen.
 * Going back to local space inverts that map, and the world conversions put a camera step before
 * or after it.
 */
#include "engine/ui/UIGeometry.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

Affine2 UIGeometry::LocalToScreen(const RectTransform& rect) {
    const Affine2 local = Affine2::Of(rect.GetTransform());
    Canvas* canvas = rect.Owner().GetComponentInParent<Canvas>();
    if (!canvas) return local;
    // The right-hand map applies first, so a point passes through the element's transform and then
    // the canvas.
    return canvas->RootCanvas()->WorldToScreen() * local;
}

Rect UIGeometry::ScreenRect(const RectTransform& rect) {
    const Affine2 m = LocalToScreen(rect);
    const Rect r = rect.GetRect();
    // A rotated element can have its extremes at any corner: a 2 by 2 square turned 45 degrees
    // needs a box about 2.83 wide.
    const Vec2 corners[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMax(), r.yMin()}),
                             m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool UIGeometry::ScreenToLocalPoint(const RectTransform& rect, Vec2 screen, Vec2& local) {
    const Affine2 m = LocalToScreen(rect);
    // Zero scale on an axis gives determinant 0 and no inverse; `local` is then left unwritten.
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    local = m.Inverse().Apply(screen);
    return true;
}

bool UIGeometry::ContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    Vec2 local;
    if (!ScreenToLocalPoint(rect, screen, local)) return false;
    const Rect r = rect.GetRect();
    // High edges are excluded, so a point on the border between two touching elements hits only
    // one.
    return local.x >= r.xMin() && local.x < r.xMax() && local.y >= r.yMin() && local.y < r.yMax();
}

bool UIGeometry::WorldToLocalPoint(const Camera& camera, Vec3 world, const RectTransform& rect, Vec2& local) {
    const Vec3 screen = camera.WorldToScreenPoint(world);
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return false;
    return ScreenToLocalPoint(rect, {screen.x, screen.y}, local);
}

Vec3 UIGeometry::LocalToWorldPoint(const Camera& camera, const RectTransform& rect, Vec2 local, float z) {
    const Vec2 screen = LocalToScreen(rect).Apply(local);
    Vec3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = z;
    return world;
}

}  // namespace Engine
