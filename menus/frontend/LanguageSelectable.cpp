/*
 * Fills the language row of the options with one element per language code. All elements carry the
 * same label key and differ only in stringValue, which holds the code.
 */
#include "menus/frontend/LanguageSelectable.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/options/OptionalService.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

void LanguageSelectable::Describe(Engine::TypeBuilder<LanguageSelectable>& t) {
    t.Field("languageKey", &LanguageSelectable::languageKey);
}

void LanguageSelectable::InitializeOptionList(std::vector<OptionElement>& list) {
    list.clear();
    auto localization = OptionalService<Services::ILocalizationService>();
    if (!localization || localization->Monolanguage()) {
        // With no localization service or just one language there is nothing to choose, so the
        // row's object is switched off and the list stays empty.
        Owner().SetActive(false);
        return;
    }
    for (const std::string& code : localization->GetLanguageCodes()) {
        OptionElement e;
        e.localizedText = languageKey;
        e.stringValue = code;
        list.push_back(std::move(e));
    }
}

}  // namespace Brem
