/*
 * Flips a flag on a click or submit and fades a graphic's alpha to match. Both inputs pass through
 * Flip to Set, which stores the flag, starts the fade and then tells the listeners. ShowGraphic
 * records what it last showed, and Update compares against that to catch fields written directly.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic).Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic(true);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    // Ends the recursion when a listener sets the same state again.
    if (isOn == value) return;
    isOn = value;
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic(bool instant) {
    Graphic* g = graphic.Get();
    shownGraphic_ = g;
    shownOn_ = isOn;
    if (g) g->CrossFadeTint({1, 1, 1, isOn ? 1.0f : 0.0f}, instant ? 0 : colors.fadeDuration);
}

// A flag caught here changes the look without raising onValueChanged.
void Toggle::Update() {
    Selectable::Update();
    // A new check mark takes the look at once; a value written as a field fades in as usual.
    if (graphic.Get() != shownGraphic_.Get()) ShowGraphic(true);
    else if (shownOn_ != isOn) ShowGraphic(false);
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

}  // namespace Engine
