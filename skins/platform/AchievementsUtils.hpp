#pragma once
#include <string>

#include "services/util/SharedTypes.hpp"

namespace Brem {

/// Achievement names derived from endings.
class AchievementsUtils {
public:
    /// "ACH_" and the ending's name in upper snake case: PickupAnvil gives "ACH_PICKUP_ANVIL".
    static std::string ToAchievementID(EndingTypes ending);
};

}  // namespace Brem
