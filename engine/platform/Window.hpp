#pragma once
#include <memory>
#include <string>

#include "engine/Input.hpp"
#include "engine/platform/SdlEvents.hpp"
#include "engine/platform/SdlInput.hpp"
#include "engine/render/RenderSystem.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// The game's window over SDL: shows each finished framebuffer scaled with nearest-neighbour
/// sampling (by a whole multiple when it fits, black bars around), and turns SDL's events into
/// input events (keyboard, controllers, mouse, touch). F11 or Alt+Enter switches fullscreen;
/// closing the window asks the world to quit.
class Window final : public InputEventSource, public FramePresenter {
public:
    struct Settings {
        std::string title = "pixelrun";
        int frameWidth = kScreenWidth;
        int frameHeight = kScreenHeight;
        bool fullScreen = false;
        /// The whole multiple of the picture the window opens at; 0 for the largest that fits the
        /// display comfortably.
        int scale = 0;
    };

    /// Starts SDL's video, events and controllers and opens the window. nullptr, with the reason
    /// in `error`, when that is not possible (no display, for one).
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PumpEvents(World& world, InputState& state) override;
    void Vibrate(int joystick, float low, float high, float seconds) override;
    void Present(const Framebuffer& frame) override;

    /// Puts a key's press or release into SDL's event queue as the keyboard does, so the next pump
    /// reads it like any other key (a program driving the real window: a played script, a test).
    /// False for a key SDL has no symbol for, or when the queue refuses it.
    static bool PostKeyEvent(KeyCode key, bool down);

    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return fullScreen_; }
    /// Whether presenting waits for the display (else the caller paces its frames).
    bool HasVSync() const { return vsync_; }
    /// The window's event queue (scripted input goes in there; SetDueTime paces it).
    SdlEvents& Events() { return *events_; }
    /// Turns waiting for the display on or off; answers whether it is now on (a renderer that
    /// cannot change it keeps what it had, with a warning).
    bool SetVSync(bool on);
    /// The current mode of the display the window is on.
    Resolution DisplayResolution() const;
    /// Gives the window that size (kept for when it leaves the full screen) and fills the
    /// display or not; the refresh rate chooses among the display's modes of that size when a
    /// full-screen mode is needed.
    void SetResolution(const Resolution& resolution, bool fullScreen);
    /// The window's size in points.
    Resolution WindowSize() const;

private:
    Window() = default;
    Letterbox CurrentLetterbox() const;
    Vec2 WindowToScreen(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int frameWidth_ = kScreenWidth;
    int frameHeight_ = kScreenHeight;
    bool fullScreen_ = false;
    bool vsync_ = false;
    bool sdlStarted_ = false;
    std::unique_ptr<SdlEvents> events_;
};

}  // namespace Engine
