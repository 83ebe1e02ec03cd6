/*
 * Resolves named tokens in localized texts to their current values. Init runs once, from Awake,
 * OnEnable or a lookup, whichever comes first, and fills two tables: names that map to a character
 * key and names that map to an object producing the value. A lookup tries the food term, then both
 * tables, then falls back to the Undefined name. Enabling adds this object to the localization
 * library's sources; disabling or destruction takes it out.
 */
#include "services/localization/GlobalLocalizationParameters.hpp"

#include <algorithm>

#include "engine/localization/Localization.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "services/localization/LocalizationParametersProvider.hpp"
#include "services/localization/LogoShadowLocalization.hpp"
#include "services/log/ILogService.hpp"

namespace Brem::Services {

// The library was given a reference to this object, so it is withdrawn here too in case OnDisable
// did not run.
GlobalLocalizationParameters::~GlobalLocalizationParameters() { Unregister(); }

void GlobalLocalizationParameters::Awake() { Init(); }

void GlobalLocalizationParameters::Init() {
    if (initialized_) return;
    initialized_ = true;
    localizationService_ = Core::Get<ILocalizationService>();
    parametersService_ = Core::Get<ILocalizationParametersService>();
    // Both casts give null for another implementation, and lookups then go through the interface.
    // The shared pointers above keep the cast ones valid.
    lex_ = dynamic_cast<LocalizationLexProvider*>(localizationService_.get());
    names_ = dynamic_cast<LocalizationParametersProvider*>(parametersService_.get());
    paramToKey_ = {{"HERO_NAME", LocalizationParameterKeys::hero},
                   {"PRINCESS_NAME", LocalizationParameterKeys::princess},
                   {"VILLAIN_NAME", LocalizationParameterKeys::villain}};
    parameters_.emplace("LAST_KILLED_DEV", std::make_unique<FirstReportedDevOnCardCampaignCinematicParameter>(
                                               localizationService_, Core::Get<ICardGameCampaignService>()));
    // Counts of 0 and 1 both start at 0, a count of 4 starts at 3.
    const int start = std::max(0, Core::Get<IKilledDevsService>()->Count() - 1);
    parameters_.emplace(
        "DEV_RESPONSIBILITY",
        std::make_unique<CircularValueLocalizationParameter>(
            localizationService_, start,
            std::vector<std::string>{"parameters/devresponsibility/sequel", "parameters/devresponsibility/feedingcats",
                                     "parameters/devresponsibility/installingmallware"}));
}

// Every path returns true, even for an unknown name, so the caller always gets a text to show.
bool GlobalLocalizationParameters::GetParameterValue(std::string_view name, std::string& value) {
    Init();
    if (name == "ITEM_TYPICALFOOD") {
        if (lex_) lex_->GetLocalizedString(TypicalFoodKey, {}, value);
        else value = localizationService_->GetLocalizedString(TypicalFoodKey);
        return true;
    }
    auto readName = [&](LocalizationParameterKeys key) {
        if (names_) value.assign(names_->FullName(key));
        else value = parametersService_->Item(key);
    };
    if (auto it = paramToKey_.find(name); it != paramToKey_.end()) {
        readName(it->second);
        return true;
    }
    if (auto it = parameters_.find(name); it != parameters_.end()) {
        // Asked for anew on each lookup, so a rotating value depends on the order in which texts
        // are read.
        value = it->second->Value();
        return true;
    }
    Core::Get<ILogService>()->Error("Localization parameter {0} not found", std::string(name));
    readName(LocalizationParameterKeys::Undefined);
    return true;
}

std::string GlobalLocalizationParameters::GetParameterValue(std::string_view name) {
    std::string value;
    GetParameterValue(name, value);
    return value;
}

void GlobalLocalizationParameters::OnEnable() {
    Init();
    // Kept so that Unregister leaves the same library, even if the current one has changed by
    // then.
    library_ = &Engine::Localization::Current();
    library_->AddGlobalParameterSource(*this);
}

void GlobalLocalizationParameters::OnDisable() { Unregister(); }

void GlobalLocalizationParameters::Unregister() {
    if (library_) library_->RemoveGlobalParameterSource(*this);
    // Makes a second call do nothing, as when destruction follows OnDisable.
    library_ = nullptr;
}

void RegisterLocalizationServiceTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::TypeRegistry::Component<GlobalLocalizationParameters>("GlobalLocalizationParameters");
    Engine::TypeRegistry::Component<LogoShadowLocalization>("LogoShadowLocalization");
}

}  // namespace Brem::Services
