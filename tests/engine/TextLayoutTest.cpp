/*
 * Checks the font's metrics and glyphs, and then how text is broken into lines, aligned and placed
 * on a baseline. Text goes through ParseRichText and LayOutText in Lay, and the tests compare the
 * resulting pixel positions with sums of character widths. The parsed text stays in the fixture,
 * because placed glyphs refer to its characters by index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Font.hpp"
#include "engine/text/RichText.hpp"
#include "engine/text/TextLayout.hpp"

using namespace Engine;

namespace {

/// Layouts measured with the game's font, GNU Unifont: 8 pixels per ordinary character and
/// 16 per wide (CJK) one at size 16, lines 16 pixels tall.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::Default();
        ASSERT_NE(font, nullptr) << "the game's font (data/Fonts/unifont.otf) is needed";
    }

    // Parses with a base size of 16 and overwrites the parsed text of the previous call, so Lines
    // is valid only for the latest layout.
    TextLayout Lay(const std::string& text, LayoutSettings settings) {
        ParseRichText(text, 16, true, parsed);
        TextLayout layout;
        LayOutText(parsed, *font, settings, layout);
        return layout;
    }

    /// The characters of each line, as placed.
    std::vector<std::u32string> Lines(const TextLayout& layout) {
        // Sized from the layout's lines and not from its glyphs, so a line without glyphs still
        // appears as an empty string.
        std::vector<std::u32string> lines(layout.lines.size());
        for (const PlacedGlyph& g : layout.glyphs)
            lines[static_cast<size_t>(g.line)] += parsed.characters[g.character].codepoint;
        return lines;
    }

    std::shared_ptr<Font> font;
    ParsedText parsed;
};

TEST_F(TextLayoutTest, FontGivesPixelGlyphsFromEveryPlane) {
    // With an ascent of 14 in a height of 16, two rows are left below the baseline.
    FontMetrics m = font->Metrics(16);
    EXPECT_EQ(m.ascent, 14);
    EXPECT_EQ(m.height, 16);
    struct Case {
        char32_t cp;
        int advance;
        bool ink;
    };
    for (const Case& c : {Case{U'A', 8, true}, Case{U' ', 8, false}, Case{U'中', 16, true}, Case{U'あ', 16, true},
                          Case{U'😀', 16, true}}) {
        const GlyphBitmap& g = font->Glyph(c.cp, 16);
        EXPECT_TRUE(g.provided) << static_cast<uint32_t>(c.cp);
        EXPECT_EQ(g.advance, c.advance) << static_cast<uint32_t>(c.cp);
        bool ink = false;
        // One nonzero mask value is enough for ink; the blank has an advance of 8 but must have
        // none.
        for (uint8_t v : g.mask) ink = ink || v;
        EXPECT_EQ(ink, c.ink) << static_cast<uint32_t>(c.cp);
        EXPECT_EQ(g.height, 16);
    }
    // A private use code point in the last Unicode plane, for which the font has no glyph.
    EXPECT_FALSE(font->HasGlyph(0x10FFFD));
    // Compares addresses: the second request must return the very same bitmap.
    EXPECT_EQ(&font->Glyph(U'A', 16), &font->Glyph(U'A', 16)) << "rasterised once";
}

TEST_F(TextLayoutTest, BreaksLines) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        bool wrap;
        std::vector<std::u32string> lines;
    };
    // A width of 0 sets no limit. At 8 pixels per character a width of 24 holds three, and "hello
    // world" needs exactly 11 * 8 = 88, which still fits. A character wider than the rectangle
    // gets a line of its own, as it cannot be cut.
    const Case cases[] = {
        {"NoWidth", "ab cd", 0, true, {U"ab cd"}},
        {"WrapsAtTheBlank", "ab cd", 24, true, {U"ab", U"cd"}},
        {"NoWrap", "ab cd", 24, false, {U"ab cd"}},
        {"ExactFit", "hello world foo", 88, true, {U"hello world", U"foo"}},
        {"BlanksAtTheWrapTakeNoPlace", "ab   cd", 24, true, {U"ab", U"cd"}},
        {"LongWordIsCut", "abcdef", 24, true, {U"abc", U"def"}},
        {"CjkBreaksAnywhere", "日本語です", 32, true, {U"日本", U"語で", U"す"}},
        {"NewLines", "a\n\nb", 0, true, {U"a", U"", U"b"}},
        {"FinalNewLineOpensALine", "a\n", 0, true, {U"a", U""}},
        {"OneCharacterWiderThanTheRect", "中", 8, true, {U"中"}},
    };
    for (const Case& c : cases) {
        LayoutSettings s;
        s.width = c.width;
        s.wordWrap = c.wrap;
        TextLayout layout = Lay(c.text, s);
        EXPECT_EQ(Lines(layout), c.lines) << c.name;
        EXPECT_EQ(layout.height, 16 * static_cast<int>(c.lines.size())) << c.name;
    }
}

TEST_F(TextLayoutTest, AlignsInTheRectangle) {
    struct Case {
        TextAlignment alignment;
        int x;
        int y;
    };
    // "ab" takes 16 x 16 pixels of the 40 x 32 rectangle, leaving 24 across and 16 down. Left and
    // top use none of the rest, the centre half of it (12 and 8), right and bottom all of it.
    const Case cases[] = {
        {TextAlignment::TopLeft, 0, 0},     {TextAlignment::Top, 12, 0},     {TextAlignment::TopRight, 24, 0},
        {TextAlignment::Left, 0, 8},        {TextAlignment::Center, 12, 8},  {TextAlignment::Right, 24, 8},
        {TextAlignment::BottomLeft, 0, 16}, {TextAlignment::Bottom, 12, 16}, {TextAlignment::BottomRight, 24, 16},
    };
    for (const Case& c : cases) {
        LayoutSettings s;
        s.width = 40;
        s.height = 32;
        s.alignment = c.alignment;
        TextLayout layout = Lay("ab", s);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_EQ(layout.glyphs[0].x, c.x) << static_cast<int>(c.alignment);
        EXPECT_EQ(layout.glyphs[0].y, c.y) << static_cast<int>(c.alignment);
        EXPECT_EQ(layout.glyphs[1].x, c.x + 8);
    }
}

TEST_F(TextLayoutTest, EachLineAlignsOnItsOwnWidth) {
    LayoutSettings s;
    s.alignment = TextAlignment::Right;  // no width: lines align on the widest
    TextLayout layout = Lay("abcd\nab", s);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.width, 32);
    // The newline gets no glyph, so index 4 is the 'a' of the second line. That line is 16 wide
    // and the widest is 32, so it starts at 32 - 16 = 16.
    EXPECT_EQ(layout.glyphs[4].x, 16);
}

TEST_F(TextLayoutTest, MixedSizesShareTheBaseline) {
    TextLayout layout = Lay("a<size=32>B</size><space=4>c", {});
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].height, 32);
    // The baseline follows the tallest ascent, 28 at size 32. The small 'a' has an ascent of 14
    // and so starts 14 rows down, while the 'B' starts at the top.
    EXPECT_EQ(layout.glyphs[0].y, 28 - 14);
    EXPECT_EQ(layout.glyphs[1].y, 0);
    // The 'a' takes 8 pixels, the 'B' at double size 16, and the space tag adds 4, so 'c' starts
    // at 28.
    EXPECT_EQ(layout.glyphs[2].x, 8 + 16 + 4);
}

}  // namespace
