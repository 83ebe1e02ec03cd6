#include "run/optional/OptionalProgressionComponent.hpp"

#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

void OptionalProgressionComponent::Unlock() {
    Core::Log()->Info("Unlocking " + id);
    Core::Get<Services::IOptionalProgressionService>()->Unlock(id);
}

}  // namespace Brem
