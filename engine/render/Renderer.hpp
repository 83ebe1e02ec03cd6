#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/render/Affine2.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {
template <class T> class TypeBuilder;

class Camera;

/// One camera's drawing into the framebuffer: where the world lands in screen pixels.
/// Screen pixels have the origin at the bottom left, y up; framebuffer rows go down.
struct RenderView {
    Framebuffer& target;
    const Camera& camera;
    RectInt pixelRect;  // the camera's viewport, in screen pixels
    float pixelsPerUnit = 0;
    Affine2 worldToScreen;

    RenderView(Framebuffer& target, const Camera& camera);
    /// The framebuffer pixel (column, row from the top) of a screen pixel.
    int Row(int screenY) const { return target.Height() - 1 - screenY; }
    /// The screen pixel (bottom-left origin) that holds a world point.
    void WorldToPixel(Vec2 world, int& x, int& y) const;

    /// Draws a sprite placed by `localToWorld` (the sprite's pivot at the local origin), snapped
    /// to whole screen pixels, mirrored about the pivot by the flips and multiplied by `tint`.
    void DrawSprite(const Sprite& sprite, const Affine2& localToWorld, Color tint, bool flipX = false,
                    bool flipY = false);
    /// A line between two world points, `widthUnits` wide (at least one pixel).
    void DrawLine(Vec2 from, Vec2 to, float widthUnits, Color color);
};

/// Something the cameras draw. Renderers draw in increasing `sortingOrder`, then in the order
/// they were created; only enabled renderers on active objects draw.
class Renderer : public Component {
public:
    static void Describe(Engine::TypeBuilder<Renderer>& t);

    int sortingOrder = 0;
    virtual void Draw(RenderView& view) = 0;
};

}  // namespace Engine
