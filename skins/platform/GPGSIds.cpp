/*
 * Builds two separate but equal tables from each ending to its achievement text, leaving out None.
 */
#include "skins/platform/GPGSIds.hpp"

#include "engine/EnumNames.hpp"
#include "skins/platform/AchievementsUtils.hpp"

namespace Brem {

namespace {
std::map<EndingTypes, std::string> EveryEnding() {
    std::map<EndingTypes, std::string> table;
    for (const auto& entry : Engine::EnumInfo<EndingTypes>::entries)
        if (entry.value != EndingTypes::None) table.emplace(entry.value, AchievementsUtils::ToAchievementID(entry.value));
    return table;
}
}  // namespace

const std::map<EndingTypes, std::string>& GPGSIds::achievements() {
    // A function-local static: filled by the first call and then shared, so the returned reference
    // stays valid until program exit.
    static const std::map<EndingTypes, std::string> table = EveryEnding();
    return table;
}

const std::map<EndingTypes, std::string>& GPGSIdsFree::achievements() {
    static const std::map<EndingTypes, std::string> table = EveryEnding();
    return table;
}

}  // namespace Brem
