#include "skins/platform/AchievementsUtils.hpp"

#include "services/util/EnumUtils.hpp"
#include "services/util/StringExtensions.hpp"

namespace Brem {

std::string AchievementsUtils::ToAchievementID(EndingTypes ending) {
    std::string id = StringExtensions::ToSnakeCase(Engine::EnumUtils<EndingTypes>::Name(ending));
    for (char& c : id)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // A dotted capital I (which some locales make of 'i') is written as a plain one.
    static constexpr std::string_view dottedI = "\xC4\xB0";
    for (size_t at = id.find(dottedI); at != std::string::npos; at = id.find(dottedI, at + 1))
        id.replace(at, dottedI.size(), "I");
    return "ACH_" + id;
}

}  // namespace Brem
