#include "engine/ui/Toggle.hpp"

#include <algorithm>

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.Get());
    if (ToggleGroup* g = registered_.Get(); g && isOn) g->NotifyOn(this, false);
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = registered_.Get()) g->Unregister(this);
    registered_.Reset();
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    ToggleGroup* old = registered_.Get();
    if (old == newGroup && old) return;
    if (old) old->Unregister(this);
    registered_.Reset();
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->Register(this);
        registered_ = newGroup;
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    if (ToggleGroup* g = registered_.Get(); g && IsActiveAndEnabled()) {
        if (isOn) g->NotifyOn(this, notify);
        else if (!g->AnyTogglesOn() && !g->allowSwitchOff) {
            // The group keeps one toggle on.
            isOn = true;
            return;
        }
    }
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = graphic.Get()) g->CrossFadeTint({1, 1, 1, isOn ? 1.0f : 0.0f}, instant ? 0 : colors.fadeDuration);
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

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn; });
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = allowSwitchOff;
    allowSwitchOff = true;
    for (size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->Set(false, notify);
    allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::NotifyOn(Toggle* on, bool notify) {
    for (size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i];
        if (t == on || !t->isOn) continue;
        t->isOn = false;
        t->ShowGraphic(false);
        if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace Engine
