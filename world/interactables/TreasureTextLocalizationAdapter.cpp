/*
 * Keeps a table of font settings by language code and applies the matching entry to a text label.
 * Awake fills the table, Start applies the current language and listens for changes, and OnDestroy
 * stops listening. Font objects are cached by path, so switching back to a language reuses its
 * font.
 */
#include "world/interactables/TreasureTextLocalizationAdapter.hpp"

#include <cmath>

#include "engine/Console.hpp"
#include "engine/Application.hpp"
#include "engine/text/Font.hpp"
#include "engine/text/TextLabel.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

void TreasureTextLocalizationAdapter::Describe(Engine::TypeBuilder<TreasureTextLocalizationAdapter>& t) {
    t.Field("defaultLoc", &TreasureTextLocalizationAdapter::defaultLoc)
        .Field("languages", &TreasureTextLocalizationAdapter::languages);
}

void TreasureTextLocalizationAdapter::Awake() {
    text = GetComponent<Engine::TextLabel>();
    // The default goes in first and emplace does not overwrite, so the first entry for a code
    // wins; a listed language that uses the DEFAULT key is reported as a duplicate too.
    dictionary[DEFAULT] = defaultLoc;
    for (const LocalizationElement& e : languages)
        if (!dictionary.emplace(e.langCode, e).second)
            Engine::Console::Error("The banner's font settings name the language '" + e.langCode + "' twice");
}

void TreasureTextLocalizationAdapter::Start() {
    localization_ = Core::Get<Services::ILocalizationService>();
    // Applied once before listening, so the text is right without waiting for a change of
    // language.
    Localize();
    Engine::Handle<TreasureTextLocalizationAdapter> self(this);
    languageToken_ = localization_->AddOnLocalizeEvent([self] {
        if (TreasureTextLocalizationAdapter* a = self.Get()) a->Localize();
    });
}

void TreasureTextLocalizationAdapter::OnDestroy() {
    // A token of 0 means nothing was registered, as when the component is destroyed before its
    // Start.
    if (localization_ && languageToken_) localization_->RemoveOnLocalizeEvent(languageToken_);
    languageToken_ = 0;
}

void TreasureTextLocalizationAdapter::Localize() {
    // Localize is public and may run before Start has fetched the service.
    if (!localization_) localization_ = Core::Get<Services::ILocalizationService>();
    SetFont(localization_->CurrentLanguage());
}

void TreasureTextLocalizationAdapter::SetFont(const std::string& langCode) {
    auto found = dictionary.find(langCode);
    // A language without an entry falls back to the default settings. Before Awake the table is
    // empty, and the call changes nothing.
    if (found == dictionary.end()) found = dictionary.find(DEFAULT);
    if (found == dictionary.end()) return;
    const LocalizationElement& e = found->second;
    Engine::TextLabel* label = text.Get();
    if (!label) return;
    if (!e.fontAsset.empty()) {
        // The lookup creates an empty slot for a new path, filled on first use; languages that
        // name the same path share one font.
        std::shared_ptr<Engine::Font>& font = fonts_[e.fontAsset];
        if (!font) font = std::make_shared<Engine::Font>(
                       std::vector<std::filesystem::path>{Engine::Application::ContentPath() / e.fontAsset});
        label->SetFont(font);
    }
    // The label takes whole sizes, so 16.5 is rounded to 17.
    label->fontSize = static_cast<int>(std::lround(e.maxAutoSize));
    appliedCharacterSpacing = e.characterSpacing;
    appliedLineSpacing = e.lineSpacing;
}

}  // namespace Brem
