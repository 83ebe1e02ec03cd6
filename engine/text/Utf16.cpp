#include "engine/text/Utf16.hpp"

#include <utf8.h>

#include <iterator>

namespace Engine {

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
    out.reserve(valid.size());
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

}  // namespace Engine
