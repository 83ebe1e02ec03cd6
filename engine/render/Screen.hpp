#pragma once
#include <functional>

namespace Engine {

/// The game's picture size in pixels (the framebuffer the cameras draw into).
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 180;

/// Facts about the screen the game draws to: its size in pixels (of the game's framebuffer, not
/// of the window) and whether it fills the display.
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
};

}  // namespace Engine
