#include "run/progression/ProgressionUtils.hpp"

#include "services/container/Core.hpp"

namespace Brem {

void ProgressionUtils::GetProgressionValueFromSlot(int slot, const std::function<void(int)>& onRetrieved) {
    Core::Get<Services::IProgressionService>()->GetEndingsProgressionValueFromSlot(slot, [slot, onRetrieved](int sum) {
        // The threshold is on the points; with one point per ending it is the count of endings.
        if (sum >= 100) {
            Core::Get<Services::IOptionalProgressionService>()->ProgressionValueFromSlot(
                slot, [sum, onRetrieved](int extra) {
                    if (onRetrieved) onRetrieved(sum + extra);
                });
        } else if (onRetrieved) {
            onRetrieved(sum);
        }
    });
}

}  // namespace Brem
