/*
 * Runs the language question as one panel of the first-screen queue. Awake builds a cell for each
 * entry of languageData and then deactivates the panel; Activate switches it on again, and
 * OnEnable selects the first cell a little later. Clicked cells call back into SetLanguage, while
 * the OK button starts FadeOut, which deactivates the panel and tells the director to go on.
 */
#include "menus/frontend/LanguageSelectionController.hpp"

#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "menus/frontend/FlagCellController.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

namespace {

Engine::Routine SelectFirstCellLater(Engine::Handle<LanguageSelectionController> panel) {
    co_await Engine::WaitSeconds{0.5f};
    LanguageSelectionController* p = panel.Get();
    // The panel or its first cell may be gone after the half second, and a panel without cells has
    // nothing to select.
    if (!p || p->Languages().empty()) co_return;
    if (FlagCellController* first = p->Languages().front().Get()) first->Select();
}

}  // namespace

void LanguageSelectionController::Describe(Engine::TypeBuilder<LanguageSelectionController>& t) {
    t.Field("canvasGroup", &LanguageSelectionController::canvasGroup)
        .Field("fadeTime", &LanguageSelectionController::fadeTime)
        .Field("languagesParent", &LanguageSelectionController::languagesParent)
        .Field("flagCell", &LanguageSelectionController::flagCell)
        .Field("okButton", &LanguageSelectionController::okButton)
        .Field("languageData", &LanguageSelectionController::languageData);
}

void LanguageSelectionController::Awake() {
    localization_ = Core::Get<Services::ILocalizationService>();
    FlagCellController* templateCell = flagCell.Get();
    Engine::SceneObject* parentObject = languagesParent.Get();
    Engine::Transform* parent = parentObject ? &parentObject->GetTransform() : nullptr;
    if (templateCell && parent) {
        for (const LanguageMetadata& metadata : languageData) {
            Engine::SceneObject* copy = Engine::Templates::Instantiate(templateCell->Owner(), parent);
            if (!copy) continue;
            copy->SetActive(true);
            FlagCellController* cell = copy->GetComponent<FlagCellController>();
            if (!cell) continue;
            // The cell was activated above so that its presenter can exist by now; Setup writes
            // the language's name through it.
            cell->Setup(this, metadata);
            languages_.emplace_back(cell);
        }
    }
    Engine::Handle<LanguageSelectionController> self(this);
    if (Engine::Button* ok = okButton.Get())
        ok->onClick.AddListener([self] {
            if (self) self->FadeOut();
        });
    // Set before the deactivation below, so that the next enable, coming from Activate, counts as
    // a real showing.
    awake_ = true;
    // It waits for its turn in the queue.
    Owner().SetActive(false);
}

void LanguageSelectionController::OnEnable() {
    // An enable that arrives before Awake has finished is not a showing of the panel, and the
    // cells may not exist yet.
    if (!awake_) return;
    StartRoutine(SelectFirstCellLater(Engine::Handle<LanguageSelectionController>(this)));
}

void LanguageSelectionController::Activate() { Owner().SetActive(true); }

void LanguageSelectionController::SetLanguage(const std::string& langCode) {
    if (localization_) localization_->SetCurrentLanguage(langCode);
}

void LanguageSelectionController::FadeOut() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    Engine::Handle<LanguageSelectionController> self(this);
    // The panel is switched off before the director is called, so it is already hidden when the
    // next one is activated. The handle covers a panel destroyed during the fade.
    auto done = [self] {
        if (!self) return;
        self->Owner().SetActive(false);
        InitialScreenDirector::TryShowNextPanel();
    };
    // Without a canvas group there is nothing to fade, but the queue still has to advance, so the
    // final step runs directly.
    if (!group) {
        done();
        return;
    }
    // Blocks input during the fade; a second press of OK would otherwise start another fade and
    // advance the queue twice.
    group->interactable = false;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::Fade(*group, 0, fadeTime));
    s.AppendCallback(done);
}

}  // namespace Brem
