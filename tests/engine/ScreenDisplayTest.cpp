/*
 * Checks that display requests made through the static screen interface are remembered without a
 * window and carried out when there is one. The first fixture restores the shared screen state
 * after each test. The second builds on it and opens a real window on SDL's dummy driver, so that
 * what the screen reports can be compared with what the window reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Window.hpp"
#include "engine/render/Screen.hpp"

using namespace Engine;

namespace {

class ScreenDisplayTest : public ::testing::Test {
protected:
    ~ScreenDisplayTest() override {
        // Handlers go first, so the resets below change only the remembered values and reach no
        // window or test lambda.
        Screen::SetDisplayHandlers({});
        Screen::SetFullScreenHandler(nullptr);
        Screen::SetResolution(kScreenWidth, kScreenHeight, 60, false);
        Screen::NotifyVSync(false);
        Screen::SetTargetFrameRate(-1);
    }
};

TEST_F(ScreenDisplayTest, WithoutAWindowTheRequestsAreRememberedAndReadBack) {
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{kScreenWidth, kScreenHeight, 60}));
    Screen::SetResolution(1280, 720, 75, true);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1280, 720, 75}));
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_EQ(Screen::Mode(), FullScreenMode::FullScreenWindow);
    Screen::SetMode(FullScreenMode::Windowed);
    EXPECT_FALSE(Screen::FullScreen());
    Screen::SetVSyncCount(1);
    EXPECT_TRUE(Screen::VSync());
    Screen::SetVSyncCount(0);
    EXPECT_FALSE(Screen::VSync());
    Screen::SetTargetFrameRate(60);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
}

TEST_F(ScreenDisplayTest, AVSyncTheWindowCannotChangeReadsAsTheWindowHasIt) {
    // Only the third handler, the one for vertical sync, is set. It answers false whatever is
    // asked, and that answer, not the requested count of 1, is what reads back.
    Screen::SetDisplayHandlers({nullptr, nullptr, [](bool) { return false; }});
    Screen::SetVSyncCount(1);
    EXPECT_FALSE(Screen::VSync());
}

// The real window over SDL's dummy driver: a window that exists, sized and switched as on a
// desktop, without a display.
class WindowDisplayTest : public ScreenDisplayTest {
protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_VIDEODRIVER");
        // Copied before `setenv` below, which may invalidate the pointer that `getenv` returned.
        previous_ = old ? old : "";
        // Kept apart from the text so that `TearDown` can tell a variable set to an empty string
        // from one that was not set.
        hadDriver_ = old != nullptr;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = Window::Open({}, error);
        // A skip here bypasses the test body, but `TearDown` still runs and puts the environment
        // back.
        if (!window) GTEST_SKIP() << "no dummy video here: " << error;
    }
    void TearDown() override {
        // The window closes while the dummy driver is still named in the environment, and before
        // the base destructor resets the screen.
        window.reset();
        if (hadDriver_) setenv("SDL_VIDEODRIVER", previous_.c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }
    std::unique_ptr<Window> window;

private:
    std::string previous_;
    bool hadDriver_ = false;
};

TEST_F(WindowDisplayTest, TheScreenReachesTheRealWindow) {
    const Resolution display = Screen::CurrentResolution();
    EXPECT_EQ(display, window->DisplayResolution());
    EXPECT_GT(display.width, 0);
    Screen::SetResolution(640, 360, display.refreshRate, false);
    EXPECT_EQ(window->WindowSize().width, 640);
    EXPECT_EQ(window->WindowSize().height, 360);
    EXPECT_FALSE(window->IsFullScreen());
    Screen::SetMode(FullScreenMode::FullScreenWindow);
    EXPECT_TRUE(window->IsFullScreen());
    Screen::SetMode(FullScreenMode::Windowed);
    EXPECT_FALSE(window->IsFullScreen());
    // Asks for the opposite of the current state. The driver may refuse, so the next line compares
    // with the window instead of a fixed value.
    Screen::SetVSyncCount(window->HasVSync() ? 0 : 1);
    EXPECT_EQ(Screen::VSync(), window->HasVSync()) << "the screen reads what the presentation does";
}

}  // namespace
