/*
 * Converts bytes to Base64 text and back. Encode packs three bytes at a time into a 24-bit number
 * and cuts it into four 6-bit indexes into the alphabet; the string overload only reinterprets its
 * characters as bytes. Decode first drops whitespace, then reverses the packing group by group
 * through a lookup table built at compile time, and throws Base64Error at the first thing it
 * cannot accept.
 */
#include "engine/Base64.hpp"

#include <array>

namespace Engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet: 'A' gives 0 and '/' gives 63. Bytes outside it, '=' included, stay -1,
// which Decode reads as an error.
constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kReverse = MakeReverse();

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte fills two characters: 0x4D becomes 0x4D0000, indexes 19 and 16, so "TQ==".
    if (rest == 1) {
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    // Collect the significant characters first so that the group arithmetic below is simple.
    std::string chars;
    chars.reserve(text.size());
    for (char c : text)
        if (!IsSkipped(c)) chars += c;
    // Empty or all-whitespace text passes this check and decodes to no bytes.
    if (chars.size() % 4 != 0)
        throw Base64Error("Invalid Base64 text: its length " + std::to_string(chars.size()) +
                          " is not a multiple of 4");

    std::vector<std::uint8_t> out;
    out.reserve(chars.size() / 4 * 3);
    for (std::size_t g = 0; g < chars.size(); g += 4) {
        const bool last = g + 4 == chars.size();
        int padding = 0;
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            char c = chars[g + k];
            if (c == '=') {
                // Padding may only close the last group, in its last one or two places.
                if (!last || k < 2)
                    throw Base64Error("Invalid Base64 text: misplaced padding at " + std::to_string(g + k));
                ++padding;
                // Padding still shifts, so the data bits end up where the byte extraction below
                // expects them: "TQ==" gives 0x4D0000.
                n <<= 6;
                continue;
            }
            if (padding > 0) throw Base64Error("Invalid Base64 text: data after padding at " + std::to_string(g + k));
            std::int8_t v = kReverse[static_cast<unsigned char>(c)];
            if (v < 0) throw Base64Error("Invalid Base64 text: unexpected character at " + std::to_string(g + k));
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        // Each '=' stands for one byte less in the group.
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace Engine
