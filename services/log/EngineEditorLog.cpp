/*
 * Writes timestamped lines to the engine console and raises one event per level. Each public
 * method passes its level and event to Print, which applies two thresholds: the minimum level
 * drops a message entirely, while the console level holds back only the line. Formatting happens
 * just for lines that are shown; event handlers get the raw message and arguments.
 */
#include "services/log/EngineEditorLog.hpp"

#include <ctime>

#include "engine/Console.hpp"

namespace Brem::Services {

std::string_view LogLevelTitle(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO";
        case LogLevel::Notice: return "NOTICE";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
    }
    return "UNKNOWN";
}

std::string ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Notice: return "Notice";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    // A value outside the enum comes out as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(level));
}

std::string FormatLogTime(std::chrono::system_clock::time_point time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // The formatted time takes 19 characters plus the terminator.
    char buf[32];
    std::strftime(buf, sizeof buf, "%d/%m/%Y-%H:%M:%S", &utc);
    return buf;
}

EngineEditorLog::EngineEditorLog(LogLevel minLogLevel, Clock clock)
    : minLogLevel_(minLogLevel), clock_(std::move(clock)) {}

void EngineEditorLog::SetClock(Clock clock) { clock_ = std::move(clock); }

std::string EngineEditorLog::CurrentTime() const {
    // An empty clock means the system clock.
    return FormatLogTime(clock_ ? clock_() : std::chrono::system_clock::now());
}

std::string EngineEditorLog::BuildMessage(std::string_view title, std::string_view message, LogArgs args,
                                          bool* formatFailed) const {
    std::string text;
    // Without arguments the text skips the formatter, so literal braces in it are harmless.
    if (!args.empty()) {
        try {
            text = FormatComposite(message, args);
        } catch (const FormatError&) {
            // A message that does not fit its arguments must not break the code that logs it.
            text = std::string(message);
            if (formatFailed) *formatFailed = true;
        }
    } else {
        text = std::string(message);
    }
    std::string line;
    // The fixed parts need 24 characters: 19 for the time and 5 for the brackets, colon and
    // spaces. This avoids regrowing the string.
    line.reserve(text.size() + title.size() + 26);
    line += '[';
    line += CurrentTime();
    line += "] ";
    line += title;
    line += ": ";
    line += text;
    return line;
}

void EngineEditorLog::EngineLog(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Warning: Engine::Console::Warning(message); break;
        case LogLevel::Error: Engine::Console::Error(message); break;
        default: Engine::Console::Info(message); break;
    }
}

void EngineEditorLog::Print(LogLevel level, LogRequest& request, std::string_view message, LogArgs args) {
    if (level < minLogLevel_) return;
    // With a minimum of Info and a console level of Error, a Warning prints nothing but still
    // reaches its handlers below.
    if (level >= ConsoleLogLevel()) {
        bool formatFailed = false;
        std::string line = BuildMessage(LogLevelTitle(level), message, args, &formatFailed);
        // Goes directly to the console and not through Print, so this notice raises no event of
        // its own.
        if (formatFailed)
            Engine::Console::Warning("Log message does not match its arguments, written as given: " +
                                     std::string(message));
        EngineLog(level, line);
    }
    // The message is a view of the caller's text, so a handler that keeps it beyond the call must
    // copy it.
    if (request.HasHandlers()) request.Invoke(message, args);
}

void EngineEditorLog::Debug(std::string_view message, LogArgs args) {
    Print(LogLevel::Debug, onDebugMessage_, message, args);
}
void EngineEditorLog::Info(std::string_view message, LogArgs args) {
    Print(LogLevel::Info, onInfoMessage_, message, args);
}
void EngineEditorLog::Notice(std::string_view message, LogArgs args) {
    Print(LogLevel::Notice, onNoticeMessage_, message, args);
}
void EngineEditorLog::Warning(std::string_view message, LogArgs args) {
    Print(LogLevel::Warning, onWarningMessage_, message, args);
}
void EngineEditorLog::Error(std::string_view message, LogArgs args) {
    Print(LogLevel::Error, onErrorMessage_, message, args);
}

}  // namespace Brem::Services
