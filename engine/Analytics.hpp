#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/EnumNames.hpp"

namespace Engine {

/// What the analytics layer answers for one custom event.
PIXELRUN_ENUM(AnalyticsResult, int,
    Ok = 0,
    NotInitialized = 1,
    AnalyticsDisabled = 2,
    TooManyItems = 3,
    SizeLimitReached = 4,
    TooManyRequests = 5,
    InvalidData = 6,
    UnsupportedPlatform = 7
)

/// One parameter of a custom event: a text, a whole number or a real number.
using AnalyticsValue = std::variant<std::string, int, float>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

/// Where custom events go. The edition chooses one; without one nothing is recorded and every
/// event is answered NotInitialized.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual AnalyticsResult Record(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

/// Keeps the events on this machine: one JSON line per event appended to a file. A file that
/// cannot be written costs the event (answered NotInitialized), never the game.
class LocalFileAnalyticsSink : public IAnalyticsSink {
public:
    explicit LocalFileAnalyticsSink(std::filesystem::path file) : file_(std::move(file)) {}
    AnalyticsResult Record(const std::string& eventName, const AnalyticsParameters& parameters) override;
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

/// The engine's analytics entry point: custom events handed to the current sink.
class Analytics {
public:
    static AnalyticsResult CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters);
    /// Replaces the sink (nullptr: none).
    static void SetSink(std::shared_ptr<IAnalyticsSink> sink);
    static std::shared_ptr<IAnalyticsSink> Sink();
    /// A parameter as text: texts as they are, numbers in decimal.
    static std::string ValueText(const AnalyticsValue& value);
};

}  // namespace Engine
