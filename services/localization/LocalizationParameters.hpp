#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/contracts/PlatformServices.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem::Services {

/// A text parameter worked out when a text asks for it.
class ILocalizationParameter {
public:
    virtual ~ILocalizationParameter() = default;
    virtual std::string Value() = 0;
};

/// A parameter whose value is the localized text of a term it picks.
class LocalizedParameter : public ILocalizationParameter {
public:
    explicit LocalizedParameter(std::shared_ptr<ILocalizationService> localization)
        : localization_(std::move(localization)) {}
    std::string Value() override { return localization_->GetLocalizedString(PickLocalizationKey()); }

protected:
    virtual std::string PickLocalizationKey() = 0;

private:
    std::shared_ptr<ILocalizationService> localization_;
};

/// Cycles through its terms: each read gives the next one, back to the first after the last.
class CircularValueLocalizationParameter : public LocalizedParameter {
public:
    CircularValueLocalizationParameter(std::shared_ptr<ILocalizationService> localization, int startIndex,
                                       std::vector<std::string> localizationKeys);

    int Current() const { return current_; }
    const std::vector<std::string>& Keys() const { return keys_; }

protected:
    /// The term at the current position ("" when there are none), then moves on.
    std::string PickLocalizationKey() override;

private:
    std::vector<std::string> keys_;
    int current_ = 0;
};

/// The name of the first developer reported killed in the card-game campaign.
class FirstReportedDevOnCardCampaignCinematicParameter : public LocalizedParameter {
public:
    static constexpr const char* DevelopersPath = "parameters/developers/";

    FirstReportedDevOnCardCampaignCinematicParameter(std::shared_ptr<ILocalizationService> localization,
                                                     std::shared_ptr<ICardGameCampaignService> campaign)
        : LocalizedParameter(std::move(localization)), campaign_(std::move(campaign)) {}

protected:
    std::string PickLocalizationKey() override;

private:
    std::shared_ptr<ICardGameCampaignService> campaign_;
};

}  // namespace Brem::Services
