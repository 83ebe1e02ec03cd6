#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One line of an input script: a key or controller button going down or up at a world frame.
struct InputScriptEvent {
    int64_t frame = 0;  // world frames (fixed steps of 1/60 s) from 0 at the first frame
    bool down = true;
    bool pad = false;  // a game-controller button instead of a keyboard key
    int32_t code = 0;  // SDL's key code, or SDL's controller button
    int line = 0;      // where it stood in its file (0 when it was made in code)
};

/// A line of a script that cannot be played, with its number (0 when the file itself is wrong).
class InputScriptError : public std::runtime_error {
public:
    InputScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

/// Input as a script of lines, the way a play of the game is written down and played again:
///
///     # a comment
///     0 down Right
///     45 down Z
///     52 up Z
///     300 down pad:a
///
/// One event a line, `FRAME down NAME` or `FRAME up NAME`; NAME is a key as SDL names keys
/// ("Return", "Space", "Left", "Left Shift", "Z") or `pad:` and a controller button as SDL names
/// them ("pad:a", "pad:dpleft"). Blank lines and lines starting with `#` are skipped; frames never
/// go back.
class InputScript {
public:
    /// Reads a script; InputScriptError naming the first line that is malformed, names an unknown
    /// key or button, or goes back in frames.
    static InputScript Parse(std::string_view text);
    /// Parse of a file; InputScriptError with line 0 when it cannot be read.
    static InputScript Load(const std::filesystem::path& file);

    /// The line of an event, as Parse reads it (without the line break).
    static std::string Line(const InputScriptEvent& event);

    const std::vector<InputScriptEvent>& Events() const { return events_; }
    bool UsesPad() const;
    /// The frame of the last event; -1 for a script without events.
    int64_t LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

private:
    std::vector<InputScriptEvent> events_;
};

}  // namespace Engine
