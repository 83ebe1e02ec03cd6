#include "engine/platform/InputScript.hpp"

#include <SDL.h>

#include <algorithm>
#include <charconv>

#include "engine/FileSystem.hpp"
#include "engine/platform/SdlInput.hpp"

namespace Engine {

namespace {

constexpr std::string_view kPadPrefix = "pad:";
// A script is a few thousand lines at most; a bigger file is not a script.
constexpr std::uint64_t kMaxScriptBytes = std::uint64_t{16} << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The next word of `s` (up to a blank), taken off its front.
std::string_view Word(std::string_view& s) {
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
    for (char c : s) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return out + "'";
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::string_view frameText = Word(line);
        const std::string_view way = Word(line);
        const std::string_view name = line;  // the rest: key names may hold a blank ("Left Shift")
        if (way != "down" && way != "up")
            throw InputScriptError(number, "expected 'FRAME down NAME' or 'FRAME up NAME'");
        InputScriptEvent e;
        e.line = number;
        e.down = way == "down";
        auto [p, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), e.frame);
        if (ec != std::errc{} || p != frameText.data() + frameText.size() || e.frame < 0)
            throw InputScriptError(number, "the frame " + Quoted(frameText) + " is not a whole number of at least 0");
        if (name.empty()) throw InputScriptError(number, "no key or button after '" + std::string(way) + "'");
        if (name.starts_with(kPadPrefix)) {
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
    std::string name;
    if (e.pad) {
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
