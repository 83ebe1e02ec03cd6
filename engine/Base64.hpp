#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Text that is not valid Base64.
class Base64Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Base64 with the standard alphabet (A-Z, a-z, 0-9, "+", "/") and "=" padding, no line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    /// Decodes `text`. Spaces, tabs and line breaks are skipped; anything else outside the
    /// alphabet, a length that is not a whole number of four-character groups, or padding that is
    /// not at the very end throws Base64Error.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace Engine
