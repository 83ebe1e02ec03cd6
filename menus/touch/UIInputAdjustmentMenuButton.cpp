/*
 * Connects the adjustment menu's buttons to the touch-control service and lets the menu follow the
 * service's state. A click runs from the engine button through the listener added in the base
 * OnWake to the subclass's OnClick, which calls the service. News comes back separately: the mode
 * switcher redraws its icon on data changes, and the highlighter moves the selection on
 * adjustment-mode events. The callbacks hold handles instead of raw pointers and do nothing once
 * the handle yields null.
 */
#include "menus/touch/UIInputAdjustmentMenuButton.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UIImage.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

// Without a Button component nothing is connected and OnClick is not reached from here.
// Availability is asked at each click, not once at wake.
void UIInputAdjustmentMenuButton::OnWake() {
    button = Engine::Handle<Engine::Button>(GetComponent<Engine::Button>());
    Engine::Button* b = button.Get();
    if (!b) return;
    Engine::Handle<UIInputAdjustmentMenuButton> self(this);
    b->onClick.AddListener([self] {
        UIInputAdjustmentMenuButton* me = self.Get();
        if (me && Core::Get<IUIInputService>()->Available()) me->OnClick();
    });
}

void UIInputAdjustmentActivator::Describe(Engine::TypeBuilder<UIInputAdjustmentActivator>& t) {
    t.Field("activate", &UIInputAdjustmentActivator::activate);
}

void UIInputAdjustmentActivator::OnClick() { Core::Get<IUIInputService>()->SetAdjustmentMode(activate); }

void UIInputAdjustmentResetToDefault::Describe(Engine::TypeBuilder<UIInputAdjustmentResetToDefault>&) {}

void UIInputAdjustmentResetToDefault::OnClick() { Core::Get<IUIInputService>()->ResetToDefault(); }

void ModeSprites::Describe(Engine::TypeBuilder<ModeSprites>& t) {
    t.Field("mode", &ModeSprites::mode).Field("sprite", &ModeSprites::sprite);
}

void UIInputAdjustmentModeSwitcher::Describe(Engine::TypeBuilder<UIInputAdjustmentModeSwitcher>& t) {
    t.Field("image", &UIInputAdjustmentModeSwitcher::image).Field("modes", &UIInputAdjustmentModeSwitcher::modes);
}

// The base call connects the click and must stay. The icon is set once by hand because the
// listener reports only later changes. Without touch controls the method leaves before
// subscribing, so subscribed_ stays false and OnDestroy has nothing to remove.
void UIInputAdjustmentModeSwitcher::OnWake() {
    UIInputAdjustmentMenuButton::OnWake();
    auto service = Core::Get<IUIInputService>();
    if (!service->Available()) return;
    ShowIcon(service->Mode());
    Engine::Handle<UIInputAdjustmentModeSwitcher> self(this);
    dataChanged_ = service->AddOnDataChanged(IUIInputService::DataChangedListener([self](const UIInputDataChangeEvent& e) {
        if (UIInputAdjustmentModeSwitcher* me = self.Get()) me->ShowIcon(e.data.mode);
    }));
    subscribed_ = true;
}

void UIInputAdjustmentModeSwitcher::OnDestroy() {
    if (subscribed_) Core::Get<IUIInputService>()->RemoveOnDataChanged(dataChanged_);
}

// Leaves the icon alone: ShowIcon runs from the data-changed listener, with the mode the service
// reports.
void UIInputAdjustmentModeSwitcher::OnClick() { Core::Get<IUIInputService>()->NextMode(); }

// The first entry with the mode wins. With entries for Bottom and Gamepad, in that order, Gamepad
// gives index 1 and its sprite. A mode without an entry keeps the former index, and so the former
// icon.
void UIInputAdjustmentModeSwitcher::ShowIcon(UIInputMode mode) {
    for (size_t i = 0; i < modes.size(); ++i)
        if (modes[i].mode == mode) {
            currentIndex_ = static_cast<int>(i);
            break;
        }
    // Catches an empty list, where the initial index 0 is already out of range.
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(modes.size())) return;
    if (Engine::UIImage* shown = image.Get()) shown->sprite = modes[static_cast<size_t>(currentIndex_)].sprite;
}

void UIInputAdjustmentHighlightOnEvent::Describe(Engine::TypeBuilder<UIInputAdjustmentHighlightOnEvent>& t) {
    t.Field("onActive", &UIInputAdjustmentHighlightOnEvent::onActive);
}

// Enabling the component is how the handler schedules work: Update then selects the button and
// disables the component again, so one event gives one selection.
void UIInputAdjustmentHighlightOnEvent::Awake() {
    button_ = Engine::Handle<Engine::Button>(GetComponent<Engine::Button>());
    Engine::Handle<UIInputAdjustmentHighlightOnEvent> self(this);
    Events::Subscribe<E_UIInputAdjustmentModeChanged>(&Owner(), [self](const E_UIInputAdjustmentModeChanged& e) {
        UIInputAdjustmentHighlightOnEvent* me = self.Get();
        if (!me || e.active != me->onActive) return;
        if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->ClearSelection();
        me->SetEnabled(true);
    });
}

// Keeps Update from taking the selection before a matching event has come.
void UIInputAdjustmentHighlightOnEvent::Start() { SetEnabled(false); }

void UIInputAdjustmentHighlightOnEvent::Update() {
    if (Engine::Button* b = button_.Get()) b->Select();
    SetEnabled(false);
}

void UIControlsManager::Describe(Engine::TypeBuilder<UIControlsManager>&) {}

void UIControlsManager::Awake() { Owner().SetActive(Core::Get<IUIInputService>()->Available()); }

}  // namespace Brem
