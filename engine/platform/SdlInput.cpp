/*
 * Converts SDL's key codes, axis codes and axis readings into the game's, fits a frame into a
 * display, and prepares rumble requests. The functions work on their arguments alone, except
 * ToScreen, which undoes the placement that Fit stored in its box. Codes without a counterpart
 * come back as KeyCode::None or axis 0, and SdlEvents drops such events.
 */
#include "engine/platform/SdlInput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

KeyCode SdlInput::KeyFromSdl(int32_t k) {
    // Printable keys share their character codes with ours.
    if (k > 0 && k < 128) {
        if (IsValidKeyCode(k)) return static_cast<KeyCode>(k);
        return KeyCode::None;
    }
    // SDL sets a high bit in the codes of keys that have no character, which puts them past the
    // range above. Letters beyond ASCII also get here, such as 233 for é, and end as None.
    switch (k) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_1: return KeyCode::Keypad1;
        case SDLK_KP_2: return KeyCode::Keypad2;
        case SDLK_KP_3: return KeyCode::Keypad3;
        case SDLK_KP_4: return KeyCode::Keypad4;
        case SDLK_KP_5: return KeyCode::Keypad5;
        case SDLK_KP_6: return KeyCode::Keypad6;
        case SDLK_KP_7: return KeyCode::Keypad7;
        case SDLK_KP_8: return KeyCode::Keypad8;
        case SDLK_KP_9: return KeyCode::Keypad9;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDLK_CAPSLOCK: return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RGUI: return KeyCode::RightSuper;
        case SDLK_LGUI: return KeyCode::LeftSuper;
        case SDLK_MODE: return KeyCode::AltGr;
        case SDLK_HELP: return KeyCode::Help;
        case SDLK_PRINTSCREEN: return KeyCode::Print;
        case SDLK_SYSREQ: return KeyCode::SysReq;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        case SDLK_CLEAR: return KeyCode::Clear;
        default: break;
    }
    // Counts on the keys being consecutive in both sets: F5 is SDLK_F1 + 4 and becomes KeyCode::F1
    // + 4. SDL's F13 does not follow directly on F12, hence the second range.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_F13 && k <= SDLK_F15) return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (k - SDLK_F13));
    return KeyCode::None;
}

// Numbers 5 and 6 are left out because SdlEvents makes those axes from the d-pad buttons.
int SdlInput::AxisFromSdl(int a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return 1;
        case SDL_CONTROLLER_AXIS_LEFTY: return 2;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return 3;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return 4;
        case SDL_CONTROLLER_AXIS_RIGHTX: return 7;
        case SDL_CONTROLLER_AXIS_RIGHTY: return 8;
        default: return 0;
    }
}

float SdlInput::AxisValueFromSdl(int a, int16_t raw) {
    bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // The raw range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back.
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // Sticks rarely rest at exactly 0; what is left at rest must not hide the keyboard.
    const float rest = trigger ? 0.05f : 0.15f;
    // Cut off without rescaling: a stick at 0.14 reads 0, while one at 0.2 still reads 0.2.
    // Triggers have the narrower zone.
    if (std::fabs(v) < rest) return 0;
    // SDL's y axes grow downward; ours grow upward.
    if (a == SDL_CONTROLLER_AXIS_LEFTY || a == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
    return v;
}

// Centres the largest fitting frame in the display. A 640x360 frame on 1366x768 gives a ratio of
// about 2.13, cut to 2, so the box is 1280x720 at (43, 24). Any size of zero or less returns the
// default box.
Letterbox Letterbox::Fit(int dw, int dh, int fw, int fh) {
    Letterbox box;
    if (dw <= 0 || dh <= 0 || fw <= 0 || fh <= 0) return box;
    float s = std::min(static_cast<float>(dw) / fw, static_cast<float>(dh) / fh);
    // Whole factors make each frame pixel equally large. Below 1 the fraction stays, since
    // rounding down would give 0.
    if (s >= 1) s = std::floor(s);
    box.scale = s;
    // Keeps at least one pixel when a strong reduction would round to none.
    int w = std::max(1, static_cast<int>(std::lround(fw * s)));
    int h = std::max(1, static_cast<int>(std::lround(fh * s)));
    box.destination = {(dw - w) / 2, (dh - h) / 2, w, h};
    return box;
}

// Reverses Fit and turns y upward: in the box above, its top left corner (43, 24) becomes (0,
// 360). Points on the bars fall outside the frame, and scale must not be 0.
Vec2 Letterbox::ToScreen(float x, float y, int frameHeight) const {
    float fx = (x - destination.x) / scale;
    float fy = (y - destination.y) / scale;
    return {fx, static_cast<float>(frameHeight) - fy};
}

RumbleRequest RumbleRequest::From(float low, float high, float seconds) {
    auto level = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    RumbleRequest r;
    // NaN needs its own test, as it would pass the comparison with 0.
    if (std::isnan(seconds) || seconds <= 0) return r;  // no time: nothing runs
    r.low = level(low);
    r.high = level(high);
    if (std::isinf(seconds)) return r;  // 0 ms: SDL keeps it going until the next request
    constexpr double kLongest = 65535;
    // At least 1, because 0 stands for endless: 0.0002 s rounds to 0 and is raised to 1, while 100
    // s is cut to 65535.
    r.milliseconds =
        static_cast<uint32_t>(std::clamp(std::round(static_cast<double>(seconds) * 1000.0), 1.0, kLongest));
    return r;
}

}  // namespace Engine
