#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Math.hpp"
#include "engine/render/Affine2.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

class RectTransform;
class Graphic;
class Shadow;
class TextLabel;

/// One element of a canvas as it is drawn and hit in this frame: its parts, where its own space
/// lands on the screen, and what its canvas groups and masks make of it.
struct CanvasItem {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    TextLabel* label = nullptr;
    /// Its drop shadow, drawn under its graphic and text.
    Shadow* shadow = nullptr;
    /// The element's own space (its pivot at the origin, canvas units) to screen pixels (origin
    /// at the bottom left, y up).
    Affine2 toScreen;
    /// The product of the alphas of its canvas groups.
    float alpha = 1;
    /// Its canvas groups let pointer rays hit it.
    bool blocksRaycasts = true;
    /// Drawing and hits are limited to `clip` (screen pixels) by a mask above it.
    bool clipped = false;
    Rect clip;
};

/// The part of a filled image that shows: u and v run 0..1 across the image's rectangle from
/// its bottom left.
struct FillMask {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;
    bool clockwise = true;
    bool Contains(float u, float v) const;
};

/// Draws the elements of a canvas into the framebuffer: rectangles of colour, sprites stretched
/// over rectangles and texts, each through its element's placement, on whole pixels (nearest
/// pixel, no smoothing), faded by the element's alpha and kept inside its clip and the view.
class CanvasPainter {
public:
    /// `view` is the part of the screen the canvas may draw into (screen pixels, bottom-left
    /// origin): the whole picture for an overlay canvas, the camera's viewport for a world one.
    CanvasPainter(Framebuffer& target, RectInt view);

    Framebuffer& Target() { return target_; }

    /// A rectangle of the element's own space in one colour (alpha multiplied by the item's).
    void FillRect(const CanvasItem& item, const Rect& local, Color color, const FillMask* mask = nullptr);
    /// A sprite stretched over a rectangle of the element's own space, multiplied by `tint`.
    void DrawSprite(const CanvasItem& item, const Sprite& sprite, const Rect& local, Color tint,
                    const FillMask* mask = nullptr);
    /// A text label laid out in the element's rectangle (its size is set to the rectangle's).
    void DrawText(const CanvasItem& item, TextLabel& label);

    /// While on, everything drawn takes `color` instead of its own colours (a shadow's look):
    /// with `keepAlpha` each pixel keeps its alpha (the element's canvas groups included) times
    /// the colour's; without, every pixel drawn gets the colour's alpha as it is.
    void SetRecolor(bool on, Color color = Color::Black(), bool keepAlpha = true);
    /// A pixel colour as it is drawn: itself, or recoloured.
    Color32 Shade(Color32 c) const;

    /// Every pixel that a rectangle of the element's own space covers, with its place in that
    /// rectangle (u, v from 0 to 1, from the bottom left): f(column, row from the top, u, v).
    template <class F> void Cover(const CanvasItem& item, const Rect& local, F&& f);

private:
    RectInt Bounds(const CanvasItem& item) const;
    /// For an unturned item: the screen pixels (bottom-left origin) a rectangle covers, within
    /// the bounds and the framebuffer's clip. False when the item is turned or skewed.
    bool UnturnedPixels(const CanvasItem& item, const Rect& local, RectInt& out) const;

    Framebuffer& target_;
    RectInt view_;
    bool recolor_ = false;
    bool recolorKeepsAlpha_ = true;
    Color32 recolorColor_{0, 0, 0, 255};
};

template <class F> void CanvasPainter::Cover(const CanvasItem& item, const Rect& r, F&& f) {
    if (!(r.width > 0) || !(r.height > 0)) return;
    const Affine2& m = item.toScreen;
    const RectInt bounds = Bounds(item);
    if (bounds.Empty()) return;
    const int height = target_.Height();
    auto round = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -1e7f, 1e7f) + 0.5f)); };
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
        // Unturned: the rectangle lands on whole pixels and keeps its size in pixels.
        const float ax = m.a * r.xMin() + m.tx, bx = m.a * r.xMax() + m.tx;
        const float ay = m.d * r.yMin() + m.ty, by = m.d * r.yMax() + m.ty;
        const int x0 = round(std::min(ax, bx)), x1 = round(std::max(ax, bx));
        const int y0 = round(std::min(ay, by)), y1 = round(std::max(ay, by));
        if (x1 <= x0 || y1 <= y0) return;
        const int cx0 = std::max(x0, bounds.x), cx1 = std::min(x1, bounds.x + bounds.width);
        const int cy0 = std::max(y0, bounds.y), cy1 = std::min(y1, bounds.y + bounds.height);
        const float w = static_cast<float>(x1 - x0), h = static_cast<float>(y1 - y0);
        for (int sy = cy0; sy < cy1; ++sy) {
            float v = (sy + 0.5f - y0) / h;
            if (m.d < 0) v = 1 - v;
            const int row = height - 1 - sy;
            for (int sx = cx0; sx < cx1; ++sx) {
                float u = (sx + 0.5f - x0) / w;
                if (m.a < 0) u = 1 - u;
                f(sx, row, u, v);
            }
        }
        return;
    }
    if (std::fabs(m.Determinant()) < 1e-12f) return;
    const Affine2 back = m.Inverse();
    const Vec2 corners[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMax(), r.yMin()}),
                             m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int x0 = std::max(bounds.x, round(minX) - 1), x1 = std::min(bounds.x + bounds.width, round(maxX) + 1);
    const int y0 = std::max(bounds.y, round(minY) - 1), y1 = std::min(bounds.y + bounds.height, round(maxY) + 1);
    for (int sy = y0; sy < y1; ++sy) {
        const int row = height - 1 - sy;
        for (int sx = x0; sx < x1; ++sx) {
            const Vec2 p = back.Apply({sx + 0.5f, sy + 0.5f});
            const float u = (p.x - r.xMin()) / r.width, v = (p.y - r.yMin()) / r.height;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            f(sx, row, u, v);
        }
    }
}

}  // namespace Engine
