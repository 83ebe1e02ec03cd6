/*
 * Answers menu and device queries from player 0 and keeps the layout managers, the axis inverters
 * and the availability callback in step with its gamepads. The constructor takes the player,
 * builds the managers and inverters over it and subscribes to its controller events; the two
 * handlers then update the inverters before telling listeners. Layout changes travel from a
 * manager through a relay to the lists here. The queries test the player first, so a configuration
 * without one reads as no input, apart from touches and raw keys.
 */
#include "menus/input/RemapInputUtils.hpp"

#include <algorithm>

#include "engine/Input.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "menus/input/RemapConsts.hpp"
#include "services/container/Core.hpp"

namespace Brem {

namespace Action = RemapConsts::RemapActionConsts::Action;

// Members are built in the order the class declares them, so player has to stay declared before
// XAxes and YAxes, which receive it. X joins gameplay movement and the menu's horizontal axis, so
// one choice turns both.
RemapInputUtils::RemapInputUtils()
    : controllerConnectionPopup(Core::Get<Services::IControllerConnectionPopupService>()),
      player(Engine::InputMap::Current().GetPlayer(RemapConsts::RemapActionConsts::Player::PLAYER)),
      keyboardLayout(std::make_unique<KeyboardLayoutManager>()),
      joystickLayout(std::make_unique<JoystickLayoutManager>()),
      XAxes(std::make_unique<AxisInverter>(player, std::vector<int>{Action::MOVE, Action::UIHORIZONTAL})),
      YAxes(std::make_unique<AxisInverter>(player, std::vector<int>{Action::UIVERTICAL})) {
    keyboardRelay_ = keyboardLayout->AddOnLayoutChange(
        [this](const Services::KeyboardInputActions& a) { onKeyboardLayoutChange.Invoke(a); });
    joystickRelay_ =
        joystickLayout->AddOnLayoutChange([this](const Services::ButtonLayout& l) { onJoystickLayoutChange.Invoke(l); });
    if (!player) return;
    addedToken_ = player->ControllerAdded().Add([this](const Engine::ControllerEvent& e) { OnControllerAdded(e); });
    removedToken_ =
        player->ControllerRemoved().Add([this](const Engine::ControllerEvent& e) { OnControllerRemoved(e); });
}

// The player is shared and may live on, so the handlers that capture this must be taken off it.
// The layout relays need no removal, as their managers are owned here and go with this object.
RemapInputUtils::~RemapInputUtils() {
    if (!player) return;
    player->ControllerAdded().Remove(addedToken_);
    player->ControllerRemoved().Remove(removedToken_);
}

void RemapInputUtils::OnControllerAdded(const Engine::ControllerEvent& e) {
    // A pad plugged in after the start follows the inversion chosen before it came.
    XAxes->AddJoystick(e.joystick);
    YAxes->AddJoystick(e.joystick);
    // Only the step from no gamepad to one is announced: a second pad makes the count 2 and raises
    // nothing. The count has to include the new pad by the time this event arrives.
    if (player->JoystickCount() == 1) OnControllersAvailabilityChange.Invoke(true);
}

void RemapInputUtils::OnControllerRemoved(const Engine::ControllerEvent& e) {
    XAxes->RemoveJoystick(e.joystick);
    YAxes->RemoveJoystick(e.joystick);
    // With another pad still connected, input remains available, so neither the callback nor the
    // dialog is due.
    if (player->JoystickCount() != 0) return;
    OnControllersAvailabilityChange.Invoke(false);
    // Asked once when the last pad goes, not in every frame without one: the dialog would
    // otherwise be opened again each frame while it is showing.
    if (controllerConnectionPopup) controllerConnectionPopup->Show();
}

bool RemapInputUtils::AnyKeyDown() const {
    if (player && std::any_of(player->Controllers().begin(), player->Controllers().end(),
                              [](const Engine::InputController* c) { return c->GetAnyButtonDown(); }))
        return true;
    // A touch counts as a key, even without a player 0, and does so in each frame it lasts, not
    // just the first.
    return Engine::Input::TouchCount() > 0;
}

// The player's own button query is added for what the controllers and touches did not report.
bool RemapInputUtils::AnyDown() const { return AnyKeyDown() || (player && player->GetAnyButtonDown()); }

bool RemapInputUtils::AnyKeyPressed() const {
    return player && std::any_of(player->Controllers().begin(), player->Controllers().end(),
                                 [](const Engine::InputController* c) { return c->GetAnyButton(); });
}

bool RemapInputUtils::AnyPressed() const {
    if (AnyKeyPressed()) return true;
    if (!player) return false;
    // The axes are compared with exactly 0, so any deflection the player reports counts as
    // pressed, in either direction: -0.2 does as well as 1.
    return player->GetAnyButton() || player->GetAxis(Action::MOVE) != 0 ||
           player->GetAxis(Action::UIHORIZONTAL) != 0 || player->GetAxis(Action::UIVERTICAL) != 0;
}

bool RemapInputUtils::PauseDown() const { return player && player->GetButtonDown(Action::PAUSE); }
bool RemapInputUtils::SubmitDown() const { return player && player->GetButtonDown(Action::UISUBMIT); }
bool RemapInputUtils::CancelDown() const { return player && player->GetButtonDown(Action::UICANCEL); }
bool RemapInputUtils::CancelUp() const { return player && player->GetButtonUp(Action::UICANCEL); }
bool RemapInputUtils::CancelPressed() const { return player && player->GetButton(Action::UICANCEL); }

bool RemapInputUtils::DeleteSlotPressed() const {
    // Both buttons have to be held at the same time; one alone does not ask for deletion.
    return player && player->GetButton(Action::DELETEFILE1) && player->GetButton(Action::DELETEFILE2);
}

bool RemapInputUtils::ControllersConnected() const { return player && player->JoystickCount() > 0; }

bool RemapInputUtils::GetKeyDown(std::string_view key) { return Engine::Input::GetKeyDown(key); }

void RemapInputUtils::Vibrate(float level) {
    if (!player) return;
    // A level of 1.5 becomes 1 and -0.5 becomes 0, so callers may pass a computed strength
    // unchecked.
    level = std::clamp(level, 0.0f, 1.0f);
    for (int j : player->Joysticks()) {
        Engine::InputController* pad = player->Joystick(j);
        if (!pad || !pad->SupportsVibration()) continue;
        for (int motor = 0; motor < pad->VibrationMotorCount(); ++motor) pad->SetVibration(motor, level);
    }
}

void RemapInputUtils::StopVibration() {
    if (!player) return;
    for (int j : player->Joysticks()) {
        Engine::InputController* pad = player->Joystick(j);
        if (pad && pad->SupportsVibration()) pad->StopVibration();
    }
}

// Each manager swaps its layout's rule set for the disabling one, or back, and ignores a value it
// already has. A layout chosen while they are off is kept, and its rule set is added when they are
// switched on again.
void RemapInputUtils::EnableLayouts(bool value) {
    keyboardLayout->SetEnabled(value);
    joystickLayout->SetEnabled(value);
    gameplayLayoutEnabled = value;
}

}  // namespace Brem
