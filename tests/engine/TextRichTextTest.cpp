/*
 * Runs marked-up strings through ParseRichText and checks the ParsedText it fills: the text
 * without its tags, its length in UTF-16 units, and one record per visible character. Each record
 * carries the style in force at that character and its position. The tests go from whole strings
 * to nested styles and then to positions, and one passes false as the third argument to turn
 * markup off.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/RichText.hpp"

using namespace Engine;

namespace {

TEST(TextRichText, TagsAreTakenOutAndNotCounted) {
    struct Case {
        const char* name;
        const char* text;
        const char* plain;
        int visible;  // UTF-16 units of the parsed text
    };
    // Valid tags vanish while malformed or unknown ones stay as text: the unknown wave tags around
    // hi count 6 + 2 + 7 = 15 units. An invalid byte such as FF becomes one U+FFFD, so that case
    // has length 3.
    const Case cases[] = {
        {"NoTags", "Hello", "Hello", 5},
        {"Color", "<color=#FF0000>red</color> text", "red text", 8},
        {"NamedColor", "<color=blue>Triggered message:</color> E_X", "Triggered message: E_X", 22},
        {"QuotedColor", "<color=\"#0F0\">g</color>", "g", 1},
        {"BoldItalic", "<b>bold</b> and <i>it</i>", "bold and it", 11},
        {"Size", "<size=32>big</size><size=50%>small</size><size=+8>more</size>", "bigsmallmore", 12},
        {"Space", "a<space=28px>b", "ab", 2},
        {"Sprite", "hi <sprite name=\"wave\">!", "hi !", 4},
        {"UnknownTagIsText", "<wave>hi</wave>", "<wave>hi</wave>", 15},
        {"BadValueIsText", "<color=#GG0000>x", "<color=#GG0000>x", 16},
        {"LoneAngleBrackets", "a < b > c", "a < b > c", 9},
        {"Unclosed", "<b", "<b", 2},
        {"StrayCloseIsATag", "x</b>y", "xy", 2},
        {"CjkWithTags", "<color=red>日本</color>語", "日本語", 3},
        {"AstralCountsTwo", "<b>😀</b>", "😀", 2},
        {"InvalidUtf8", "a\xFFz", "a\xEF\xBF\xBDz", 3},
    };
    for (const Case& c : cases) {
        ParsedText parsed;
        ParseRichText(c.text, 16, true, parsed);
        EXPECT_EQ(parsed.plain, c.plain) << c.name;
        EXPECT_EQ(parsed.utf16Length, c.visible) << c.name;
    }
}

TEST(TextRichText, PlainModeKeepsTagsAsText) {
    ParsedText parsed;
    ParseRichText("<b>x</b>", 16, false, parsed);
    EXPECT_EQ(parsed.plain, "<b>x</b>");
    EXPECT_EQ(parsed.utf16Length, 8);
    EXPECT_FALSE(parsed.characters[3].bold);
}

TEST(TextRichText, StylesApplyAndNest) {
    ParsedText p;
    ParseRichText("a<color=#FF000080>b<color=yellow>c</color>d</color>e", 16, true, p);
    ASSERT_EQ(p.characters.size(), 5u);
    EXPECT_FALSE(p.characters[0].hasColor);
    EXPECT_TRUE(p.characters[1].hasColor);
    EXPECT_EQ(p.characters[1].color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(p.characters[2].color, Color(1, 1, 0, 1));
    EXPECT_EQ(p.characters[3].color, Color(1, 0, 0, 128.0f / 255.0f)) << "closing restores the outer colour";
    EXPECT_FALSE(p.characters[4].hasColor);

    // The same ParsedText is filled again, so 7 records also show that the earlier 5 were
    // replaced. The d falls back to 16, the size passed in, once both size tags are closed.
    ParseRichText("<size=32>a<size=8>b</size>c</size>d<b><b>e</b>f</b>g", 16, true, p);
    ASSERT_EQ(p.characters.size(), 7u);
    EXPECT_EQ(p.characters[0].size, 32);
    EXPECT_EQ(p.characters[1].size, 8);
    EXPECT_EQ(p.characters[2].size, 32);
    EXPECT_EQ(p.characters[3].size, 16);
    EXPECT_TRUE(p.characters[4].bold);
    EXPECT_TRUE(p.characters[5].bold) << "bold stays until its last closing tag";
    EXPECT_FALSE(p.characters[6].bold);
}

TEST(TextRichText, IndicesAreUtf16Positions) {
    ParsedText p;
    // The emoji takes a surrogate pair at 1 and 2, so b sits at 3. The space tag makes no record
    // of its own; its 5 lands in spaceBefore of c.
    ParseRichText("a😀<b>b</b><space=5>c", 16, true, p);
    ASSERT_EQ(p.characters.size(), 4u);
    EXPECT_EQ(p.characters[1].utf16Index, 1);
    EXPECT_EQ(p.characters[1].utf16Units, 2);
    EXPECT_EQ(p.characters[2].utf16Index, 3);
    EXPECT_EQ(p.characters[3].utf16Index, 4);
    EXPECT_EQ(p.characters[3].spaceBefore, 5);
}

}  // namespace
