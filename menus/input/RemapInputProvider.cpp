/*
 * Ties the provider's callback lists to those of its utils: the constructor adds one relay per
 * list, and the destructor takes them off again.
 */
#include "menus/input/RemapInputProvider.hpp"

namespace Brem {

RemapInputProvider::RemapInputProvider() : RemapInputProvider(std::make_shared<RemapInputUtils>()) {}

RemapInputProvider::RemapInputProvider(std::shared_ptr<RemapInputUtils> utils) : utils_(std::move(utils)) {
    availabilityRelay_ =
        utils_->OnControllersAvailabilityChange.Add([this](bool v) { onControllersAvailabilityChange_.Invoke(v); });
    keyboardRelay_ = utils_->onKeyboardLayoutChange.Add(
        [this](const Services::KeyboardInputActions& a) { onKeyboardLayoutChange_.Invoke(a); });
    joystickRelay_ = utils_->onJoystickLayoutChange.Add(
        [this](const Services::ButtonLayout& l) { onJoystickLayoutChange_.Invoke(l); });
}

// The utils are shared and may outlive this object, so the relays, which capture this, have to be
// removed here.
RemapInputProvider::~RemapInputProvider() {
    utils_->OnControllersAvailabilityChange.Remove(availabilityRelay_);
    utils_->onKeyboardLayoutChange.Remove(keyboardRelay_);
    utils_->onJoystickLayoutChange.Remove(joystickRelay_);
}

}  // namespace Brem
