/*
 * Handles one selectable answer of a narration list, from being filled with an entry to being
 * chosen. Setup loads the label and the action and switches the option on; selection events then
 * drive the pointer image, while a pointer press and a submit both end in Choose. Choosing runs
 * the entry's action, raises E_VanishNarration, has the owning list disable its options and gives
 * the hero its input back after a short delay. The same element can be set up again with another
 * entry, so Setup also undoes what an earlier choice switched off.
 */
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/narration/GameplayLinks.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"
#include "services/events/Events.hpp"

namespace Brem {

namespace {
// The hero gets its input back this long after an option was chosen, so the key that chose it
// does not also make the hero jump or act.
constexpr double kInputReturnDelay = 0.5;
}  // namespace

void NarrativeInteractionOptionElementController::Describe(
    Engine::TypeBuilder<NarrativeInteractionOptionElementController>& t) {
    t.Field("selector", &NarrativeInteractionOptionElementController::selector)
        .Field("localizeComponent", &NarrativeInteractionOptionElementController::localizeComponent)
        .Field("clickSound", &NarrativeInteractionOptionElementController::clickSound)
        .Field("selectSound", &NarrativeInteractionOptionElementController::selectSound)
        .Field("controller", &NarrativeInteractionOptionElementController::controller);
}

// The owner is kept so that Choose can disable the sibling options as well. Without a localize
// component only the text is skipped; the action and the state are still set.
void NarrativeInteractionOptionElementController::Setup(NarrativeInteractionOptionsController* owner,
                                                        const Services::NarrationInteractionData& entry) {
    controller = owner;
    onSubmit_ = entry.onSubmit;
    if (Engine::Localize* label = localizeComponent.Get()) {
        // Options show the term alone; prefix and suffix belong to the single prompt.
        label->termPrefix.clear();
        label->termSuffix.clear();
        label->SetTerm(entry.textKey);
    }
    SetVisible(true);
    // A reused element may still be non-interactable from DisableAllOptions, and Choose would then
    // return at its first check.
    SetInteractable(true);
}

void NarrativeInteractionOptionElementController::SetVisible(bool visible) { Owner().SetActive(visible); }

void NarrativeInteractionOptionElementController::ShowPointer() {
    if (Engine::AudioSource* sound = selectSound.Get()) sound->Play();
    if (Engine::UIImage* image = selector.Get()) image->SetEnabled(true);
}

void NarrativeInteractionOptionElementController::HidePointer() {
    if (Engine::UIImage* image = selector.Get()) image->SetEnabled(false);
}

void NarrativeInteractionOptionElementController::OnSelect(Engine::BaseEventData& e) {
    Selectable::OnSelect(e);
    ShowPointer();
}

void NarrativeInteractionOptionElementController::OnDeselect(Engine::BaseEventData& e) {
    Selectable::OnDeselect(e);
    HidePointer();
}

// An option switched off while selected would otherwise come back with its pointer image still
// enabled.
void NarrativeInteractionOptionElementController::OnDisable() {
    Selectable::OnDisable();
    HidePointer();
}

// The pointer image is not touched here: it follows from the selection through OnSelect, so
// hovering and key navigation share one path.
void NarrativeInteractionOptionElementController::OnPointerEnter(Engine::PointerEventData& e) {
    Selectable::OnPointerEnter(e);
    if (IsActiveAndEnabled() && IsInteractable()) Select();
}

void NarrativeInteractionOptionElementController::OnPointerDown(Engine::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    Choose();
}

void NarrativeInteractionOptionElementController::OnSubmit(Engine::BaseEventData&) { Choose(); }

void NarrativeInteractionOptionElementController::Choose() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (Engine::AudioSource* sound = clickSound.Get()) sound->Play();
    // The action runs from a copy: it may set this element up again with another entry.
    NarrativeInteractionOptionsController* list = controller.Get();
    Engine::SceneEvent action = onSubmit_;
    action.Invoke();
    Services::Events::Trigger<Services::E_VanishNarration>();
    if (list) list->DisableAllOptions();
    // The callback captures nothing, so it does not depend on this element or its list when it
    // runs. It undoes the input lock that the list's Setup applied.
    Engine::Tweens::NewSequence().AppendInterval(kInputReturnDelay).AppendCallback([] {
        GameplayLinks::SetHeroInputEnabled(true);
    });
}

}  // namespace Brem
