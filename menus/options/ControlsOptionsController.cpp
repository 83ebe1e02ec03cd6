/*
 * Switches the controls tab on or off according to touch input and gamepad availability. Awake
 * picks the mode: either the tab stays on with no subscription, or its state follows the input
 * service's availability events until OnDestroy.
 */
#include "menus/options/ControlsOptionsController.hpp"

#include "engine/SceneObject.hpp"
#include "menus/options/OptionTabs.hpp"
#include "menus/options/OptionalService.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void ControlsOptionsController::Awake() {
    auto touch = OptionalService<Services::IUIInputService>();
    // Without usable touch input no listener is added, so `token_` stays 0 and OnDestroy has
    // nothing to remove.
    if (!touch || !touch->Available()) {
        Owner().SetActive(true);
        return;
    }
    tabs_ = Owner().GetComponentInParent<OptionTabs>();
    input_ = OptionalService<Services::IInputService>();
    if (!input_) return;
    token_ = input_->AddOnControllersAvailabilityChange([self = Engine::Handle<ControlsOptionsController>(this)](bool available) {
        if (ControlsOptionsController* c = self.Get()) c->OnAvailabilityChanged(available);
    });
    Owner().SetActive(input_->ControllersConnected());
}

void ControlsOptionsController::OnAvailabilityChanged(bool available) {
    // The strip must select while this tab is still active; after SetActive(false) the check for
    // being active in the hierarchy would fail.
    if (Owner().ActiveInHierarchy() && !available)
        if (OptionTabs* strip = tabs_.Get()) strip->Select();
    Owner().SetActive(available);
}

void ControlsOptionsController::OnDestroy() {
    if (input_ && token_) input_->RemoveOnControllersAvailabilityChange(token_);
    token_ = 0;
}

}  // namespace Brem
