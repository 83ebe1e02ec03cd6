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

    /// Source-over blending of one colour onto another.
    static Color32 Blend(Color32 dst, Color32 src);
    /// Multiplies a pixel by a tint and an extra alpha.
    static Color32 Tint(Color32 c, Color32 tint);

private:
    void BlendRaw(int x, int y, Color32 c) {
        Color32& d = image_.Row(y)[x];
        d = Blend(d, c);
    }

    Image image_;
    RectInt clip_;
    std::vector<uint8_t> lineMask_;  // DrawLine's scratch space, kept so that lines allocate nothing
};

}  // namespace Engine
