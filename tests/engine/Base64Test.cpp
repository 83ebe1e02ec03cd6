/*
 * Checks Base64 encoding and decoding against known pairs of text, then the edges: all 256 byte
 * values, skipped white space, and malformed input that has to throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Base64.hpp"

using Engine::Base64;
using Engine::Base64Error;

namespace {

struct Vector {
    std::string plain;
    std::string encoded;
};

// The standard test vectors cover every padding case.
const Vector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    for (const auto& v : kVectors) {
        EXPECT_EQ(Base64::Encode(v.plain), v.encoded) << v.plain;
        auto bytes = Base64::Decode(v.encoded);
        // Decoding yields bytes, so they are turned back into a string for the comparison.
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), v.plain) << v.encoded;
    }
}

TEST(Base64, UsesPlusAndSlashForTheLastTwoDigitsAndRoundTripsEveryByte) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
    // The bits of fb ff split into 62, 63 and a padded 60, which are the digits '+', '/' and '8';
    // one '=' fills the group. The explicit length sets the string at two bytes without relying on
    // a terminator.
    EXPECT_EQ(Base64::Encode(std::string("\xfb\xff", 2)), "+/8=");
}

TEST(Base64, SkipsLineBreaksAndSpaces) {
    // The line break falls between groups and the blanks after the last one; neither counts
    // towards the group length.
    auto bytes = Base64::Decode("Zm9v\r\nYmFy \t");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "foobar");
}

TEST(Base64, RejectsMalformedText) {
    const char* bad[] = {
        "Zm9",       // not whole groups
        "Zm9v!A==",  // outside the alphabet
        "Zg==Zm9v",  // padding before the end
        "Z===",      // too much padding
        "Zm=v",      // data after padding
        "Zm9-",      // URL-safe alphabet is not the standard one
        "\xc3\xa9\xc3\xa9",
    };
    // Each text has to throw by itself, and it is printed on failure to show which one was
    // accepted.
    for (const char* text : bad) EXPECT_THROW(Base64::Decode(text), Base64Error) << text;
}

}  // namespace
