#pragma once
// What the services need of the menus, options and controls: the interfaces the start-up
// registers, with the null services and platform stubs that are complete as they are.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/render/Screen.hpp"
#include "services/container/BootstrapperUtils.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/util/Chronometer.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Brem::Services {

/// The key names bound to each keyboard action of a layout.
struct KeyboardInputActions {
    std::vector<std::string> move;
    std::vector<std::string> jump;
    std::vector<std::string> action;
    std::vector<std::string> pause;
};

/// Which action each face button of a gamepad triggers, as the input map names the actions
/// (empty when the button triggers none).
struct ButtonLayout {
    std::string bottomButtonAction;
    std::string leftButtonAction;
    std::string rightButtonAction;
    std::string topButtonAction;

    bool operator==(const ButtonLayout&) const = default;
};

/// Keyboard key layouts (stored as their numbers).
PIXELRUN_ENUM(KeyboardTypes, int, ZX = 0, WX = 1, VX = 2, WASD = 3, ZY = 4)
/// Gamepad button layouts (stored as their numbers).
PIXELRUN_ENUM(JoystickTypes, int, TypeA = 0, TypeB = 1, TypeC = 2, TypeD = 3)
/// How the streamer mode picks a raffle winner.
PIXELRUN_ENUM(RaffleMode, int, Random = 0, First = 1, Currency = 2)
/// The volume groups; each name is also the mixer's volume parameter of the group.
PIXELRUN_ENUM(AudioGroups, int, Master = 0, FX = 1, Music = 2)

/// Player input actions over the input-mapping layer.
class IInputService {
public:
    virtual ~IInputService() = default;
    // The control options handed to the input. An input without layouts (a test's keys) keeps
    // the neutral answers.
    virtual KeyboardTypes KeyboardType() const { return KeyboardTypes::ZX; }
    virtual void SetKeyboardType(KeyboardTypes) {}
    virtual JoystickTypes JoystickType() const { return JoystickTypes::TypeA; }
    virtual void SetJoystickType(JoystickTypes) {}
    virtual bool IsXInverted() const { return false; }
    virtual void SetXInverted(bool) {}
    virtual bool IsYInverted() const { return false; }
    virtual void SetYInverted(bool) {}
    /// A button of player 0's controllers or a keyboard key went down this frame, or the screen
    /// was touched.
    virtual bool AnyKeyDown() const = 0;
    /// A key or an action button of player 0 went down this frame.
    virtual bool AnyDown() const = 0;
    /// The keyboard key went down this frame.
    virtual bool GetKeyDown(std::string_view key) const = 0;
    /// The actions of the current keyboard layout.
    virtual KeyboardInputActions KeyboardActions() const = 0;
    /// Raised with the new actions when the keyboard layout changes.
    virtual EventToken AddOnKeyboardLayoutChange(std::function<void(const KeyboardInputActions&)> listener) = 0;
    virtual bool RemoveOnKeyboardLayoutChange(EventToken token) = 0;

    // Stand-ins and fakes override what they use; the rest answers neutral values.
    /// Raised with true when a first gamepad connects, with false when the last one goes.
    virtual EventToken AddOnControllersAvailabilityChange(std::function<void(bool)> listener) {
        (void)listener;
        return 0;
    }
    virtual bool RemoveOnControllersAvailabilityChange(EventToken token) {
        (void)token;
        return false;
    }
    /// Raised with the new face-button layout when the gamepad layout changes.
    virtual EventToken AddOnJoystickLayoutChange(std::function<void(const ButtonLayout&)> listener) {
        (void)listener;
        return 0;
    }
    virtual bool RemoveOnJoystickLayoutChange(EventToken token) {
        (void)token;
        return false;
    }
    /// A button of player 0's controllers or a keyboard key is held (touches do not count).
    virtual bool AnyKeyPressed() const { return false; }
    /// A key or an action button of player 0 is held, or one of its movement axes is off rest.
    virtual bool AnyPressed() const { return false; }
    /// The pause action went down this frame.
    virtual bool PauseDown() const { return false; }
    /// The menus' submit action went down this frame.
    virtual bool SubmitDown() const { return false; }
    /// The menus' cancel action went down this frame.
    virtual bool CancelDown() const { return false; }
    /// The menus' cancel action was released this frame.
    virtual bool CancelUp() const { return false; }
    /// Both slot-deletion actions are held.
    virtual bool DeleteSlotPressed() const { return false; }
    /// Player 0 has at least one gamepad.
    virtual bool ControllersConnected() const { return false; }
    /// The face-button layout of the current gamepad layout.
    virtual ButtonLayout CurrentJoystickLayout() const { return {}; }
    /// Sets every rumble motor of player 0's gamepads to `level` (clamped to 0-1).
    virtual void Vibrate(float level) { (void)level; }
    virtual void StopVibration() {}
};

/// The interface canvas kept across scenes, on which objects stand in a stable front-to-back
/// order by priority (lower priorities behind).
class IGlobalCanvasService {
public:
    virtual ~IGlobalCanvasService() = default;
    /// A copy of the template under the global canvas, named `name` (the template's name when
    /// none), placed by priority.
    virtual Engine::SceneObject* Instantiate(const Engine::ObjectTemplate& element, int priority,
                                             const std::optional<std::string>& name = std::nullopt) {
        (void)element, (void)priority, (void)name;
        return nullptr;
    }
    /// Moves an existing object under the global canvas (keeping its world position) and places
    /// it by priority; the name is not used.
    virtual void AddInstance(Engine::SceneObject* element, int priority,
                             const std::optional<std::string>& name = std::nullopt) {
        (void)element, (void)priority, (void)name;
    }
};

/// The main-database options handed to listeners.
struct MainDatabaseOptionsData {
    bool screamersAllowed = false;
};

/// Options stored in the main database, for every slot.
class IMainDatabaseOptionsService {
public:
    virtual ~IMainDatabaseOptionsService() = default;
    /// Jump-scare sounds are allowed.
    virtual bool ScreamersAllowed() const = 0;
    /// Stores the permission; listeners hear of it only with `triggerChangedEvent`.
    virtual void SetScreamersAllowed(bool value, bool triggerChangedEvent) { (void)value, (void)triggerChangedEvent; }
    virtual EventToken AddOnDataChanged(std::function<void(const MainDatabaseOptionsData&)> listener) {
        (void)listener;
        return 0;
    }
    virtual bool RemoveOnDataChanged(EventToken token) {
        (void)token;
        return false;
    }
};

/// The options of one save slot.
struct SlotOptionsData {
    float textSpeedScale = 1.2f;
};

/// Options stored per save slot.
class ISlotOptionsService {
public:
    virtual ~ISlotOptionsService() = default;
    /// The narration text-speed factor of the current slot.
    virtual float TextSpeedScale() const = 0;
    /// Raised when the factor is set and on every slot reload.
    virtual EventToken AddOnDataChanged(std::function<void(const SlotOptionsData&)> listener) = 0;
    virtual bool RemoveOnDataChanged(EventToken token) = 0;
    /// Stores the factor in the current slot; listeners hear of it only with `triggerChangedEvent`.
    virtual void SetTextSpeedScale(float speed, bool triggerChangedEvent) { (void)speed, (void)triggerChangedEvent; }
};

/// Raised when the options menu closes, after the databases are persisted.
struct E_OnOptionsClosed {};

/// Machine-wide options: one record for the installation, shared by every save slot. Each
/// setter takes effect at once; the options file is written when the databases are persisted.
/// Stand-ins and fakes override what they use; the rest answers neutral values.
class IOptionsService {
public:
    virtual ~IOptionsService() = default;
    virtual bool IsDisplayed() { return false; }
    virtual int ResolutionIndex() const { return 0; }
    virtual void SetResolutionIndex(int) {}
    virtual bool Fullscreen() const { return false; }
    virtual void SetFullscreen(bool) {}
    virtual bool VSync() const { return false; }
    virtual void SetVSync(bool) {}
    virtual bool TwitchEnabled() const { return false; }
    virtual void SetTwitchEnabled(bool) {}
    /// Reads the record from the options file and hands it to the screen and the input.
    virtual void LoadData() {}
    virtual std::string TwitchChannelName() const { return {}; }
    virtual void SetTwitchChannelName(const std::string&) {}
    virtual std::string TwitchUserID() const { return {}; }
    virtual void SetTwitchUserID(const std::string&) {}
    virtual bool TwitchOnlySuscribers() const { return false; }
    virtual void SetTwitchOnlySuscribers(bool) {}
    virtual bool TwitchPersistentJoin() const { return false; }
    virtual void SetTwitchPersistentJoin(bool) {}
    virtual bool TwitchHeroRepeat() const { return false; }
    virtual void SetTwitchHeroRepeat(bool) {}
    virtual bool TwitchRandomSkin() const { return false; }
    virtual void SetTwitchRandomSkin(bool) {}
    virtual RaffleMode TwitchRaffleMode() const { return RaffleMode::Random; }
    virtual void SetTwitchRaffleMode(RaffleMode) {}
    virtual std::string TwitchChatHero() const { return {}; }
    virtual void SetTwitchChatHero(const std::string&) {}
    virtual bool TwitchSwitchUI() const { return false; }
    virtual void SetTwitchSwitchUI(bool) {}
    virtual KeyboardTypes KeyboardControlType() const { return KeyboardTypes::ZX; }
    virtual void SetKeyboardControlType(KeyboardTypes) {}
    virtual JoystickTypes JoystickControlType() const { return JoystickTypes::TypeA; }
    virtual void SetJoystickControlType(JoystickTypes) {}
    virtual bool InvertYAxis() const { return false; }
    virtual void SetInvertYAxis(bool) {}
    virtual bool InvertXAxis() const { return false; }
    virtual void SetInvertXAxis(bool) {}
    /// The colour palette chosen in the options.
    virtual PaletteTypes Palette() const = 0;
    virtual void SetPalette(PaletteTypes) {}
    virtual std::vector<Engine::Resolution> CompatibleResolutions() const { return {}; }
    virtual void UnlockAllCharacterCustomization() = 0;
    virtual Engine::Resolution CurrentResolution() const { return {}; }
    virtual std::string Language() const { return {}; }
    virtual void SetLanguage(const std::string&) {}
    virtual void SetVolume(AudioGroups group, int level) { (void)group, (void)level; }
    virtual int GetVolume(AudioGroups group) {
        (void)group;
        return 0;
    }
    virtual void RefreshUnlockables(bool setDefault) { (void)setDefault; }
    /// Shows the options menu when it is hidden.
    virtual void DisplayOptions() = 0;
    virtual void Hide() {}
};

/// How the on-screen touch controls are laid out.
PIXELRUN_ENUM(UIInputMode, int, Bottom = 0, Transparent = 1, Gamepad = 2)
PIXELRUN_ENUM(UIInputAnimation, int, Hide = 0, Show = 1, FadeIn = 2, FadeOut = 3)

/// The on-screen touch controls.
class IUIInputService {
public:
    virtual ~IUIInputService() = default;
    /// The edition has on-screen touch controls.
    virtual bool Available() const = 0;
    virtual UIInputMode Mode() const = 0;
    /// Raised on every change of the layout or mode, on reset and on load.
    virtual EventToken AddOnDataChanged(std::function<void()> listener) = 0;
    virtual bool RemoveOnDataChanged(EventToken token) = 0;
    virtual void Animate(UIInputType type, UIInputAnimation animation) = 0;
    virtual void SetFunctionality(UIInputType type, UIInputFunctionality functionality) = 0;
    /// The share of the screen's height that the controls take at the bottom in the bottom mode.
    virtual float ControlsScreenProportion() const { return 0; }
    /// The registered touch input source's pause button went down this frame (false while no
    /// source is registered).
    virtual bool PauseButtonDown() const { return false; }
    /// The player is moving and resizing the controls (the pause button does nothing then).
    virtual bool AdjustmentMode() const { return false; }
};

/// The null touch controls of editions without screen controls: not available, nothing to
/// show, never changes.
class DummyUIInputProvider : public IUIInputService {
public:
    bool Available() const override { return false; }
    UIInputMode Mode() const override { return UIInputMode::Bottom; }
    EventToken AddOnDataChanged(std::function<void()>) override { return 0; }
    bool RemoveOnDataChanged(EventToken) override { return false; }
    void Animate(UIInputType, UIInputAnimation) override {}
    void SetFunctionality(UIInputType, UIInputFunctionality) override {}
};

/// The gallery menu around the endings gallery, a scene component of the menus. The gallery
/// reaches the menu's Play through this hook, which the loaded gallery menu fills while it is
/// enabled.
class GalleryMenu {
public:
    /// The gallery menu's Play: closes the screen and starts the next run through the loading
    /// screen; nothing when no gallery menu is loaded.
    static void PlayGame() {
        if (playGame_) playGame_();
    }
    /// Registers the loaded menu's Play; an empty function when the menu goes.
    static void SetPlayGame(std::function<void()> play) { playGame_ = std::move(play); }
    static bool Loaded() { return static_cast<bool>(playGame_); }

private:
    static inline std::function<void()> playGame_;
};

/// What the run needs of the gameplay scene's pause menu, a scene component of the menus that
/// the run director names in the scene data.
class IPauseMenuController : public Engine::Component {
public:
    /// The menu's pop-up is active, so the menu can be toggled.
    virtual bool Available() const = 0;
    /// The menu is showing.
    virtual bool Paused() const = 0;
    /// The run's stopwatch, paused while the menu shows.
    virtual void SetRun(std::shared_ptr<Chronometer> run) = 0;
    /// Pauses or resumes the game (ignored while the touch controls are being adjusted).
    virtual void TogglePause() = 0;
};

/// The platform's dialog that asks the player to connect a controller.
class IControllerConnectionPopupService {
public:
    virtual ~IControllerConnectionPopupService() = default;
    virtual void Show() = 0;
};

/// The platform's on-screen keyboard for a text field.
class IVirtualKeyboardService {
public:
    virtual ~IVirtualKeyboardService() = default;
    /// Opens the keyboard with the text and length limit; `onClosed` gets the entered text when
    /// it closes.
    virtual void Open(const std::string& defaultText, int characterLimit, std::function<void(std::string)> onClosed) = 0;
};

}  // namespace Brem::Services
