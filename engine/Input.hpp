#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/World.hpp"

namespace Engine {

/// One keyboard key, mouse button or controller button. The numbers are fixed: saved key
/// bindings and configuration refer to them (by number and by name, see KeyCodeName).
PIXELRUN_ENUM(KeyCode, int32_t,
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Digit0 = 48,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod = 266,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    F13,
    F14,
    F15,
    Numlock = 300,
    CapsLock,
    ScrollLock,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    RightSuper = 309,
    LeftSuper = 310,
    AltGr = 313,
    Help = 315,
    Print = 316,
    SysReq = 317,
    Break = 318,
    Menu = 319,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
    /// Button n of any controller: JoystickButton0 + n (n < 20).
    JoystickButton0 = 330,
    /// Button n of controller j (0-3): Joystick1Button0 + 20 * j + n.
    Joystick1Button0 = 350,
    Joystick2Button0 = 370,
    Joystick3Button0 = 390,
    Joystick4Button0 = 410,
    LastKeyCode = 429
)

constexpr int kMaxJoysticks = 4;
constexpr int kJoystickButtons = 20;
/// Axes of a controller, numbered 1-8 in axis names ("Joystick1Axis1"): left stick x, left stick
/// y (up positive), left trigger, right trigger, pad x, pad y (up positive), right stick x,
/// right stick y (up positive).
constexpr int kJoystickAxes = 8;
constexpr int kMouseButtons = 7;

/// "Space", "LeftArrow", "A", "Digit1", "Joystick1Button3", ...; "None" for None and for
/// numbers that name no key.
std::string_view KeyCodeName(KeyCode key);
/// The key with that name (exact match first, then ignoring case); nullopt for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
/// Button `button` of controller `joystick` (0-3), or of any controller when joystick is -1.
KeyCode JoystickButtonKey(int joystick, int button);
bool IsValidKeyCode(int32_t code);
/// Every named key code (None first), in increasing number.
const std::vector<KeyCode>& AllKeyCodes();

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen in the current frame. Positions are in framebuffer pixels with the
/// origin at the bottom left (as the camera's screen mapping expects).
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

/// A named axis: keys give -1/0/+1, moved smoothly toward by `sensitivity` units per second
/// and back to rest by `gravity`; a controller axis (when set) is read directly and wins when
/// its magnitude is larger. Several entries of the same name combine the same way.
struct InputAxisSetting {
    std::string name;
    KeyCode negative = KeyCode::None;
    KeyCode positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None;
    KeyCode altPositive = KeyCode::None;
    int joystickAxis = 0;  // 1-8, 0 for none
    int joystick = -1;     // 0-3, -1 for any connected controller
    bool invert = false;
    float gravity = 3;
    float sensitivity = 3;
    float dead = 0.19f;  // controller values within this magnitude read 0
    bool snap = true;    // reversing the keys jumps to 0 first
};

/// A named button: held while any of its keys is held.
struct InputButtonSetting {
    std::string name;
    std::vector<KeyCode> keys;
};

/// The table of named axes and buttons. Defaults: "Horizontal" and "Vertical" (arrows, WASD,
/// left stick, d-pad), "Jump", "Fire1", "Fire2", "Fire3", "Submit", "Cancel", "Pause".
struct InputSettings {
    std::vector<InputAxisSetting> axes;
    std::vector<InputButtonSetting> buttons;
    static InputSettings Defaults();
};

/// One raw input happening, queued by the platform or a script and applied at the start of the
/// next frame.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseButtonDown,
        MouseButtonUp,
        MouseScroll,
        JoystickConnected,
        JoystickDisconnected,
        JoystickButtonDown,
        JoystickButtonUp,
        JoystickAxis,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        AxisOverride,
        AxisOverrideClear,
        /// Characters typed on the keyboard (UTF-8 in `name`), as the platform composes them.
        TextInput,
    };
    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    int index = 0;            // joystick (0-3), mouse button (0-6) or finger id
    int button = 0;           // controller button (0-19) or axis (1-8)
    float value = 0;          // axis value
    Vec2 position;            // mouse or touch position, or scroll amount
    std::string name;         // controller name, overridden axis name or typed text
    int vibrationMotors = 0;  // JoystickConnected: how many rumble motors the controller has (0-2)
};

class InputState;

/// Feeds scripted input into an input state, as a test or a headless run would.
/// Everything queued is applied at the start of the next frame, in order.
class ScriptedInput {
public:
    explicit ScriptedInput(InputState& state) : state_(state) {}
    /// A keyboard key (mouse and controller buttons have calls of their own).
    ScriptedInput& PressKey(KeyCode key);
    ScriptedInput& ReleaseKey(KeyCode key);
    /// Press and release within one poll: the key reads down and up in the same frame.
    ScriptedInput& TapKey(KeyCode key);
    ScriptedInput& MoveMouse(Vec2 position);
    ScriptedInput& PressMouseButton(int button);
    ScriptedInput& ReleaseMouseButton(int button);
    ScriptedInput& Scroll(Vec2 amount);
    /// A controller that can rumble has two motors; 0 makes one that cannot.
    ScriptedInput& ConnectJoystick(int joystick, std::string name = "Scripted Controller", int vibrationMotors = 2);
    ScriptedInput& DisconnectJoystick(int joystick);
    ScriptedInput& PressJoystickButton(int joystick, int button);
    ScriptedInput& ReleaseJoystickButton(int joystick, int button);
    /// Axis 1-8 of controller 0-3.
    ScriptedInput& SetJoystickAxis(int joystick, int axis, float value);
    /// Makes a named axis read `value` (smoothed and raw) until ClearAxis.
    ScriptedInput& SetAxis(const std::string& name, float value);
    ScriptedInput& ClearAxis(const std::string& name);
    ScriptedInput& TouchDown(int fingerId, Vec2 position);
    ScriptedInput& TouchMove(int fingerId, Vec2 position);
    ScriptedInput& TouchUp(int fingerId, Vec2 position);
    ScriptedInput& TouchCancel(int fingerId);
    /// Characters typed on the keyboard (UTF-8), as a text field reads them.
    ScriptedInput& TypeText(std::string utf8);

private:
    InputState& state_;
};

/// All raw input of one world: key, mouse, controller and touch states, the named-axis table
/// and the queue of events waiting for the next frame. Read through the static Input facade.
class InputState {
public:
    InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    /// Queues an event for the next frame.
    void Push(InputEvent event);
    /// Applies the queued events and advances the smoothed axes by `unscaledDelta` seconds.
    /// A touch never shows two phases in one frame: a touch that begins and ends in one poll
    /// reads Began in this frame and Ended in the next.
    void BeginFrame(float unscaledDelta);
    /// Clears what lasts only one frame (downs, ups, ended touches, scroll).
    void EndFrame();
    /// Forgets every key, button, touch and queued event (settings are kept).
    void Reset();

    InputSettings& Settings() { return settings_; }
    ScriptedInput& Script() { return script_; }
    size_t QueuedEventCount() const { return queue_.size(); }

    /// Called with (joystick, low, high, seconds) when the game asks for vibration.
    std::function<void(int, float, float, float)> vibrationHandler;

private:
    friend class Input;
    static constexpr int kKeySlots = static_cast<int>(KeyCode::LastKeyCode) + 1;
    struct Joystick {
        bool connected = false;
        bool connectedThisFrame = false;
        bool disconnectedThisFrame = false;
        int vibrationMotors = 0;
        std::string name;
        std::array<float, kJoystickAxes> axes{};
    };
    struct AxisRuntime {
        float value = 0;
    };

    void Apply(const InputEvent& e);
    void SetKeyHeld(int code, bool held);
    void SetJoystickButton(int joystick, int button, bool held);
    float KeyTarget(const InputAxisSetting& s) const;
    float JoystickValue(const InputAxisSetting& s) const;
    bool NamedAxis(std::string_view name, bool raw, float& out) const;
    bool NamedButton(std::string_view name, int which) const;  // 0 held, 1 down, 2 up
    void ReportUnknown(std::string_view kind, std::string_view name) const;

    InputSettings settings_;
    ScriptedInput script_;
    // Events waiting for the next frame; the second buffer is reused by BeginFrame so that a
    // steady frame allocates nothing.
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> pending_;
    std::vector<int> blockedFingers_;
    std::array<bool, kKeySlots> held_{};
    std::array<bool, kKeySlots> down_{};
    std::array<bool, kKeySlots> up_{};
    bool anyKeyDown_ = false;
    std::array<Joystick, kMaxJoysticks> joysticks_{};
    std::vector<AxisRuntime> axisRuntime_;  // parallel to settings_.axes
    std::vector<std::pair<std::string, float>> axisOverrides_;
    Vec2 mousePosition_;
    Vec2 mouseScroll_;
    std::string typed_;  // this frame's typed text
    std::vector<Touch> touches_;
    mutable std::set<std::string, std::less<>> reported_;
};

/// Raw input of the current frame, read by name or code (static facade over the current state:
/// that of the newest InputSystem alive, else an idle default state).
///
/// A key reads GetKeyDown only in the frame it went down and GetKeyUp only in the frame it was
/// released; a press and release within one poll reads both in that frame.
class Input {
public:
    static InputState& State();
    static ScriptedInput& Script() { return State().Script(); }
    static InputSettings& Settings() { return State().Settings(); }

    // --- keys (also mouse and controller buttons by their key codes) ---
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// By name ("Space", "A"); an unknown name is reported once and reads false.
    static bool GetKey(std::string_view keyName);
    static bool GetKeyDown(std::string_view keyName);
    static bool GetKeyUp(std::string_view keyName);
    /// Any key or button held / gone down this frame.
    static bool AnyKey();
    static bool AnyKeyDown();

    // --- named axes and buttons (see InputSettings) ---
    /// Smoothed value, -1..1; also "Joystick{1-4}Axis{1-8}". Unknown names are reported once
    /// and read 0.
    static float GetAxis(std::string_view name);
    /// Unsmoothed: -1/0/+1 from keys, or the controller value.
    static float GetAxisRaw(std::string_view name);
    static bool HasAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static bool HasButton(std::string_view name);

    // --- controllers (joystick 0-3) ---
    static bool IsJoystickConnected(int joystick);
    static bool JoystickConnectedThisFrame(int joystick);
    static bool JoystickDisconnectedThisFrame(int joystick);
    static std::string JoystickName(int joystick);
    /// One entry per slot; empty for a slot with no controller.
    static std::vector<std::string> GetJoystickNames();
    /// Axis 1-8; 0 when not connected.
    static float GetJoystickAxis(int joystick, int axis);
    static bool GetJoystickButton(int joystick, int button);
    static bool GetJoystickButtonDown(int joystick, int button);
    static bool GetJoystickButtonUp(int joystick, int button);
    /// How many rumble motors the controller has: 2 (low and high frequency), or 0 when it
    /// cannot rumble or is not connected.
    static int JoystickVibrationMotors(int joystick);
    /// Rumble of a controller (0..1 motors) for a time (infinity: until set again); ignored
    /// when nothing can vibrate.
    static void SetVibration(int joystick, float lowFrequency, float highFrequency, float seconds);

    // --- mouse (framebuffer pixels, origin bottom left) ---
    static Vec2 MousePosition();
    static Vec2 MouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // --- typed text ---
    /// The characters typed on the keyboard in this frame (UTF-8), in order; empty when none.
    static const std::string& InputString();

    // --- touches, in the order the fingers came down ---
    static int TouchCount();
    /// The touch at that index; a default Touch for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
};

/// Supplies platform events to the input system (the SDL window; nothing when headless).
class InputEventSource {
public:
    virtual ~InputEventSource() = default;
    /// Pushes every pending platform event into `state`; may ask the world to quit.
    virtual void PumpEvents(World& world, InputState& state) = 0;
    virtual void Vibrate(int /*joystick*/, float /*low*/, float /*high*/, float /*seconds*/) {}
};

/// Takes input into the frame: OnFrameBegin pumps the event source (if any) and applies the
/// queued events; OnLateFrameEnd clears the per-frame flags. Its state is current while it lives.
class InputSystem : public WorldSystem {
public:
    explicit InputSystem(InputEventSource* source = nullptr);
    ~InputSystem() override;

    int Priority() const override { return -1000; }  // input is read by everything after it
    void OnFrameBegin(World& world) override;
    void OnLateFrameEnd(World& world) override;

    void SetEventSource(InputEventSource* source);
    InputState& State() { return state_; }

private:
    InputState state_;
    InputEventSource* source_ = nullptr;
};

}  // namespace Engine
