/*
 * Forwards the input service's calls to a shared RemapInputUtils and keeps no device or layout
 * state of its own. Queries and setters go straight down; changes come back up through three
 * relays, each subscribed to one list of the utils and raising the matching list here. A layout
 * setter can therefore run listeners before it returns.
 */
#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "menus/input/RemapInputUtils.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

/// The player input service: menu-level and device-level input over player 0 of the input map
/// (any key, pause, submit, cancel, slot deletion, gamepads, layouts, axis inversion,
/// vibration). Every operation is that of its RemapInputUtils; its three callback lists relay
/// those of the utils, so listeners subscribe here.
class RemapInputProvider : public Services::IInputService {
public:
    /// Sets up its own utils over the current input map.
    RemapInputProvider();
    // The utils must not be null, since the constructor subscribes to their lists at once.
    explicit RemapInputProvider(std::shared_ptr<RemapInputUtils> utils);
    ~RemapInputProvider() override;
    // A copy would hold the same relay tokens, and its destructor would cut off the relays that
    // feed the first provider.
    RemapInputProvider(const RemapInputProvider&) = delete;
    RemapInputProvider& operator=(const RemapInputProvider&) = delete;

    // The token belongs to this provider's list; one handed out by the utils' own list cannot be
    // used to remove a listener here.
    EventToken AddOnControllersAvailabilityChange(std::function<void(bool)> listener) override {
        return onControllersAvailabilityChange_.Add(std::move(listener));
    }
    bool RemoveOnControllersAvailabilityChange(EventToken token) override {
        return onControllersAvailabilityChange_.Remove(token);
    }
    EventToken AddOnKeyboardLayoutChange(std::function<void(const Services::KeyboardInputActions&)> listener) override {
        return onKeyboardLayoutChange_.Add(std::move(listener));
    }
    bool RemoveOnKeyboardLayoutChange(EventToken token) override { return onKeyboardLayoutChange_.Remove(token); }
    EventToken AddOnJoystickLayoutChange(std::function<void(const Services::ButtonLayout&)> listener) override {
        return onJoystickLayoutChange_.Add(std::move(listener));
    }
    bool RemoveOnJoystickLayoutChange(EventToken token) override { return onJoystickLayoutChange_.Remove(token); }

    bool AnyKeyDown() const override { return utils_->AnyKeyDown(); }
    bool AnyDown() const override { return utils_->AnyDown(); }
    bool AnyKeyPressed() const override { return utils_->AnyKeyPressed(); }
    bool AnyPressed() const override { return utils_->AnyPressed(); }
    bool PauseDown() const override { return utils_->PauseDown(); }
    bool SubmitDown() const override { return utils_->SubmitDown(); }
    bool CancelDown() const override { return utils_->CancelDown(); }
    bool CancelUp() const override { return utils_->CancelUp(); }
    bool DeleteSlotPressed() const override { return utils_->DeleteSlotPressed(); }
    // Gives the present state, while the availability callback tells only of later changes between
    // no gamepad and one, so a new listener needs this for its starting value.
    bool ControllersConnected() const override { return utils_->ControllersConnected(); }
    Services::KeyboardTypes KeyboardType() const override { return utils_->KeyboardType(); }
    // Choosing the current type raises nothing, and a value that names no layout is refused with a
    // warning, so KeyboardType can differ from the argument afterwards.
    void SetKeyboardType(Services::KeyboardTypes type) override { utils_->SetKeyboardType(type); }
    Services::JoystickTypes JoystickType() const override { return utils_->JoystickType(); }
    void SetJoystickType(Services::JoystickTypes type) override { utils_->SetJoystickType(type); }
    bool IsXInverted() const override { return utils_->IsXInverted(); }
    // Turns gameplay movement and the menu's horizontal axis together, on gamepads only;
    // SetYInverted covers just the menu's vertical axis.
    void SetXInverted(bool value) override { utils_->SetXInverted(value); }
    bool IsYInverted() const override { return utils_->IsYInverted(); }
    void SetYInverted(bool value) override { utils_->SetYInverted(value); }
    // Returned by value, so the caller's copy does not follow a later refresh, which happens
    // without a callback when a controller comes or goes.
    Services::KeyboardInputActions KeyboardActions() const override { return utils_->KeyboardActions(); }
    Services::ButtonLayout CurrentJoystickLayout() const override { return utils_->CurrentJoystickLayout(); }
    // Asks the engine directly, so it works without a player 0 too.
    bool GetKeyDown(std::string_view key) const override { return RemapInputUtils::GetKeyDown(key); }
    void Vibrate(float level) override { utils_->Vibrate(level); }
    void StopVibration() override { utils_->StopVibration(); }

    RemapInputUtils& Utils() { return *utils_; }

private:
    std::shared_ptr<RemapInputUtils> utils_;
    MulticastEvent<bool> onControllersAvailabilityChange_;
    MulticastEvent<const Services::KeyboardInputActions&> onKeyboardLayoutChange_;
    MulticastEvent<const Services::ButtonLayout&> onJoystickLayoutChange_;
    // Tokens from the utils' lists, kept for the destructor.
    EventToken availabilityRelay_ = 0;
    EventToken keyboardRelay_ = 0;
    EventToken joystickRelay_ = 0;
};

}  // namespace Brem
