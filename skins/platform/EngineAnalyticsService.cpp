/*
 * Turns each game event into named parameters, sends them as a custom event and logs the outcome.
 * The public methods fill the map kept for their kind and pass it to Send, which takes the event's
 * name from the enum value, so renaming a value renames the event.
 */
#include "skins/platform/EngineAnalyticsService.hpp"

#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"
#include "services/util/EnumUtils.hpp"
#include "services/util/StringExtensions.hpp"

namespace Brem {

// The logger is fetched once; if there is none at construction, events are still sent but never
// logged.
EngineAnalyticsService::EngineAnalyticsService() : log_(Core::Log()) {}

Engine::AnalyticsParameters& EngineAnalyticsService::Parameters(AnalyticsEvents kind) {
    return analyticsParameters_[kind];
}

bool EngineAnalyticsService::SendEndingUnlockedEvent(const Services::AE_EndingUnlocked& e) {
    // The map is reused, but each key is written again on every call, so no value from an earlier
    // event remains.
    Engine::AnalyticsParameters& p = Parameters(AnalyticsEvents::EndingUnlocked);
    p["ending_type"] = std::string(Engine::EnumUtils<EndingTypes>::Name(e.endingType));
    p["endings_unlocked"] = e.endingsUnlocked;
    p["items_obtained"] = e.itemsObtained;
    p["playing_time"] = e.playingTime;
    return Send(AnalyticsEvents::EndingUnlocked, p);
}

bool EngineAnalyticsService::SendFTUXEvent(const std::string& id) {
    Engine::AnalyticsParameters& p = Parameters(AnalyticsEvents::FTUX);
    p["id"] = id;
    return Send(AnalyticsEvents::FTUX, p);
}

bool EngineAnalyticsService::Send(AnalyticsEvents kind, const Engine::AnalyticsParameters& parameters) {
    const std::string name(Engine::EnumUtils<AnalyticsEvents>::Name(kind));
    const Engine::AnalyticsResult result = Engine::Analytics::CustomEvent(name, parameters);
    if (log_) {
        std::map<std::string, std::string> shown;
        for (const auto& [key, value] : parameters) shown[key] = Engine::Analytics::ValueText(value);
        log_->Debug(EVENT_LOG_MESSAGE, name, DictionaryExtensions::ToDebugString(shown),
                    std::string(Engine::EnumUtils<Engine::AnalyticsResult>::Name(result)));
    }
    // Any result but Ok returns false, after it has been logged.
    return result == Engine::AnalyticsResult::Ok;
}

}  // namespace Brem
