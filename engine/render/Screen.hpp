#pragma once
#include <functional>

namespace Engine {

/// The game's picture size in pixels (the framebuffer the cameras draw into).
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 180;

/// A size of the window or a mode of the display: pixels and refresh rate in hertz.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

/// How a full-screen window fills the display: a borderless window over the whole desktop, or a
/// plain window.
enum class FullScreenMode { FullScreenWindow, Windowed };

/// Facts about the screen the game draws to: its size in pixels (of the game's framebuffer, not
/// of the window), whether it fills the display, the display's mode and the presentation's
/// vertical sync. The window answers the requests through handlers; without a window (headless,
/// tests) the requests are remembered and read back.
class Screen {
public:
    static int Width();
    static int Height();
    /// Set by the render system to the size of its framebuffer.
    static void SetSize(int width, int height);

    static bool FullScreen();
    /// Asks the window to fill the display or not; remembered when there is no window.
    static void SetFullScreen(bool fullScreen);
    /// The window answers fullscreen requests through this (it reports its own changes with
    /// NotifyFullScreen).
    static void SetFullScreenHandler(std::function<void(bool)> handler);
    static void NotifyFullScreen(bool fullScreen);
    static FullScreenMode Mode();
    /// Fills the display as a borderless window, or leaves it: the same request as
    /// SetFullScreen(mode == FullScreenWindow).
    static void SetMode(FullScreenMode mode);

    /// The display's current mode (the window's display); without a window, the last resolution
    /// asked for, at first the picture's size at 60 Hz.
    static Resolution CurrentResolution();
    /// Sizes the window (or, filling the display, the mode it is shown in) and fills the display
    /// or not.
    static void SetResolution(int width, int height, int refreshRate, bool fullScreen);

    /// Presenting a frame waits for the display's refresh.
    static bool VSync();
    /// Asks the presentation to wait for the display (1) or not (0); remembered without a window.
    static void SetVSyncCount(int count);
    static int VSyncCount();
    /// The window reports the vertical sync it presents with.
    static void NotifyVSync(bool on);
    /// Frames per second the loop aims at when it paces itself; -1 is the platform's default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// What the window does with those requests; any left empty keeps the remembered answer.
    struct DisplayHandlers {
        std::function<Resolution()> currentResolution;
        std::function<void(const Resolution&, bool fullScreen)> setResolution;
        /// Answers whether vertical sync is now on.
        std::function<bool(bool on)> setVSync;
    };
    static void SetDisplayHandlers(DisplayHandlers handlers);
};

}  // namespace Engine
