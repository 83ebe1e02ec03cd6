/*
 * Supplies the database tests with raw file access, a hand-built save file and a way to turn a
 * promise into one comparable string.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Base64.hpp"
#include "engine/Promise.hpp"

namespace DatabaseTests {

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

/// A save file made by hand: 7-bit length prefix, then the Base64 of `body`.
inline std::vector<std::uint8_t> HandMadeFile(const std::string& body) {
    std::string text = Engine::Base64::Encode(body);
    std::vector<std::uint8_t> out;
    std::uint32_t n = static_cast<std::uint32_t>(text.size());
    // Seven bits go out at a time, lowest first, with the high bit set while more follow. A
    // 150-byte body gives 200 Base64 characters, so the prefix is 0xC8 0x01; lengths below 128
    // take one byte, and an empty text gives a single 0.
    while (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

/// The value of a settled promise, or the error text prefixed with "rejected: ".
template <class T> std::string Outcome(const Engine::Promise<T>& p) {
    if (p.IsRejected()) return "rejected: " + p.ErrorText();
    if (!p.IsResolved()) return "pending";
    // The branch is chosen at compile time, since std::to_string would not compile for a string.
    if constexpr (std::is_same_v<T, std::string>) return p.Value();
    else if constexpr (std::is_same_v<T, bool>) return p.Value() ? "true" : "false";
    else return std::to_string(p.Value());
}

}  // namespace DatabaseTests
