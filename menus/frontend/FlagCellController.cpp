/*
 * Builds a language cell at run time and turns its click into a language change. Awake makes the
 * presenter and wires the button, Setup then supplies the panel and the language, and a click
 * hands the stored code back to that panel. Setup draws through the presenter, so Awake has to run
 * first for the name to appear.
 */
#include "menus/frontend/FlagCellController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "menus/frontend/LanguageSelectionController.hpp"

namespace Brem {

void FlagCellController::Describe(Engine::TypeBuilder<FlagCellController>& t) {
    t.Field("textPresenterPrefab", &FlagCellController::textPresenterPrefab)
        .Field("imagePresenterPrefab", &FlagCellController::imagePresenterPrefab);
}

void FlagCellController::Awake() {
    button_ = GetComponent<Engine::Button>();
    // The text presenter is the one the cells use.
    if (TextLanguageSelectionController* prefab = textPresenterPrefab.Get()) {
        Engine::SceneObject* copy = Engine::Templates::Instantiate(prefab->Owner(), &Owner().GetTransform());
        if (copy) {
            copy->SetActive(true);
            languagePresenter_ = copy->GetComponent<TextLanguageSelectionController>();
        }
    }
    Engine::Handle<FlagCellController> self(this);
    if (button_)
        button_->onClick.AddListener([self] {
            if (self) self->SetLanguage();
        });
}

void FlagCellController::Setup(LanguageSelectionController* controller, const LanguageMetadata& metadata) {
    controller_ = Engine::Handle<LanguageSelectionController>(controller);
    languageCode_ = metadata;
    if (languagePresenter_) languagePresenter_->Show(metadata);
}

void FlagCellController::Select() {
    if (button_) button_->Select();
}

void FlagCellController::SetLanguage() {
    // A click before Setup, or after the panel is destroyed, finds an empty handle and changes
    // nothing.
    if (LanguageSelectionController* controller = controller_.Get()) controller->SetLanguage(languageCode_.code);
}

}  // namespace Brem
