/*
 * Turns text with markup tags into styled characters, escapes text so that its markup shows
 * literally, and walks the same markup piece by piece for other writers. The parser and the walker
 * both ask TagEnd whether a tag can close and ApplyTag whether it is known, so they agree on what
 * is a tag. Open tags live in a Style: counters for bold and italic, stacks for colours and sizes.
 * A tag that fails either check stays in the text, its '<' handled like an ordinary character.
 */
#include "engine/text/RichText.hpp"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "engine/text/Utf16.hpp"

namespace Engine {

namespace {

// Compared with the index of '>' counted from the '<', so at most 127 characters fit between the
// brackets.
constexpr size_t MaxTagLength = 128;
constexpr int MinSize = 1;
constexpr int MaxSize = 512;

// Folds only A to Z, whatever the locale; all other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Quotes come off only when the same one stands at both ends; a lone quote character stays as it
// is.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The whole string has to be the number: "12a" fails, though value may already hold 12 by then.
// from_chars reads a leading '-' but refuses a leading '+'.
bool ParseInt(std::string_view s, int& value) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && p == s.data() + s.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// color is written only on success, so a bad value leaves it alone.
bool ParseColor(std::string_view v, Color& color) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr std::array<Named, 8> named{{
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 128.0f / 255.0f, 0, 1}},
        {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    }};
    v = Unquote(v);
    for (auto& n : named)
        if (EqualsIgnoreCase(v, n.name)) {
            color = n.color;
            return true;
        }
    if (v.empty() || v.front() != '#') return false;
    v.remove_prefix(1);
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return false;
    // Alpha is the fourth channel and stays 255 when the value has no digits for it.
    std::array<int, 4> channel{255, 255, 255, 255};
    const bool shortForm = v.size() <= 4;
    const size_t count = shortForm ? v.size() : v.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        int hi = HexDigit(v[shortForm ? i : 2 * i]);
        int lo = HexDigit(v[shortForm ? i : 2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        // One digit stands for itself doubled, which is 17 times its value: #F80 gives 255, 136
        // and 0, the same as #FF8800.
        channel[i] = shortForm ? hi * 17 : hi * 16 + lo;
    }
    color = {channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, channel[3] / 255.0f};
    return true;
}

// Negative numbers pass; a caller that needs a range has to limit the result, as ParseSize does.
bool ParsePixels(std::string_view v, int& px) {
    v = Unquote(v);
    if (v.ends_with("px")) v.remove_suffix(2);
    return ParseInt(v, px);
}

// A percentage is taken of the base size, while +N and -N start from the size in force: with base
// 16 and current 24, 150% gives 24 and +4 gives 28.
bool ParseSize(std::string_view v, int current, int base, int& size) {
    v = Unquote(v);
    int n = 0;
    if (v.ends_with('%')) {
        if (!ParseInt(v.substr(0, v.size() - 1), n)) return false;
        size = base * n / 100;
    } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        if (!ParseInt(v.substr(1), n)) return false;
        size = v.front() == '+' ? current + n : current - n;
    } else {
        if (!ParsePixels(v, n)) return false;
        size = n;
    }
    // Sizes out of range are pulled in, not refused: -20 from a size of 16 gives -4, which becomes
    // 1.
    size = std::clamp(size, MinSize, MaxSize);
    return true;
}

// bold and italic count open tags, so nested ones end with the outermost closing tag. colors has
// the innermost colour last; sizes holds the sizes to go back to, and size the one in force.
// RichTextWalker::Next fills this by position, so the order of the members matters.
struct Style {
    int size = 16;
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
};

/// Applies one tag (the text between '<' and '>'); false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& style, int baseSize, int& pendingSpace) {
    // Whenever this returns false, style and pendingSpace are unchanged, so callers can go on and
    // show the tag as text.
    if (tag.empty()) return false;
    const bool closing = tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    std::string_view name = tag, value;
    size_t split = tag.find_first_of("= ");
    if (split != std::string_view::npos) {
        name = tag.substr(0, split);
        // A space, unlike '=', stays in the value: "color red" yields " red", which ParseColor
        // refuses.
        value = tag.substr(split + (tag[split] == '=' ? 1 : 0));
    }
    if (closing) {
        if (split != std::string_view::npos) return false;
        if (EqualsIgnoreCase(name, "color")) {
            // A closing tag with nothing open is still taken out of the text and changes nothing.
            if (!style.colors.empty()) style.colors.pop_back();
        } else if (EqualsIgnoreCase(name, "b")) {
            style.bold = std::max(0, style.bold - 1);
        } else if (EqualsIgnoreCase(name, "i")) {
            style.italic = std::max(0, style.italic - 1);
        } else if (EqualsIgnoreCase(name, "size")) {
            if (!style.sizes.empty()) {
                style.size = style.sizes.back();
                style.sizes.pop_back();
            }
        } else {
            return false;
        }
        return true;
    }
    if (EqualsIgnoreCase(name, "b") && value.empty() && split == std::string_view::npos) {
        ++style.bold;
    } else if (EqualsIgnoreCase(name, "i") && value.empty() && split == std::string_view::npos) {
        ++style.italic;
    } else if (EqualsIgnoreCase(name, "color")) {
        Color c;
        if (!ParseColor(value, c)) return false;
        style.colors.push_back(c);
    } else if (EqualsIgnoreCase(name, "size")) {
        int size = 0;
        if (!ParseSize(value, style.size, baseSize, size)) return false;
        // Going from 16 to 32 to 8 stacks 16 and then 32; each closing tag takes back the latest.
        style.sizes.push_back(style.size);
        style.size = size;
    } else if (EqualsIgnoreCase(name, "space")) {
        int px = 0;
        if (!ParsePixels(value, px)) return false;
        // Several space tags in a row add up to one gap.
        pendingSpace += px;
    } else if (EqualsIgnoreCase(name, "sprite")) {
        // No sprite sheets are provided for inline pictures; the tag shows nothing.
    } else {
        return false;
    }
    return true;
}

/// Where the tag that starts `rest` (at its '<') closes, or npos when no tag can start there.
size_t TagEnd(std::string_view rest) {
    size_t close = rest.find('>');
    size_t nested = rest.find('<', 1);
    if (close == std::string_view::npos || close > MaxTagLength) return std::string_view::npos;
    // A '<' that meets another '<' before its '>' is plain text; EscapeRichText relies on this.
    if (nested != std::string_view::npos && nested < close) return std::string_view::npos;
    return close;
}

}  // namespace

// Each character copies the style in force when it is reached. text must not be a view of
// out.plain, because out is cleared before text is read.
void ParseRichText(std::string_view text, int baseSize, bool richText, ParsedText& out) {
    out.Clear();
    std::string storage;
    std::string_view valid = ValidUtf8(text, storage);
    baseSize = std::clamp(baseSize, MinSize, MaxSize);
    Style style;
    style.size = baseSize;
    int pendingSpace = 0;

    auto emit = [&](char32_t cp, std::string_view bytes) {
        TextCharacter c;
        c.codepoint = cp;
        c.utf16Index = out.utf16Length;
        c.utf16Units = Utf16Units(cp);
        c.size = style.size;
        c.bold = style.bold > 0;
        c.italic = style.italic > 0;
        c.hasColor = !style.colors.empty();
        if (c.hasColor) c.color = style.colors.back();
        c.spaceBefore = pendingSpace;
        // The gap belongs to this character alone; one left over at the end of the text is
        // dropped.
        pendingSpace = 0;
        out.characters.push_back(c);
        out.plain.append(bytes);
        out.utf16Length += c.utf16Units;
    };

    auto it = valid.begin();
    while (it != valid.end()) {
        if (richText && *it == '<') {
            std::string_view rest(&*it, static_cast<size_t>(valid.end() - it));
            size_t close = TagEnd(rest);
            if (close != std::string_view::npos && ApplyTag(rest.substr(1, close - 1), style, baseSize, pendingSpace)) {
                it += static_cast<std::ptrdiff_t>(close + 1);
                continue;
            }
        }
        auto start = it;
        // The unchecked reader tests neither bounds nor validity, so it depends on the pass
        // through ValidUtf8 above.
        char32_t cp = utf8::unchecked::next(it);
        emit(cp, std::string_view(&*start, static_cast<size_t>(it - start)));
    }
}

// The result is for rich text only: parsed with richText off, the added tags would show.
std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        if (c == '<') out.append("<space=0>");
    }
    return out;
}

// Only a view is kept, so the text has to outlive the walker and the pieces it hands out.
RichTextWalker::RichTextWalker(std::string_view text, int baseSize)
    : text_(text), baseSize_(std::clamp(baseSize, MinSize, MaxSize)), size_(baseSize_) {}

// A run of text that reaches a known tag is returned with at_ left on the '<', so the following
// call finds the tag at once and returns it with the new style.
bool RichTextWalker::Next(Piece& piece) {
    if (at_ >= text_.size()) return false;
    size_t from = at_;
    while (at_ < text_.size()) {
        if (text_[at_] == '<') {
            std::string_view rest = text_.substr(at_);
            size_t close = TagEnd(rest);
            if (close != std::string_view::npos) {
                // A tag is only taken out when it is one the labels know; the style is tried on
                // a copy so that a run of text before it is handed out first, unchanged.
                Style style{size_, bold_, italic_, colors_, sizes_};
                if (ApplyTag(rest.substr(1, close - 1), style, baseSize_, pendingSpace_)) {
                    if (at_ > from) {
                        piece = {false, text_.substr(from, at_ - from)};
                        return true;
                    }
                    size_ = style.size;
                    bold_ = style.bold;
                    italic_ = style.italic;
                    colors_ = std::move(style.colors);
                    sizes_ = std::move(style.sizes);
                    // ApplyTag adds to this even when the tag is only tried, and the walker
                    // reports no gaps, so it is set back.
                    pendingSpace_ = 0;
                    piece = {true, rest.substr(0, close + 1)};
                    at_ += close + 1;
                    return true;
                }
            }
        }
        ++at_;
    }
    piece = {false, text_.substr(from)};
    return true;
}

bool RichTextWalker::Bold() const { return bold_ > 0; }
bool RichTextWalker::Italic() const { return italic_ > 0; }
// Points into the colour stack, which the next tag replaces, so it should be read before Next is
// called again.
const Color* RichTextWalker::CurrentColor() const { return colors_.empty() ? nullptr : &colors_.back(); }

}  // namespace Engine
