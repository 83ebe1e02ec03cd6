#include "engine/platform/Window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Console.hpp"
#include "engine/platform/ScreenSleep.hpp"
#include "engine/render/Screen.hpp"

namespace Engine {

namespace {
const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// The largest whole multiple of the picture that fits comfortably on the display.
int StartScale(int fw, int fh) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 3;
    int s = std::min(usable.w * 9 / 10 / fw, usable.h * 9 / 10 / fh);
    return std::max(1, s);
}
}  // namespace

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    bool explicitDriver = chosen && *chosen;
    if (!explicitDriver) {
        // Without a desktop session only the console driver could show anything; trying the
        // desktop ones there just prints their complaints.
        bool desktop = NonEmptyEnv("DISPLAY") || NonEmptyEnv("WAYLAND_DISPLAY");
        if (!desktop) SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
    }
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->sdlStarted_ = true;
    // SDL falls back on drivers that draw nowhere; unless asked for, that is no display.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!explicitDriver && (driver == "offscreen" || driver == "dummy" || driver.empty())) {
        error = "no display found";
        return nullptr;
    }
    w->frameWidth_ = std::max(1, settings.frameWidth);
    w->frameHeight_ = std::max(1, settings.frameHeight);
    int scale = StartScale(w->frameWidth_, w->frameHeight_);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    w->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w->frameWidth_ * scale,
                         w->frameHeight_ * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, w->frameWidth_, w->frameHeight_);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->texture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w->frameWidth_,
                                    w->frameHeight_);
    if (!w->texture_) {
        error = std::string("cannot make the screen texture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureScaleMode(w->texture_, SDL_ScaleModeNearest);
    if (settings.fullScreen) w->SetFullScreen(true);
    Window* raw = w.get();
    Screen::SetFullScreenHandler([raw](bool on) { raw->SetFullScreen(on); });
    Screen::NotifyFullScreen(w->fullScreen_);
    Screen::SetDisplayHandlers({[raw] { return raw->DisplayResolution(); },
                                [raw](const Resolution& r, bool fullScreen) { raw->SetResolution(r, fullScreen); },
                                [raw](bool on) { return raw->SetVSync(on); }});
    Screen::NotifyVSync(w->vsync_);
    ScreenSleep::SetHandler([](bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); });
    return w;
}

Window::~Window() {
    Screen::SetFullScreenHandler(nullptr);
    Screen::SetDisplayHandlers({});
    ScreenSleep::SetHandler(nullptr);
    for (auto*& c : controllers_)
        if (c) SDL_GameControllerClose(c);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(kSubsystems);
}

void Window::SetFullScreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Console::Warning(std::string("Cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    fullScreen_ = on;
    Screen::NotifyFullScreen(on);
}

bool Window::SetVSync(bool on) {
    if (!renderer_) return vsync_;
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0) {
        Console::Warning(std::string("Cannot change vertical sync: ") + SDL_GetError());
        return vsync_;
    }
    vsync_ = on;
    Screen::NotifyVSync(on);
    return vsync_;
}

Resolution Window::DisplayResolution() const {
    SDL_DisplayMode mode{};
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return WindowSize();
    return {mode.w, mode.h, mode.refresh_rate};
}

Resolution Window::WindowSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {w, h, 0};
}

void Window::SetResolution(const Resolution& r, bool on) {
    if (!window_ || r.width <= 0 || r.height <= 0) return;
    // The mode a real full-screen window would take; the borderless one covers the desktop as it
    // is, so this only matters to a display that has such a mode.
    SDL_DisplayMode wanted{};
    wanted.w = r.width;
    wanted.h = r.height;
    wanted.refresh_rate = r.refreshRate;
    SDL_DisplayMode closest{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) SDL_SetWindowDisplayMode(window_, &closest);
    if (fullScreen_ && !on) SetFullScreen(false);
    SDL_SetWindowSize(window_, r.width, r.height);
    if (on != fullScreen_) SetFullScreen(on);
}

Letterbox Window::CurrentLetterbox() const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return Letterbox::Fit(ow, oh, frameWidth_, frameHeight_);
}

Vec2 Window::WindowToScreen(float x, float y) const {
    // Window coordinates are in points; the drawable may have more pixels (high density).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    float sx = ww > 0 ? static_cast<float>(ow) / ww : 1, sy = wh > 0 ? static_cast<float>(oh) / wh : 1;
    return CurrentLetterbox().ToScreen(x * sx, y * sy, frameHeight_);
}

int Window::FingerSlot(int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The smallest id not in use, as touch ids of a phone go.
    int id = 0;
    for (bool taken = true; taken;) {
        taken = false;
        for (auto& [k, v] : fingers_)
            if (v == id) {
                taken = true;
                ++id;
                break;
            }
    }
    fingers_[sdlFinger] = id;
    return id;
}

void Window::ReleaseEverything(InputState& state) {
    // Releases that happen while another window has the focus never reach us.
    for (int k = 1; k < static_cast<int>(KeyCode::Mouse0); ++k) {
        InputEvent e;
        e.type = InputEvent::Type::KeyUp;
        e.key = static_cast<KeyCode>(k);
        state.Push(e);
    }
    for (int b = 0; b < kMouseButtons; ++b) {
        InputEvent e;
        e.type = InputEvent::Type::MouseButtonUp;
        e.index = b;
        state.Push(e);
    }
}

void Window::PumpEvents(World& world, InputState& state) {
    using T = InputEvent::Type;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        InputEvent e;
        switch (ev.type) {
            case SDL_QUIT: world.RequestQuit(); break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) world.RequestQuit();
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetApplicationFocus(true);
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    ReleaseEverything(state);
                    world.SetApplicationFocus(false);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                SDL_Keycode sym = ev.key.keysym.sym;
                bool down = ev.type == SDL_KEYDOWN;
                bool alt = (ev.key.keysym.mod & KMOD_ALT) != 0;
                if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && alt)) {
                    if (down && !ev.key.repeat) SetFullScreen(!fullScreen_);
                    break;  // the window's own keys are not game input
                }
                if (ev.key.repeat) break;
                e.type = down ? T::KeyDown : T::KeyUp;
                e.key = SdlInput::KeyFromSdl(sym);
                if (e.key != KeyCode::None) state.Push(e);
                break;
            }
            case SDL_TEXTINPUT:
                e.type = T::TextInput;
                e.name = ev.text.text;
                state.Push(e);
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers
                e.type = T::MouseMove;
                e.position = WindowToScreen(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
                state.Push(e);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                int b = -1;
                switch (ev.button.button) {
                    case SDL_BUTTON_LEFT: b = 0; break;
                    case SDL_BUTTON_RIGHT: b = 1; break;
                    case SDL_BUTTON_MIDDLE: b = 2; break;
                    case SDL_BUTTON_X1: b = 3; break;
                    case SDL_BUTTON_X2: b = 4; break;
                    default: break;
                }
                if (b < 0) break;
                InputEvent move;
                move.type = T::MouseMove;
                move.position = WindowToScreen(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                state.Push(move);
                e.type = ev.type == SDL_MOUSEBUTTONDOWN ? T::MouseButtonDown : T::MouseButtonUp;
                e.index = b;
                state.Push(e);
                break;
            }
            case SDL_MOUSEWHEEL:
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
                e.type = T::MouseScroll;
                e.position = {static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)};
                if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) e.position = -e.position;
                state.Push(e);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id = FingerSlot(static_cast<int64_t>(ev.tfinger.fingerId), ev.type == SDL_FINGERDOWN);
                if (id < 0) break;
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                e.type = ev.type == SDL_FINGERDOWN ? T::TouchDown : ev.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove;
                e.index = id;
                e.position = WindowToScreen(ev.tfinger.x * ww, ev.tfinger.y * wh);
                state.Push(e);
                if (ev.type == SDL_FINGERUP) fingers_.erase(static_cast<int64_t>(ev.tfinger.fingerId));
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: {
                int slot = -1;
                for (int j = 0; j < kMaxJoysticks && slot < 0; ++j)
                    if (!controllers_[j]) slot = j;
                if (slot < 0) break;  // more controllers than the game reads
                SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which);
                if (!c) break;
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                for (int j = 0; j < kMaxJoysticks; ++j)
                    if (controllers_[j] && controllerIds_[j] == id) {  // already open
                        SDL_GameControllerClose(c);
                        c = nullptr;
                    }
                if (!c) break;
                controllers_[slot] = c;
                controllerIds_[slot] = id;
                padDirection_[slot] = {};
                e.type = T::JoystickConnected;
                e.index = slot;
                const char* name = SDL_GameControllerName(c);
                e.name = name ? name : "Controller";
                e.vibrationMotors = SDL_GameControllerHasRumble(c) ? 2 : 0;
                state.Push(e);
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED:
                for (int j = 0; j < kMaxJoysticks; ++j)
                    if (controllers_[j] && controllerIds_[j] == ev.cdevice.which) {
                        SDL_GameControllerClose(controllers_[j]);
                        controllers_[j] = nullptr;
                        controllerIds_[j] = -1;
                        e.type = T::JoystickDisconnected;
                        e.index = j;
                        state.Push(e);
                    }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                for (int j = 0; j < kMaxJoysticks; ++j) {
                    if (!controllers_[j] || controllerIds_[j] != ev.cbutton.which) continue;
                    bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
                    e.type = down ? T::JoystickButtonDown : T::JoystickButtonUp;
                    e.index = j;
                    e.button = ev.cbutton.button;
                    state.Push(e);
                    // The pad also reads as axes 5 (x) and 6 (y, up positive).
                    Vec2& pad = padDirection_[j];
                    float v = down ? 1.0f : 0.0f;
                    bool isPad = true;
                    switch (ev.cbutton.button) {
                        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad.x = -v; break;
                        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad.x = v; break;
                        case SDL_CONTROLLER_BUTTON_DPAD_UP: pad.y = v; break;
                        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad.y = -v; break;
                        default: isPad = false; break;
                    }
                    if (isPad) {
                        InputEvent ax;
                        ax.type = T::JoystickAxis;
                        ax.index = j;
                        ax.button = 5;
                        ax.value = pad.x;
                        state.Push(ax);
                        ax.button = 6;
                        ax.value = pad.y;
                        state.Push(ax);
                    }
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                for (int j = 0; j < kMaxJoysticks; ++j) {
                    if (!controllers_[j] || controllerIds_[j] != ev.caxis.which) continue;
                    int axis = SdlInput::AxisFromSdl(ev.caxis.axis);
                    if (axis == 0) break;
                    e.type = T::JoystickAxis;
                    e.index = j;
                    e.button = axis;
                    e.value = SdlInput::AxisValueFromSdl(ev.caxis.axis, ev.caxis.value);
                    state.Push(e);
                }
                break;
            default: break;
        }
    }
}

void Window::Vibrate(int joystick, float low, float high, float seconds) {
    if (joystick < 0 || joystick >= kMaxJoysticks || !controllers_[joystick]) return;
    auto motor = [](float v) { return static_cast<Uint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
    const RumbleRequest r = RumbleRequest::From(low, high, seconds);
    SDL_GameControllerRumble(controllers_[joystick], motor(r.low), motor(r.high), r.milliseconds);
}

void Window::Present(const Framebuffer& frame) {
    if (!renderer_ || !texture_) return;
    if (frame.Width() != frameWidth_ || frame.Height() != frameHeight_) {
        SDL_DestroyTexture(texture_);
        frameWidth_ = frame.Width();
        frameHeight_ = frame.Height();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frameWidth_,
                                     frameHeight_);
        if (!texture_) return;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(texture_, nullptr, frame.GetImage().Pixels().data(), frameWidth_ * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Letterbox box = CurrentLetterbox();
    SDL_Rect dst{box.destination.x, box.destination.y, box.destination.width, box.destination.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

}  // namespace Engine
