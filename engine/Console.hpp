#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ConsoleLevel { Info, Warning, Error };

struct ConsoleEntry {
    ConsoleLevel level;
    std::string text;
};

/// The engine console: where the engine and the game report what happens. Lines go to standard
/// error unless silenced (see Printable), and to every active capture (tests read them back as
/// they were written).
class Console {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(ConsoleLevel level, std::string_view text);

    /// Whether lines are echoed to standard error (on by default).
    static void SetEcho(bool echo);
    static bool Echo();

    /// The text as it is echoed: bytes that are not valid UTF-8 and control characters other
    /// than tab and line feed are written as escapes ("\xff", "\u009b"), so that text taken from
    /// a file can neither garble the terminal nor drive it.
    static std::string Printable(std::string_view text);

    /// The text as it reaches the terminal: its rich-text tags (the ones labels know: colour,
    /// bold, italic, size, space, sprite) are taken out, and with `colour` their colour, bold and
    /// italic become terminal styles; the rest of the text goes through `Printable`.
    static std::string Rendered(std::string_view text, bool colour);

    /// Whether the echo shows markup as terminal colours: by default when standard error is a
    /// terminal (not "dumb", and NO_COLOR not set); a value set here wins, none goes back to that.
    static void SetColour(std::optional<bool> colour);
    static bool Colour();
};

/// Collects every console line written while it lives. Captures nest.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<ConsoleEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(ConsoleLevel level, std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { entries_.clear(); }

private:
    friend class Console;
    std::vector<ConsoleEntry> entries_;
};

}  // namespace Engine
