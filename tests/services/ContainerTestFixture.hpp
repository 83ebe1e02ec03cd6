#pragma once
#include <chrono>
#include <memory>

#include "services/container/Core.hpp"
#include "services/events/EventProvider.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "support/EngineFixture.hpp"

namespace ServicesTest {

/// A fixed log time: 05/03/2024-07:08:09 UTC.
inline std::chrono::system_clock::time_point FixedTime() {
    return std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours{7} + std::chrono::minutes{8} +
           std::chrono::seconds{9};
}
inline constexpr const char* kFixedStamp = "[05/03/2024-07:08:09] ";

/// A headless world over a fresh service container.
class ServicesFixture : public TestSupport::EngineFixture {
protected:
    ServicesFixture() { Brem::Core::Reset(); }
    ~ServicesFixture() override { Brem::Core::Reset(); }

    /// Registers a console log with the fixed clock.
    std::shared_ptr<Brem::Services::EngineEditorLog> ProvideLog(
        Brem::Services::LogLevel min = Brem::Services::LogLevel::Debug) {
        auto log = std::make_shared<Brem::Services::EngineEditorLog>(min, [] { return FixedTime(); });
        Brem::Core::Provide<Brem::Services::ILogService>([log] { return log; });
        return log;
    }
    /// Registers the event bus (and the log it writes to).
    std::shared_ptr<Brem::Services::EventProvider> ProvideEvents() {
        ProvideLog();
        auto bus = std::make_shared<Brem::Services::EventProvider>();
        Brem::Core::Provide<Brem::Services::IEventService>([bus] { return bus; });
        return bus;
    }
};

}  // namespace ServicesTest
