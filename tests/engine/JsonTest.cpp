/*
 * Checks the JSON layer in both directions: ToJsonText turns C++ values into text, FromJsonText
 * turns text into values, and JsonValue holds parsed text as a tree that can be searched and
 * dumped. Most expectations are exact strings, so a change in number notation, escaping or key
 * order shows up here. Reading is looser than writing: some text is converted to the requested
 * type, and the rest must throw JsonError. Layout can only be read or written as a record once
 * RegisterLayout has put it in the type registry, while Unknown is left out to show the failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "engine/serialization/TypeRegistry.hpp"

using namespace Engine;

namespace {

// Green is 7 rather than 1, so the expected text "7" proves that the underlying value is written
// and not the position or the name.
enum class Colour : int { Red = 0, Green = 7 };

// The first three defaults differ from zero and empty, so a member missing from the text can be
// told from one that was reset.
struct Layout {
    int size = 3;
    float scale = 1.5f;
    std::string name = "none";
    std::vector<int> slots;
};

// The strings given here are the JSON member names, and the record name is what JsonTypeName
// returns for Layout.
void RegisterLayout() {
    TypeRegistry::Record<Layout>("JsonTestLayout")
        .Field("size", &Layout::size)
        .Field("scale", &Layout::scale)
        .Field("name", &Layout::name)
        .Field("slots", &Layout::slots);
}

TEST(JsonText, WritesValuesInTheirStoredForm) {
    EXPECT_EQ(ToJsonText(true), "true");
    EXPECT_EQ(ToJsonText(9), "9");
    EXPECT_EQ(ToJsonText(-9), "-9");
    // Needs more than 32 bits, so a detour through int would change the digits.
    EXPECT_EQ(ToJsonText(std::int64_t{-9000000000}), "-9000000000");
    // Lies above the largest signed 64-bit value, so unsigned numbers need their own path; cast to
    // signed it would print as -1.
    EXPECT_EQ(ToJsonText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToJsonText(1.0f), "1.0");
    // The shortest text that gives the same float back. Widened to double first, 0.1f would need
    // many more digits, starting 0.100000001.
    EXPECT_EQ(ToJsonText(0.1f), "0.1");
    EXPECT_EQ(ToJsonText(1.0), "1.0");
    EXPECT_EQ(ToJsonText(-2.5), "-2.5");
    EXPECT_EQ(ToJsonText(1e20), "1e+20");
    // JSON has no literal for NaN or infinity, so they are written as quoted words that the reader
    // turns back into numbers.
    EXPECT_EQ(ToJsonText(std::numeric_limits<float>::quiet_NaN()), "\"NaN\"");
    EXPECT_EQ(ToJsonText(-std::numeric_limits<double>::infinity()), "\"-Infinity\"");
    EXPECT_EQ(ToJsonText(Colour::Green), "7");
    EXPECT_EQ(ToJsonText(std::string("UTF8")), "\"UTF8\"");
    EXPECT_EQ(ToJsonText(std::vector<Colour>{Colour::Red, Colour::Green}), "[0,7]");
    // The map sorts its keys, so "a" comes out first although "b" is listed first.
    EXPECT_EQ(ToJsonText(std::map<std::string, int>{{"b", 2}, {"a", 1}}), "{\"a\":1,\"b\":2}");
    // JSON member names must be strings, so the integer key 3 is quoted.
    EXPECT_EQ(ToJsonText(std::map<int, bool>{{3, true}}), "{\"3\":true}");
    EXPECT_EQ(ToJsonText(std::optional<int>{}), "null");
}

TEST(JsonText, EscapesControlCharactersAndKeepsNonAsciiAsItIs) {
    EXPECT_EQ(ToJsonText(std::string("a\"b\\c\n\t\x01/")), "\"a\\\"b\\\\c\\n\\t\\u0001/\"");
    EXPECT_EQ(ToJsonText(std::string("Ñandú 日本")), "\"Ñandú 日本\"");
}

TEST(JsonText, ReplacesInvalidUtf8InsteadOfFailing) {
    // The literal is split because c is a hex digit and would otherwise join the \xff escape. Byte
    // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte sequence that the end of the string
    // cuts off.
    std::string broken =
        "ab\xff"
        "c\xc3";
    std::string text = ToJsonText(broken);
    // Each bad byte becomes EF BF BD, the encoding of U+FFFD. The original bytes are gone, so
    // reading the text back gives the replacement characters.
    EXPECT_EQ(text,
              "\"ab\xef\xbf\xbd"
              "c\xef\xbf\xbd\"");
    EXPECT_EQ(FromJsonText<std::string>(text),
              "ab\xef\xbf\xbd"
              "c\xef\xbf\xbd");
    EXPECT_EQ(ReplaceInvalidUtf8("ok"), "ok");
    EXPECT_FALSE(IsValidUtf8(broken));
}

TEST(JsonText, ReadsBackWhatItWrites) {
    // The smallest int has no positive counterpart, so parsing the digits as an int and then
    // negating them would overflow.
    EXPECT_EQ(FromJsonText<int>(ToJsonText(std::numeric_limits<int>::min())), std::numeric_limits<int>::min());
    EXPECT_EQ(FromJsonText<float>(ToJsonText(0.1f)), 0.1f);
    EXPECT_EQ(FromJsonText<double>(ToJsonText(0.1)), 0.1);
    // NaN compares unequal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(FromJsonText<float>(ToJsonText(std::numeric_limits<float>::quiet_NaN()))));
    EXPECT_EQ(FromJsonText<double>("\"Infinity\""), std::numeric_limits<double>::infinity());
    EXPECT_EQ(FromJsonText<Colour>("7"), Colour::Green);
    EXPECT_EQ((FromJsonText<std::vector<int>>("[1,2,3]")), (std::vector<int>{1, 2, 3}));
    // The extra parentheses keep the commas in the template arguments and braces from splitting
    // the macro's arguments.
    EXPECT_EQ((FromJsonText<std::map<int, bool>>("{\"3\":true}")), (std::map<int, bool>{{3, true}}));
    EXPECT_EQ(FromJsonText<std::optional<int>>("null"), std::nullopt);
    EXPECT_EQ(FromJsonText<std::optional<int>>("4"), 4);
}

TEST(JsonText, AcceptsTheLenientConversions) {
    EXPECT_EQ(FromJsonText<float>("3"), 3.0f);   // integer read as a float
    EXPECT_EQ(FromJsonText<int>("\"12\""), 12);  // numeric text read as an integer
    EXPECT_EQ(FromJsonText<double>("\"2.5\""), 2.5);
    EXPECT_EQ(FromJsonText<std::string>("5"), "5");  // number read as text
    EXPECT_EQ(FromJsonText<std::string>("1.5"), "1.5");
    EXPECT_EQ(FromJsonText<std::string>("true"), "true");
    // Null reads as empty text, and further down as an empty list, yet for a plain int it is an
    // error.
    EXPECT_EQ(FromJsonText<std::string>("null"), "");
    EXPECT_TRUE(FromJsonText<bool>("1"));
    EXPECT_FALSE(FromJsonText<bool>("\"False\""));
    EXPECT_TRUE(FromJsonText<std::vector<int>>("null").empty());
}

TEST(JsonText, RejectsValuesOfAnotherForm) {
    // The read is stored as a callable so that it runs, and throws, inside EXPECT_THROW and not
    // while the table is being built.
    struct Case {
        const char* what;
        std::function<void()> read;
    };
    // The numeric rows sit just past a limit: 2147483648 is one above the largest int, 256 one
    // above the largest uint8, and -1 one below zero. Invalid UTF-8 is refused on reading,
    // although writing replaces it.
    const Case cases[] = {
        {"text as int", [] { FromJsonText<int>("\"abc\""); }},
        {"fraction as int", [] { FromJsonText<int>("1.5"); }},
        {"null as int", [] { FromJsonText<int>("null"); }},
        {"too large for int", [] { FromJsonText<int>("2147483648"); }},
        {"negative as unsigned", [] { FromJsonText<std::uint32_t>("-1"); }},
        {"too large for enum", [] { FromJsonText<std::uint8_t>("256"); }},
        {"object as string", [] { FromJsonText<std::string>("{}"); }},
        {"text as bool", [] { FromJsonText<bool>("\"yes\""); }},
        {"array item of wrong form", [] { FromJsonText<std::vector<int>>("[1,\"x\"]"); }},
        {"number as list", [] { FromJsonText<std::vector<int>>("3"); }},
        {"text as float", [] { FromJsonText<float>("\"fast\""); }},
        {"malformed", [] { FromJsonText<int>("{"); }},
        {"trailing text", [] { FromJsonText<int>("1 2"); }},
        {"empty", [] { FromJsonText<int>(""); }},
        {"invalid UTF-8", [] { FromJsonText<std::string>("\"\xff\""); }},
    };
    for (const auto& c : cases) EXPECT_THROW(c.read(), JsonError) << c.what;
}

TEST(JsonText, NamesTypesForMessages) {
    EXPECT_EQ(JsonTypeName<int>(), "int");
    EXPECT_EQ(JsonTypeName<std::int64_t>(), "int64");
    EXPECT_EQ(JsonTypeName<std::uint64_t>(), "uint64");
    EXPECT_EQ(JsonTypeName<float>(), "float");
    EXPECT_EQ(JsonTypeName<std::string>(), "string");
    // The element's name is nested in the list's name, and the enum appears without its namespace.
    EXPECT_EQ(JsonTypeName<std::vector<Colour>>(), "vector<Colour>");
}

TEST(JsonValueParse, BoundsNestingSoHostileTextCannotExhaustTheStack) {
    std::string deep(100000, '[');
    EXPECT_THROW(JsonValue::Parse(deep), JsonError);
    // Exactly MaxDepth nested arrays still parse, so the limit is inclusive; one more bracket
    // fails in the depth test below.
    std::string fine = std::string(JsonValue::MaxDepth, '[') + std::string(JsonValue::MaxDepth, ']');
    EXPECT_NO_THROW(JsonValue::Parse(fine));
}

TEST(JsonValueParse, KeepsRepeatedMembersAndFindsTheLast) {
    JsonValue v = JsonValue::Parse(R"({"a":1,"a":2})");
    // The tree keeps both "a" pairs in its object, and only the lookup settles on the later one. A
    // name that is absent gives a null pointer, not an exception.
    EXPECT_EQ(v.GetObject().size(), 2u);
    EXPECT_EQ(v.Find("a")->GetInteger(), 2);
    EXPECT_EQ(v.Find("b"), nullptr);
}

TEST(JsonValueParse, TellsTooDeepTextFromMalformedText) {
    // This text also lacks its closing brackets, but the depth limit is hit before the end of the
    // text, so the depth error is the one reported.
    EXPECT_THROW(JsonValue::Parse(std::string(JsonValue::MaxDepth + 1, '[')), JsonDepthError);
    // The depth handler has to come first: a depth error is also caught as JsonError, so the
    // general handler would take both kinds.
    try {
        JsonValue::Parse("[1,");
        ADD_FAILURE() << "malformed text was read";
    } catch (const JsonDepthError&) {
        ADD_FAILURE() << "malformed text was taken for deep text";
    } catch (const JsonError&) {}
}

TEST(JsonValueMembers, GiveEachNameOnceWithItsLastValue) {
    // Small objects and large ones (past the size where names are indexed) alike.
    for (int filler : {0, 40}) {
        std::string text = R"({"a":1,"b":2)";
        // Filler names m0, m1 and so on are unique, so each adds exactly one member to the
        // expected count.
        for (int i = 0; i < filler; ++i) text += ",\"m" + std::to_string(i) + "\":" + std::to_string(i);
        text += R"(,"a":3})";
        const JsonValue v = JsonValue::Parse(text);
        const std::vector<const JsonValue::Member*> members = v.Members();
        ASSERT_EQ(members.size(), static_cast<size_t>(2 + filler)) << filler;
        // A repeated name takes the place of its last occurrence. With no filler the input order
        // a, b, a gives b, a; with 40 fillers it gives b, m0 to m39, a, which is 42 members.
        EXPECT_EQ(members.front()->first, "b") << filler;
        EXPECT_EQ(members.back()->first, "a") << filler;
        EXPECT_EQ(members.back()->second.GetInteger(), 3) << filler;
    }
    // A value that is not an object throws instead of giving an empty list.
    EXPECT_THROW(JsonValue::Array().Members(), JsonError);
}

TEST(JsonValueDump, LaysOutIndentedText) {
    const JsonValue v = JsonValue::Parse(R"({"a":[1,{"b":[]}],"c":{},"d":"x"})");
    // Each level adds two spaces, while an empty array or object stays on one line as [] or {}.
    EXPECT_EQ(v.Dump(JsonLayout{2, false}), "{\n"
                                            "  \"a\": [\n"
                                            "    1,\n"
                                            "    {\n"
                                            "      \"b\": []\n"
                                            "    }\n"
                                            "  ],\n"
                                            "  \"c\": {},\n"
                                            "  \"d\": \"x\"\n"
                                            "}");
    EXPECT_EQ(v.Dump(JsonLayout{}), v.Dump());
    EXPECT_EQ(JsonValue::Integer(5).Dump(JsonLayout{4, true}), "5");
}

TEST(JsonValueDump, WritesNumbersInEitherNotation) {
    struct Row {
        double value;
        const char* shortest;
        const char* fixed;
    };
    // The shortest form picks 1e+05 over 100000.0. The fixed form writes such values out in full,
    // but still uses an exponent for 1e-05 and from 1e15 in these rows. Negative zero keeps its
    // sign in both.
    const Row rows[] = {{100000.0, "1e+05", "100000.0"}, {0.0001, "1e-04", "0.0001"}, {1e-05, "1e-05", "1e-05"},
                        {1e15, "1e+15", "1e+15"},       {1e16, "1e+16", "1e+16"},    {0.5, "0.5", "0.5"},
                        {-0.0, "-0.0", "-0.0"},         {3.0, "3.0", "3.0"},         {123456.5, "123456.5", "123456.5"}};
    for (const Row& r : rows) {
        EXPECT_EQ(JsonValue::Real(r.value).Dump(), r.shortest);
        EXPECT_EQ(JsonValue::Real(r.value).Dump(JsonLayout{-1, true}), r.fixed);
    }
}

TEST(JsonRecord, WritesFieldsByNameAndKeepsDefaultsOfMissingMembers) {
    RegisterLayout();
    Layout l;
    l.size = 5;
    l.slots = {1, 2};
    // Parsed again and looked up by name, so the test does not depend on the order in which fields
    // are written.
    JsonValue written = JsonValue::Parse(ToJsonText(l));
    ASSERT_NE(written.Find("size"), nullptr);
    EXPECT_EQ(written.Find("size")->GetInteger(), 5);
    EXPECT_EQ(written.Find("name")->GetString(), "none");

    // "gone" matches no registered field and is skipped. Size and scale are not in the text, so
    // they keep 3 and 1.5.
    Layout read = FromJsonText<Layout>(R"({"name":"pad","gone":true})");
    EXPECT_EQ(read.name, "pad");
    EXPECT_EQ(read.size, 3);
    EXPECT_EQ(read.scale, 1.5f);
    EXPECT_EQ(JsonTypeName<Layout>(), "JsonTestLayout");
    EXPECT_THROW(FromJsonText<Layout>(R"({"size":"big"})"), JsonError);
    EXPECT_THROW(FromJsonText<Layout>("[1]"), JsonError);
    // Null in place of a record gives the defaults, whereas an array throws.
    EXPECT_EQ(FromJsonText<Layout>("null").size, 3);
}

TEST(JsonRecord, UnregisteredRecordIsAnError) {
    // Never passed to TypeRegistry. The call still compiles, so the missing registration only
    // shows when it runs.
    struct Unknown {
        int x = 0;
    };
    EXPECT_THROW(ToJsonText(Unknown{}), JsonError);
}

}  // namespace
