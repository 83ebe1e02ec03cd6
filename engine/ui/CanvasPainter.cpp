/*
 * Puts an element's rectangles, sprites and glyphs onto framebuffer pixels. Colours are faded by
 * the element's alpha and, while recolouring is on, replaced in Shade before they are blended. An
 * unmasked, unturned rectangle is blended in row spans; other rectangles, sprites and the glyphs
 * of scaled or turned labels go through Cover, which hands over the covered pixels with their u
 * and v. Placements have y going up from the bottom of the screen while image rows count from the
 * top, so heights are flipped on the way.
 */
#include "engine/ui/CanvasPainter.hpp"

#include "engine/text/TextLabel.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

namespace {

constexpr float TwoPi = 2 * Pi;

// Halves go up: 2.5 gives 3 and -2.5 gives -2, so edges shared by two rectangles round alike. The
// clamp comes first because casting a float beyond int's range is undefined. Cover rounds the same
// way, and the two must stay in step.
int RoundPixel(float v) { return static_cast<int>(std::floor(std::clamp(v, -1e7f, 1e7f) + 0.5f)); }

Color32 Faded(Color c, float alpha) {
    c.a *= alpha;
    return Color32::From(c);
}

}  // namespace

bool FillMask::Contains(float u, float v) const {
    if (amount >= 1) return true;
    // Written as a negation so that a NaN amount shows nothing as well.
    if (!(amount > 0)) return false;
    switch (method) {
        // With an amount of 0.25, a fill from the left shows u below 0.25 and one from the right
        // shows u from 0.75 up.
        case FillMethod::Horizontal: return origin == FillOrigin::Right ? u >= 1 - amount : u < amount;
        case FillMethod::Vertical: return origin == FillOrigin::Top ? v >= 1 - amount : v < amount;
        case FillMethod::Radial360: {
            const Vec2 p{u - 0.5f, v - 0.5f};
            Vec2 start{0, -1};
            if (origin == FillOrigin::Right) start = {1, 0};
            else if (origin == FillOrigin::Top) start = {0, 1};
            else if (origin == FillOrigin::Left) start = {-1, 0};
            // Counter-clockwise angle from the start direction, 0..2 pi.
            float a = std::atan2(Vec2::Cross(start, p), Vec2::Dot(start, p));
            if (a < 0) a += TwoPi;
            // Mirrors the angle for a clockwise fill. From the bottom, the middle of the left edge
            // lies at 3/4 of a turn counter-clockwise and so at 1/4 clockwise: it shows once the
            // amount passes 0.25. Zero stays zero, since a full turn would drop the starting line
            // from a partial fill.
            if (clockwise) a = a > 0 ? TwoPi - a : 0;
            return a / TwoPi < amount;
        }
    }
    return true;
}

CanvasPainter::CanvasPainter(Framebuffer& target, RectInt view)
    : target_(target), view_(view.Intersect({0, 0, target.Width(), target.Height()})) {}

RectInt CanvasPainter::Bounds(const CanvasItem& item) const {
    if (!item.clipped) return view_;
    const int x0 = RoundPixel(item.clip.xMin()), x1 = RoundPixel(item.clip.xMax());
    const int y0 = RoundPixel(item.clip.yMin()), y1 = RoundPixel(item.clip.yMax());
    return RectInt{x0, y0, x1 - x0, y1 - y0}.Intersect(view_);
}

bool CanvasPainter::UnturnedPixels(const CanvasItem& item, const Rect& r, RectInt& out) const {
    const Affine2& m = item.toScreen;
    if (std::fabs(m.b) >= 1e-6f || std::fabs(m.c) >= 1e-6f) return false;
    const float ax = m.a * r.xMin() + m.tx, bx = m.a * r.xMax() + m.tx;
    const float ay = m.d * r.yMin() + m.ty, by = m.d * r.yMax() + m.ty;
    // A negative scale swaps the edges, so they are sorted before they become a width and a
    // height.
    const int x0 = RoundPixel(std::min(ax, bx)), x1 = RoundPixel(std::max(ax, bx));
    const int y0 = RoundPixel(std::min(ay, by)), y1 = RoundPixel(std::max(ay, by));
    const RectInt clip = target_.Clip();  // rows from the top
    // Turns the clip to a bottom-left origin: in a picture 600 high, a clip at row 100 with height
    // 200 starts at y = 600 - 100 - 200 = 300.
    const RectInt clipScreen{clip.x, target_.Height() - clip.y - clip.height, clip.width, clip.height};
    out = RectInt{x0, y0, x1 - x0, y1 - y0}.Intersect(Bounds(item)).Intersect(clipScreen);
    return true;
}

void CanvasPainter::SetRecolor(bool on, Color color, bool keepAlpha) {
    recolor_ = on;
    recolorColor_ = Color32::From(color);
    recolorKeepsAlpha_ = keepAlpha;
}

Color32 CanvasPainter::Shade(Color32 c) const {
    // A fully transparent pixel stays so even when the recolour sets its own alpha; otherwise a
    // sprite's empty parts would be filled in.
    if (!recolor_ || c.a == 0) return c;
    Color32 out = recolorColor_;
    // Adding 127 rounds the product to the nearest step: 128 times 128 gives 16511 / 255, which is
    // 64.
    if (recolorKeepsAlpha_) out.a = static_cast<uint8_t>((c.a * recolorColor_.a + 127) / 255);
    return out;
}

void CanvasPainter::FillRect(const CanvasItem& item, const Rect& local, Color color, const FillMask* mask) {
    const Color32 c = Shade(Faded(color, item.alpha));
    if (c.a == 0 || !(local.width > 0) || !(local.height > 0)) return;
    RectInt px;
    // A mask needs u and v for each pixel, which only Cover works out.
    if (!mask && UnturnedPixels(item, local, px)) {
        // The common case, a plain rectangle: row by row.
        Image& image = target_.GetImage();
        for (int y = px.y; y < px.y + px.height; ++y) {
            Color32* row = image.Row(target_.Height() - 1 - y) + px.x;
            Framebuffer::BlendSpan(row, px.width, c);
        }
        return;
    }
    Cover(item, local, [&](int x, int row, float u, float v) {
        if (mask && !mask->Contains(u, v)) return;
        target_.BlendPixel(x, row, c);
    });
}

void CanvasPainter::DrawSprite(const CanvasItem& item, const Sprite& sprite, const Rect& local, Color tint,
                               const FillMask* mask) {
    if (!sprite.texture || sprite.rect.Empty()) return;
    // Cut to the texture, so that the row lookups below stay inside the image.
    const RectInt src = sprite.rect.Intersect({0, 0, sprite.texture->Width(), sprite.texture->Height()});
    if (src.Empty()) return;
    const Color32 t = Faded(tint, item.alpha);
    if (t.a == 0) return;
    const bool plain = t == Color32(255, 255, 255, 255) && !recolor_;
    const Image& image = *sprite.texture;
    const int w = src.width, h = src.height;
    Cover(item, local, [&](int x, int row, float u, float v) {
        if (mask && !mask->Contains(u, v)) return;
        // u is below 1, but the product can still round up to w, hence the limit to the last
        // column.
        const int px = std::min(static_cast<int>(u * w), w - 1);
        const int py = std::min(static_cast<int>(v * h), h - 1);
        // v runs up from the bottom while rows run down, so v near 0 reads the lowest row of the
        // source.
        Color32 c = image.Row(src.y + h - 1 - py)[src.x + px];
        if (c.a == 0) return;
        // The tint goes first, so that a recolour that keeps alpha sees the tinted and faded
        // alpha.
        target_.BlendPixel(x, row, plain ? c : Shade(Framebuffer::Tint(c, t)));
    });
}

namespace {

// Glyph pixels of a label (x right, y down from its rectangle's top-left corner) put through the
// element's placement.
class ItemTextCanvas : public TextCanvas {
public:
    ItemTextCanvas(CanvasPainter& painter, const CanvasItem& item, const Rect& local)
        : painter_(painter), item_(item), local_(local) {
        const Affine2& m = item.toScreen;
        // At scale 1 without a turn, one glyph pixel is one screen pixel, and adding the label's
        // rounded corner replaces a Cover call for each of them.
        unit_ = m.a == 1 && m.d == 1 && std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
        left_ = RoundPixel(m.a * local.xMin() + m.tx);
        topRow_ = painter.Target().Height() - RoundPixel(m.d * local.yMax() + m.ty);
    }

    void BlendPixel(int x, int y, const Color& color) override {
        // Neighbouring glyph pixels mostly share a colour, so the packed result is kept until the
        // colour changes. The starting pair, transparent to transparent, already matches.
        if (color != last_) {
            last_ = color;
            packed_ = painter_.Shade(Faded(color, item_.alpha));
        }
        if (packed_.a == 0) return;
        if (unit_) {
            if (!item_.clipped || Inside(left_ + x, topRow_ + y))
                painter_.Target().BlendPixel(left_ + x, topRow_ + y, packed_);
            return;
        }
        // Glyph rows go down from the top edge: row 0 is the cell from yMax - 1 to yMax.
        const Rect cell{local_.xMin() + static_cast<float>(x), local_.yMax() - static_cast<float>(y) - 1, 1, 1};
        painter_.Cover(item_, cell,
                       [&](int sx, int row, float, float) { painter_.Target().BlendPixel(sx, row, packed_); });
    }

private:
    bool Inside(int x, int row) const {
        const int y = painter_.Target().Height() - 1 - row;
        return x >= RoundPixel(item_.clip.xMin()) && x < RoundPixel(item_.clip.xMax()) &&
               y >= RoundPixel(item_.clip.yMin()) && y < RoundPixel(item_.clip.yMax());
    }

    CanvasPainter& painter_;
    const CanvasItem& item_;
    Rect local_;
    bool unit_ = true;
    int left_ = 0;
    int topRow_ = 0;
    Color last_{0, 0, 0, 0};
    Color32 packed_{0, 0, 0, 0};
};

}  // namespace

void CanvasPainter::DrawText(const CanvasItem& item, TextLabel& label) {
    if (!item.rect) return;
    const Rect r = item.rect->GetRect();
    const Vec2 size{std::round(r.width), std::round(r.height)};
    if (label.size != size) label.size = size;
    ItemTextCanvas canvas(*this, item, r);
    label.Draw(canvas, 0, 0);
}

}  // namespace Engine
