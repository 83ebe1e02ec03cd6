/*
 * Maps world space to the pixels of a camera's viewport and draws sprites and lines there. Screen
 * y points up from the bottom while image rows run down from the top, so Row converts a screen y
 * just before pixels are touched. DrawSprite builds one transform with SpriteToScreen, sends
 * unscaled, at most mirrored sprites to BlitSprite and samples the others through the inverse
 * transform; DrawSpriteOver stretches a sprite over a given screen rectangle instead.
 * SpriteCoversView uses the same transform and rectangle as the copying path, so its answer
 * matches what that path draws.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

RenderView::RenderView(Framebuffer& t, const Camera& cam)
    : target(t), camera(cam), pixelRect(cam.PixelRect()), pixelsPerUnit(cam.PixelsPerUnit()) {
    Vec3 c = cam.GetTransform().Position();
    float cx = pixelRect.x + pixelRect.width * 0.5f, cy = pixelRect.y + pixelRect.height * 0.5f;
    // The camera's position lands on the centre of the viewport; its rotation and scale are not
    // read. With a 320x180 viewport at the origin, 16 pixels per unit and the camera at (2, 1),
    // the offset is (160 - 32, 90 - 16) = (128, 74), and the point (2, 1) maps to (160, 90).
    worldToScreen = {pixelsPerUnit, 0, 0, pixelsPerUnit, cx - c.x * pixelsPerUnit, cy - c.y * pixelsPerUnit};
}

void RenderView::WorldToPixel(Vec2 world, int& x, int& y) const {
    Vec2 s = worldToScreen.Apply(world);
    // Far-away points are clamped so that they still make valid integers.
    auto px = [](float v) {
        // Floor rather than a plain cast, which would round -0.5 up to 0 and make the pixels
        // either side of zero share a number. Infinite and NaN values become 0.
        return static_cast<int>(std::floor(std::isfinite(v) ? std::clamp(v, -1e7f, 1e7f) : 0.0f));
    };
    x = px(s.x);
    y = px(s.y);
}

Affine2 RenderView::SpriteToScreen(const Sprite& sprite, const Affine2& localToWorld, bool flipX, bool flipY) const {
    const float w = static_cast<float>(sprite.rect.width), h = static_cast<float>(sprite.rect.height);
    // Sprite pixel (u right, v up from the rectangle's bottom left) to the local space of the owner.
    const float inv = 1.0f / sprite.pixelsPerUnit;
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    // Puts the pivot at the local origin, so a flip mirrors about the pivot and not about the
    // middle of the picture. For a width of 16, pivot 0.5 and 16 pixels per unit, u maps to u / 16
    // - 0.5, or to 0.5 - u / 16 when flipped.
    Affine2 pixelToLocal{fx * inv, 0, 0, fy * inv, -fx * sprite.pivot.x * w * inv, -fy * sprite.pivot.y * h * inv};
    Affine2 m = worldToScreen * localToWorld * pixelToLocal;
    // A scale a hair off one is one, which keeps the sprite on the copying path.
    auto one = [](float& v) {
        if (UnitScale(v)) v = v < 0 ? -1.0f : 1.0f;
    };
    // OneToOne compares with exact ones and zeros, so rounding residue is removed here. A rotated
    // or sheared transform keeps its factors.
    if (std::fabs(m.b) < 1e-7f && std::fabs(m.c) < 1e-7f) {
        one(m.a);
        one(m.d);
        m.b = m.c = 0;
    }
    // Pixel art stays on the pixel grid: the picture moves by whole pixels.
    m.tx = std::floor(m.tx + 0.5f);
    // Halves round up on both sides of zero: 10.5 becomes 11 and -10.5 becomes -10. BlitSprite
    // relies on these offsets being whole.
    m.ty = std::floor(m.ty + 0.5f);
    return m;
}

bool RenderView::OneToOne(const Affine2& m) {
    // The offsets must be finite because OneToOneRect clamps them and casts to int, and a clamp
    // does not remove NaN.
    return (m.a == 1 || m.a == -1) && (m.d == 1 || m.d == -1) && m.b == 0 && m.c == 0 && std::isfinite(m.tx) &&
           std::isfinite(m.ty);
}

RectInt RenderView::OneToOneRect(const Sprite& sprite, const Affine2& m) {
    const int rw = sprite.rect.width, rh = sprite.rect.height;
    // Far-away sprites are clamped before their coordinates are turned into integers.
    auto near = [](float v) { return static_cast<int>(std::clamp(v, -1e7f, 1e7f)); };
    // On a mirrored axis the sprite extends back from the offset: with tx = 100 and a width of 16
    // it covers columns 84 to 99.
    const int left = near(m.a > 0 ? m.tx : m.tx - static_cast<float>(rw));
    const int bottom = near(m.d > 0 ? m.ty : m.ty - static_cast<float>(rh));
    return {left, bottom, rw, rh};
}

bool RenderView::SpriteCoversView(const Sprite& sprite, const Affine2& localToWorld, Color tint, bool flipX,
                                  bool flipY) const {
    // True promises that the sprite hides the whole view, so doubtful cases answer false, even a
    // scaled sprite that happens to cover it. Writing !(x > 0) also turns away NaN, before
    // SpriteToScreen divides by it.
    if (!sprite.texture || sprite.rect.Empty() || !(sprite.pixelsPerUnit > 0)) return false;
    if (sprite.alpha != SpriteAlpha::Opaque || Color32::From(tint).a != 255 || alwaysTransform) return false;
    const Affine2 m = SpriteToScreen(sprite, localToWorld, flipX, flipY);
    if (!OneToOne(m)) return false;
    const RectInt covered = OneToOneRect(sprite, m);
    const RectInt view = pixelRect.Intersect({0, 0, target.Width(), target.Height()});
    return covered.Intersect(view) == view;
}

void RenderView::DrawSprite(const Sprite& sprite, const Affine2& localToWorld, Color tint, bool flipX, bool flipY) {
    if (!sprite.texture || sprite.rect.Empty() || !(sprite.pixelsPerUnit > 0)) return;
    const float w = static_cast<float>(sprite.rect.width), h = static_cast<float>(sprite.rect.height);
    Affine2 m = SpriteToScreen(sprite, localToWorld, flipX, flipY);
    // One sprite pixel on one screen pixel, at most mirrored: rows are copied.
    if (OneToOne(m) && !alwaysTransform) {
        BlitSprite(sprite, m, tint);
        return;
    }
    // A sprite squashed to a line or a point has no usable inverse.
    if (std::fabs(m.Determinant()) < 1e-8f) return;
    Affine2 back = m.Inverse();

    // Any corner may be the extreme one once the sprite is turned or mirrored, so the bounds are
    // taken over all four.
    Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({w, 0}), m.Apply({0, h}), m.Apply({w, h})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    RectInt clip = pixelRect.Intersect({0, 0, target.Width(), target.Height()});
    // Coordinates far outside the view are clamped before they are turned into integers.
    auto clampTo = [](float v, int lo, int hi) { return static_cast<int>(std::clamp(v, float(lo), float(hi))); };
    int x0 = clampTo(std::floor(minX), clip.x, clip.x + clip.width);
    int x1 = clampTo(std::ceil(maxX), clip.x, clip.x + clip.width);
    int y0 = clampTo(std::floor(minY), clip.y, clip.y + clip.height);
    int y1 = clampTo(std::ceil(maxY), clip.y, clip.y + clip.height);

    Color32 t = Color32::From(tint);
    bool plain = t == Color32(255, 255, 255, 255);
    const Image& img = *sprite.texture;
    const int rw = sprite.rect.width, rh = sprite.rect.height;
    for (int sy = y0; sy < y1; ++sy) {
        int row = Row(sy);
        for (int sx = x0; sx < x1; ++sx) {
            // Goes from screen to sprite, so an enlarged sprite has no holes, and samples at pixel
            // centres. At twice the size with no offset, sx = 3 gives 3.5 / 2 = 1.75, which is
            // sprite column 1.
            Vec2 uv = back.Apply({sx + 0.5f, sy + 0.5f});
            int u = static_cast<int>(std::floor(uv.x)), v = static_cast<int>(std::floor(uv.y));
            // The bounding box of a turned sprite also holds pixels outside the sprite.
            if (u < 0 || v < 0 || u >= rw || v >= rh) continue;
            // v counts up and image rows count down: for a rectangle at y = 32 with height 16, v =
            // 0 reads row 47.
            Color32 c = img.Row(sprite.rect.y + rh - 1 - v)[sprite.rect.x + u];
            if (c.a == 0) continue;
            target.BlendPixel(sx, row, plain ? c : Framebuffer::Tint(c, t));
        }
    }
}

void RenderView::DrawSpriteOver(const Sprite& sprite, float left, float bottom, float right, float top, Color tint,
                                bool flipX, bool flipY) {
    if (!sprite.texture || sprite.rect.Empty() || !(right > left) || !(top > bottom)) return;
    const RectInt clip = pixelRect.Intersect({0, 0, target.Width(), target.Height()});
    // The first pixel whose centre is at or past an edge; far edges are clamped to the view.
    auto firstPixel = [](float edge, int lo, int hi) {
        return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), float(lo), float(hi)));
    };
    // Both edges follow the same rule, so rectangles sharing an edge neither overlap nor leave a
    // gap: with an edge at 10.6, one ends with pixel 10 and the next starts at 11.
    const int x0 = firstPixel(left, clip.x, clip.x + clip.width), x1 = firstPixel(right, clip.x, clip.x + clip.width);
    const int y0 = firstPixel(bottom, clip.y, clip.y + clip.height);
    const int y1 = firstPixel(top, clip.y, clip.y + clip.height);
    const int rw = sprite.rect.width, rh = sprite.rect.height;
    const float uPerPixel = static_cast<float>(rw) / (right - left),
                vPerPixel = static_cast<float>(rh) / (top - bottom);
    const Color32 t = Color32::From(tint);
    const bool plain = t == Color32(255, 255, 255, 255);
    const Image& img = *sprite.texture;
    for (int sy = y0; sy < y1; ++sy) {
        // With 16 sprite rows over 40 pixels, the sixth pixel from the bottom gives 5.5 * 0.4 =
        // 2.2, so row 2. The clamp catches float rounding that would reach rh at the far edge.
        int v = std::clamp(static_cast<int>((static_cast<float>(sy) + 0.5f - bottom) * vPerPixel), 0, rh - 1);
        if (flipY) v = rh - 1 - v;
        const Color32* src = img.Row(sprite.rect.y + rh - 1 - v) + sprite.rect.x;
        const int row = Row(sy);
        for (int sx = x0; sx < x1; ++sx) {
            int u = std::clamp(static_cast<int>((static_cast<float>(sx) + 0.5f - left) * uPerPixel), 0, rw - 1);
            if (flipX) u = rw - 1 - u;
            const Color32 c = src[u];
            if (c.a == 0) continue;
            target.BlendPixel(sx, row, plain ? c : Framebuffer::Tint(c, t));
        }
    }
}

void RenderView::BlitSprite(const Sprite& sprite, const Affine2& m, Color tint) {
    // The screen pixels covered: u maps to a * u + tx, v to d * v + ty, both whole.
    const int rh = sprite.rect.height;
    // The caller must have checked OneToOne. Staying inside this rectangle keeps u and v within
    // the sprite, which is why the loops below test neither.
    const RectInt onScreen =
        OneToOneRect(sprite, m).Intersect(pixelRect.Intersect({0, 0, target.Width(), target.Height()}));
    if (onScreen.Empty()) return;
    const int x0 = onScreen.x, x1 = onScreen.x + onScreen.width;
    const int y0 = onScreen.y, y1 = onScreen.y + onScreen.height;
    // Where the sprite is on screen these are exact small whole numbers.
    const int tx = static_cast<int>(m.tx), ty = static_cast<int>(m.ty);
    const int ua = m.a > 0 ? 1 : -1, vd = m.d > 0 ? 1 : -1;

    const Color32 t = Color32::From(tint);
    const bool plain = t == Color32(255, 255, 255, 255);
    const Image& img = *sprite.texture;
    // The framebuffer's own clip rectangle still holds (a pass may have narrowed it).
    const RectInt fbClip = target.Clip();
    Image& out = target.GetImage();
    for (int sy = y0; sy < y1; ++sy) {
        const int row = Row(sy);
        if (row < fbClip.y || row >= fbClip.y + fbClip.height) continue;
        // The mirrored case subtracts one more because ty is the exclusive far edge: with ty =
        // 100, screen row 99 shows v = 0.
        const int v = vd > 0 ? sy - ty : ty - 1 - sy;
        const Color32* src = img.Row(sprite.rect.y + rh - 1 - v) + sprite.rect.x;
        Color32* dst = out.Row(row);
        // Pixels are written directly into the image below, so the columns must be limited to the
        // clip here.
        const int cx0 = std::max(x0, fbClip.x), cx1 = std::min(x1, fbClip.x + fbClip.width);
        if (cx0 >= cx1) continue;
        // Opaque rows are copied whole, also the solid rows of a sprite with cut-out parts.
        const bool opaqueRow =
            sprite.alpha == SpriteAlpha::Opaque ||
            (sprite.opaqueRows.size() == static_cast<size_t>(rh) && sprite.opaqueRows[static_cast<size_t>(rh - 1 - v)]);
        // A straight copy is right only when nothing is mirrored, tinted or see-through. If
        // opaqueRows does not have one entry per sprite row it is not consulted, and the pixels
        // are tested one by one.
        if (ua > 0 && plain && opaqueRow) {
            std::copy(src + (cx0 - tx), src + (cx1 - tx), dst + cx0);
            continue;
        }
        for (int sx = cx0; sx < cx1; ++sx) {
            const int u = ua > 0 ? sx - tx : tx - 1 - sx;
            Color32 c = src[u];
            if (c.a == 0) continue;
            if (!plain) {
                c = Framebuffer::Tint(c, t);
                if (c.a == 0) continue;
            }
            dst[sx] = c.a == 255 ? c : Framebuffer::Blend(dst[sx], c);
        }
    }
}

namespace {
// Cuts the segment p-q to a rectangle (Liang-Barsky); false when nothing of it is inside.
bool ClipSegment(Vec2& p, Vec2& q, float xMin, float yMin, float xMax, float yMax) {
    // The part kept is p + d * t for t from t0 to t1. A negative ps entry means the segment enters
    // across that edge and raises t0; a positive one means it leaves and lowers t1. From x = -10
    // to 10 against 0..5, t0 becomes 0.5 and t1 0.75, which is x from 0 to 5.
    float t0 = 0, t1 = 1;
    Vec2 d = q - p;
    const float ps[4] = {-d.x, d.x, -d.y, d.y};
    const float qs[4] = {p.x - xMin, xMax - p.x, p.y - yMin, yMax - p.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the segment is wholly on one side, and dividing by zero is
        // avoided.
        if (ps[i] == 0) {
            if (qs[i] < 0) return false;
            continue;
        }
        float r = qs[i] / ps[i];
        if (ps[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    // Both ends are computed before p is overwritten, since each is measured from the old p.
    Vec2 a = p + d * t0, b = p + d * t1;
    p = a;
    q = b;
    return true;
}
}  // namespace

void RenderView::DrawLine(Vec2 from, Vec2 to, float widthUnits, Color color) {
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) return;
    // At least one pixel, so thin lines do not vanish: 0.1 units at 16 pixels per unit is 1.6,
    // drawn as 2. The upper limit is applied before rounding to keep the value within integer
    // range.
    int thickness = std::max(1, static_cast<int>(std::lround(std::min(widthUnits * pixelsPerUnit, 1000.0f))));
    Vec2 p = worldToScreen.Apply(from), q = worldToScreen.Apply(to);
    // Only the part near the view is drawn (a long line far outside costs nothing).
    float m = static_cast<float>(thickness);
    if (!ClipSegment(p, q, pixelRect.x - m, pixelRect.y - m, pixelRect.x + pixelRect.width + m,
                     pixelRect.y + pixelRect.height + m))
        return;
    int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    int x1 = static_cast<int>(std::floor(q.x)), y1 = static_cast<int>(std::floor(q.y));
    RectInt oldClip = target.Clip();
    // The clip counts rows from the top: in a target 180 high, a viewport at y = 20 with height
    // 100 starts at row 60. It is intersected with the clip already set, so it can only narrow it,
    // and the old one is put back afterwards.
    RectInt viewClip{pixelRect.x, target.Height() - pixelRect.y - pixelRect.height, pixelRect.width, pixelRect.height};
    target.SetClip(viewClip.Intersect(oldClip));
    target.DrawLine(x0, Row(y0), x1, Row(y1), Color32::From(color), thickness);
    target.SetClip(oldClip);
}

void Renderer::Describe(Engine::TypeBuilder<Renderer>& t) { t.Field("sortingOrder", &Renderer::sortingOrder); }

}  // namespace Engine
