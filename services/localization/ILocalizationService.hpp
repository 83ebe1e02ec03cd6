#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/container/MulticastEvent.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem::Services {

/// The four texts of an ending.
struct EndingStrings {
    std::string title;
    std::string narration;
    std::string hint;
    std::string nextItroText;
};

/// Localized texts by term and language, the available languages and the chosen one.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// True when fewer than two languages are available.
    virtual bool Monolanguage() const = 0;
    /// Whether the player has ever chosen a language.
    virtual bool IsLanguageSelected() const = 0;
    virtual std::string CurrentLanguage() const = 0;
    /// Sets the language by code, marks a language as chosen and stores the code.
    virtual void SetCurrentLanguage(const std::string& code) = 0;

    /// Raised after every localization of the game's texts.
    virtual EventToken AddOnLocalizeEvent(std::function<void()> listener) = 0;
    virtual bool RemoveOnLocalizeEvent(EventToken token) = 0;

    virtual EndingStrings GetEndingString(EndingTypes ending) = 0;
    virtual std::string GetLocalizedCameraZone(std::string_view name) = 0;
    virtual std::string GetLocalizedItem(ItemTypes item) = 0;
    /// The text of a term with the parameters put in; `overrideLanguage` (a code, empty for
    /// none) looks in that language without changing the current one.
    virtual std::string GetLocalizedString(std::string_view key, std::string_view overrideLanguage = {}) = 0;
    virtual std::vector<std::string> GetLanguageCodes() const = 0;
    virtual std::string GetLanguageName(std::string_view languageCode) const = 0;
    /// Localizes every localized text again.
    virtual void Refresh() = 0;
};

}  // namespace Brem::Services
