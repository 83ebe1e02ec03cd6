/*
 * Checks the localization files in the content folder instead of tables made up in the test, so an
 * edit to those files can fail here with no code change. Each test starts with Reload and expects
 * it to return 0 before the terms are examined. Together they compare the languages with each
 * other, look up a fixed list of English terms and check the form of the rename patterns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/localization/Localization.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

/// The game's own tables, as shipped in the content folder.
class LocalizationData : public TestSupport::EngineFixture {
protected:
    Localization tables{Application::ContentPath() / "Localization"};
};

TEST_F(LocalizationData, LoadsWithoutFaultsInMoreThanOneLanguage) {
    EXPECT_EQ(tables.Reload(), 0);
    // An exact list in this order, so adding a language to the content folder means extending it
    // here.
    EXPECT_EQ(tables.GetLanguageCodes(), (std::vector<std::string>{"en", "es"}));
    EXPECT_TRUE(console.Entries().empty());
}

// Whole term lists are compared, so a term missing from a language and an extra one both fail.
TEST_F(LocalizationData, EveryLanguageHasTheSameTerms) {
    ASSERT_EQ(tables.Reload(), 0);
    const auto english = tables.FindLanguage("en")->Terms();
    for (const std::string& code : tables.GetLanguageCodes())
        EXPECT_EQ(tables.FindLanguage(code)->Terms(), english) << code;
}

TEST_F(LocalizationData, HoldsTheTermsTheGameAsksFor) {
    ASSERT_EQ(tables.Reload(), 0);
    // Full paths are listed here, and the loops below build the rest from their parts, giving for
    // example items/sword and endings/100/hint.
    std::vector<std::string> terms = {
        "parameters/characternames/hero",
        "parameters/characternames/princess",
        "parameters/characternames/villain",
        "parameters/itemnames/typicalfood",
        "parameters/devresponsibility/sequel",
        "parameters/devresponsibility/feedingcats",
        "parameters/devresponsibility/installingmallware",
    };
    for (const char* dev : {"orvel", "quessan", "tobrek", "ferrow", "ilket"})
        terms.push_back(std::string("parameters/developers/") + dev);
    for (const char* item :
         {"sword",      "boomerang", "bomb",       "shovel",    "bag",         "hook",    "phishingrod", "anvil",
          "gem",        "shield",    "princess",   "pizza",     "lavatrinket", "nuke",    "mrhugs",      "darkstone",
          "strawberry", "shotgun",   "whistle",    "myphone",   "hint",        "chicken", "xraygoogles", "tetragem",
          "map",        "compass",   "supersword", "prototype", "pellowin"})
        terms.push_back(std::string("items/") + item);
    // Three endings with four parts each add 12 terms.
    for (int ending : {1, 7, 100})
        for (const char* part : {"title", "narration", "hint", "nextintro"})
            terms.push_back("endings/" + std::to_string(ending) + "/" + part);
    const LanguageTable* english = tables.FindLanguage("en");
    for (const std::string& term : terms) {
        // Stops the test on a missing term, because the next line dereferences the result of Find.
        // Only English is checked for empty text; the comparison test above covers the other
        // languages for presence alone.
        ASSERT_TRUE(english->Contains(term)) << term;
        EXPECT_FALSE(english->Find(term)->empty()) << term;
    }
}

TEST_F(LocalizationData, RenamePatternsHaveOneNameSlotOrNone) {
    ASSERT_EQ(tables.Reload(), 0);
    for (const std::string& code : tables.GetLanguageCodes()) {
        const LanguageTable* table = tables.FindLanguage(code);
        int patterns = 0;
        for (const std::string& term : table->Terms()) {
            if (!term.starts_with("parameters/lonkrenames/")) continue;
            const std::string& text = *table->Find(term);
            int slots = 0;
            // Each search resumes one character past the last match, so the same slot is not
            // counted twice. A text such as "{0} and {0}" gives 2 and fails the check below.
            for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + 1)) ++slots;
            EXPECT_LE(slots, 1) << code << " " << term;
            // A valid term adds 0 or 1, so the sum is the number of patterns that have a slot. A
            // language whose rename texts all lack one ends at 0 and fails.
            patterns += slots;
        }
        EXPECT_GT(patterns, 0) << code << " has no rename pattern";
    }
}

}  // namespace
