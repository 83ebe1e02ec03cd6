/*
 * Chooses the terms that LocalizedParameter::Value turns into text, either by cycling through a
 * list or from the campaign's state. Reading a cycling parameter moves it on, so a read is not
 * repeatable.
 */
#include "services/localization/LocalizationParameters.hpp"

#include <algorithm>
#include <cctype>

#include "services/util/SharedTypes.hpp"

namespace Brem::Services {

CircularValueLocalizationParameter::CircularValueLocalizationParameter(
    std::shared_ptr<ILocalizationService> localization, int startIndex, std::vector<std::string> localizationKeys)
    : LocalizedParameter(std::move(localization)), keys_(std::move(localizationKeys)) {
    // The remainder keeps the sign of startIndex, hence the added n: with 3 keys, -1 gives -1,
    // then 2, the last key.
    const int n = static_cast<int>(keys_.size());
    // A start below zero counts from the end, as a position on a circle would.
    current_ = n == 0 ? startIndex : ((startIndex % n) + n) % n;
}

std::string CircularValueLocalizationParameter::PickLocalizationKey() {
    if (keys_.empty()) return "";
    std::string key = keys_[static_cast<size_t>(current_)];
    current_ = (current_ + 1) % static_cast<int>(keys_.size());
    return key;
}

std::string FirstReportedDevOnCardCampaignCinematicParameter::PickLocalizationKey() {
    std::string name = EnumUtils<Developer>::ToString(campaign_->FirstKilledDeveloper());
    // Taking unsigned char matters, as tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return DevelopersPath + name;
}

}  // namespace Brem::Services
