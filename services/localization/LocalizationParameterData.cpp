/*
 * Builds the name that texts show from a raw name, a default term and an optional prefix. The
 * setters store their input and then call RefreshParameter, which caches the result in
 * fullParameter. That cache does not follow a language change or a direct write to the public
 * fields, so either one needs another RefreshParameter call.
 */
#include "services/localization/LocalizationParameterData.hpp"

#include "services/localization/LocalizationLexProvider.hpp"

namespace Brem::Services {

LocalizationParameterData::LocalizationParameterData(LocalizationParameterKeys key,
                                                     std::shared_ptr<ILocalizationService> localization)
    : defaultParameterKey(EnumUtils<LocalizationParameterKeys>::ToString(key)),
      prefixKeyPath(PrefixPathOf(key)),
      localization_(std::move(localization)) {}

std::string LocalizationParameterData::PrefixPathOf(LocalizationParameterKeys key) {
    return key == LocalizationParameterKeys::hero ? HeroPrefixPath : "";
}

void LocalizationParameterData::SetParameter(const std::string& name) {
    parameter = name;
    // The comparison uses the language of this moment. A typed default name stays in parameter,
    // but GetFinalParameter ignores it while the flag is set.
    isUsingDefault = name.empty() || name == GetLocalizedDefaultName();
    RefreshParameter();
}

// For a key without prefixes the looked-up text is "", which puts the record back on its default
// name.
void LocalizationParameterData::SetParameterByKey(const std::string& key) { SetParameter(GetLocalizedPrefix(key)); }

void LocalizationParameterData::SetPrefix(const std::string& value) {
    prefixKey = value;
    RefreshParameter();
}

std::string LocalizationParameterData::GetLocalizedDefaultName() const {
    return localization_->GetLocalizedString(DefaultNamePath + defaultParameterKey);
}

std::string LocalizationParameterData::GetLocalizedPrefix(const std::string& key) const {
    if (prefixKeyPath.empty()) return "";
    return localization_->GetLocalizedString(LocalizationLexProvider::Format(prefixKeyPath, key));
}

std::string LocalizationParameterData::GetFinalParameter() const {
    return isUsingDefault ? GetLocalizedDefaultName() : parameter;
}

void LocalizationParameterData::RefreshParameter() {
    std::string name = GetFinalParameter();
    if (!prefixKey.empty()) {
        // A prefix whose term is missing leaves the name as it is; a prefix text without a {0}
        // slot is a whole new name and shows as written.
        std::string pattern = GetCurrentPrefixLocalized();
        // The pattern "Old {0}" with the name "Ann" gives "Old Ann".
        if (!pattern.empty()) name = LocalizationLexProvider::Format(pattern, name);
    }
    fullParameter = std::move(name);
}

}  // namespace Brem::Services
