#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Vertical measures of a font at one pixel size.
struct FontMetrics {
    int ascent = 0;   // pixels above the baseline
    int descent = 0;  // pixels below it
    int height = 0;   // ascent + descent: the height of a glyph cell and of a line
};

/// One character rasterised to the pixel grid: a cell `height` pixels tall (the font's line
/// height, baseline at the font's ascent) and `width` wide, with one coverage byte per pixel
/// (0 or 1: pixel fonts are drawn without smoothing).
struct GlyphBitmap {
    int advance = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> mask;
    /// False when no face of the font has the character (the cell is the missing-glyph box).
    bool provided = false;

    bool Ink(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && mask[static_cast<size_t>(y * width + x)];
    }
};

/// A font read with SDL2_ttf from one or more faces: characters the first face lacks come
/// from the next face that has them. Glyphs are rasterised once per character and size and
/// kept. Main thread only.
class Font {
public:
    /// Opens the faces; throws std::runtime_error naming the file when one cannot be opened.
    explicit Font(std::vector<std::filesystem::path> faces);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The game's font, GNU Unifont (with its face of the higher planes when it is there), from
    /// the content folder's "Fonts" folder, where the game ships it (tools/copy_font.py).
    /// nullptr, after one console error, when it is missing there.
    static std::shared_ptr<Font> Default();
    /// The files Default() would open, in order; empty when the font is missing.
    static std::vector<std::filesystem::path> DefaultFaces();

    FontMetrics Metrics(int pixelSize);
    const GlyphBitmap& Glyph(char32_t codepoint, int pixelSize);
    bool HasGlyph(char32_t codepoint);
    const std::vector<std::filesystem::path>& Faces() const { return paths_; }

private:
    struct Sized;
    Sized& AtSize(int pixelSize);
    /// Draws one glyph of a size (not cached).
    GlyphBitmap Make(Sized& sized, char32_t codepoint, int pixelSize);

    std::vector<std::filesystem::path> paths_;
    std::unordered_map<int, std::unique_ptr<Sized>> sizes_;
    std::unordered_map<uint64_t, GlyphBitmap> glyphs_;
};

}  // namespace Engine
