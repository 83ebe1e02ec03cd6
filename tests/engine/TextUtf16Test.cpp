/*
 * Checks how many UTF-16 code units a UTF-8 string or a single code point needs, including input
 * that is not valid UTF-8.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf16.hpp"

using namespace Engine;

namespace {

TEST(TextUtf16, CountsSixteenBitUnits) {
    struct Case {
        const char* name;
        const char* text;
        int units;
    };
    // The truncated case holds the first two bytes of a three-byte character, and they count
    // together as one replacement, not two.
    const Case cases[] = {
        {"Empty", "", 0},
        {"Ascii", "Hello, world", 12},
        {"TwoByteLatin", "Adiós", 5},
        {"Cjk", "日本語のテキスト", 8},
        {"AstralEmoji", "😀", 2},
        {"AstralIdeograph", "𠀀𠀁", 4},
        {"Mixed", "a中😀b", 5},
        {"NewlinesCount", "a\nb", 3},
        {"InvalidByteIsOneReplacement",
         "a\xFF"
         "b",
         3},
        {"TruncatedSequence", "\xE6\x97", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.name;
}

TEST(TextUtf16, UnitsOfOneCharacter) {
    EXPECT_EQ(Utf16Units(U'A'), 1);
    EXPECT_EQ(Utf16Units(0xFFFF), 1);
    EXPECT_EQ(Utf16Units(0x10000), 2);
    EXPECT_EQ(Utf16Units(0x1F600), 2);
}

}  // namespace
