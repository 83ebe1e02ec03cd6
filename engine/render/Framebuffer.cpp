/*
 * Draws rectangles, lines and images into an RGBA picture with integer arithmetic. The drawing
 * methods cut their work to clip_ first, because BlendSpan and BlendRaw check no bounds, and
 * SetClip keeps clip_ inside the picture. Fills go through BlendSpan row by row, while lines and
 * images blend pixel by pixel; over opaque pixels both round alike.
 */
#include "engine/render/Framebuffer.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Engine {

namespace {
inline uint8_t Mul(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }
}  // namespace

Framebuffer::Framebuffer(int width, int height) : image_(width, height, Color32(0, 0, 0, 255)) { ResetClip(); }

void Framebuffer::SetClip(RectInt clip) { clip_ = clip.Intersect({0, 0, Width(), Height()}); }

Color32 Framebuffer::BlendOverSoft(Color32 d, Color32 s) {
    const int a = s.a, ia = 255 - a;
    // Out alpha = a + da * (1 - a); colours are weighted so that a transparent target takes the
    // source colour as it is.
    int outA = a + Mul(d.a, ia);
    // Both pixels are fully transparent; the division below would be by zero.
    if (outA == 0) return {};
    auto ch = [&](int sc, int dc) {
        int v = (sc * a * 255 + dc * d.a * ia + (outA * 255) / 2) / (outA * 255);
        // outA is rounded, so the weights can add up to slightly more than it. Channel 255 at
        // alpha 128 over 255 at alpha 1 gives outA 128 and a quotient of 256, which would wrap to
        // 0.
        return static_cast<uint8_t>(std::min(255, v));
    };
    return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), static_cast<uint8_t>(outA)};
}

void Framebuffer::BlendSpan(Color32* row, int count, Color32 c) {
    if (count <= 0 || c.a == 0) return;
    if (c.a == 255) {
        std::fill(row, row + count, c);
        return;
    }
    const int a = c.a, ia = 255 - a;
    uint8_t opaque = 255;
    // The AND of all alphas stays 255 only if every pixel is opaque.
    for (int x = 0; x < count; ++x) opaque &= row[x].a;
    if (opaque != 255) {  // a picture with holes blends the general way
        for (int x = 0; x < count; ++x) row[x] = Blend(row[x], c);
        return;
    }
    // Every byte the same way, in 16 bits: (s * a + 127 + d * (255 - a)) / 255; alpha takes
    // (255 * a + 127 + 255 * (255 - a)) / 255, which is 255 again.
    const uint16_t r = static_cast<uint16_t>(c.r * a + 127), g = static_cast<uint16_t>(c.g * a + 127),
                   b = static_cast<uint16_t>(c.b * a + 127), al = static_cast<uint16_t>(255 * a + 127);
    // 16 bits are enough: the largest sum is 255 * 255 + 127 = 65152.
    const uint16_t keep = static_cast<uint16_t>(ia);
    // Walks the pixels as bytes, which relies on Color32 being exactly r, g, b, a without padding.
    uint8_t* p = &row[0].r;
    for (int x = 0; x < count; ++x, p += 4) {
        // Source 200 at alpha 128 over 100: (25600 + 127 + 100 * 127) / 255 = 150.
        p[0] = static_cast<uint8_t>(static_cast<uint16_t>(r + p[0] * keep) / 255);
        p[1] = static_cast<uint8_t>(static_cast<uint16_t>(g + p[1] * keep) / 255);
        p[2] = static_cast<uint8_t>(static_cast<uint16_t>(b + p[2] * keep) / 255);
        p[3] = static_cast<uint8_t>(static_cast<uint16_t>(al + p[3] * keep) / 255);
    }
}

Color32 Framebuffer::Tint(Color32 c, Color32 t) { return {Mul(c.r, t.r), Mul(c.g, t.g), Mul(c.b, t.b), Mul(c.a, t.a)}; }

void Framebuffer::Clear(Color32 c) {
    if (clip_.Empty()) return;
    // One row is filled pixel by pixel; the others are copies of it.
    Color32* first = image_.Row(clip_.y) + clip_.x;
    std::fill(first, first + clip_.width, c);
    const size_t bytes = static_cast<size_t>(clip_.width) * sizeof(Color32);
    for (int y = clip_.y + 1; y < clip_.y + clip_.height; ++y) std::memcpy(image_.Row(y) + clip_.x, first, bytes);
}

void Framebuffer::BlendPixel(int x, int y, Color32 c) {
    if (clip_.Contains(x, y)) BlendRaw(x, y, c);
}

void Framebuffer::FillRect(RectInt r, Color32 c) {
    RectInt in = r.Intersect(clip_);
    if (in.Empty()) return;
    for (int y = in.y; y < in.y + in.height; ++y) BlendSpan(image_.Row(y) + in.x, in.width, c);
}

void Framebuffer::DrawRect(RectInt r, Color32 c) {
    if (r.Empty()) return;
    FillRect({r.x, r.y, r.width, 1}, c);
    if (r.height > 1) FillRect({r.x, r.y + r.height - 1, r.width, 1}, c);
    // The sides leave out the corners, which the top and bottom rows have drawn; a translucent
    // colour would otherwise blend there twice. A 4x3 outline is 4 + 4 + 1 + 1 pixels.
    if (r.height > 2) {
        FillRect({r.x, r.y + 1, 1, r.height - 2}, c);
        if (r.width > 1) FillRect({r.x + r.width - 1, r.y + 1, 1, r.height - 2}, c);
    }
}

void Framebuffer::DrawLine(int x0, int y0, int x1, int y1, Color32 c, int thickness) {
    thickness = std::max(1, thickness);
    // An even pen reaches one pixel further right and down: thickness 4 gives lo 1 and covers cx -
    // 1 to cx + 2.
    int lo = (thickness - 1) / 2;
    // A translucent thick line must not darken where the pen overlaps itself, so pixels are
    // gathered first and blended once each.
    RectInt bounds{std::min(x0, x1) - lo, std::min(y0, y1) - lo, std::abs(x1 - x0) + thickness,
                   std::abs(y1 - y0) + thickness};
    RectInt area = bounds.Intersect(clip_);
    if (area.Empty()) return;
    std::vector<uint8_t>& mask = lineMask_;
    // Covers only the visible part of the line. assign zeroes the marks of the previous line but
    // keeps the memory.
    mask.assign(static_cast<size_t>(area.width) * static_cast<size_t>(area.height), 0);
    auto stamp = [&](int cx, int cy) {
        for (int y = cy - lo; y < cy - lo + thickness; ++y)
            for (int x = cx - lo; x < cx - lo + thickness; ++x)
                if (area.Contains(x, y)) mask[static_cast<size_t>(y - area.y) * area.width + (x - area.x)] = 1;
    };
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's line, with dy held negative so that one error term serves all directions. From
    // (0, 0) to (3, 1) err starts at 2 and the pen visits (0, 0), (1, 0), (2, 1), (3, 1).
    int err = dx + dy;
    for (int x = x0, y = y0;;) {
        stamp(x, y);
        // Tested after stamping, so a line of no length still leaves one pen mark.
        if (x == x1 && y == y1) break;
        // Taken once for both tests, as the first may change err; when both pass, the step is
        // diagonal.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (mask[static_cast<size_t>(y) * area.width + x]) BlendRaw(area.x + x, area.y + y, c);
}

void Framebuffer::Blit(const Image& image, RectInt source, int x, int y, const BlitOptions& o) {
    source = source.Intersect({0, 0, image.Width(), image.Height()});
    if (source.Empty()) return;
    Color t = o.tint;
    t.a *= o.alpha;
    Color32 tint = Color32::From(t);
    bool plain = tint == Color32(255, 255, 255, 255);
    // Only the target is clipped. u and v below still count from x and y, so a partly hidden image
    // shows the right part.
    RectInt dest = RectInt{x, y, source.width, source.height}.Intersect(clip_);
    for (int dy = dest.y; dy < dest.y + dest.height; ++dy) {
        int v = dy - y;
        int sy = source.y + (o.flipY ? source.height - 1 - v : v);
        const Color32* row = image.Row(sy);
        for (int dx = dest.x; dx < dest.x + dest.width; ++dx) {
            int u = dx - x;
            // Mirrors within the source rectangle, not the whole image: with a width of 8, u 0
            // reads column source.x + 7.
            Color32 c = row[source.x + (o.flipX ? source.width - 1 - u : u)];
            BlendRaw(dx, dy, plain ? c : Tint(c, tint));
        }
    }
}

}  // namespace Engine
