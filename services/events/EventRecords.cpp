#include "services/events/EventRecords.hpp"

namespace Brem::Services {

const std::shared_ptr<INarrrationInteraction>& E_Narrate::SharedOnlyNarration() {
    static const std::shared_ptr<INarrrationInteraction> shared = std::make_shared<OnlyNarration>();
    return shared;
}

}  // namespace Brem::Services
