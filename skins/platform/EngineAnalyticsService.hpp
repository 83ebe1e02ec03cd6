#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Analytics.hpp"
#include "engine/EnumNames.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

namespace Services {
class ILogService;
}

/// The kinds of custom event; the event's name is the value's name.
PIXELRUN_ENUM(AnalyticsEvents, int, EndingUnlocked = 0, FTUX = 1, PlayerStatus = 2)

/// Sends the game's custom events through the engine's analytics layer, to whatever sink the
/// edition chose, and logs each one.
class EngineAnalyticsService : public Services::IAnalyticsService {
public:
    static constexpr const char* EVENT_LOG_MESSAGE = "Analytics Event sent: {0}\nparameters: \n{1}\nresult: {2}";

    EngineAnalyticsService();

    bool SendEndingUnlockedEvent(const Services::AE_EndingUnlocked& endingUnlocked) override;
    bool SendFTUXEvent(const std::string& id) override;

private:
    Engine::AnalyticsParameters& Parameters(AnalyticsEvents kind);
    bool Send(AnalyticsEvents kind, const Engine::AnalyticsParameters& parameters);

    // One parameter map per kind, made on first use and overwritten by every later event.
    std::map<AnalyticsEvents, Engine::AnalyticsParameters> analyticsParameters_;
    std::shared_ptr<Services::ILogService> log_;
};

}  // namespace Brem
