#pragma once
#include "engine/Math.hpp"
#include "engine/render/Image.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

/// How Framebuffer::Blit draws an image: mirrored, tinted (multiplied) and faded.
struct BlitOptions {
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();
    float alpha = 1;
};

/// The picture being drawn, at the game's pixel resolution. Coordinates are whole pixels from
/// the top left; everything outside the clip rectangle (the whole picture by default) is left
/// alone. Drawing blends over what is there by the source alpha.
class Framebuffer {
public:
    Framebuffer(int width, int height);

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    const Image& GetImage() const { return image_; }
    Image& GetImage() { return image_; }

    void SetClip(RectInt clip);
    void ResetClip() { clip_ = {0, 0, Width(), Height()}; }
    RectInt Clip() const { return clip_; }

    /// Sets every pixel inside the clip rectangle (no blending).
    void Clear(Color32 c);
    Color32 GetPixel(int x, int y) const { return image_.GetPixel(x, y); }
    void BlendPixel(int x, int y, Color32 c);
    void FillRect(RectInt r, Color32 c);
    /// The one-pixel outline of a rectangle.
    void DrawRect(RectInt r, Color32 c);
    /// A line through both end pixels; `thickness` pixels wide (a square pen).
    void DrawLine(int x0, int y0, int x1, int y1, Color32 c, int thickness = 1);
    /// Draws the `source` part of `image` with its top-left pixel at (x, y).
    void Blit(const Image& image, RectInt source, int x, int y, const BlitOptions& options = {});

    /// Source-over blending of one colour onto another. Inline: it runs for every soft pixel
    /// drawn, and over an opaque pixel (most of the picture) it is a few multiplies.
    static Color32 Blend(Color32 dst, Color32 src) {
        if (src.a == 255) return src;
        if (src.a == 0) return dst;
        if (dst.a != 255) return BlendOverSoft(dst, src);
        // Out alpha is 255: each channel is (s * a + d * (255 - a)) / 255, rounded.
        const int a = src.a, ia = 255 - a;
        auto ch = [&](int s, int d) { return static_cast<uint8_t>((s * a + d * ia + 127) / 255); };
        return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), 255};
    }
    /// Blends one colour over `count` pixels from `row` on: the same as Blend on each, with the
    /// source's share worked out once.
    static void BlendSpan(Color32* row, int count, Color32 c);
    /// Multiplies a pixel by a tint and an extra alpha.
    static Color32 Tint(Color32 c, Color32 tint);

private:
    /// Blend onto a pixel that is not opaque (out of line: rare).
    static Color32 BlendOverSoft(Color32 dst, Color32 src);
    void BlendRaw(int x, int y, Color32 c) {
        Color32& d = image_.Row(y)[x];
        d = Blend(d, c);
    }

    Image image_;
    RectInt clip_;
    std::vector<uint8_t> lineMask_;  // DrawLine's scratch space, kept so that lines allocate nothing
};

}  // namespace Engine
