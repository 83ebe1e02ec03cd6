#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/text/RichText.hpp"

namespace Engine {

class Font;

PIXELRUN_ENUM(TextAlignment, int,
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
)

/// The rectangle and rules a text is laid out in.
struct LayoutSettings {
    /// Size of the rectangle in pixels. A width of 0 or less sets no width (nothing wraps and
    /// lines align on the widest); a height of 0 or less aligns vertically on the text itself.
    int width = 0;
    int height = 0;
    bool wordWrap = true;
    TextAlignment alignment = TextAlignment::TopLeft;
};

/// A character placed in the rectangle: the top-left corner of its glyph cell.
struct PlacedGlyph {
    uint32_t character = 0;  // index into ParsedText::characters
    int x = 0;
    int y = 0;
    int line = 0;
};

struct LayoutLine {
    int top = 0;
    int height = 0;
    int ascent = 0;
    int width = 0;
    uint32_t first = 0;  // characters [first, end) belong to the line, its break included
    uint32_t end = 0;
};

/// Where every character of a parsed text goes. Line breaks and the blanks at a wrap take no
/// place; every other character has one glyph, in text order.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<LayoutLine> lines;
    int width = 0;    // the widest line
    int height = 0;   // all lines
    int offsetY = 0;  // vertical alignment applied to every line and glyph

    void Clear() {
        glyphs.clear();
        lines.clear();
        width = height = offsetY = 0;
    }
};

/// Lays a parsed text out. Wrapping breaks after blanks and around CJK characters; a word
/// longer than the width is cut. `out` is reused.
void LayOutText(const ParsedText& text, Font& font, const LayoutSettings& settings, TextLayout& out);

/// Whether a character is within a visible-character limit: all its UTF-16 units are.
inline bool IsCharacterVisible(const TextCharacter& c, int maxVisibleCharacters) {
    return static_cast<int64_t>(c.utf16Index) + c.utf16Units <= maxVisibleCharacters;
}

/// Height of the lines up to the last one with a visible character (0 when none is visible).
int VisibleLinesHeight(const TextLayout& layout, const ParsedText& text, int maxVisibleCharacters);

/// Where drawn text goes.
class TextCanvas {
public:
    virtual ~TextCanvas() = default;
    /// Blends one pixel of the given colour (its alpha is the coverage) over what is there.
    virtual void BlendPixel(int x, int y, const Color& color) = 0;
};

/// Draws the visible characters of a laid-out text with the rectangle's top-left corner at
/// (left, top). Characters without a <color> tag take `color`; the alpha of `color` applies
/// to every character. `extraOffsetY` moves every line down.
void DrawText(const TextLayout& layout, const ParsedText& text, Font& font, TextCanvas& canvas, int left, int top,
              const Color& color, int maxVisibleCharacters, int extraOffsetY = 0);

}  // namespace Engine
