/*
 * Breaks a parsed text into lines, places its glyphs and draws them. LayOutText handles one line
 * per pass: it finds the end, measures the largest ascent and descent and places glyphs from x =
 * 0; the alignment shift comes last, when the total size is known. DrawText and VisibleLinesHeight
 * need the same ParsedText the layout was made from, since glyphs and lines point to characters by
 * index.
 */
#include "engine/text/TextLayout.hpp"

#include <algorithm>

#include "engine/text/Font.hpp"

namespace Engine {

namespace {

// A no-break space is not in the list, so it gives no place to break a line.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

/// Scripts written without spaces between words, where a line may break between any two
/// characters.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Includes the gap before the character. A tab is four spaces wide wherever it stands, with no tab
// stops.
int Advance(Font& font, const TextCharacter& c) {
    if (c.codepoint == U'\n') return 0;
    int advance = c.codepoint == U'\t' ? 4 * font.Glyph(U' ', c.size).advance : font.Glyph(c.codepoint, c.size).advance;
    if (c.bold) ++advance;  // the doubled stroke is one pixel wider
    return advance + c.spaceBefore;
}

// Negative when the content is larger than the room: 15 pixels in 10 give -2 in the middle and -5
// at the end.
int AlignOffset(int room, int used, int where) {  // where: 0 start, 1 middle, 2 end
    if (where == 0) return 0;
    return where == 1 ? (room - used) / 2 : room - used;
}

// Both rely on the alignments being numbered row by row, three to a row: 5 is column 2 of row 1.
int Horizontal(TextAlignment a) { return static_cast<int>(a) % 3; }
int Vertical(TextAlignment a) { return static_cast<int>(a) / 3; }

}  // namespace

void LayOutText(const ParsedText& text, Font& font, const LayoutSettings& settings, TextLayout& out) {
    out.Clear();
    const auto& chars = text.characters;
    const uint32_t n = static_cast<uint32_t>(chars.size());
    if (n == 0) return;
    const bool wrap = settings.wordWrap && settings.width > 0;

    uint32_t first = 0;
    int top = 0;
    while (true) {
        // Find where this line ends.
        uint32_t k = first;
        // The latest place where the next line could start; equal to first while there is none.
        uint32_t breakAt = first;
        int pen = 0;
        bool newline = false;
        for (; k < n; ++k) {
            const char32_t cp = chars[k].codepoint;
            if (cp == U'\n') {
                newline = true;
                break;
            }
            // Done before the width test, so that the character that overflows can itself start
            // the next line.
            if (k > first && !IsBlank(cp) &&
                (IsBlank(chars[k - 1].codepoint) || IsCjk(cp) || IsCjk(chars[k - 1].codepoint)))
                breakAt = k;
            const int advance = Advance(font, chars[k]);
            // Blanks may run past the edge, and the first character is taken whatever its width,
            // so each pass moves on. With 8 pixels per character and a width of 40, "ab cd ef"
            // lets the second space reach 48 and stops at 'e', leaving "ab cd".
            if (wrap && k > first && !IsBlank(cp) && pen + advance > settings.width) break;
            pen += advance;
        }
        // A word with no break place is cut here, before the character that did not fit.
        uint32_t end = k;   // characters of the line
        uint32_t next = k;  // first character of the next line
        if (newline) {
            end = next = k + 1;
        } else if (k < n && breakAt > first) {
            end = next = breakAt;
        }
        // A line break belongs to its line but gets no glyph.
        uint32_t drawEnd = newline ? end - 1 : end;
        if (!newline && k < n)  // the blanks where the line wraps take no place
            while (drawEnd > first && IsBlank(chars[drawEnd - 1].codepoint)) --drawEnd;

        LayoutLine line;
        line.first = first;
        line.end = end;
        line.top = top;
        int descent = 0;
        // A line with nothing to draw, such as a lone line break, still takes the height of its
        // first character.
        const uint32_t metricsEnd = std::max(drawEnd, std::min(end, first + 1));
        for (uint32_t i = first; i < metricsEnd; ++i) {
            FontMetrics m = font.Metrics(chars[i].size);
            line.ascent = std::max(line.ascent, m.ascent);
            descent = std::max(descent, m.descent);
        }
        if (metricsEnd == first) {  // an empty last line after a final line break
            FontMetrics m = font.Metrics(chars[n - 1].size);
            line.ascent = m.ascent;
            descent = m.descent;
        }
        line.height = line.ascent + descent;

        const int lineIndex = static_cast<int>(out.lines.size());
        int x = 0;
        for (uint32_t i = first; i < drawEnd; ++i) {
            const TextCharacter& c = chars[i];
            x += c.spaceBefore;
            PlacedGlyph g;
            g.character = i;
            g.x = x;
            // Puts all sizes on one baseline: in a line of ascent 28, a glyph of ascent 14 starts
            // 14 pixels lower.
            g.y = top + line.ascent - font.Metrics(c.size).ascent;
            g.line = lineIndex;
            out.glyphs.push_back(g);
            x += Advance(font, c) - c.spaceBefore;
            // Trailing blanks do not count for the alignment, even where they keep their glyphs.
            if (!IsBlank(c.codepoint)) line.width = x;
        }
        out.lines.push_back(line);
        out.width = std::max(out.width, line.width);
        top += line.height;

        if (next >= n) {
            if (newline) {  // a final line break opens an empty line
                LayoutLine last;
                // first is one past the last character here, so code that reads the lines must
                // check it before indexing.
                last.first = last.end = n;
                last.top = top;
                FontMetrics m = font.Metrics(chars[n - 1].size);
                last.ascent = m.ascent;
                last.height = m.height;
                out.lines.push_back(last);
                top += last.height;
            }
            break;
        }
        first = next;
    }
    out.height = top;

    // Alignment.
    const int roomX = settings.width > 0 ? settings.width : out.width;
    const int roomY = settings.height > 0 ? settings.height : out.height;
    const int h = Horizontal(settings.alignment);
    // Stored because TextLabel::Draw subtracts it when it aligns by the visible lines.
    out.offsetY = AlignOffset(roomY, out.height, Vertical(settings.alignment));
    for (LayoutLine& line : out.lines) line.top += out.offsetY;
    for (auto& g : out.glyphs) {
        g.x += AlignOffset(roomX, out.lines[static_cast<size_t>(g.line)].width, h);
        g.y += out.offsetY;
    }
}

// Counts lines from the top while their first character is shown; an empty last line ends the
// count too. The first line's top is taken off because the tops already include offsetY.
int VisibleLinesHeight(const TextLayout& layout, const ParsedText& text, int maxVisibleCharacters) {
    int bottom = -1;
    for (const LayoutLine& line : layout.lines) {
        if (line.first >= text.characters.size() ||
            !IsCharacterVisible(text.characters[line.first], maxVisibleCharacters))
            break;
        bottom = line.top + line.height;
    }
    return bottom < 0 ? 0 : bottom - layout.lines.front().top;
}

void DrawText(const TextLayout& layout, const ParsedText& text, Font& font, TextCanvas& canvas, int left, int top,
              const Color& color, int maxVisibleCharacters, int extraOffsetY) {
    for (const PlacedGlyph& g : layout.glyphs) {
        const TextCharacter& c = text.characters[g.character];
        if (!IsCharacterVisible(c, maxVisibleCharacters) || IsBlank(c.codepoint)) continue;
        const GlyphBitmap& bitmap = font.Glyph(c.codepoint, c.size);
        Color ink = c.hasColor ? c.color : color;
        // The label's alpha fades coloured parts as well: a tag alpha of 1 under a label alpha of
        // 0.5 draws at 0.5.
        if (c.hasColor) ink.a *= color.a;
        const int ascent = font.Metrics(c.size).ascent;
        const int ox = left + g.x, oy = top + g.y + extraOffsetY;
        // With an ascent of 14, an italic glyph's row 0 moves 3 pixels right, row 10 one right and
        // row 18 one left.
        for (int y = 0; y < bitmap.height; ++y) {
            // A slant of one pixel per four rows, pivoting on the baseline.
            const int shift = c.italic ? (ascent - y) / 4 : 0;
            for (int x = 0; x < bitmap.width; ++x) {
                if (!bitmap.mask[static_cast<size_t>(y * bitmap.width + x)]) continue;
                canvas.BlendPixel(ox + x + shift, oy + y, ink);
                // The second stroke is left out where the glyph has its own ink, so a glyph blends
                // no pixel twice and translucent text stays even. From the last column it falls
                // just outside the cell, where Advance has added a pixel.
                if (c.bold && !bitmap.Ink(x + 1, y)) canvas.BlendPixel(ox + x + shift + 1, oy + y, ink);
            }
        }
    }
}

}  // namespace Engine
