#include "engine/render/Screen.hpp"

namespace Engine {

namespace {
struct ScreenState {
    int width = kScreenWidth;
    int height = kScreenHeight;
    bool fullScreen = false;
    std::function<void(bool)> handler;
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
void Screen::SetFullScreen(bool fullScreen) {
    S().fullScreen = fullScreen;
    if (S().handler) S().handler(fullScreen);
}
void Screen::SetFullScreenHandler(std::function<void(bool)> handler) { S().handler = std::move(handler); }
void Screen::NotifyFullScreen(bool fullScreen) { S().fullScreen = fullScreen; }

}  // namespace Engine
