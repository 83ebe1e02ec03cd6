/*
 * Turns queued input events into per-frame key, mouse, controller, touch and axis state, and
 * answers queries about it by code or by name. InputSystem pumps its event source into an
 * InputState and calls BeginFrame, which applies the queue. The static Input functions then read
 * the result until EndFrame clears the one-frame parts. Keys, mouse buttons and controller buttons
 * share one code range, so the same held, down and up arrays serve all three. Input reads the
 * state of the newest living InputSystem, or an idle one when there is none. ScriptedInput pushes
 * into the same queue as the platform, so both kinds of events follow the same path.
 */
#include "engine/Input.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/Console.hpp"

namespace Engine {

namespace {

// Key codes index the flag arrays and the name table directly, so the size is the highest code
// plus one: 429 + 1 = 430. Codes that name no key leave unused slots.
constexpr int kSlots = static_cast<int>(KeyCode::LastKeyCode) + 1;

int Code(KeyCode k) { return static_cast<int>(k); }

// Joins text by appending (GCC 12 warns falsely about chained string concatenation when optimising).
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

// One table seen three ways: code to name, exact name to code, and lower-case name to code. An
// empty string in byCode marks a number that is no key, and IsValidKeyCode relies on that.
struct KeyNames {
    std::array<std::string, kSlots> byCode;
    std::unordered_map<std::string, KeyCode> byName;
    std::unordered_map<std::string, KeyCode> byLowerName;

    // The code must lie in 0 to kSlots - 1, as it is not checked here. The name is moved into
    // byCode last because both maps need it first.
    void Add(int code, std::string name) {
        std::string lower = name;
        // The cast to unsigned char matters: std::tolower is undefined for negative values, which
        // a plain char can hold.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        byName.emplace(name, static_cast<KeyCode>(code));
        byLowerName.emplace(lower, static_cast<KeyCode>(code));
        byCode[code] = std::move(name);
    }
};

// Built on the first call and constant from then on, so views into its strings stay valid until
// the program's static objects are destroyed.
const KeyNames& Names() {
    static const KeyNames names = [] {
        KeyNames n;
        const std::pair<int, const char*> fixed[] = {
            {0, "None"},           {8, "Backspace"},        {9, "Tab"},
            {12, "Clear"},         {13, "Return"},          {19, "Pause"},
            {27, "Escape"},        {32, "Space"},           {39, "Quote"},
            {44, "Comma"},         {45, "Minus"},           {46, "Period"},
            {47, "Slash"},         {59, "Semicolon"},       {61, "Equals"},
            {91, "LeftBracket"},   {92, "Backslash"},       {93, "RightBracket"},
            {96, "BackQuote"},     {127, "Delete"},         {266, "KeypadPeriod"},
            {267, "KeypadDivide"}, {268, "KeypadMultiply"}, {269, "KeypadMinus"},
            {270, "KeypadPlus"},   {271, "KeypadEnter"},    {272, "KeypadEquals"},
            {273, "UpArrow"},      {274, "DownArrow"},      {275, "RightArrow"},
            {276, "LeftArrow"},    {277, "Insert"},         {278, "Home"},
            {279, "End"},          {280, "PageUp"},         {281, "PageDown"},
            {300, "Numlock"},      {301, "CapsLock"},       {302, "ScrollLock"},
            {303, "RightShift"},   {304, "LeftShift"},      {305, "RightControl"},
            {306, "LeftControl"},  {307, "RightAlt"},       {308, "LeftAlt"},
            {309, "RightSuper"},   {310, "LeftSuper"},      {313, "AltGr"},
            {315, "Help"},         {316, "Print"},          {317, "SysReq"},
            {318, "Break"},        {319, "Menu"},
        };
        for (auto& [code, name] : fixed) n.Add(code, name);
        for (int i = 0; i < 10; ++i) {
            // These loops must agree with the numbers in the KeyCode enum. For example, i = 3
            // gives 51 for "Digit3" and 259 for "Keypad3".
            n.Add(48 + i, Cat({"Digit", std::to_string(i)}));
            n.Add(256 + i, Cat({"Keypad", std::to_string(i)}));
        }
        // The letter codes start at 97, the ASCII value of lower-case 'a', but the names are upper
        // case: i = 3 gives code 100 with the name "D".
        for (int i = 0; i < 26; ++i) n.Add(97 + i, std::string(1, static_cast<char>('A' + i)));
        for (int i = 0; i < 15; ++i) n.Add(282 + i, Cat({"F", std::to_string(i + 1)}));
        for (int i = 0; i < kMouseButtons; ++i) n.Add(323 + i, Cat({"Mouse", std::to_string(i)}));
        for (int b = 0; b < kJoystickButtons; ++b) {
            n.Add(330 + b, Cat({"JoystickButton", std::to_string(b)}));
            // Names count controllers from 1 while the functions here count from 0. With j = 1 and
            // b = 3 the code is 350 + 20 + 3 = 373, named "Joystick2Button3". The last one, j = 3
            // and b = 19, is 429, the end of the table.
            for (int j = 0; j < kMaxJoysticks; ++j)
                n.Add(350 + 20 * j + b, Cat({"Joystick", std::to_string(j + 1), "Button", std::to_string(b)}));
        }
        return n;
    }();
    return names;
}

// Returns the value with its sign, not its size: 0.4 and -0.7 give -0.7. On a tie the first
// argument stays, so 1 and -1 give 1.
float MaxMagnitude(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// "Joystick{j}Axis{a}" with j in 1-4 and a in 1-8.
bool ParseJoystickAxisName(std::string_view name, int& joystick, int& axis) {
    constexpr std::string_view prefix = "Joystick";
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    size_t at = name.find("Axis");
    if (at == std::string_view::npos || at == 0) return false;
    // The whole text must be a number. Comparing p with the end rejects trailing characters, so
    // "Joystick1Axis2x" is not an axis name.
    auto num = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc{} && p == s.data() + s.size();
    };
    int j = 0, a = 0;
    if (!num(name.substr(0, at), j) || !num(name.substr(at + 4), a)) return false;
    if (j < 1 || j > kMaxJoysticks || a < 1 || a > kJoystickAxes) return false;
    // The two results use different bases: the joystick becomes a 0-based slot while the axis
    // stays 1-based. "Joystick2Axis3" gives joystick 1 and axis 3. On failure neither output is
    // written.
    joystick = j - 1;
    axis = a;
    return true;
}

// Registered states in order of construction, the newest last. The pointers are not owned:
// InputSystem adds its state when built and removes it when destroyed.
std::vector<InputState*>& LiveStates() {
    static std::vector<InputState*> states;
    return states;
}

}  // namespace

// --------------------------------------------------------------------------------------------
// Key codes

std::string_view KeyCodeName(KeyCode key) {
    int c = Code(key);
    if (c < 0 || c >= kSlots || Names().byCode[c].empty()) return "None";
    return Names().byCode[c];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    const KeyNames& n = Names();
    // The exact lookup comes first, so a correctly spelled name needs no lower-case copy. "space"
    // misses here and is found through byLowerName.
    if (auto it = n.byName.find(std::string(name)); it != n.byName.end()) return it->second;
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = n.byLowerName.find(lower); it != n.byLowerName.end()) return it->second;
    return std::nullopt;
}

// Joystick -1 selects the any-controller range: button 3 gives 330 + 3 = 333. Joystick 2 with
// button 5 gives 350 + 20 * 2 + 5 = 395. Arguments out of range give None, which reads as never
// held.
KeyCode JoystickButtonKey(int joystick, int button) {
    if (button < 0 || button >= kJoystickButtons || joystick < -1 || joystick >= kMaxJoysticks) return KeyCode::None;
    if (joystick < 0) return static_cast<KeyCode>(Code(KeyCode::JoystickButton0) + button);
    return static_cast<KeyCode>(Code(KeyCode::Joystick1Button0) + kJoystickButtons * joystick + button);
}

// Being in range is not enough: 311 lies between named keys and is not valid. 0 is valid, because
// it carries the name "None".
bool IsValidKeyCode(int32_t code) { return code >= 0 && code < kSlots && !Names().byCode[code].empty(); }

const std::vector<KeyCode>& AllKeyCodes() {
    static const std::vector<KeyCode> all = [] {
        std::vector<KeyCode> v;
        for (int c = 0; c < kSlots; ++c)
            if (IsValidKeyCode(c)) v.push_back(static_cast<KeyCode>(c));
        return v;
    }();
    return all;
}

// --------------------------------------------------------------------------------------------
// Settings

InputSettings InputSettings::Defaults() {
    InputSettings s;
    InputAxisSetting h;
    h.name = "Horizontal";
    h.negative = KeyCode::LeftArrow;
    h.positive = KeyCode::RightArrow;
    h.altNegative = KeyCode::A;
    h.altPositive = KeyCode::D;
    h.joystickAxis = 1;
    InputAxisSetting v;
    v.name = "Vertical";
    v.negative = KeyCode::DownArrow;
    v.positive = KeyCode::UpArrow;
    v.altNegative = KeyCode::S;
    v.altPositive = KeyCode::W;
    v.joystickAxis = 2;
    // Joystick -1 makes these defaults answer to whichever controller is used.
    auto pad = [](int b) { return JoystickButtonKey(-1, b); };
    // A controller's d-pad is four buttons: it moves the same axes as the stick.
    InputAxisSetting padH;
    padH.name = "Horizontal";
    padH.negative = pad(13);
    padH.positive = pad(14);
    InputAxisSetting padV;
    padV.name = "Vertical";
    padV.negative = pad(12);
    padV.positive = pad(11);
    // An axis entry holds two keys per direction, and the arrows and letters fill both, so the
    // d-pad needs entries of its own under the same names. NamedAxis merges entries that share a
    // name by taking the larger magnitude.
    s.axes = {h, v, padH, padV};
    // A key may serve several names: controller button 0 triggers both "Jump" and "Submit", and
    // button 1 both "Fire2" and "Cancel". Code that listens to both names sees both from one
    // press.
    s.buttons = {
        {"Jump", {KeyCode::Space, pad(0)}},
        {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0, pad(2)}},
        {"Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1, pad(1)}},
        {"Fire3", {KeyCode::LeftShift, KeyCode::Mouse2, pad(3)}},
        {"Submit", {KeyCode::Return, KeyCode::KeypadEnter, pad(0)}},
        {"Cancel", {KeyCode::Escape, pad(1)}},
        {"Pause", {KeyCode::P, pad(6)}},
    };
    return s;
}

// --------------------------------------------------------------------------------------------
// Scripted feed

namespace {
// Fields that a caller does not set keep the defaults of InputEvent.
InputEvent Ev(InputEvent::Type t) {
    InputEvent e;
    e.type = t;
    return e;
}
}  // namespace

namespace {
using T = InputEvent::Type;
}  // namespace

// Nothing changes until the next BeginFrame. Apply ignores codes from Mouse0 upward in key events,
// so mouse and controller buttons must go through their own methods.
ScriptedInput& ScriptedInput::PressKey(KeyCode key) {
    auto e = Ev(T::KeyDown);
    e.key = key;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::ReleaseKey(KeyCode key) {
    auto e = Ev(T::KeyUp);
    e.key = key;
    state_.Push(std::move(e));
    return *this;
}
// Both events land in the same queue, so after BeginFrame the down and up flags are set while the
// key no longer reads held. If the key was already held, the press changes nothing and only the up
// flag is set.
ScriptedInput& ScriptedInput::TapKey(KeyCode key) { return PressKey(key).ReleaseKey(key); }
ScriptedInput& ScriptedInput::MoveMouse(Vec2 position) {
    auto e = Ev(T::MouseMove);
    e.position = position;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::PressMouseButton(int button) {
    auto e = Ev(T::MouseButtonDown);
    e.index = button;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::ReleaseMouseButton(int button) {
    auto e = Ev(T::MouseButtonUp);
    e.index = button;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::Scroll(Vec2 amount) {
    auto e = Ev(T::MouseScroll);
    e.position = amount;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::ConnectJoystick(int joystick, std::string name, int vibrationMotors) {
    auto e = Ev(T::JoystickConnected);
    e.index = joystick;
    e.name = std::move(name);
    e.vibrationMotors = vibrationMotors;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::DisconnectJoystick(int joystick) {
    auto e = Ev(T::JoystickDisconnected);
    e.index = joystick;
    state_.Push(std::move(e));
    return *this;
}
// Apply drops button and axis events for a controller that is not connected, so ConnectJoystick
// must be queued earlier.
ScriptedInput& ScriptedInput::PressJoystickButton(int joystick, int button) {
    auto e = Ev(T::JoystickButtonDown);
    e.index = joystick;
    e.button = button;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::ReleaseJoystickButton(int joystick, int button) {
    auto e = Ev(T::JoystickButtonUp);
    e.index = joystick;
    e.button = button;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::SetJoystickAxis(int joystick, int axis, float value) {
    auto e = Ev(T::JoystickAxis);
    e.index = joystick;
    // The axis number, 1 to 8, travels in the event's button field.
    e.button = axis;
    e.value = value;
    state_.Push(std::move(e));
    return *this;
}
// The override is looked up before the settings, so it also works for a name that no axis entry
// has, and HasAxis then returns true. The value is not clamped.
ScriptedInput& ScriptedInput::SetAxis(const std::string& name, float value) {
    auto e = Ev(T::AxisOverride);
    e.name = name;
    e.value = value;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::ClearAxis(const std::string& name) {
    auto e = Ev(T::AxisOverrideClear);
    e.name = name;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::TouchDown(int fingerId, Vec2 position) {
    auto e = Ev(T::TouchDown);
    e.index = fingerId;
    e.position = position;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::TouchMove(int fingerId, Vec2 position) {
    auto e = Ev(T::TouchMove);
    e.index = fingerId;
    e.position = position;
    state_.Push(std::move(e));
    return *this;
}
// For a finger that came down in the same frame, BeginFrame holds this event back, so Ended
// appears one frame after Began.
ScriptedInput& ScriptedInput::TouchUp(int fingerId, Vec2 position) {
    auto e = Ev(T::TouchUp);
    e.index = fingerId;
    e.position = position;
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::TypeText(std::string utf8) {
    auto e = Ev(T::TextInput);
    e.name = std::move(utf8);
    state_.Push(std::move(e));
    return *this;
}
ScriptedInput& ScriptedInput::TouchCancel(int fingerId) {
    auto e = Ev(T::TouchCancel);
    e.index = fingerId;
    state_.Push(std::move(e));
    return *this;
}

// --------------------------------------------------------------------------------------------
// State

InputState::InputState() : settings_(InputSettings::Defaults()), script_(*this) {}

// Events are applied in push order. Those pushed by a script before the frame starts come ahead of
// what the event source adds in OnFrameBegin.
void InputState::Push(InputEvent event) { queue_.push_back(std::move(event)); }

// Keys and controllers drop to their idle state without up or disconnect flags being raised. The
// set of names already reported is kept, so an unknown name is not reported again after a reset.
void InputState::Reset() {
    queue_.clear();
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
    anyKeyDown_ = false;
    joysticks_ = {};
    axisRuntime_.clear();
    axisOverrides_.clear();
    mousePosition_ = {};
    mouseScroll_ = {};
    typed_.clear();
    touches_.clear();
}

// Flags change only on a real transition. A second press of a held key sets no new down flag, and
// a release of a key that is not held sets no up flag. Code 0 is refused, so None can never be
// held.
void InputState::SetKeyHeld(int code, bool held) {
    if (code <= 0 || code >= kSlots) return;
    if (held && !held_[code]) {
        held_[code] = true;
        down_[code] = true;
        anyKeyDown_ = true;
    } else if (!held && held_[code]) {
        held_[code] = false;
        up_[code] = true;
    }
}

void InputState::SetJoystickButton(int joystick, int button, bool held) {
    if (joystick < 0 || joystick >= kMaxJoysticks || button < 0 || button >= kJoystickButtons) return;
    SetKeyHeld(Code(JoystickButtonKey(joystick, button)), held);
    // The any-controller code is held while some controller holds that button.
    bool any = false;
    // Recomputed from all controllers instead of copied from this one. If controllers 0 and 2 both
    // hold button 3 and controller 0 lets go, code 353 gets its up flag, but 393 is still held, so
    // the shared code 333 stays held.
    for (int j = 0; j < kMaxJoysticks; ++j) any = any || held_[Code(JoystickButtonKey(j, button))];
    SetKeyHeld(Code(JoystickButtonKey(-1, button)), any);
}

// Handles everything but touches, which BeginFrame must be able to put off to a later frame.
// Events with an index out of range are ignored.
void InputState::Apply(const InputEvent& e) {
    auto validJoystick = [&] { return e.index >= 0 && e.index < kMaxJoysticks; };
    switch (e.type) {
        case T::KeyDown:
        case T::KeyUp:
            // Controller and mouse buttons have their own events; keys only here.
            if (Code(e.key) < Code(KeyCode::Mouse0)) SetKeyHeld(Code(e.key), e.type == T::KeyDown);
            break;
        case T::MouseMove: mousePosition_ = e.position; break;
        case T::MouseButtonDown:
        case T::MouseButtonUp:
            if (e.index >= 0 && e.index < kMouseButtons)
                SetKeyHeld(Code(KeyCode::Mouse0) + e.index, e.type == T::MouseButtonDown);
            break;
        // Adds up, since several scroll events can arrive in one frame. EndFrame sets the sum back
        // to zero.
        case T::MouseScroll: mouseScroll_ += e.position; break;
        case T::JoystickConnected:
            if (!validJoystick()) break;
            // The flag marks a change only. A repeated connect event for a connected controller
            // updates its name and motor count without raising it again.
            if (!joysticks_[e.index].connected) joysticks_[e.index].connectedThisFrame = true;
            joysticks_[e.index].connected = true;
            joysticks_[e.index].name = e.name;
            joysticks_[e.index].vibrationMotors = std::clamp(e.vibrationMotors, 0, 2);
            break;
        case T::JoystickDisconnected: {
            if (!validJoystick() || !joysticks_[e.index].connected) break;
            // Later button events from this slot are ignored once it is disconnected, so buttons
            // still held must be released here or they would stay held. Their up flags are set,
            // and the any-controller codes are refreshed too.
            for (int b = 0; b < kJoystickButtons; ++b) SetJoystickButton(e.index, b, false);
            Joystick& j = joysticks_[e.index];
            j.connected = false;
            j.disconnectedThisFrame = true;
            j.axes.fill(0);
            j.name.clear();
            j.vibrationMotors = 0;
            break;
        }
        case T::JoystickButtonDown:
        case T::JoystickButtonUp:
            if (validJoystick() && joysticks_[e.index].connected)
                SetJoystickButton(e.index, e.button, e.type == T::JoystickButtonDown);
            break;
        case T::JoystickAxis:
            // Axis numbers start at 1 and the array at 0, hence the minus one. Values are clamped
            // to -1..1, and NaN or infinity is stored as 0.
            if (validJoystick() && joysticks_[e.index].connected && e.button >= 1 && e.button <= kJoystickAxes)
                joysticks_[e.index].axes[e.button - 1] =
                    std::isfinite(e.value) ? std::clamp(e.value, -1.0f, 1.0f) : 0.0f;
            break;
        case T::AxisOverride: {
            auto it =
                std::find_if(axisOverrides_.begin(), axisOverrides_.end(), [&](auto& o) { return o.first == e.name; });
            // Keeps one entry per name: setting an axis again replaces its value, so a single
            // AxisOverrideClear is enough to remove it.
            if (it != axisOverrides_.end()) it->second = e.value;
            else axisOverrides_.emplace_back(e.name, e.value);
            break;
        }
        case T::AxisOverrideClear: std::erase_if(axisOverrides_, [&](auto& o) { return o.first == e.name; }); break;
        case T::TextInput: typed_ += e.name; break;
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel: break;  // handled in BeginFrame
    }
}

void InputState::BeginFrame(float unscaledDelta) {
    // Touches that survived the last frame start as unmoved, and the events below may change that.
    // Ended touches must already have been removed by EndFrame, or they would turn Stationary
    // here.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    auto findTouch = [&](int finger) {
        return std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
    };

    // A finger whose next event would give it a second phase in this frame waits, with all its
    // later events, for the next frame; other fingers and keys go on.
    pending_.clear();
    // After the swap, queue_ is empty and can take the deferred touch events while this loop walks
    // pending_. Pushing into the vector being walked could invalidate the loop's iterators.
    pending_.swap(queue_);
    std::vector<int>& blocked = blockedFingers_;
    blocked.clear();
    for (InputEvent& e : pending_) {
        bool touch =
            e.type == T::TouchDown || e.type == T::TouchMove || e.type == T::TouchUp || e.type == T::TouchCancel;
        if (!touch) {
            Apply(e);
            continue;
        }
        int finger = e.index;
        // Once one event of a finger waits, its later ones must wait too, or they would overtake
        // it.
        if (std::find(blocked.begin(), blocked.end(), finger) != blocked.end()) {
            queue_.push_back(std::move(e));
            continue;
        }
        auto it = findTouch(finger);
        bool exists = it != touches_.end();
        bool endedNow = exists && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled);
        // A finger id can be reused within one poll. With down, up, down queued for finger 5, the
        // first frame shows Began and defers the other two. The second applies the up, shows Ended
        // and defers the last down here. By the third, EndFrame has removed the old touch, and the
        // down starts a new one.
        if (endedNow) {
            blocked.push_back(finger);
            queue_.push_back(std::move(e));
            continue;
        }
        switch (e.type) {
            case T::TouchDown:
                if (exists) {  // a repeated down of a finger already on the screen moves it
                    it->deltaPosition += e.position - it->position;
                    it->position = e.position;
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                } else {
                    touches_.push_back(Touch{finger, e.position, {}, TouchPhase::Began});
                }
                break;
            case T::TouchMove:
                if (!exists) break;
                // The delta must be added before the position is overwritten. A touch at x = 10
                // that moves to 14 and then to 20 in one frame collects 4 + 6 = 10.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                // A new touch that already moves keeps Began for this frame, so its start is not
                // hidden, although its position and delta are updated.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                break;
            default:  // up or cancel
                if (!exists) break;
                // Applying the up now would replace Began before anyone could read it. It goes
                // back to the queue and ends the touch next frame.
                if (it->phase == TouchPhase::Began) {
                    blocked.push_back(finger);
                    queue_.push_back(std::move(e));
                    break;
                }
                // An up carries a final position, which counts as movement. A cancel leaves the
                // touch where it last was.
                if (e.type == T::TouchUp) {
                    it->deltaPosition += e.position - it->position;
                    it->position = e.position;
                    it->phase = TouchPhase::Ended;
                } else {
                    it->phase = TouchPhase::Canceled;
                }
                break;
        }
    }

    // Smoothed axes follow their keys.
    axisRuntime_.resize(settings_.axes.size());
    // A negative delta counts as no time passed.
    float dt = std::max(0.0f, unscaledDelta);
    for (size_t i = 0; i < settings_.axes.size(); ++i) {
        const InputAxisSetting& s = settings_.axes[i];
        float& v = axisRuntime_[i].value;
        // Read after all events have been applied, so a key pressed and released within one poll
        // does not move the smoothed axis.
        float target = KeyTarget(s);
        if (target != 0) {
            // A negative product means the value and the target have opposite signs. At v = 0.6
            // with the negative key now held, v drops to 0 first, then with sensitivity 3 and dt
            // 0.1 it reaches -0.3 in the same frame.
            if (s.snap && v * target < 0) v = 0;
            v = Mathf::MoveTowards(v, target, s.sensitivity * dt);
        } else {
            v = Mathf::MoveTowards(v, 0, s.gravity * dt);
        }
    }
}

// Held keys, mouse position, controller axes and smoothed values carry over into the next frame.
// It must run after the frame's readers, as the down and up flags are gone afterwards.
void InputState::EndFrame() {
    down_.fill(false);
    up_.fill(false);
    anyKeyDown_ = false;
    mouseScroll_ = {};
    typed_.clear();
    for (Joystick& j : joysticks_) j.connectedThisFrame = j.disconnectedThisFrame = false;
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
}

// The main and alternative key of one direction count once, and opposite directions cancel:
// LeftArrow and D together give 0, so the axis then returns to rest by its gravity.
float InputState::KeyTarget(const InputAxisSetting& s) const {
    auto held = [&](KeyCode k) {
        int c = Code(k);
        return c > 0 && c < kSlots && held_[c];
    };
    float t = 0;
    if (held(s.positive) || held(s.altPositive)) t += 1;
    if (held(s.negative) || held(s.altNegative)) t -= 1;
    return t;
}

float InputState::JoystickValue(const InputAxisSetting& s) const {
    if (s.joystickAxis < 1 || s.joystickAxis > kJoystickAxes) return 0;
    float best = 0;
    for (int j = 0; j < kMaxJoysticks; ++j) {
        if (s.joystick >= 0 && s.joystick != j) continue;
        if (!joysticks_[j].connected) continue;
        float v = joysticks_[j].axes[s.joystickAxis - 1];
        // Values outside the dead zone are not rescaled: with dead at 0.19, an input of 0.19 reads
        // 0 and 0.2 reads 0.2.
        if (std::fabs(v) <= s.dead) v = 0;
        best = MaxMagnitude(best, v);
    }
    return s.invert ? -best : best;
}

// Looks in order at the overrides, the axis table and the direct controller axis names. It returns
// false and leaves out untouched only when none of them knows the name.
bool InputState::NamedAxis(std::string_view name, bool raw, float& out) const {
    for (auto& [n, v] : axisOverrides_)
        if (n == name) {
            out = v;
            return true;
        }
    bool found = false;
    float value = 0;
    for (size_t i = 0; i < settings_.axes.size(); ++i) {
        const InputAxisSetting& s = settings_.axes[i];
        if (s.name != name) continue;
        found = true;
        // The table can be edited between frames, so an entry may have no smoothed value until the
        // next BeginFrame. It reads 0 until then.
        float keys = raw ? KeyTarget(s) : (i < axisRuntime_.size() ? axisRuntime_[i].value : 0.0f);
        value = MaxMagnitude(value, MaxMagnitude(keys, JoystickValue(s)));
    }
    if (!found) {
        int j = 0, a = 0;
        if (!ParseJoystickAxisName(name, j, a)) return false;
        // Read this way, the axis has no dead zone, inversion or smoothing. A disconnected
        // controller gives 0, but the name still counts as known.
        value = joysticks_[j].connected ? joysticks_[j].axes[a - 1] : 0.0f;
    }
    out = value;
    return true;
}

bool InputState::NamedButton(std::string_view name, int which) const {
    bool found = false;
    for (const InputButtonSetting& b : settings_.buttons) {
        if (b.name != name) continue;
        found = true;
        for (KeyCode k : b.keys) {
            int c = Code(k);
            if (c <= 0 || c >= kSlots) continue;
            // Down and up belong to single keys, not to the button as a whole. With Space held,
            // pressing controller button 0 makes "Jump" read down again, and releasing Space then
            // reads up while the button is still held.
            const auto& flags = which == 0 ? held_ : which == 1 ? down_ : up_;
            if (flags[c]) return true;
        }
    }
    if (!found) ReportUnknown("button", name);
    return false;
}

void InputState::ReportUnknown(std::string_view kind, std::string_view name) const {
    std::string key = Cat({kind, ":", name});
    // insert returns false in second when the key is already there, so each kind and name is
    // reported once per state. The kind is part of the key, so an axis and a button of the same
    // name are reported separately.
    if (!reported_.insert(key).second) return;
    Console::Error(Cat({"Input ", kind, " \"", name, "\" is not set up"}));
}

// --------------------------------------------------------------------------------------------
// Facade

InputState& Input::State() {
    // Gives queries something to read when no InputSystem exists. No InputSystem drives its
    // frames, so nothing queued on it is applied unless a caller runs BeginFrame itself.
    static InputState idle;
    auto& live = LiveStates();
    return live.empty() ? idle : *live.back();
}

namespace {
// Gives -1 for None and for numbers outside the table, so the key queries below never index the
// flag arrays out of range.
int Slot(KeyCode k) {
    int c = static_cast<int>(k);
    return c > 0 && c < kSlots ? c : -1;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    int c = Slot(key);
    return c >= 0 && State().held_[c];
}
bool Input::GetKeyDown(KeyCode key) {
    int c = Slot(key);
    return c >= 0 && State().down_[c];
}
bool Input::GetKeyUp(KeyCode key) {
    int c = Slot(key);
    return c >= 0 && State().up_[c];
}

bool Input::GetKey(std::string_view keyName) {
    auto k = KeyCodeFromName(keyName);
    if (!k) State().ReportUnknown("key", keyName);
    // The lookup result is tested first, so an empty optional is never dereferenced.
    return k && GetKey(*k);
}
bool Input::GetKeyDown(std::string_view keyName) {
    auto k = KeyCodeFromName(keyName);
    if (!k) State().ReportUnknown("key", keyName);
    return k && GetKeyDown(*k);
}
bool Input::GetKeyUp(std::string_view keyName) {
    auto k = KeyCodeFromName(keyName);
    if (!k) State().ReportUnknown("key", keyName);
    return k && GetKeyUp(*k);
}

bool Input::AnyKey() {
    const auto& held = State().held_;
    return std::any_of(held.begin(), held.end(), [](bool b) { return b; });
}
// Set by the first transition to held and kept until EndFrame, so it stays true even if that key
// is released within the same frame.
bool Input::AnyKeyDown() { return State().anyKeyDown_; }

float Input::GetAxis(std::string_view name) {
    float v = 0;
    // NamedAxis writes v only on success, so an unknown name returns the initial 0.
    if (!State().NamedAxis(name, false, v)) State().ReportUnknown("axis", name);
    return v;
}
float Input::GetAxisRaw(std::string_view name) {
    float v = 0;
    if (!State().NamedAxis(name, true, v)) State().ReportUnknown("axis", name);
    return v;
}
// Asks without reporting, so it can probe for optional axes. A name like "Joystick1Axis1" counts
// as present even with no controller connected.
bool Input::HasAxis(std::string_view name) {
    float v = 0;
    return State().NamedAxis(name, true, v);
}
bool Input::GetButton(std::string_view name) { return State().NamedButton(name, 0); }
bool Input::GetButtonDown(std::string_view name) { return State().NamedButton(name, 1); }
bool Input::GetButtonUp(std::string_view name) { return State().NamedButton(name, 2); }
bool Input::HasButton(std::string_view name) {
    // Searches the table directly because NamedButton would report an unknown name.
    const auto& b = State().settings_.buttons;
    return std::any_of(b.begin(), b.end(), [&](const InputButtonSetting& s) { return s.name == name; });
}

namespace {
bool ValidJoystick(int j) { return j >= 0 && j < kMaxJoysticks; }
}  // namespace

bool Input::IsJoystickConnected(int joystick) {
    return ValidJoystick(joystick) && State().joysticks_[joystick].connected;
}
bool Input::JoystickConnectedThisFrame(int joystick) {
    return ValidJoystick(joystick) && State().joysticks_[joystick].connectedThisFrame;
}
bool Input::JoystickDisconnectedThisFrame(int joystick) {
    // Does not ask for a connected controller, since the slot is already marked disconnected when
    // this flag is set.
    return ValidJoystick(joystick) && State().joysticks_[joystick].disconnectedThisFrame;
}
std::string Input::JoystickName(int joystick) {
    return ValidJoystick(joystick) ? State().joysticks_[joystick].name : std::string();
}
std::vector<std::string> Input::GetJoystickNames() {
    std::vector<std::string> names;
    for (int j = 0; j < kMaxJoysticks; ++j) names.push_back(JoystickName(j));
    return names;
}
float Input::GetJoystickAxis(int joystick, int axis) {
    if (!IsJoystickConnected(joystick) || axis < 1 || axis > kJoystickAxes) return 0;
    return State().joysticks_[joystick].axes[axis - 1];
}
bool Input::GetJoystickButton(int joystick, int button) {
    // The range check keeps out -1, which JoystickButtonKey would take as any controller.
    return ValidJoystick(joystick) && GetKey(JoystickButtonKey(joystick, button));
}
bool Input::GetJoystickButtonDown(int joystick, int button) {
    return ValidJoystick(joystick) && GetKeyDown(JoystickButtonKey(joystick, button));
}
bool Input::GetJoystickButtonUp(int joystick, int button) {
    return ValidJoystick(joystick) && GetKeyUp(JoystickButtonKey(joystick, button));
}
int Input::JoystickVibrationMotors(int joystick) {
    return IsJoystickConnected(joystick) ? State().joysticks_[joystick].vibrationMotors : 0;
}
void Input::SetVibration(int joystick, float lowFrequency, float highFrequency, float seconds) {
    if (!IsJoystickConnected(joystick)) return;
    // The handler is empty when the system has no event source, and the request is then dropped.
    // Negative durations become 0, while infinity passes through.
    auto& handler = State().vibrationHandler;
    if (handler)
        handler(joystick, Mathf::Clamp01(lowFrequency), Mathf::Clamp01(highFrequency), std::max(0.0f, seconds));
}

Vec2 Input::MousePosition() { return State().mousePosition_; }
Vec2 Input::MouseScrollDelta() { return State().mouseScroll_; }
// Refers to the live buffer that EndFrame clears. Copy the text to keep it beyond the frame.
const std::string& Input::InputString() { return State().typed_; }
namespace {
KeyCode MouseKey(int button) {
    // A button out of range becomes None, which the key queries answer with false.
    return button >= 0 && button < kMouseButtons ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
                                                 : KeyCode::None;
}
}  // namespace
bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

int Input::TouchCount() { return static_cast<int>(State().touches_.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = State().touches_;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
// The list changes in BeginFrame and EndFrame, so references and iterators into it must not be
// kept across frames.
const std::vector<Touch>& Input::Touches() { return State().touches_; }

// --------------------------------------------------------------------------------------------
// System

InputSystem::InputSystem(InputEventSource* source) {
    // Registers the address of a member, so this system must stay at the same place in memory
    // while it lives. From here on the Input functions read this state.
    LiveStates().push_back(&state_);
    SetEventSource(source);
}

InputSystem::~InputSystem() {
    auto& live = LiveStates();
    // Removes by address instead of popping the last entry, so systems may be destroyed in any
    // order. If this was the newest, the one registered before it becomes current again.
    live.erase(std::remove(live.begin(), live.end(), &state_), live.end());
}

void InputSystem::SetEventSource(InputEventSource* source) {
    // The source is not owned. It must outlive this system or be replaced before it is destroyed.
    source_ = source;
    if (source_)
        state_.vibrationHandler = [this](int j, float lo, float hi, float s) {
            if (source_) source_->Vibrate(j, lo, hi, s);
        };
    else state_.vibrationHandler = nullptr;
}

void InputSystem::OnFrameBegin(World& world) {
    // Pumping comes before BeginFrame so that platform events count in the frame in which they are
    // collected. The other order would delay them by one frame.
    if (source_) source_->PumpEvents(world, state_);
    state_.BeginFrame(world.GetTime().unscaledDeltaTime);
}

void InputSystem::OnLateFrameEnd(World&) { state_.EndFrame(); }

}  // namespace Engine
