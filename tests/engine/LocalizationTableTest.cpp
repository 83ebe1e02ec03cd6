/*
 * Checks how LanguageTable turns file text into terms: a set of small inputs runs through one
 * parameterised test, and two further tests cover faults among several lines. Parse returns the
 * number of faults and reports them on the console, so the tests compare the count, the stored
 * terms and the captured messages. Console echo is a global switch; it is off while faulty text is
 * parsed and has to be turned on again afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/localization/LanguageTable.hpp"

using namespace Engine;

namespace {

struct LineCase {
    const char* name;
    std::string fileText;
    const char* term;  // nullptr: no entry is made
    const char* text;
    // Expected return value of Parse; 0 also means that nothing may reach the console.
    int faults;
};

class LanguageTableLines : public ::testing::TestWithParam<LineCase> {
protected:
    void SetUp() override { Console::SetEcho(false); }
    void TearDown() override { Console::SetEcho(true); }
};

TEST_P(LanguageTableLines, ReadsOneLine) {
    const LineCase& c = GetParam();
    ConsoleCapture console;
    LanguageTable table("en", "English");
    EXPECT_EQ(table.Parse(c.fileText, "en.txt"), c.faults);
    if (c.term) {
        // Ends the case when the term is absent, because the next check dereferences the result of
        // Find.
        ASSERT_TRUE(table.Contains(c.term)) << c.term;
        EXPECT_EQ(*table.Find(c.term), c.text);
    } else {
        EXPECT_EQ(table.Size(), 0u);
    }
    if (c.faults > 0) EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "en.txt:"));
    else EXPECT_TRUE(console.Entries().empty());
}

// Backslashes are doubled for C++, so "\\n" reaches Parse as a backslash and an n. An unknown
// escape is a fault that still makes its entry, unlike a missing equals sign, an empty term or
// invalid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageTableLines,
    ::testing::Values(LineCase{"Plain", "items/sword = Sword", "items/sword", "Sword", 0},
                      LineCase{"BlanksAroundBothSidesTrimmed", "  items/sword\t=   Big Sword  \n", "items/sword",
                               "Big Sword", 0},
                      LineCase{"OnlyFirstEqualsSplits", "a = x = y", "a", "x = y", 0},
                      LineCase{"Escapes", "a = one\\ntwo\\tthree \\\\ four", "a", "one\ntwo\tthree \\ four", 0},
                      LineCase{"EmptyTextIsATerm", "a =", "a", "", 0},
                      LineCase{"CrLfLineEnd", "a = b\r\n", "a", "b", 0},
                      LineCase{"ByteOrderMarkSkipped",
                               "\xEF\xBB\xBF"
                               "a = b",
                               "a", "b", 0},
                      LineCase{"CommentSkipped", "# a = b\n   # c = d", nullptr, nullptr, 0},
                      LineCase{"TokensKeptAsWritten", "a = {[HERO_NAME]} and {0}", "a", "{[HERO_NAME]} and {0}", 0},
                      LineCase{"UnknownEscapeKeptAndReported", "a = 50\\%", "a", "50\\%", 1},
                      LineCase{"NoEqualsIsAFault", "just words", nullptr, nullptr, 1},
                      LineCase{"EmptyTermIsAFault", " = text", nullptr, nullptr, 1},
                      LineCase{"InvalidUtf8IsAFault", "a = \xC3\x28", nullptr, nullptr, 1},
                      LineCase{"Utf8Text", "a = 日本語 😀", "a", "日本語 😀", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageTable, DuplicateTermKeepsTheFirstTextAndNamesTheLine) {
    Console::SetEcho(false);
    ConsoleCapture console;
    LanguageTable table("en", "English");
    EXPECT_EQ(table.Parse("a = first\nb = other\n\na = second\n", "en.txt"), 1);
    Console::SetEcho(true);
    EXPECT_EQ(*table.Find("a"), "first");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "en.txt:4: term 'a' is already defined"));
    EXPECT_EQ(table.Terms(), (std::vector<std::string>{"a", "b"}));
}

TEST(LanguageTable, FaultyLineDoesNotStopTheRest) {
    Console::SetEcho(false);
    ConsoleCapture console;
    LanguageTable table("en", "English");
    EXPECT_EQ(table.Parse("a = 1\nbroken line\nb = 2", "en.txt"), 1);
    Console::SetEcho(true);
    EXPECT_TRUE(console.Contains("en.txt:2:"));
    EXPECT_EQ(table.Size(), 2u);
}

}  // namespace
