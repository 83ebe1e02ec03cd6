/*
 * Measures and converts text between UTF-8 and UTF-16. UTF-8 input first passes through ValidUtf8,
 * so that the unchecked decoding after it meets only well-formed sequences. The way back joins
 * surrogate pairs by hand and replaces lone ones.
 */
#include "engine/text/Utf16.hpp"

#include <utf8.h>

#include <cstdint>
#include <iterator>

namespace Engine {

// The result points into either text or storage, so both must outlive it; storage is written only
// when text is invalid.
std::string_view ValidUtf8(std::string_view text, std::string& storage) {
    if (utf8::is_valid(text.begin(), text.end())) return text;
    storage.clear();
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(storage));
    return storage;
}

int Utf16Length(std::string_view utf8) {
    std::string storage;
    std::string_view valid = ValidUtf8(utf8, storage);
    int units = 0;
    for (auto it = valid.begin(); it != valid.end();) units += Utf16Units(utf8::unchecked::next(it));
    return units;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::string storage;
    std::string_view valid = ValidUtf8(utf8, storage);
    std::u16string out;
    // UTF-16 never needs more units than UTF-8 needs bytes, so one allocation is enough.
    out.reserve(valid.size());
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    auto append = [&out](char32_t c) { utf8::unchecked::append(static_cast<uint32_t>(c), std::back_inserter(out)); };
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            append(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (high || low) {
            append(0xFFFD);
        } else {
            append(unit);
        }
    }
    return out;
}

}  // namespace Engine
