#pragma once
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "services/log/ILogService.hpp"

namespace Brem::Services {

/// The log on the engine console: WARNING lines as console warnings, ERROR lines as console
/// errors, the rest as plain lines. Lines below the console's own level are not shown there
/// (their events are still raised, and a file log still writes them).
class EngineEditorLog : public ILogService {
public:
    static constexpr std::string_view DATE_FORMAT = "dd/MM/yyyy-HH:mm:ss";
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit EngineEditorLog(LogLevel minLogLevel, Clock clock = {});

    LogRequest& OnDebugMessage() override { return onDebugMessage_; }
    LogRequest& OnInfoMessage() override { return onInfoMessage_; }
    LogRequest& OnNoticeMessage() override { return onNoticeMessage_; }
    LogRequest& OnWarningMessage() override { return onWarningMessage_; }
    LogRequest& OnErrorMessage() override { return onErrorMessage_; }

    using ILogService::Debug;
    using ILogService::Error;
    using ILogService::Info;
    using ILogService::Notice;
    using ILogService::Warning;
    void Debug(std::string_view message, LogArgs args) override;
    void Info(std::string_view message, LogArgs args) override;
    void Notice(std::string_view message, LogArgs args) override;
    void Warning(std::string_view message, LogArgs args) override;
    void Error(std::string_view message, LogArgs args) override;

    LogLevel MinLogLevel() const { return minLogLevel_; }
    /// The lowest level shown on the console: the minimum level unless set higher.
    LogLevel ConsoleLogLevel() const { return std::max(minLogLevel_, consoleLogLevel_); }
    void SetConsoleLogLevel(LogLevel level) { consoleLogLevel_ = level; }
    bool Keeps(LogLevel level) const override { return level >= minLogLevel_; }

    /// "[" + CurrentTime + "] " + title + ": " + the message, formatted with the arguments when
    /// there is at least one. A message that does not fit its arguments is kept as given and
    /// `formatFailed` is set.
    std::string BuildMessage(std::string_view title, std::string_view message, LogArgs args,
                             bool* formatFailed = nullptr) const;

    /// The current UTC time as dd/MM/yyyy-HH:mm:ss.
    std::string CurrentTime() const;
    /// Where the time comes from (the system clock by default; tests fix it).
    void SetClock(Clock clock);

protected:
    void Print(LogLevel level, LogRequest& request, std::string_view message, LogArgs args);
    static void EngineLog(LogLevel level, std::string_view message);

private:
    LogLevel minLogLevel_;
    LogLevel consoleLogLevel_ = LogLevel::Debug;
    Clock clock_;
    LogRequest onDebugMessage_;
    LogRequest onInfoMessage_;
    LogRequest onNoticeMessage_;
    LogRequest onWarningMessage_;
    LogRequest onErrorMessage_;
};

/// Formats a time as dd/MM/yyyy-HH:mm:ss in UTC.
std::string FormatLogTime(std::chrono::system_clock::time_point time);

}  // namespace Brem::Services
