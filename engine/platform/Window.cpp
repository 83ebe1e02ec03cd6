/*
 * Shows finished framebuffers in an SDL window and passes SDL's input on to the engine. Open
 * starts SDL, then makes the event reader, window, renderer and texture, and last gives Screen and
 * ScreenSleep handlers that call back in here; the destructor withdraws those before it releases
 * anything. Present uploads a frame and copies it into the letterbox rectangle, and WindowToScreen
 * uses the same letterbox to turn pointer positions into frame coordinates. SetFullScreen and
 * SetVSync change their flag and notify Screen only once SDL has accepted the request.
 */
#include "engine/platform/Window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/platform/ScreenSleep.hpp"
#include "engine/render/Screen.hpp"

namespace Engine {

namespace {
// A variable set to an empty string counts as unset, so an empty DISPLAY does not pass for a
// desktop session.
const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// Open starts this set and the destructor quits it. SDL counts the users of each subsystem, so
// both must name the same ones.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// The largest whole multiple of the picture that fits comfortably on the display.
int StartScale(int fw, int fh) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 3;
    // Integer division rounds down to a whole multiple within nine tenths of the display. A usable
    // area of 1920x1040 becomes 1728x936, and a 320x180 picture fits min(5, 5) = 5 times. A
    // display smaller than the picture still gets 1. Both frame sizes must be at least 1, which
    // Open sees to.
    int s = std::min(usable.w * 9 / 10 / fw, usable.h * 9 / 10 / fh);
    return std::max(1, s);
}
}  // namespace

// Each failure fills `error` and returns nullptr. Once the Window object exists, an early return
// destroys it, and the destructor skips the SDL objects that are still null.
std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    // A driver named in the environment is taken as a deliberate choice: neither the console hint
    // nor the "no display" check below applies to it.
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
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Window> w(new Window());
    // Set as soon as SDL runs, so that the early returns below also quit the subsystems.
    w->sdlStarted_ = true;
    w->events_ = std::make_unique<SdlEvents>();
    Window* self = w.get();
    // The hooks hold a plain pointer, which works because the Window stays at one heap address and
    // owns events_. They look at window_ only when called, so they can be set before it exists.
    w->events_->SetWindowHooks({[self](float x, float y) { return self->WindowToScreen(x, y); },
                                [self] {
                                    int ww = 1, wh = 1;
                                    SDL_GetWindowSize(self->window_, &ww, &wh);
                                    return Vec2(static_cast<float>(ww), static_cast<float>(wh));
                                },
                                [self] { self->SetFullScreen(!self->fullScreen_); }});
    // SDL falls back on drivers that draw nowhere; unless asked for, that is no display.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!explicitDriver && (driver == "offscreen" || driver == "dummy" || driver.empty())) {
        error = "no display found";
        return nullptr;
    }
    // Clamped to 1 because StartScale divides by these and SDL needs a size for the window and
    // texture.
    w->frameWidth_ = std::max(1, settings.frameWidth);
    w->frameHeight_ = std::max(1, settings.frameHeight);
    int scale = settings.scale > 0 ? settings.scale : StartScale(w->frameWidth_, w->frameHeight_);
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
    // The fallback renderer is made without vertical sync, so vsync_ is read below from the
    // renderer actually obtained, not from what was asked for.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // RGBA32 means the bytes r, g, b, a in memory on any machine, the order of Color32, so Present
    // can upload the pixels unconverted.
    w->texture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w->frameWidth_,
                                    w->frameHeight_);
    if (!w->texture_) {
        error = std::string("cannot make the screen texture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureScaleMode(w->texture_, SDL_ScaleModeNearest);
    if (settings.fullScreen) w->SetFullScreen(true);
    Window* raw = w.get();
    // Screen keeps these handlers after Open returns. They hold a plain pointer to the window, so
    // the destructor has to clear them.
    Screen::SetFullScreenHandler([raw](bool on) { raw->SetFullScreen(on); });
    // Reports the state reached: still false if the request for full screen was refused.
    Screen::NotifyFullScreen(w->fullScreen_);
    Screen::SetDisplayHandlers({[raw] { return raw->DisplayResolution(); },
                                [raw](const Resolution& r, bool fullScreen) { raw->SetResolution(r, fullScreen); },
                                [raw](bool on) { return raw->SetVSync(on); }});
    Screen::NotifyVSync(w->vsync_);
    ScreenSleep::SetHandler([](bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); });
    return w;
}

// The handlers go first, as they would otherwise call into a dying window. The texture belongs to
// the renderer and the renderer to the window, hence the order below.
Window::~Window() {
    Screen::SetFullScreenHandler(nullptr);
    Screen::SetDisplayHandlers({});
    ScreenSleep::SetHandler(nullptr);
    events_.reset();  // its controllers close while SDL still runs
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(kSubsystems);
}

bool Window::PostKeyEvent(KeyCode key, bool down) {
    SDL_Keycode sym = SDLK_UNKNOWN;
    const int code = static_cast<int>(key);
    if (code > 0 && code < 128) {
        sym = code;  // printable keys share their character codes with ours
    } else {
        // Other keys are looked up backwards: each scancode's symbol goes through KeyFromSdl until
        // one gives the wanted key. The first match wins, and no second table has to be kept in
        // step.
        for (int sc = 0; sc < SDL_NUM_SCANCODES && sym == SDLK_UNKNOWN; ++sc) {
            const SDL_Keycode k = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc));
            if (k != SDLK_UNKNOWN && SdlInput::KeyFromSdl(k) == key) sym = k;
        }
    }
    // KeyFromSdl answers None for symbols it does not know, so the search above can find a symbol
    // for None; the second test refuses it.
    if (sym == SDLK_UNKNOWN || key == KeyCode::None) return false;
    // Fields not set below stay zero: no window id, no modifiers, not a repeat.
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.type = ev.type;
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = sym;
    ev.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    return SDL_PushEvent(&ev) == 1;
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
    // SDL answers a negative index on failure; the first display is used then.
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    // The fallback carries a refresh rate of 0, as WindowSize knows none.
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
    // SDL answers null when no mode is large enough; the window then keeps the mode it had.
    if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) SDL_SetWindowDisplayMode(window_, &closest);
    // Full screen is left before resizing, so that the size reaches an ordinary window, and
    // entered after it, so that the size is there to return to.
    if (fullScreen_ && !on) SetFullScreen(false);
    SDL_SetWindowSize(window_, r.width, r.height);
    if (on != fullScreen_) SetFullScreen(on);
}

Letterbox Window::CurrentLetterbox() const {
    int ow = 0, oh = 0;
    // Asked anew on every call, so a resized window needs no handling of its own.
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return Letterbox::Fit(ow, oh, frameWidth_, frameHeight_);
}

Vec2 Window::WindowToScreen(float x, float y) const {
    // Window coordinates are in points; the drawable may have more pixels (high density).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // A 640x360 window with a 1280x720 drawable gives factors of 2: the point (100, 50) is
    // drawable pixel (200, 100). A side of 0 takes the factor 1 instead of dividing by zero.
    float sx = ww > 0 ? static_cast<float>(ow) / ww : 1, sy = wh > 0 ? static_cast<float>(oh) / wh : 1;
    return CurrentLetterbox().ToScreen(x * sx, y * sy, frameHeight_);
}

void Window::PumpEvents(World& world, InputState& state) { events_->PumpEvents(world, state); }

void Window::Vibrate(int joystick, float low, float high, float seconds) {
    SDL_GameController* controller = events_->Controller(joystick);
    if (!controller) return;
    // Maps 0..1 to SDL's 16-bit motor strength, so 0.5 becomes 32768. Without the clamp, values
    // outside the range would wrap around in the cast.
    auto motor = [](float v) { return static_cast<Uint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
    const RumbleRequest r = RumbleRequest::From(low, high, seconds);
    SDL_GameControllerRumble(controller, motor(r.low), motor(r.high), r.milliseconds);
}

void Window::Present(const Framebuffer& frame) {
    if (!renderer_ || !texture_) return;
    // The texture must match the frame's size. The new size is stored too, because the letterbox
    // and the pointer mapping are worked out from it.
    if (frame.Width() != frameWidth_ || frame.Height() != frameHeight_) {
        SDL_DestroyTexture(texture_);
        frameWidth_ = frame.Width();
        frameHeight_ = frame.Height();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frameWidth_,
                                     frameHeight_);
        // texture_ is null here, so later calls return at the top and the destructor skips it.
        if (!texture_) return;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    // The last argument is the length of a row in bytes, 4 per pixel: 1280 for a frame 320 wide.
    SDL_UpdateTexture(texture_, nullptr, frame.GetImage().Pixels().data(), frameWidth_ * 4);
    // Clears the whole drawable every frame, which paints the bars the picture does not cover.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Letterbox box = CurrentLetterbox();
    SDL_Rect dst{box.destination.x, box.destination.y, box.destination.width, box.destination.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

}  // namespace Engine
