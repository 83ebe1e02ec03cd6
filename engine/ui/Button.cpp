/*
 * Turns a left click or a submit into a run of onClick, both by way of Press.
 */
#include "engine/ui/Button.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Press();
    // Checked again because a callback may have disabled the button.
    if (IsActiveAndEnabled()) FlashPressed();
}

}  // namespace Engine
