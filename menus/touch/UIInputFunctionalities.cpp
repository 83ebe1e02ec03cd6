/*
 * Switches touch handling on and off on the service's requests and governs when the pause button
 * is present. Waking subscribes only if touch controls are available, then sets the object's
 * active state to match. The controls group answers requests through its canvas group, while the
 * pause button ignores them and instead follows the control mode and the inactivity detector.
 */
#include "menus/touch/UIInputFunctionalities.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/container/Core.hpp"

namespace Brem {

using namespace Services;

// Replaces the receiver's OnWake, which would subscribe unconditionally. OnAwake is the hook for
// setup that needs the service's touch controls, and runs only when they are available.
void UIInputFunctionalities::OnWake() {
    auto service = Core::Get<IUIInputService>();
    const bool available = service->Available();
    if (available) {
        SubscribeToRequests();
        OnAwake();
    }
    Owner().SetActive(available);
}

void UIInputFunctionalities::FillEventDictionary(std::map<UIInputFunctionality, std::function<void()>>& events) {
    events[UIInputFunctionality::Disable] = [this] { Disable(); };
    events[UIInputFunctionality::Enable] = [this] { Enable(); };
}

void UIControlsFunctionalities::Describe(Engine::TypeBuilder<UIControlsFunctionalities>&) {}

void UIControlsFunctionalities::OnWake() {
    canvasGroup_ = Engine::Handle<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->alpha = 1;
    // Comes after the canvas group is fetched, because requests can arrive once this has
    // subscribed.
    UIInputFunctionalities::OnWake();
}

void UIControlsFunctionalities::Enable() {
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void UIControlsFunctionalities::Disable() {
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void UIPauseFunctionalities::Describe(Engine::TypeBuilder<UIPauseFunctionalities>& t) {
    t.Field("inactivityDetector", &UIPauseFunctionalities::inactivityDetector);
}

void UIPauseFunctionalities::OnAwake() {
    inactivityDetector.Init();
    // The fades go through the service as Pause requests, so the animation receivers of that type
    // carry them out; this class holds no tween.
    inactivityDetector.OnInactivityEnter = [] { Core::Get<IUIInputService>()->Animate(UIInputType::Pause, UIInputAnimation::FadeIn); };
    inactivityDetector.OnInactivityExit = [] { Core::Get<IUIInputService>()->Animate(UIInputType::Pause, UIInputAnimation::FadeOut); };
    Engine::Handle<UIPauseFunctionalities> self(this);
    // The same listener hides the button on entering gamepad mode and brings it back on leaving
    // it.
    dataChanged_ = Core::Get<IUIInputService>()->AddOnDataChanged(
        IUIInputService::DataChangedListener([self](const UIInputDataChangeEvent& e) {
            if (UIPauseFunctionalities* me = self.Get()) me->Owner().SetActive(e.data.mode != UIInputMode::Gamepad);
        }));
    subscribed_ = true;
}

// The listener reports only changes, so an object enabled while gamepad mode is already on has to
// check for itself and switch off again.
void UIPauseFunctionalities::OnEnable() {
    auto service = Core::Get<IUIInputService>();
    if (service->Available() && service->Mode() == UIInputMode::Gamepad) Owner().SetActive(false);
}

void UIPauseFunctionalities::Update() {
    // subscribed_ is set at the end of OnAwake, so it also tells that the detector has been
    // initialised and has its callbacks.
    if (subscribed_) inactivityDetector.Step();
}

void UIPauseFunctionalities::OnDestroy() {
    if (subscribed_) Core::Get<IUIInputService>()->RemoveOnDataChanged(dataChanged_);
}

}  // namespace Brem
