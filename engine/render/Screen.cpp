/*
 * Keeps one process-wide record of the picture size, the full-screen state, the resolution and the
 * frame pacing, and hands requests to whatever handlers the window installed. A display request
 * whose handler is empty is written to the record and read back from it. The Notify calls write
 * the record without calling a handler, so the window can report its own change without being
 * asked for it again.
 */
#include "engine/render/Screen.hpp"

namespace Engine {

namespace {
struct ScreenState {
    int width = kScreenWidth;
    int height = kScreenHeight;
    bool fullScreen = false;
    std::function<void(bool)> handler;
    Resolution resolution{kScreenWidth, kScreenHeight, 60};
    int vsyncCount = 0;
    int targetFrameRate = -1;
    Screen::DisplayHandlers display;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
}
bool Screen::FullScreen() { return S().fullScreen; }
// The flag is stored before the handler runs, so a handler that calls NotifyFullScreen has the
// last word.
void Screen::SetFullScreen(bool fullScreen) {
    S().fullScreen = fullScreen;
    if (S().handler) S().handler(fullScreen);
}
void Screen::SetFullScreenHandler(std::function<void(bool)> handler) { S().handler = std::move(handler); }
void Screen::NotifyFullScreen(bool fullScreen) { S().fullScreen = fullScreen; }
FullScreenMode Screen::Mode() { return S().fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed; }
void Screen::SetMode(FullScreenMode mode) { SetFullScreen(mode == FullScreenMode::FullScreenWindow); }

Resolution Screen::CurrentResolution() {
    if (S().display.currentResolution) return S().display.currentResolution();
    return S().resolution;
}

void Screen::SetResolution(int width, int height, int refreshRate, bool fullScreen) {
    const Resolution r{width, height, refreshRate};
    // With a handler installed, neither the stored resolution nor the full-screen flag changes
    // here.
    if (S().display.setResolution) {
        S().display.setResolution(r, fullScreen);
        return;
    }
    S().resolution = r;
    SetFullScreen(fullScreen);
}

bool Screen::VSync() { return S().vsyncCount > 0; }
int Screen::VSyncCount() { return S().vsyncCount; }
void Screen::SetVSyncCount(int count) {
    const bool on = count > 0;
    // The count collapses to 0 or 1: asking for 2 reads back as 1, or as 0 when the handler
    // answers that sync is off.
    S().vsyncCount = S().display.setVSync ? (S().display.setVSync(on) ? 1 : 0) : (on ? 1 : 0);
}
void Screen::NotifyVSync(bool on) { S().vsyncCount = on ? 1 : 0; }
int Screen::TargetFrameRate() { return S().targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }

void Screen::SetDisplayHandlers(DisplayHandlers handlers) { S().display = std::move(handlers); }

}  // namespace Engine
