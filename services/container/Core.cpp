/*
 * Gives the whole program one container, created on first use.
 */
#include "services/container/Core.hpp"

#include "services/log/ILogService.hpp"

namespace Brem {

namespace {
std::unique_ptr<Brem::Container>& Slot() {
    static std::unique_ptr<Brem::Container> container = std::make_unique<Brem::Container>();
    return container;
}
}  // namespace

Container& Core::Container() { return *Slot(); }

std::shared_ptr<Services::ILogService> Core::Log() { return Get<Services::ILogService>(); }

// Destroys the old container with its registrations, so references obtained from Container()
// before this are no longer valid.
void Core::Reset() { Slot() = std::make_unique<Brem::Container>(); }

}  // namespace Brem
