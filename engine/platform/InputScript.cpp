/*
 * Turns script text into a list of key, controller and touch events in frame order, and an event
 * back into its line. Parse takes a line apart with Word, which consumes the front of its view, so
 * frame, verb and name have to be read in that order. The first bad line throws with its number,
 * so a caller gets a whole script or none. Load only adds reading the file, with a size limit, and
 * hands the text to Parse.
 */
#include "engine/platform/InputScript.hpp"

#include <SDL.h>

#include <algorithm>
#include <charconv>

#include "engine/FileSystem.hpp"
#include "engine/platform/SdlInput.hpp"

namespace Engine {

namespace {

constexpr std::string_view kPadPrefix = "pad:";
constexpr std::string_view kTouchPrefix = "touch:";
// SDL's finger ids are 64 bits; a script names fewer fingers than any screen has.
constexpr int kMaxFinger = 9;
// A script is a few thousand lines at most; a bigger file is not a script.
constexpr std::uint64_t kMaxScriptBytes = std::uint64_t{16} << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Carriage returns go too, so files with Windows line ends parse the same.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The next word of `s` (up to a blank), taken off its front.
std::string_view Word(std::string_view& s) {
    // Leading blanks are not skipped here: `s` must already start at a word, which Trim and the
    // previous call see to. An empty `s` gives an empty word.
    size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    std::string_view w = s.substr(0, end);
    s.remove_prefix(end);
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return w;
}

// Names quoted in a message show no control characters.
std::string Quoted(std::string_view s) {
    std::string out = "'";
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 names
    // would turn into question marks.
    for (char c : s) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return out + "'";
}

bool ReadFraction(std::string_view text, float& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text has to be used up, so "0.5x" is refused; the range test also refuses NaN,
    // which from_chars can read.
    return ec == std::errc{} && p == text.data() + text.size() && out >= 0 && out <= 1;
}

// "touch:N X Y" after its prefix into `e`; the reason when it is not one.
std::string ReadTouch(std::string_view rest, InputScriptEvent& e) {
    // "0 0.9 0.85" gives finger 0 at (0.9, 0.85) and leaves `rest` empty; a fourth word would
    // remain there and is refused below.
    const std::string_view finger = Word(rest);
    const std::string_view x = Word(rest);
    const std::string_view y = Word(rest);
    auto [p, ec] = std::from_chars(finger.data(), finger.data() + finger.size(), e.finger);
    if (finger.empty() || ec != std::errc{} || p != finger.data() + finger.size() || e.finger < 0 ||
        e.finger > kMaxFinger)
        return "the finger " + Quoted(finger) + " is not a whole number from 0 to " + std::to_string(kMaxFinger);
    if (!ReadFraction(x, e.x) || !ReadFraction(y, e.y) || !rest.empty())
        return "a touch needs its place as two fractions of the window from 0 to 1: 'touch:N X Y'";
    e.touch = true;
    return {};
}

std::string Fraction(float v) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.85 stays "0.85", whatever the locale.
    auto [p, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc{} ? std::string(buffer, p) : "0";
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        // Steps over the line break. After a last line without one, this lands past the end and
        // the loop stops.
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the file.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::string_view frameText = Word(line);
        const std::string_view way = Word(line);
        const std::string_view name = line;  // the rest: key names may hold a blank ("Left Shift")
        if (way != "down" && way != "up" && way != "move")
            throw InputScriptError(number, "expected 'FRAME down NAME' or 'FRAME up NAME'");
        InputScriptEvent e;
        e.line = number;
        e.down = way != "up";
        e.move = way == "move";
        auto [p, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), e.frame);
        // "12x" fails because text is left over, "-1" because it is negative, and a number too big
        // for 64 bits through `ec`.
        if (ec != std::errc{} || p != frameText.data() + frameText.size() || e.frame < 0)
            throw InputScriptError(number, "the frame " + Quoted(frameText) + " is not a whole number of at least 0");
        if (name.empty()) throw InputScriptError(number, "no key or button after '" + std::string(way) + "'");
        if (e.move && !name.starts_with(kTouchPrefix))
            throw InputScriptError(number, "only a finger moves: 'FRAME move touch:N X Y'");
        if (name.starts_with(kTouchPrefix)) {
            if (std::string why = ReadTouch(name.substr(kTouchPrefix.size()), e); !why.empty())
                throw InputScriptError(number, why);
        } else if (name.starts_with(kPadPrefix)) {
            // SDL takes a null-terminated string, which a view into the middle of the script is
            // not.
            const std::string button(name.substr(kPadPrefix.size()));
            const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(button.c_str());
            if (b == SDL_CONTROLLER_BUTTON_INVALID)
                throw InputScriptError(number, "unknown controller button " + Quoted(name));
            e.pad = true;
            e.code = b;
        } else {
            const std::string key(name);
            const SDL_Keycode k = SDL_GetKeyFromName(key.c_str());
            // A key the game does not read would be dropped on the way in: the script would not
            // do what it says.
            if (k == SDLK_UNKNOWN || SdlInput::KeyFromSdl(k) == KeyCode::None)
                throw InputScriptError(number, "unknown key " + Quoted(name));
            e.code = k;
        }
        // Equal frames are allowed and keep the order of their lines. LastFrame relies on this
        // check when it takes the last event's frame.
        if (!script.events_.empty() && e.frame < script.events_.back().frame)
            throw InputScriptError(number, "frame " + std::to_string(e.frame) + " comes after frame " +
                                               std::to_string(script.events_.back().frame));
        script.events_.push_back(e);
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = FileSystem::ReadAllText(file, kMaxScriptBytes);
    } catch (const FileError& e) {
        throw InputScriptError(0, e.what());
    }
    return Parse(text);
}

std::string InputScript::Line(const InputScriptEvent& e) {
    // The place is written for "up" as well, since Parse demands it of every touch line: finger 0
    // moving at frame 604 gives "604 move touch:0 0.8 0.85".
    if (e.touch)
        return std::to_string(e.frame) + (e.move ? " move " : e.down ? " down " : " up ") + std::string(kTouchPrefix) +
               std::to_string(e.finger) + " " + Fraction(e.x) + " " + Fraction(e.y);
    std::string name;
    if (e.pad) {
        // SDL returns null for a button it has no name for, and a null pointer must not be
        // appended to a string.
        const char* b = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.code));
        name = std::string(kPadPrefix) + (b ? b : "?");
    } else {
        name = SDL_GetKeyName(e.code);
    }
    return std::to_string(e.frame) + (e.down ? " down " : " up ") + name;
}

bool InputScript::UsesPad() const {
    return std::any_of(events_.begin(), events_.end(), [](const InputScriptEvent& e) { return e.pad; });
}

}  // namespace Engine
