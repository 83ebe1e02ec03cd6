/*
 * Decides whether a language code is right to left, and turns stored text into the order in which
 * it is drawn. FixRightToLeft first makes the bytes valid UTF-8, then hands each line to FixLine,
 * which decodes it, lets FriBidi reorder and shape it, and appends the result to the output.
 */
#include "engine/localization/RightToLeft.hpp"

#include <fribidi.h>
#include <utf8.h>

#include <array>
#include <iterator>
#include <vector>

namespace Engine {

bool IsRightToLeftLanguage(std::string_view code) {
    // Only the primary subtag decides ("ar-EG" is Arabic).
    std::string_view primary = code.substr(0, code.find_first_of("-_"));
    static constexpr std::array<std::string_view, 12> rtl{"ar", "arc", "ckb", "dv", "fa", "he",
                                                          "iw", "ps",  "sd",  "ug", "ur", "yi"};
    for (std::string_view c : rtl)
        if (primary.size() == c.size()) {
            bool same = true;
            // Setting bit 0x20 lowers ASCII capitals, so "AR" matches "ar".
            for (size_t i = 0; i < c.size(); ++i)
                if ((primary[i] | 0x20) != c[i]) same = false;
            if (same) return true;
        }
    return false;
}

namespace {

void FixLine(std::string_view line, std::vector<FriBidiChar>& logical, std::vector<FriBidiChar>& visual,
             std::string& out) {
    logical.clear();
    utf8::unchecked::utf8to32(line.begin(), line.end(), std::back_inserter(logical));
    // An empty line adds nothing; its line break comes from the caller.
    if (logical.empty()) return;
    visual.assign(logical.size() + 1, 0);
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // A result of zero means failure, and the line is then written in its stored order.
    FriBidiLevel ok = fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &base,
                                      visual.data(), nullptr, nullptr, nullptr);
    const std::vector<FriBidiChar>& shown = ok ? visual : logical;
    auto sink = std::back_inserter(out);
    for (size_t i = 0; i < logical.size(); ++i)
        // A joined lam-alef leaves a filler where its second letter was; it has no glyph.
        if (shown[i] != FRIBIDI_CHAR_FILL) sink = utf8::unchecked::append(shown[i], sink);
}

}  // namespace

// The text must not point into `out`, which is cleared before the text is read.
void FixRightToLeft(std::string_view text, std::string& out) {
    out.clear();
    std::string valid;
    // FixLine uses the unchecked decoder, which needs valid input. The repaired copy is declared
    // outside this block because `text` views it until the end.
    if (!utf8::is_valid(text.begin(), text.end())) {
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        text = valid;
    }
    std::vector<FriBidiChar> logical, visual;
    size_t start = 0;
    // Line breaks keep their places: "ab\n" gives "ab", the break, then one empty last line.
    while (true) {
        size_t end = text.find('\n', start);
        FixLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), logical,
                visual, out);
        if (end == std::string_view::npos) break;
        out.push_back('\n');
        start = end + 1;
    }
}

std::string FixRightToLeft(std::string_view text) {
    std::string out;
    FixRightToLeft(text, out);
    return out;
}

}  // namespace Engine
