#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// How many 16-bit units a character takes in UTF-16: two for characters beyond U+FFFF (a
/// surrogate pair), one for the rest. Typewriter indices and visible-character limits count
/// these units.
constexpr int Utf16Units(char32_t codepoint) { return codepoint > 0xFFFF ? 2 : 1; }

/// The length of a UTF-8 text in UTF-16 units. Each invalid byte sequence counts as one
/// replacement character (one unit).
int Utf16Length(std::string_view utf8);

/// A UTF-8 text in UTF-16 units, each invalid byte sequence as U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

/// UTF-16 units as UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

/// `text` itself when it is valid UTF-8; otherwise a copy in `storage` with every invalid
/// sequence replaced by U+FFFD, returned as a view of `storage`.
std::string_view ValidUtf8(std::string_view text, std::string& storage);

}  // namespace Engine
