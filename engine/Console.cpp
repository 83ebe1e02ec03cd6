/*
 * Sends each console line to the active captures and, unless silenced, to standard error. Write is
 * the one path for all levels: captures store the text as given, while the echo goes through
 * Rendered, which turns tags into terminal styles or drops them and passes the remaining text
 * through Printable. The echo switch, the colour override and the list of captures are shared by
 * the whole process and are not locked.
 */
#include "engine/Console.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/text/RichText.hpp"

namespace Engine {
namespace {
bool g_echo = true;
// While empty, the terminal and environment are examined again for each echoed line.
std::optional<bool> g_colour;

bool TerminalWantsColour() {
    if (!isatty(fileno(stderr))) return false;
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour && *noColour) return false;
    const char* term = std::getenv("TERM");
    return !(term && std::strcmp(term, "dumb") == 0);
}

// Clamps before scaling, so out-of-range colours stay within 0 to 255; 0.5 becomes 128.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
// Built on first use, so a capture made during static initialisation finds a ready list.
std::vector<ConsoleCapture*>& Captures() {
    static std::vector<ConsoleCapture*> captures;
    return captures;
}
const char* Prefix(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Info: return "";
        case ConsoleLevel::Warning: return "Warning: ";
        case ConsoleLevel::Error: return "Error: ";
    }
    return "";
}
}  // namespace

void Console::Info(std::string_view text) { Write(ConsoleLevel::Info, text); }
void Console::Warning(std::string_view text) { Write(ConsoleLevel::Warning, text); }
void Console::Error(std::string_view text) { Write(ConsoleLevel::Error, text); }

void Console::Write(ConsoleLevel level, std::string_view text) {
    // Comes before the echo test, so captures also collect lines while the echo is off.
    for (ConsoleCapture* c : Captures()) c->entries_.push_back({level, std::string(text)});
    if (g_echo) {
        const std::string shown = Rendered(text, Colour());
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(shown.size()), shown.data());
    }
}

std::string Console::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&out](const char* format, unsigned value) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, format, value);
        out += buffer;
    };
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            if ((b < 0x20 && b != '\t' && b != '\n') || b == 0x7f) escape("\\x%02x", b);
            else out += static_cast<char>(b);
            ++i;
            continue;
        }
        // The length and smallest code point of a sequence by its lead byte.
        size_t length = 0;
        unsigned code = 0, least = 0;
        // 0xc0 and 0xc1 could only start overlong forms and bytes above 0xf4 only code points past
        // 0x10ffff, so they keep length 0 and count as invalid.
        if (b >= 0xc2 && b <= 0xdf) length = 2, code = b & 0x1fu, least = 0x80;
        else if (b >= 0xe0 && b <= 0xef) length = 3, code = b & 0x0fu, least = 0x800;
        else if (b >= 0xf0 && b <= 0xf4) length = 4, code = b & 0x07u, least = 0x10000;
        // The length is checked first, so a sequence cut off at the end is never read past the
        // text.
        bool valid = length > 0 && i + length <= n;
        for (size_t k = 1; valid && k < length; ++k) {
            valid = (p[i + k] & 0xc0) == 0x80;
            code = (code << 6) | (p[i + k] & 0x3fu);
        }
        // Rejects overlong forms (e0 80 80 yields 0, below 0x800) and UTF-16 surrogates.
        valid = valid && code >= least && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
        if (!valid) {
            // Only the lead byte is consumed, so what follows is examined afresh: c3 followed by
            // 'A' prints as "\xc3A".
            escape("\\x%02x", b);
            ++i;
        } else if (code < 0xa0) {
            // For example, c2 9b decodes to 0x9b.
            escape("\\u%04x", code);  // the C1 controls
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string Console::Rendered(std::string_view text, bool colour) {
    std::string out;
    out.reserve(text.size());
    RichTextWalker walker(text);
    RichTextWalker::Piece piece;
    bool styled = false;
    while (walker.Next(piece)) {
        if (!piece.tag) {
            out += Printable(piece.text);
            continue;
        }
        if (!colour) continue;
        // Each tag sets the whole style in force after it, so closing tags need no bookkeeping.
        std::string sgr = "\x1b[0";
        // Bold pure red gives "\x1b[0;1;38;2;255;0;0m".
        if (walker.Bold()) sgr += ";1";
        if (walker.Italic()) sgr += ";3";
        if (const Color* c = walker.CurrentColor())
            sgr += ";38;2;" + std::to_string(Channel(c->r)) + ";" + std::to_string(Channel(c->g)) + ";" +
                   std::to_string(Channel(c->b));
        sgr += "m";
        // Remembers only the latest sequence; a bare reset means no style is left open.
        styled = sgr != "\x1b[0m";
        out += sgr;
    }
    // A line never leaves the terminal in a style its tags forgot to close.
    if (styled) out += "\x1b[0m";
    return out;
}

void Console::SetColour(std::optional<bool> colour) { g_colour = colour; }
bool Console::Colour() { return g_colour ? *g_colour : TerminalWantsColour(); }

void Console::SetEcho(bool echo) { g_echo = echo; }
bool Console::Echo() { return g_echo; }

ConsoleCapture::ConsoleCapture() { Captures().push_back(this); }
ConsoleCapture::~ConsoleCapture() {
    auto& c = Captures();
    // Removes by address rather than popping the last, so captures may end in any order without
    // leaving a dangling pointer for Write.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool ConsoleCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool ConsoleCapture::Contains(ConsoleLevel level, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const ConsoleEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

// Counts entries, not occurrences: a line holding the fragment twice adds one, and an empty
// fragment matches every entry.
size_t ConsoleCapture::Count(std::string_view fragment) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const ConsoleEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace Engine
