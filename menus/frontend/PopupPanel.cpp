/*
 * Fills a confirmation panel from a data record and opens and closes it with one tween played
 * forwards or backwards. SetData stores the record and binds the buttons, Display opens the panel,
 * and a cancel click runs the record's action before closing. The canvas group decides whether the
 * panel takes input.
 */
#include "menus/frontend/PopupPanel.hpp"

#include "engine/SceneObject.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Brem {

void PopupPanel::Describe(Engine::TypeBuilder<PopupPanel>& t) {
    t.Field("tween", &PopupPanel::tween)
        .Field("cancelButton", &PopupPanel::cancelButton)
        .Field("acceptButton", &PopupPanel::acceptButton)
        .Field("acceptText", &PopupPanel::acceptText)
        .Field("cancelText", &PopupPanel::cancelText)
        .Field("description", &PopupPanel::description);
}

void PopupPanel::Awake() { canvasGroup_ = GetComponent<Engine::CanvasGroup>(); }

void PopupPanel::SetData(PopupPanelData data) {
    data_ = std::move(data);
    if (acceptText) acceptText->SetTerm(data_.accept.labelKey);
    if (cancelText) cancelText->SetTerm(data_.cancel.labelKey);
    if (description) description->SetTerm(data_.descriptionKey);
    // The listeners read the current record, so a second record replaces the first instead of
    // running both actions on one click.
    if (listening_) return;
    listening_ = true;
    Engine::Handle<PopupPanel> self(this);
    if (acceptButton)
        acceptButton->onClick.AddListener([self] {
            // An accept button without an action does nothing when clicked.
            if (self && self->data_.accept.action) self->data_.accept.action();
        });
    if (cancelButton)
        cancelButton->onClick.AddListener([self] {
            if (self) self->OnCancelClicked();
        });
}

void PopupPanel::Display() {
    if (tween) {
        // Brings an animation still under way to its end, so that the restart does not begin from
        // a half-played closing.
        tween->Complete();
        tween->Restart();
    }
    SetInteractable(true);
    if (cancelButton) cancelButton->Select();
}

void PopupPanel::Cancel() {
    // Goes through the button's event, so other listeners of the button run as they would on a
    // click.
    if (cancelButton) cancelButton->onClick.Invoke();
}

void PopupPanel::OnCancelClicked() {
    if (data_.cancel.action) data_.cancel.action();
    if (tween) {
        tween->Complete();
        tween->PlayBackwards();
    }
    SetInteractable(false);
}

void PopupPanel::SetInteractable(bool on) {
    // Covers a call that comes before Awake has filled the field.
    if (!canvasGroup_) canvasGroup_ = GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup_) return;
    canvasGroup_->interactable = on;
    // With raycasts off, a closed panel no longer catches clicks meant for what lies behind it.
    canvasGroup_->blocksRaycasts = on;
}

}  // namespace Brem
