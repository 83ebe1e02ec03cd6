#pragma once
// What the services need of the menus, options and controls: the interfaces the start-up
// registers, with the null services and platform stubs that are complete as they are.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Json.hpp"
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

/// How the on-screen touch controls are laid out (stored as its number).
PIXELRUN_ENUM(UIInputMode, int, Bottom = 0, Transparent = 1, Gamepad = 2)
PIXELRUN_ENUM(UIInputAnimation, int, Hide = 0, Show = 1, FadeIn = 2, FadeOut = 3)

/// The layout of the on-screen controls that the player chose: the control mode, the mode to
/// come back to after a stored gamepad mode, the two groups' positions along their rails (canvas
/// units) and the top of the controls band as a fraction of the screen height. Stored under
/// "mobileControlsData" as a JSON object of these members in this order.
struct UIInputData {
    UIInputMode mode = UIInputMode::Bottom;
    UIInputMode modeFallback = UIInputMode::Bottom;
    float axesPosition = 0;
    float buttonsPosition = 0;
    float controlsScreenProportion = 0;

    bool operator==(const UIInputData&) const = default;
    size_t Hash() const {
        size_t h = std::hash<int>{}(static_cast<int>(mode));
        const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<int>{}(static_cast<int>(modeFallback)));
        mix(std::hash<float>{}(axesPosition));
        mix(std::hash<float>{}(buttonsPosition));
        mix(std::hash<float>{}(controlsScreenProportion));
        return h;
    }

    template <class B> static void Describe(B& t) {
        t.Field("mode", &UIInputData::mode)
            .Field("modeFallback", &UIInputData::modeFallback)
            .Field("axesPosition", &UIInputData::axesPosition)
            .Field("buttonsPosition", &UIInputData::buttonsPosition)
            .Field("controlsScreenProportion", &UIInputData::controlsScreenProportion);
    }
};

/// What the change listeners of the layout are told: the record just written (as written) and
/// whether it equals the default layout.
struct UIInputDataChangeEvent {
    bool isDefaultData = false;
    UIInputData data;
};

/// What the null touch controls answer to everything but their availability and layout.
inline constexpr const char* kUIInputNotAvailable = "UIInput is not available on this platform";

}  // namespace Brem::Services

namespace Brem {
class UIInput;
}

namespace Brem::Services {

/// The on-screen touch controls: their layout record (kept in the options file), the scene's touch
/// input source, the adjustment mode, and the show/fade/enable requests relayed to the scene as
/// events. Callers test Available before anything else.
class IUIInputService {
public:
    using DataChangedListener = std::function<void(const UIInputDataChangeEvent&)>;
    virtual ~IUIInputService() = default;
    /// Raised on every write of the layout, reset and load included.
    virtual EventToken AddOnDataChanged(DataChangedListener listener) = 0;
    /// For listeners that only need to know that something changed.
    EventToken AddOnDataChanged(std::function<void()> listener) {
        if (!listener) return 0;
        return AddOnDataChanged(DataChangedListener([l = std::move(listener)](const UIInputDataChangeEvent&) { l(); }));
    }
    virtual bool RemoveOnDataChanged(EventToken token) = 0;
    /// The edition has on-screen touch controls.
    virtual bool Available() const = 0;
    /// The scene's touch input source (kept until another scene installs its own).
    virtual void SetInput(UIInput* input) { (void)input; }
    virtual UIInputMode Mode() const = 0;
    virtual void SetMode(UIInputMode mode) { (void)mode; }
    virtual UIInputData Data() const { return {}; }
    virtual void SetData(const UIInputData& data) { (void)data; }
    virtual bool AdjustmentMode() const { return false; }
    virtual void SetAdjustmentMode(bool active) { (void)active; }
    /// Bottom, Transparent, Gamepad, Bottom...; Gamepad only while a controller is connected.
    virtual void NextMode() {}
    virtual void Animate(UIInputType type, UIInputAnimation animation) = 0;
    virtual void SetFunctionality(UIInputType type, UIInputFunctionality functionality) = 0;
    virtual void ResetToDefault() {}
    /// The stored touch source, when there is one whose object still exists.
    virtual bool TryGetInput(UIInput*& input) {
        input = nullptr;
        return false;
    }
    /// The top of the controls band as a fraction of the screen height (the current layout's).
    virtual float ControlsScreenProportion() const { return Data().controlsScreenProportion; }
    /// The stored touch source's pause button went down this frame (false without a source).
    virtual bool PauseButtonDown() const { return false; }
};

/// The null touch controls of editions without screen controls: not available, an all-zero
/// layout that ignores writes; everything else is a mistake of the caller (it should have tested
/// Available) and throws std::logic_error.
class DummyUIInputProvider : public IUIInputService {
public:
    EventToken AddOnDataChanged(DataChangedListener listener) override { return onDataChanged_.Add(std::move(listener)); }
    using IUIInputService::AddOnDataChanged;
    bool RemoveOnDataChanged(EventToken token) override { return onDataChanged_.Remove(token); }
    bool Available() const override { return false; }
    void SetInput(UIInput*) override { NotAvailable(); }
    UIInputMode Mode() const override { NotAvailable(); }
    void SetMode(UIInputMode) override { NotAvailable(); }
    UIInputData Data() const override { return {}; }
    void SetData(const UIInputData&) override {}
    bool AdjustmentMode() const override { return false; }
    void SetAdjustmentMode(bool) override { NotAvailable(); }
    void NextMode() override { NotAvailable(); }
    void Animate(UIInputType, UIInputAnimation) override { NotAvailable(); }
    void SetFunctionality(UIInputType, UIInputFunctionality) override { NotAvailable(); }
    void ResetToDefault() override { NotAvailable(); }
    bool TryGetInput(UIInput*&) override { NotAvailable(); }

private:
    [[noreturn]] static void NotAvailable() { throw std::logic_error(kUIInputNotAvailable); }
    // Takes subscriptions and never raises them.
    MulticastEvent<const UIInputDataChangeEvent&> onDataChanged_;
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









/// The stored form of the touch layout: its five members in order, the modes as their numbers.
/// Members missing from the text keep their defaults; a mode no layout has, or a member of the
/// wrong kind, makes the text unreadable.
template <> struct Engine::JsonCodec<Brem::Services::UIInputData> {
    using Data = Brem::Services::UIInputData;
    static Engine::JsonValue ToJson(const Data& d) {
        JsonValue o = JsonValue::Object();
        o.Set("mode", JsonCodec<Brem::Services::UIInputMode>::ToJson(d.mode));
        o.Set("modeFallback", JsonCodec<Brem::Services::UIInputMode>::ToJson(d.modeFallback));
        o.Set("axesPosition", JsonCodec<float>::ToJson(d.axesPosition));
        o.Set("buttonsPosition", JsonCodec<float>::ToJson(d.buttonsPosition));
        o.Set("controlsScreenProportion", JsonCodec<float>::ToJson(d.controlsScreenProportion));
        return o;
    }
    static Data FromJson(const Engine::JsonValue& json) {
        Data d;
        if (json.IsNull()) return d;
        if (json.GetKind() != JsonValue::Kind::Object) JsonDetail::Mismatch(json, Name());
        TakeMode(json, "mode", d.mode);
        TakeMode(json, "modeFallback", d.modeFallback);
        TakeFloat(json, "axesPosition", d.axesPosition);
        TakeFloat(json, "buttonsPosition", d.buttonsPosition);
        TakeFloat(json, "controlsScreenProportion", d.controlsScreenProportion);
        return d;
    }
    static std::string Name() { return "UIInputData"; }

private:
    static void TakeMode(const JsonValue& o, const char* name, Brem::Services::UIInputMode& field) {
        const JsonValue* member = o.Find(name);
        if (!member) return;
        const int value = JsonCodec<int>::FromJson(*member);
        if (value < 0 || value > static_cast<int>(Brem::Services::UIInputMode::Gamepad))
            throw JsonError(std::string("no control mode ") + std::to_string(value) + " for " + name);
        field = static_cast<Brem::Services::UIInputMode>(value);
    }
    static void TakeFloat(const JsonValue& o, const char* name, float& field) {
        if (const JsonValue* member = o.Find(name)) field = JsonCodec<float>::FromJson(*member);
    }
};
