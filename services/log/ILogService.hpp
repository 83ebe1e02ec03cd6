#pragma once
#include <array>
#include <string_view>

#include "engine/EnumNames.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/log/LogValue.hpp"

namespace Brem::Services {

PIXELRUN_ENUM(LogLevel, int, Debug = 0, Info = 1, Notice = 2, Warning = 3, Error = 4)

/// The level's title in a line: its name in capitals ("DEBUG" ... "ERROR").
std::string_view LogLevelTitle(LogLevel level);
std::string ToString(LogLevel level);

/// Raised with the message as given (not formatted) and its arguments.
using LogRequest = MulticastEvent<std::string_view, LogArgs>;

/// The system's diagnostic output: timestamped lines with a level. Messages below the
/// configured minimum level are dropped.
///
///   log.Info("Going to {0} scene", scene);     // arguments replace {0}, {1}, ...
///   log.Warning("No arguments: {0} stays");     // without arguments the text is kept as is
class ILogService {
public:
    virtual ~ILogService() = default;

    virtual LogRequest& OnDebugMessage() = 0;
    virtual LogRequest& OnInfoMessage() = 0;
    virtual LogRequest& OnNoticeMessage() = 0;
    virtual LogRequest& OnWarningMessage() = 0;
    virtual LogRequest& OnErrorMessage() = 0;

    /// Whether a line of this level is kept. The forms with arguments ask first, so that the
    /// arguments of a dropped line are never turned into text.
    virtual bool Keeps(LogLevel level) const {
        (void)level;
        return true;
    }

    virtual void Debug(std::string_view message, LogArgs args) = 0;
    virtual void Info(std::string_view message, LogArgs args) = 0;
    virtual void Notice(std::string_view message, LogArgs args) = 0;
    virtual void Warning(std::string_view message, LogArgs args) = 0;
    virtual void Error(std::string_view message, LogArgs args) = 0;

    void Debug(std::string_view message) { Debug(message, LogArgs{}); }
    void Info(std::string_view message) { Info(message, LogArgs{}); }
    void Notice(std::string_view message) { Notice(message, LogArgs{}); }
    void Warning(std::string_view message) { Warning(message, LogArgs{}); }
    void Error(std::string_view message) { Error(message, LogArgs{}); }

    template <class A, class... More>
    requires(!std::is_convertible_v<A, LogArgs>) void Debug(std::string_view message, A&& a, More&&... more) {
        if (!Keeps(LogLevel::Debug)) return;
        const std::array<LogValue, 1 + sizeof...(More)> args{LogValue(std::forward<A>(a)),
                                                             LogValue(std::forward<More>(more))...};
        Debug(message, LogArgs(args));
    }
    template <class A, class... More>
    requires(!std::is_convertible_v<A, LogArgs>) void Info(std::string_view message, A&& a, More&&... more) {
        if (!Keeps(LogLevel::Info)) return;
        const std::array<LogValue, 1 + sizeof...(More)> args{LogValue(std::forward<A>(a)),
                                                             LogValue(std::forward<More>(more))...};
        Info(message, LogArgs(args));
    }
    template <class A, class... More>
    requires(!std::is_convertible_v<A, LogArgs>) void Notice(std::string_view message, A&& a, More&&... more) {
        if (!Keeps(LogLevel::Notice)) return;
        const std::array<LogValue, 1 + sizeof...(More)> args{LogValue(std::forward<A>(a)),
                                                             LogValue(std::forward<More>(more))...};
        Notice(message, LogArgs(args));
    }
    template <class A, class... More>
    requires(!std::is_convertible_v<A, LogArgs>) void Warning(std::string_view message, A&& a, More&&... more) {
        if (!Keeps(LogLevel::Warning)) return;
        const std::array<LogValue, 1 + sizeof...(More)> args{LogValue(std::forward<A>(a)),
                                                             LogValue(std::forward<More>(more))...};
        Warning(message, LogArgs(args));
    }
    template <class A, class... More>
    requires(!std::is_convertible_v<A, LogArgs>) void Error(std::string_view message, A&& a, More&&... more) {
        if (!Keeps(LogLevel::Error)) return;
        const std::array<LogValue, 1 + sizeof...(More)> args{LogValue(std::forward<A>(a)),
                                                             LogValue(std::forward<More>(more))...};
        Error(message, LogArgs(args));
    }
};

}  // namespace Brem::Services
