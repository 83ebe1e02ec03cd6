#pragma once
#include <memory>
#include <string>

#include "engine/localization/Localization.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem::Services {

/// The localization service over the engine's localization tables. The chosen language is kept
/// as its code under "language" in the main database.
class LocalizationLexProvider : public ILocalizationService,
                                public std::enable_shared_from_this<LocalizationLexProvider> {
public:
    static constexpr const char* HintKey = "endings/{0}/hint";
    static constexpr const char* TitleKey = "endings/{0}/title";
    static constexpr const char* NarrationKey = "endings/{0}/narration";
    static constexpr const char* NextIntroKey = "endings/{0}/nextintro";
    static constexpr const char* CameraZoneKey = "rooms/{0}";
    static constexpr const char* ItemsKey = "items/{0}";
    static constexpr const char* languageSaveKey = "language";

    /// Over the current tables (Engine::Localization::Current()), which it reloads, and the main
    /// database of the service container.
    LocalizationLexProvider();
    /// Over the given tables (tests); they must outlive the service.
    explicit LocalizationLexProvider(Engine::Localization& library);
    ~LocalizationLexProvider() override;
    LocalizationLexProvider(const LocalizationLexProvider&) = delete;
    LocalizationLexProvider& operator=(const LocalizationLexProvider&) = delete;

    bool Monolanguage() const override { return library_->LanguageCount() < 2; }
    bool IsLanguageSelected() const override { return isLanguageSelected_; }
    std::string CurrentLanguage() const override { return library_->CurrentLanguage(); }
    void SetCurrentLanguage(const std::string& code) override;

    EventToken AddOnLocalizeEvent(std::function<void()> listener) override {
        return onLocalizeEvent.Add(std::move(listener));
    }
    bool RemoveOnLocalizeEvent(EventToken token) override { return onLocalizeEvent.Remove(token); }

    EndingStrings GetEndingString(EndingTypes ending) override;
    std::string GetLocalizedCameraZone(std::string_view name) override;
    std::string GetLocalizedItem(ItemTypes item) override;
    std::string GetLocalizedString(std::string_view key, std::string_view overrideLanguage = {}) override;
    /// Writes the text into `text`, reusing its capacity (a label that asks every frame).
    void GetLocalizedString(std::string_view key, std::string_view overrideLanguage, std::string& text);
    std::vector<std::string> GetLanguageCodes() const override { return library_->GetLanguageCodes(); }
    std::string GetLanguageName(std::string_view languageCode) const override {
        return library_->GetLanguageName(languageCode);
    }
    void Refresh() override { library_->LocalizeAll(true); }

    Engine::Localization& Library() const { return *library_; }

    /// `pattern` with every "{0}" replaced by `value`.
    static std::string Format(std::string_view pattern, std::string_view value);

private:
    void Init();
    void LoadLanguage();

    Engine::Localization* library_;
    bool isLanguageSelected_ = false;
    MulticastEvent<> onLocalizeEvent;
    Engine::Localization::ListenerId listener_ = 0;
    std::string scratch_;  // lookups whose text is not kept
};

}  // namespace Brem::Services
