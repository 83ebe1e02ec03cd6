#pragma once
#include <memory>
#include <string_view>

#include "menus/input/AxisInverter.hpp"
#include "menus/input/JoystickLayoutManager.hpp"
#include "menus/input/KeyboardLayoutManager.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

/// The state behind the player input service: player 0 of the input map in force when it is
/// built, the keyboard and gamepad layout managers, the X and Y axis inverters and the
/// connect-a-controller dialog. One lives as long as the input service that owns it (the whole
/// application in the game), so its callback lists and layout choices outlive scene changes.
///
/// Without a player 0 (a configuration that lacks one) every read is neutral and the layout and
/// inversion choices are only kept.
class RemapInputUtils {
public:
    static constexpr const char* DEFAULT_MAP_CATEGORY = "Default";

    /// Looks up the controller-connection dialog service.
    RemapInputUtils();
    ~RemapInputUtils();
    RemapInputUtils(const RemapInputUtils&) = delete;
    RemapInputUtils& operator=(const RemapInputUtils&) = delete;

    MulticastEvent<bool> OnControllersAvailabilityChange;
    MulticastEvent<const Services::KeyboardInputActions&> onKeyboardLayoutChange;
    MulticastEvent<const Services::ButtonLayout&> onJoystickLayoutChange;

    bool AnyKeyDown() const;
    bool AnyDown() const;
    bool AnyKeyPressed() const;
    bool AnyPressed() const;
    bool PauseDown() const;
    bool SubmitDown() const;
    bool CancelDown() const;
    bool CancelUp() const;
    bool CancelPressed() const;
    bool DeleteSlotPressed() const;
    bool ControllersConnected() const;

    Services::KeyboardTypes KeyboardType() const { return keyboardLayout->Layout(); }
    void SetKeyboardType(Services::KeyboardTypes type) { keyboardLayout->SetLayout(type); }
    Services::JoystickTypes JoystickType() const { return joystickLayout->Layout(); }
    void SetJoystickType(Services::JoystickTypes type) { joystickLayout->SetLayout(type); }
    bool IsXInverted() const { return XAxes->Inverted(); }
    void SetXInverted(bool value) { XAxes->SetInverted(value); }
    bool IsYInverted() const { return YAxes->Inverted(); }
    void SetYInverted(bool value) { YAxes->SetInverted(value); }
    Services::KeyboardInputActions KeyboardActions() const { return keyboardLayout->Data(); }
    Services::ButtonLayout CurrentJoystickLayout() const { return joystickLayout->Data(); }

    /// The engine's raw key query by key name (the key went down this frame).
    static bool GetKeyDown(std::string_view key);
    /// Every rumble motor of player 0's gamepads that can rumble, at `level` clamped to 0-1.
    void Vibrate(float level);
    void StopVibration();

    /// Switches the gameplay maps of both layout managers on or off.
    void EnableLayouts(bool value);

    KeyboardLayoutManager& KeyboardLayout() { return *keyboardLayout; }
    JoystickLayoutManager& JoystickLayout() { return *joystickLayout; }
    const std::shared_ptr<Engine::InputPlayer>& Player() const { return player; }

private:
    void OnControllerAdded(const Engine::ControllerEvent& e);
    void OnControllerRemoved(const Engine::ControllerEvent& e);

    std::shared_ptr<Services::IControllerConnectionPopupService> controllerConnectionPopup;
    std::shared_ptr<Engine::InputPlayer> player;
    std::unique_ptr<KeyboardLayoutManager> keyboardLayout;
    std::unique_ptr<JoystickLayoutManager> joystickLayout;
    std::unique_ptr<AxisInverter> XAxes;
    std::unique_ptr<AxisInverter> YAxes;
    bool gameplayLayoutEnabled = true;
    int addedToken_ = 0;
    int removedToken_ = 0;
    EventToken keyboardRelay_ = 0;
    EventToken joystickRelay_ = 0;
};

}  // namespace Brem
