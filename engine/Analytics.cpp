/*
 * Passes custom events to one process-wide sink and returns the sink's answer to the caller.
 * Events sent before SetSink are dropped, not queued. The file sink turns each event into a JSON
 * object and reopens its file per event, so it holds no handle between calls.
 */
#include "engine/Analytics.hpp"

#include <fstream>
#include <sstream>

#include "engine/Json.hpp"

namespace Engine {

namespace {
std::shared_ptr<IAnalyticsSink>& CurrentSink() {
    static std::shared_ptr<IAnalyticsSink> sink;
    return sink;
}
}  // namespace

AnalyticsResult Analytics::CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    const std::shared_ptr<IAnalyticsSink>& sink = CurrentSink();
    // Comes first, so an empty name without a sink answers NotInitialized, not InvalidData.
    if (!sink) return AnalyticsResult::NotInitialized;
    if (eventName.empty()) return AnalyticsResult::InvalidData;
    return sink->Record(eventName, parameters);
}

void Analytics::SetSink(std::shared_ptr<IAnalyticsSink> sink) { CurrentSink() = std::move(sink); }

std::shared_ptr<IAnalyticsSink> Analytics::Sink() { return CurrentSink(); }

std::string Analytics::ValueText(const AnalyticsValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    // Default stream formatting keeps six significant digits: 0.5f gives "0.5", 1234567.0f gives
    // "1.23457e+06".
    std::ostringstream out;
    out << std::get<float>(value);
    return out.str();
}

AnalyticsResult LocalFileAnalyticsSink::Record(const std::string& eventName, const AnalyticsParameters& parameters) {
    JsonValue params = JsonValue::Object();
    for (const auto& [key, value] : parameters) {
        if (const auto* s = std::get_if<std::string>(&value)) params.Set(key, JsonValue::String(*s));
        else if (const auto* i = std::get_if<int>(&value)) params.Set(key, JsonValue::Integer(*i));
        else params.Set(key, JsonValue::Real(static_cast<double>(std::get<float>(value))));
    }
    JsonValue line = JsonValue::Object();
    line.Set("event", JsonValue::String(eventName));
    line.Set("parameters", std::move(params));

    // The error code only keeps create_directories from throwing; a folder that could not be made
    // shows up when the open below fails.
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (!out) return AnalyticsResult::NotInitialized;
    out << line.Dump() << '\n';
    // Pushes the buffered line out before the stream is tested, so a failed write, such as on a
    // full disk, reaches the returned result.
    out.flush();
    return out ? AnalyticsResult::Ok : AnalyticsResult::NotInitialized;
}

}  // namespace Engine
