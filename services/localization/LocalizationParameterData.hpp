#pragma once
#include <memory>
#include <string>

#include "services/localization/ILocalizationParametersService.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem::Services {

/// One character name: the name as set (or the localized default name), an optional rename
/// prefix, and the full name that texts show.
class LocalizationParameterData {
public:
    static constexpr const char* DefaultNamePath = "parameters/characternames/";
    static constexpr const char* HeroPrefixPath = "parameters/lonkrenames/{0}";

    /// A record of the key, using the given localization service.
    LocalizationParameterData(LocalizationParameterKeys key, std::shared_ptr<ILocalizationService> localization);

    /// The prefix term pattern of a key ("" for keys without prefixes).
    static std::string PrefixPathOf(LocalizationParameterKeys key);

    /// Sets the name; an empty name, or the current language's default name, follows the
    /// default name from then on.
    void SetParameter(const std::string& name);
    /// The name becomes the localized prefix text of `key`.
    void SetParameterByKey(const std::string& key);
    void SetPrefix(const std::string& prefixKey);
    /// Rebuilds the full name in the current language.
    void RefreshParameter();

    std::string GetLocalizedDefaultName() const;
    /// The text of the prefix term for `key`; "" when the key has no prefixes.
    std::string GetLocalizedPrefix(const std::string& key) const;
    std::string GetCurrentPrefixLocalized() const { return GetLocalizedPrefix(prefixKey); }
    /// The name without the prefix.
    std::string GetFinalParameter() const;
    const std::string& GetParameter() const { return parameter; }
    const std::string& GetFullParameter() const { return fullParameter; }

    bool isUsingDefault = true;
    std::string prefixKey;
    std::string defaultParameterKey;
    std::string parameter;
    std::string prefixKeyPath;
    std::string fullParameter;

private:
    std::shared_ptr<ILocalizationService> localization_;
};

}  // namespace Brem::Services
