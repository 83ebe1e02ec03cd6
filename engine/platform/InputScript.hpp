#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One line of an input script: a key or controller button going down or up at a world frame,
/// or a finger touching, moving on or leaving the screen.
struct InputScriptEvent {
    int64_t frame = 0;  // world frames (fixed steps of 1/60 s) from 0 at the first frame
    bool down = true;
    bool pad = false;  // a game-controller button instead of a keyboard key
    int32_t code = 0;  // SDL's key code, or SDL's controller button
    int line = 0;      // where it stood in its file (0 when it was made in code)
    bool touch = false;  // a finger on the touch screen instead of a key or button
    bool move = false;   // the finger moved (`down` then says nothing)
    int finger = 0;      // which finger, 0 and up
    float x = 0, y = 0;  // where, as fractions of the window from its top left corner (0 to 1)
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
///     600 down touch:0 0.9 0.85
///     604 move touch:0 0.8 0.85
///     610 up touch:0 0.8 0.85
///
/// One event a line, `FRAME down NAME` or `FRAME up NAME`; NAME is a key as SDL names keys
/// ("Return", "Space", "Left", "Left Shift", "Z") or `pad:` and a controller button as SDL names
/// them ("pad:a", "pad:dpleft"). A finger is `touch:N X Y` (finger N, 0 and up, at X and Y as
/// fractions of the window's width and height from its top left corner, as a touch screen reports
/// them); it goes `down`, `move`s and goes `up`. Blank lines and lines starting with `#` are
/// skipped; frames never go back. Touches are played, not recorded.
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
