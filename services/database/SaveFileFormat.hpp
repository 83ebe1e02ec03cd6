#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "services/database/DatabaseCache.hpp"

namespace Brem::Services {

/// A save file whose bytes cannot be read as one.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The byte layout of a save file: one length-prefixed string and nothing after it (a reader
/// ignores anything that follows). The prefix is the text's length in bytes in groups of 7 bits,
/// least significant group first, bit 7 set on every byte but the last (1 to 5 bytes). The text
/// is the Base64 of the body; the body is the UTF-8 JSON object of the entries, each member a
/// stored key whose string value is the JSON text of the value.
class SaveFileFormat {
public:
    static constexpr const char* EncodingKey = "db_encoding";
    static constexpr const char* Utf8Tag = "UTF8";
    static constexpr const char* AsciiTag = "ASCII";

    /// The whole file for a body: prefix + Base64 of the body.
    static std::vector<std::uint8_t> Encode(std::string_view body);
    static void AppendLengthPrefix(std::vector<std::uint8_t>& out, std::uint32_t length);

    /// The length-prefixed string at the start of `bytes`. Throws SaveFileError when the prefix
    /// is malformed (more than 5 bytes, a length beyond 2^31 - 1) or the text is cut short.
    static std::string ReadPrefixedString(std::span<const std::uint8_t> bytes);

    /// The entries held by a non-empty file: the string, Base64-decoded, read as ASCII (bytes
    /// above 127 as "?") and parsed; when "db_encoding" holds the UTF-8 tag the same bytes are
    /// read again as UTF-8 (invalid sequences replaced by U+FFFD). A file without "db_encoding"
    /// gets the entry with the plain text "ASCII". Throws SaveFileError, Engine::Base64Error or
    /// Engine::JsonError for a file that is not a save file.
    static DatabaseCache::Map Decode(std::span<const std::uint8_t> fileBytes);

    /// The entries of a body text: a JSON object whose members are strings (numbers and
    /// booleans are taken as their text, null as the text "null"). Throws Engine::JsonError
    /// for anything else, a JSON null body included.
    static DatabaseCache::Map ParseBody(std::string_view text);
};

}  // namespace Brem::Services
