/*
 * Draws a TextLabel onto a canvas that only records pixels and checks where the ink falls, next to
 * the label's character counts and its layout. Most tests set fields of the label directly and
 * then call Draw or Layout, which must reflect the new values without further notice. The
 * positions rely on the game's font, with 8 pixels for a Latin character and 16 for a wide one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/text/TextTypes.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

/// Remembers the last colour blended at each pixel.
class RecordingCanvas : public TextCanvas {
public:
    // Keyed by position, so a pixel blended twice counts once and the size is the number of
    // distinct inked pixels.
    std::map<std::pair<int, int>, Color> pixels;
    void BlendPixel(int x, int y, const Color& color) override { pixels[{x, y}] = color; }

    // Returns INT_MIN when nothing was drawn; MinY returns INT_MAX in that case.
    int MaxX() const {
        int m = INT_MIN;
        for (auto& [p, c] : pixels) m = std::max(m, p.first);
        return m;
    }
    int MinY() const {
        int m = INT_MAX;
        for (auto& [p, c] : pixels) m = std::min(m, p.second);
        return m;
    }
};

class TextLabelTest : public TestSupport::EngineFixture {
protected:
    // A fatal failure here keeps the test body from running, so no test uses the null label.
    void SetUp() override {
        ASSERT_NE(Font::Default(), nullptr) << "the game's font (data/Fonts/unifont.otf) is needed";
        label = world->CreateObject("Label")->AddComponent<TextLabel>();
    }
    // Each call starts with an empty canvas, and drawing at the origin makes canvas positions
    // equal to positions in the layout.
    RecordingCanvas Draw() {
        RecordingCanvas canvas;
        label->Draw(canvas, 0, 0);
        return canvas;
    }

    TextLabel* label = nullptr;
};

TEST_F(TextLabelTest, VisibleLimitCountsUtf16Units) {
    // 'a' x 0-7, 'b' 8-15, the emoji (two units) 16-31, 'c' 32-39.
    label->text = "ab😀c";
    // Four characters but five units: 1 + 1 + 2 + 1.
    EXPECT_EQ(label->VisibleCharacterCount(), 5);
    struct Case {
        int limit;
        int minRightmost;  // the rightmost inked pixel lies in [min, max]; none for limit 0
        int maxRightmost;
    };
    // Limit 3 ends in the middle of the emoji's two units, so the emoji stays hidden and the range
    // equals that of limit 2; limit 4 reveals it.
    for (const Case& c : {Case{1, 0, 7}, Case{2, 8, 15}, Case{3, 8, 15}, Case{4, 16, 31}, Case{5, 32, 39},
                          Case{TextLabel::NoLimit, 32, 39}}) {
        label->maxVisibleCharacters = c.limit;
        RecordingCanvas canvas = Draw();
        ASSERT_FALSE(canvas.pixels.empty()) << c.limit;
        EXPECT_GE(canvas.MaxX(), c.minRightmost) << c.limit;
        EXPECT_LE(canvas.MaxX(), c.maxRightmost) << c.limit;
    }
    // Kept out of the loop because without ink there is no rightmost pixel to compare.
    label->maxVisibleCharacters = 0;
    EXPECT_TRUE(Draw().pixels.empty());
}

TEST_F(TextLabelTest, CjkShowsOneCharacterPerUnit) {
    label->text = "日本語";
    EXPECT_EQ(label->VisibleCharacterCount(), 3);
    // Each character is 16 pixels wide, so with limit 2 the rightmost ink lies in columns 16 to
    // 31.
    for (int limit = 1; limit <= 3; ++limit) {
        label->maxVisibleCharacters = limit;
        RecordingCanvas canvas = Draw();
        EXPECT_GE(canvas.MaxX(), 16 * (limit - 1)) << limit;
        EXPECT_LT(canvas.MaxX(), 16 * limit) << limit;
    }
}

TEST_F(TextLabelTest, TagsAreNotCountedNorShown) {
    label->text = "<color=#FF0000>ab</color>c";
    EXPECT_EQ(label->PlainText(), "abc");
    EXPECT_EQ(label->VisibleCharacterCount(), 3);
    label->maxVisibleCharacters = 2;
    // The label's half alpha must survive the tag, which replaces only red, green and blue: opaque
    // red in the tag ends as (1, 0, 0, 0.5).
    label->color = Color(1, 1, 1, 0.5f);
    RecordingCanvas canvas = Draw();
    EXPECT_LT(canvas.MaxX(), 16) << "'c' stays hidden";
    for (auto& [p, c] : canvas.pixels) EXPECT_EQ(c, Color(1, 0, 0, 0.5f)) << "tag colour, label alpha";

    // The raw text is 26 bytes long with its tags, well above the 3 characters that can be shown,
    // so 'c' at column 16 appears.
    label->maxVisibleCharacters = static_cast<int>(label->text.size());  // a writer's raw count
    EXPECT_GE(Draw().MaxX(), 16) << "a raw count reaching the end shows everything";
}

TEST_F(TextLabelTest, BoldInksMore) {
    label->text = std::string(1, 'l');  // not from a literal: GCC 12 warns falsely when optimising
    size_t plain = Draw().pixels.size();
    // Bold has to reach pixels the plain glyph leaves empty; blending the same ones again would
    // not raise the count.
    label->text = "<b>l</b>";
    EXPECT_GT(Draw().pixels.size(), plain);
}

TEST_F(TextLabelTest, RevealingDoesNotMoveTheText) {
    label->text = "one two three four five";
    label->size = {64, 64};
    label->alignment = TextAlignment::Center;
    label->maxVisibleCharacters = 0;
    // A copy, so that the positions cannot change when the layout is asked for again with the
    // other limit.
    const std::vector<PlacedGlyph> hidden = label->Layout().glyphs;
    label->maxVisibleCharacters = TextLabel::NoLimit;
    const std::vector<PlacedGlyph>& shown = label->Layout().glyphs;
    ASSERT_EQ(hidden.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(hidden[i].x, shown[i].x);
        EXPECT_EQ(hidden[i].y, shown[i].y);
    }
}

TEST_F(TextLabelTest, AlignByVisibleDescenderUsesOnlyShownLines) {
    label->text = "ab\ncd";
    label->size = {64, 64};
    label->alignment = TextAlignment::BottomLeft;
    label->maxVisibleCharacters = 2;  // the first line only
    // Ink stays within the 16 rows of its line, so dividing by 16 gives the row of the line. Two
    // lines take 32 of the 64 pixels and start at 32, giving 2; the first line alone starts at 48,
    // giving 3.
    EXPECT_EQ(Draw().MinY() / 16, 2) << "the whole text sits on the bottom: first line in rows 32-47";
    label->alignByVisibleDescender = true;
    EXPECT_EQ(Draw().MinY() / 16, 3) << "the shown line sits on the bottom";
}

TEST_F(TextLabelTest, ChangesAreSeenWhereverTheyComeFrom) {
    label->text = "ab";
    EXPECT_EQ(label->Layout().glyphs.size(), 2u);
    label->text += "c";  // changed directly, as a field set by name would be
    EXPECT_EQ(label->Layout().glyphs.size(), 3u);
    // With rich text off, "<b>" is ordinary text and counts as three characters.
    label->richText = false;
    label->SetText("<b>");
    EXPECT_EQ(label->VisibleCharacterCount(), 3);
    label->fontSize = 32;
    EXPECT_EQ(label->Layout().height, 32);
}

TEST_F(TextLabelTest, WithoutAFontNothingIsDrawnButCountsHold) {
    // The count must come from the text with its tags removed, since without a font there are no
    // placed glyphs to count.
    label->SetFont(nullptr);
    label->text = "<b>abc</b>";
    EXPECT_EQ(label->VisibleCharacterCount(), 3);
    EXPECT_TRUE(label->Layout().glyphs.empty());
    EXPECT_TRUE(Draw().pixels.empty());
}

TEST_F(TextLabelTest, FieldsSetByNameTakeEffect) {
    // Registers the fields of the text types, which the calls by name below need.
    RegisterTextTypes();
    label->text = "ab";
    // Asking for the layout first makes sure that the fields set below replace one already
    // computed.
    EXPECT_EQ(label->Layout().glyphs.size(), 2u);
    // The value is JSON, so a string carries its own quotes; the alignment below is passed as its
    // integer value.
    FieldAccess::SetJson(*label, "text", "\"<b>xyz</b>\"");
    FieldAccess::SetJson(*label, "size", "[40, 32]");
    FieldAccess::SetJson(*label, "alignment", std::to_string(static_cast<int>(TextAlignment::Center)));
    EXPECT_EQ(label->VisibleCharacterCount(), 3);
    ASSERT_EQ(label->Layout().glyphs.size(), 3u);
    // One 16 pixel line centred in a height of 32 starts at (32 - 16) / 2 = 8.
    EXPECT_EQ(label->Layout().glyphs[0].y, 8);
}

}  // namespace
