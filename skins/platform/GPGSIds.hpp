#pragma once
// The Google Play Games identifiers of the endings' achievements, one table per edition. The
// identifiers are issued by the store; until an edition's store configuration supplies them,
// each entry holds the achievement's name (AchievementsUtils::ToAchievementID).

#include <map>
#include <string>

#include "services/util/SharedTypes.hpp"

namespace Brem {

class GPGSIds {
public:
    /// One entry for every ending but None, made on first use.
    static const std::map<EndingTypes, std::string>& achievements();
};

class GPGSIdsFree {
public:
    static const std::map<EndingTypes, std::string>& achievements();
};

}  // namespace Brem
