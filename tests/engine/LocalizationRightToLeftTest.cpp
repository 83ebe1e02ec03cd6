#include <gtest/gtest.h>

#include <string>

#include "engine/localization/Localization.hpp"
#include "engine/localization/RightToLeft.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

TEST(RightToLeft, LanguagesWrittenRightToLeftAreKnownByTheirCode) {
    struct Case {
        const char* code;
        bool rtl;
    };
    for (const Case& c :
         {Case{"he", true}, Case{"ar", true}, Case{"ar-EG", true}, Case{"fa", true}, Case{"UR", true},
          Case{"en", false}, Case{"es", false}, Case{"ja", false}, Case{"arn", false}, Case{"", false}}) {
        EXPECT_EQ(IsRightToLeftLanguage(c.code), c.rtl) << c.code;
    }
}

TEST(RightToLeft, PutsTextIntoDisplayOrder) {
    struct Case {
        const char* name;
        const char* logical;
        const char* visual;
    };
    const Case cases[] = {
        // Hebrew letters come out reversed.
        {"Hebrew", "שלום עולם", "םלוע םולש"},
        // A number keeps its own digit order inside right-to-left text.
        {"DigitsKeepTheirOrder", "שנה 2024", "2024 הנש"},
        // Each line is reordered on its own.
        {"LinesStayInPlace", "אב\nגד", "בא\nדג"},
        // Brackets are mirrored, so a parameter token survives and can still be filled in.
        {"TokenSurvives", "שלום {[HERO_NAME]}", "{[HERO_NAME]} םולש"},
        // Arabic letters take their joined forms: seen, lam, alef, meem become, in display
        // order, an isolated meem (U+FEE1), the final lam-alef ligature (U+FEFC) and an initial
        // seen (U+FEB3); the ligature leaves no filler behind.
        {"ArabicIsShaped", "سلام", "\uFEE1\uFEFC\uFEB3"},
        {"LeftToRightTextUntouched", "Hello", "Hello"},
        {"Empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FixRightToLeft(c.logical), c.visual) << c.name;
}

TEST(RightToLeft, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(FixRightToLeft("a\xFF"),
              "\xEF\xBF\xBD"
              "a");
}

class RightToLeftTables : public TestSupport::EngineFixture {
protected:
    Localization tables{std::filesystem::path{}};
};

TEST_F(RightToLeftTables, TranslationOfARightToLeftLanguageIsFixedUnlessAskedNotTo) {
    tables.AddLanguage("en", "English", "greeting = Hello");
    tables.AddLanguage("he", "עברית", "greeting = שלום {[HERO_NAME]}");
    ASSERT_TRUE(tables.SetCurrentLanguage("he"));
    EXPECT_EQ(tables.Translate("greeting"), "{[HERO_NAME]} םולש");
    TranslateOptions logical;
    logical.fixRightToLeft = false;
    EXPECT_EQ(tables.Translate("greeting", logical), "שלום {[HERO_NAME]}");
    TranslateOptions english;
    english.overrideLanguage = "English";
    EXPECT_EQ(tables.Translate("greeting", english), "Hello");
}

}  // namespace
