#pragma once
#include <cmath>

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
    /// Draws every sprite through the general per-pixel transform, even where it lands one
    /// sprite pixel on one screen pixel and rows are copied: the reference the copies match.
    bool alwaysTransform = false;

    RenderView(Framebuffer& target, const Camera& camera);
    /// The framebuffer pixel (column, row from the top) of a screen pixel.
    int Row(int screenY) const { return target.Height() - 1 - screenY; }
    /// The screen pixel (bottom-left origin) that holds a world point.
    void WorldToPixel(Vec2 world, int& x, int& y) const;

    /// Draws a sprite placed by `localToWorld` (the sprite's pivot at the local origin), snapped
    /// to whole screen pixels, mirrored about the pivot by the flips and multiplied by `tint`.
    void DrawSprite(const Sprite& sprite, const Affine2& localToWorld, Color tint, bool flipX = false,
                    bool flipY = false);
    /// Draws a sprite stretched over the screen area from (`left`, `bottom`) to (`right`, `top`)
    /// (screen pixels, not rounded): it paints the pixels whose centres lie inside, so that areas
    /// sharing an edge meet without a gap or an overlap at any scale. Mirrored by the flips.
    void DrawSpriteOver(const Sprite& sprite, float left, float bottom, float right, float top, Color tint,
                        bool flipX = false, bool flipY = false);
    /// A line between two world points, `widthUnits` wide (at least one pixel).
    void DrawLine(Vec2 from, Vec2 to, float widthUnits, Color color);

    /// Whether DrawSprite with these arguments paints every pixel of the view opaquely.
    bool SpriteCoversView(const Sprite& sprite, const Affine2& localToWorld, Color tint, bool flipX = false,
                          bool flipY = false) const;

    /// Whether a scale is one, or minus one, but for a hair that the transforms' own arithmetic
    /// leaves (a parallax layer placed from the camera, a parent turned by nothing): such a scale
    /// moves no pixel of a sprite of any size a screen holds, so it is drawn as one.
    static bool UnitScale(float v) { return std::fabs(std::fabs(v) - 1.0f) < 1e-5f; }

private:
    /// Sprite pixels (u right, v up from the rectangle's bottom left) to screen pixels, on whole pixels.
    Affine2 SpriteToScreen(const Sprite& sprite, const Affine2& localToWorld, bool flipX, bool flipY) const;
    /// The map only moves by whole pixels and mirrors: one sprite pixel lands on one screen pixel.
    static bool OneToOne(const Affine2& m);
    /// The screen pixels a one-to-one map covers.
    static RectInt OneToOneRect(const Sprite& sprite, const Affine2& m);
    /// DrawSprite for a one-to-one map: rows are copied.
    void BlitSprite(const Sprite& sprite, const Affine2& m, Color tint);
};

/// Something the cameras draw. Renderers draw in increasing `sortingOrder`, then in the order
/// they were created; only enabled renderers on active objects draw.
class Renderer : public Component {
public:
    static void Describe(Engine::TypeBuilder<Renderer>& t);

    int sortingOrder = 0;
    virtual void Draw(RenderView& view) = 0;
    /// Whether Draw paints every pixel of the view opaquely, so that the view need not be
    /// cleared when this renderer draws first. False when in doubt.
    virtual bool CoversView(const RenderView& /*view*/) const { return false; }
};

}  // namespace Engine
