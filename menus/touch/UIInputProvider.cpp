/*
 * Holds one layout record, data_, and sends each change of it through SetData, which stores the
 * record and then tells the listeners. The constructor loads the default layout, then the stored
 * one, and attaches its own save listener last. The touch source is held apart through a handle,
 * while animation, functionality and adjustment requests go out as global events without touching
 * the record.
 */
#include "menus/touch/UIInputProvider.hpp"

#include <stdexcept>

#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/touch/UIInput.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

void UIInputDataScriptableObject::Describe(Engine::TypeBuilder<UIInputDataScriptableObject>& t) {
    t.Field("data", &UIInputDataScriptableObject::data);
}

UIInputProvider::UIInputProvider() {
    totalModes_ = static_cast<int>(UIInputMode::Gamepad) + 1;
    auto asset = Engine::Resources::Load<UIInputDataScriptableObject>(DEFAULT_DATA_PATH);
    if (!asset) throw std::runtime_error("Default data not found in resources");
    defaultData_ = asset->data;
    // No listener exists yet, so this only fills data_; the save listener needs persistentData_,
    // which is still null here.
    SetData(defaultData_);
    persistentData_ =
        std::make_unique<DatabaseValue<UIInputData, IOptionsDatabase>>(DATA_KEY, defaultData_, false);
    // The options database answers from its cache, so this runs at once, before the save
    // listener below exists: applying the stored layout writes nothing back.
    persistentData_->OnLoaded([this] {
        SetData(persistentData_->Value());
        CheckLoadedMode();
    });
    OnDataChanged.Add([this](const UIInputDataChangeEvent& e) { persistentData_->SetValue(e.data); });
}

void UIInputProvider::CheckLoadedMode() {
    if (data_.mode != UIInputMode::Gamepad) return;
    UIInputData corrected = data_;
    // The stored fallback may itself be Gamepad; then the default layout's fallback is taken.
    corrected.mode = data_.modeFallback != UIInputMode::Gamepad ? data_.modeFallback : defaultData_.modeFallback;
    SetData(corrected);
}

void UIInputProvider::SetData(const UIInputData& value) {
    data_ = value;
    // Keeps the latest touch mode: going from Bottom to Gamepad leaves modeFallback at Bottom,
    // which CheckLoadedMode can return to at the next start.
    if (value.mode != UIInputMode::Gamepad) data_.modeFallback = value.mode;
    if (OnDataChanged.Count() > 0) OnDataChanged.Invoke(UIInputDataChangeEvent{value == defaultData_, value});
}

void UIInputProvider::SetMode(UIInputMode mode) {
    UIInputData next = data_;
    next.mode = mode;
    SetData(next);
}

void UIInputProvider::NextMode() {
    int next = (static_cast<int>(data_.mode) + 1) % totalModes_;
    // With Gamepad at 2 there are 3 modes: from mode 1 the next is 2, and without a controller 3 %
    // 3 gives 0, so the gamepad mode is skipped.
    if (next == static_cast<int>(UIInputMode::Gamepad) && !Core::Get<IInputService>()->ControllersConnected())
        next = 3 % totalModes_;
    SetMode(static_cast<UIInputMode>(next));
}

void UIInputProvider::SetAdjustmentMode(bool active) {
    adjustmentMode_ = active;
    E_UIInputAdjustmentModeChanged e;
    e.active = active;
    Events::Trigger<E_UIInputAdjustmentModeChanged>(e);
}

void UIInputProvider::Animate(UIInputType type, UIInputAnimation animation) {
    Events::Trigger<E_UIInputActivateAnimation>(E_UIInputActivateAnimation{animation, type});
}

void UIInputProvider::SetFunctionality(UIInputType inputType, UIInputFunctionality functionality) {
    auto e = std::make_shared<E_UIInputFunctionality>();
    e->functionality = functionality;
    e->inputType = inputType;
    Events::Trigger<E_UIInputFunctionality>(e);
}

void UIInputProvider::ResetToDefault() { SetData(defaultData_); }

void UIInputProvider::SetInput(UIInput* input) { input_ = Engine::Handle<UIInput>(input); }

bool UIInputProvider::PauseButtonDown() const {
    UIInput* input = input_.Get();
    return input && input->PauseButton() == Stridekit::ButtonState::DOWN;
}

bool UIInputProvider::TryGetInput(UIInput*& input) {
    // The caller's pointer is overwritten even on failure, so it is null when this returns false.
    input = input_.Get();
    return input != nullptr;
}

}  // namespace Brem
