/*
 * Turns message templates and their typed arguments into text. FormatComposite walks the template
 * once, copies plain characters, and for each item asks the chosen LogValue for its text, which it
 * then pads. LogValue::Format picks a formatter by the stored type: integers and reals follow the
 * specifier, while flags and strings ignore it. A specifier that a number formatter does not know
 * is no error and gives the default form; only a malformed template or a missing argument throws.
 */
#include "services/log/LogValue.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Brem::Services {

namespace {

// to_chars without a precision writes the fewest digits that read back as the same value. NaN and
// the infinities are named by hand before it.
std::string Shortest(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Kept apart from the double overload because widening first would show digits the float never
// had: 0.1f gives "0.1" here, but as a double it would give "0.10000000149011612".
std::string Shortest(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

bool AllZeros(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c != '0') return false;
    return true;
}

// Reads the precision digits of a standard format ("D3" -> 3); -1 when absent, -2 when bad.
int Precision(std::string_view specifier) {
    if (specifier.size() <= 1) return -1;
    int p = 0;
    auto r = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), p);
    // The whole rest must be a number, so "D3x" is bad, and so is "D100". The cap of 99 also
    // bounds the text that FormatReal has to fit in its buffer.
    if (r.ec != std::errc{} || r.ptr != specifier.data() + specifier.size() || p > 99) return -2;
    return p;
}

// Only ever widens: digits already at or past the width come back unchanged.
std::string PadDigits(std::string digits, size_t width) {
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Takes the sign apart from the magnitude so that zeros are padded onto the digits alone: -7 with
// "D3" becomes "007" and then "-007". A specifier that fits no branch leaves the plain decimal
// digits.
std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view specifier) {
    // The digits first, then the sign in front (no string concatenation with a temporary, which
    // some optimisers misread).
    std::string digits = std::to_string(magnitude);
    char kind = specifier.empty() ? '\0' : specifier[0];
    int precision = Precision(specifier);
    // Hexadecimal is for non-negative values only: 255 with "X4" gives "00FF", while -255 with "X"
    // falls through to decimal and gives "-255".
    if ((kind == 'X' || kind == 'x') && precision >= -1 && !negative) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, magnitude, 16);
        std::string hex(buf, r.ptr);
        if (kind == 'X')
            for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return PadDigits(std::move(hex), precision < 0 ? 0 : static_cast<size_t>(precision));
    }
    if ((kind == 'D' || kind == 'd') && precision >= 0) {
        digits = PadDigits(std::move(digits), static_cast<size_t>(precision));
    } else if (AllZeros(specifier)) {
        // A pattern of zeros sets the least number of digits by its length: 5 with "00" gives
        // "05", and 123 stays "123".
        digits = PadDigits(std::move(digits), specifier.size());
    } else if ((kind == 'F' || kind == 'f') && precision >= -1) {
        // Two decimals when the specifier names none, as in FormatReal: 7 with "F" gives "7.00",
        // with "F0" just "7" without a point.
        int p = precision < 0 ? 2 : precision;
        if (p > 0) {
            digits.push_back('.');
            digits.append(static_cast<size_t>(p), '0');
        }
    }
    if (negative) digits.insert(digits.begin(), '-');
    return digits;
}

// The caller passes the shortest form in, since v is already widened here and a float's own short
// text could not be recovered from it.
std::string FormatReal(double v, std::string_view specifier, const std::string& shortest) {
    if (specifier.empty() || std::isnan(v) || std::isinf(v)) return shortest;
    char kind = specifier[0];
    int precision = Precision(specifier);
    if ((kind == 'F' || kind == 'f') && precision >= -1) {
        // Large enough for the longest case: a sign, 309 digits before the point, the point and 99
        // decimals make 410 characters.
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.*f", precision < 0 ? 2 : precision, v);
        return buf;
    }
    return shortest;
}

}  // namespace

std::string LogValue::Format(std::string_view specifier) const {
    struct Visitor {
        std::string_view specifier;
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int64_t v) const {
            // Negated as unsigned, because the lowest int64_t has no positive counterpart and
            // negating it as signed would overflow. For -5 the subtraction wraps round to 5.
            uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            return FormatInteger(v < 0, magnitude, specifier);
        }
        std::string operator()(uint64_t v) const { return FormatInteger(false, v, specifier); }
        std::string operator()(float v) const { return FormatReal(v, specifier, Shortest(v)); }
        std::string operator()(double v) const { return FormatReal(v, specifier, Shortest(v)); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{specifier}, value_);
}

// With "{0,6:D3}" and the argument 7, the index is 0, the width 6 and the specifier "D3"; the
// value gives "007", and three spaces go in front. Arguments that no item refers to are ignored.
std::string FormatComposite(std::string_view format, LogArgs args) {
    std::string out;  // a short text stays within the string itself: no allocation
    size_t i = 0;
    const size_t n = format.size();
    // Only builds the exception; each caller throws it.
    auto fail = [&](const char* why) -> FormatError {
        return FormatError(std::string("Input string was not in a correct format (") + why + "): \"" +
                           std::string(format) + "\"");
    };
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw fail("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Doubled braces are tested before an item is parsed, otherwise "{{" would be taken for an
        // item without an index.
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A format item: index, optional alignment, optional format.
        ++i;
        size_t start = i;
        while (i < n && format[i] >= '0' && format[i] <= '9') ++i;
        // The index must follow the brace directly, so "{}", "{ 0}" and "{-1}" all end here.
        if (i == start) throw fail("missing argument index");
        size_t index = 0;
        std::from_chars(format.data() + start, format.data() + i, index);
        while (i < n && format[i] == ' ') ++i;
        long width = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            size_t ws = i;
            while (i < n && format[i] >= '0' && format[i] <= '9') ++i;
            if (i == ws) throw fail("missing alignment");
            std::from_chars(format.data() + ws, format.data() + i, width);
            // From here on the sign of the width carries the side: negative is left-aligned,
            // positive right-aligned, and zero means no padding.
            if (left) width = -width;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string_view specifier;
        if (i < n && format[i] == ':') {
            size_t fs = ++i;
            while (i < n && format[i] != '}' && format[i] != '{') ++i;
            // The specifier stops at the first brace of either kind; an opening one then fails the
            // check below as an unclosed item.
            specifier = format.substr(fs, i - fs);
        }
        if (i >= n || format[i] != '}') throw fail("unclosed format item");
        ++i;
        // Checked once the item is known to be well formed, so a syntax error is reported ahead of
        // a missing argument.
        if (index >= args.size())
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list: \"" +
                std::string(format) + "\"");
        std::string text = args[index].Format(specifier);
        size_t w = static_cast<size_t>(width < 0 ? -width : width);
        // The width is a minimum counted in bytes: longer text is kept whole, never cut.
        if (text.size() < w) {
            if (width > 0) text.insert(0, w - text.size(), ' ');
            else text.append(w - text.size(), ' ');
        }
        // Argument text is appended without being scanned again, so braces inside it come out as
        // they are.
        out += text;
    }
    return out;
}

}  // namespace Brem::Services
