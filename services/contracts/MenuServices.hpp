#pragma once
// What the services need of the menus, options and controls: the interfaces the start-up
// registers, with the null services and platform stubs that are complete as they are.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "services/container/BootstrapperUtils.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/util/Chronometer.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem::Services {

/// The key names bound to each keyboard action of a layout.
struct KeyboardInputActions {
    std::vector<std::string> move;
    std::vector<std::string> jump;
    std::vector<std::string> action;
    std::vector<std::string> pause;
};

/// Player input actions over the input-mapping layer.
class IInputService {
public:
    virtual ~IInputService() = default;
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
};

/// The canvas kept across scenes.
class IGlobalCanvasService {
public:
    virtual ~IGlobalCanvasService() = default;
};

/// Options stored in the main database.
class IMainDatabaseOptionsService {
public:
    virtual ~IMainDatabaseOptionsService() = default;
    /// Jump-scare sounds are allowed.
    virtual bool ScreamersAllowed() const = 0;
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
};

/// Raised when the options menu closes, after the databases are persisted.
struct E_OnOptionsClosed {};

/// Machine-wide options.
class IOptionsService {
public:
    virtual ~IOptionsService() = default;
    /// The colour palette chosen in the options.
    virtual PaletteTypes Palette() const = 0;
    /// Shows the options menu when it is hidden.
    virtual void DisplayOptions() = 0;
    virtual void UnlockAllCharacterCustomization() = 0;
};

/// How the on-screen touch controls are laid out.
enum class UIInputMode : int { Bottom = 0, Transparent = 1, Gamepad = 2 };
enum class UIInputAnimation : int { Hide = 0, Show = 1, FadeIn = 2, FadeOut = 3 };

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

/// The pop-up that asks to connect a controller.
class IControllerConnectionPopupService {
public:
    virtual ~IControllerConnectionPopupService() = default;
};

/// Showing the pop-up does nothing.
class DummyControllerConnectionPopupProvider : public IControllerConnectionPopupService {};

/// The console's controller applet, absent on this platform.
class RemapSwitchAppletControllerConnectionPopupProvider : public DummyControllerConnectionPopupProvider {
public:
    RemapSwitchAppletControllerConnectionPopupProvider() {
        Bootstrapper::Utils::WarningWrongService<RemapSwitchAppletControllerConnectionPopupProvider,
                                                 DummyControllerConnectionPopupProvider>();
    }
};

/// The platform's on-screen keyboard.
class IVirtualKeyboardService {
public:
    virtual ~IVirtualKeyboardService() = default;
};

class DummyVirtualKeyboardProvider : public IVirtualKeyboardService {};

/// The console's keyboard, absent on this platform.
class SwitchVirtualKeyboardProvider : public DummyVirtualKeyboardProvider {
public:
    SwitchVirtualKeyboardProvider() {
        Bootstrapper::Utils::WarningWrongService<SwitchVirtualKeyboardProvider, DummyVirtualKeyboardProvider>();
    }
};

}  // namespace Brem::Services

template <> struct Engine::EnumInfo<Brem::Services::UIInputMode> {
    using T = Brem::Services::UIInputMode;
    static constexpr std::array<Engine::EnumEntry<T>, 3> entries{
        {{T::Bottom, "Bottom"}, {T::Transparent, "Transparent"}, {T::Gamepad, "Gamepad"}}};
};

template <> struct Engine::EnumInfo<Brem::Services::UIInputType> {
    using T = Brem::Services::UIInputType;
    static constexpr bool flags = true;
    static constexpr std::array<Engine::EnumEntry<T>, 3> entries{
        {{T::Pause, "Pause"}, {T::Controls, "Controls"}, {T::All, "All"}}};
};

template <> struct Engine::EnumInfo<Brem::Services::UIInputAnimation> {
    using T = Brem::Services::UIInputAnimation;
    static constexpr std::array<Engine::EnumEntry<T>, 4> entries{
        {{T::Hide, "Hide"}, {T::Show, "Show"}, {T::FadeIn, "FadeIn"}, {T::FadeOut, "FadeOut"}}};
};

template <> struct Engine::EnumInfo<Brem::Services::UIInputFunctionality> {
    using T = Brem::Services::UIInputFunctionality;
    static constexpr std::array<Engine::EnumEntry<T>, 2> entries{{{T::Enable, "Enable"}, {T::Disable, "Disable"}}};
};
