/*
 * Converts between a JSON body and the bytes of a save file. Encoding turns the body into Base64
 * and puts the length in front; decoding takes the same steps backwards and ends with a map of
 * entries. The body can be parsed twice, because the entry that names its encoding is itself
 * inside it.
 */
#include "services/database/SaveFileFormat.hpp"

#include <limits>

#include "engine/Base64.hpp"
#include "engine/Json.hpp"

namespace Brem::Services {

std::vector<std::uint8_t> SaveFileFormat::Encode(std::string_view body) {
    std::string text = Engine::Base64::Encode(body);
    // The same upper limit that ReadPrefixedString enforces, so a file too long to be read back is
    // never produced.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw SaveFileError("The save file body is too large");
    std::vector<std::uint8_t> out;
    // Five bytes is the longest prefix a 32-bit length can need.
    out.reserve(text.size() + 5);
    AppendLengthPrefix(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// Length 300 gives 0xAC (its low 7 bits, 0x2C, with bit 7 set), then 300 >> 7 = 2 gives 0x02. A
// length below 128 takes one byte.
void SaveFileFormat::AppendLengthPrefix(std::vector<std::uint8_t>& out, std::uint32_t length) {
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
}

std::string SaveFileFormat::ReadPrefixedString(std::span<const std::uint8_t> bytes) {
    std::uint64_t length = 0;
    std::size_t pos = 0;
    for (int shift = 0;; shift += 7) {
        if (pos == bytes.size()) throw SaveFileError("The save file ends inside its length prefix");
        // The fifth byte is read at shift 28; a sixth would come at shift 35 and is refused.
        if (shift > 28) throw SaveFileError("The save file's length prefix is longer than 5 bytes");
        std::uint8_t b = bytes[pos++];
        // Five groups make up to 35 bits, so the sum is kept in 64 bits and an oversized length
        // reaches the check below intact.
        length |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
    }
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        throw SaveFileError("The save file's length prefix gives a negative length");
    // Compared with the bytes left rather than by adding to pos; pos never passes the size, so the
    // subtraction cannot wrap.
    if (length > bytes.size() - pos)
        throw SaveFileError("The save file is cut short: " + std::to_string(length) + " bytes announced, " +
                            std::to_string(bytes.size() - pos) + " present");
    return std::string(reinterpret_cast<const char*>(bytes.data() + pos), static_cast<std::size_t>(length));
}

DatabaseCache::Map SaveFileFormat::ParseBody(std::string_view text) {
    Engine::JsonValue root = Engine::JsonValue::Parse(text);
    if (root.IsNull()) throw Engine::JsonError("The save file body is a JSON null");
    if (root.GetKind() != Engine::JsonValue::Kind::Object)
        throw Engine::JsonError(std::string("The save file body is ") + Engine::JsonValue::KindName(root.GetKind()) +
                                ", not an object");
    DatabaseCache::Map entries;
    for (auto& [key, value] : root.GetObject()) {
        switch (value.GetKind()) {
            case Engine::JsonValue::Kind::String: entries[key] = value.GetString(); break;
            case Engine::JsonValue::Kind::Null:
            case Engine::JsonValue::Kind::Bool:
            case Engine::JsonValue::Kind::Integer:
            case Engine::JsonValue::Kind::Unsigned:
            // Dump gives back JSON text, the form in which the cache holds its values.
            case Engine::JsonValue::Kind::Real: entries[key] = value.Dump(); break;
            default:
                throw Engine::JsonError("The save file entry '" + key + "' is " +
                                        Engine::JsonValue::KindName(value.GetKind()) + ", not a string");
        }
    }
    return entries;
}

DatabaseCache::Map SaveFileFormat::Decode(std::span<const std::uint8_t> fileBytes) {
    std::vector<std::uint8_t> body = Engine::Base64::Decode(ReadPrefixedString(fileBytes));
    // The first pass can read as ASCII because the key and tag it looks for contain nothing else.
    DatabaseCache::Map entries = ParseBody(Engine::DecodeAscii(body));
    auto encoding = entries.find(EncodingKey);
    if (encoding == entries.end()) {
        entries[EncodingKey] = AsciiTag;
    } else if (encoding->second.find(Utf8Tag) != std::string::npos) {
        std::string_view raw(reinterpret_cast<const char*>(body.data()), body.size());
        entries = ParseBody(Engine::IsValidUtf8(raw) ? std::string(raw) : Engine::ReplaceInvalidUtf8(raw));
    }
    return entries;
}

}  // namespace Brem::Services
