#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

constexpr Color32 kPicture{200, 100, 40, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

/// The game camera with its screen transition (half a second each way, starting closed) over a
/// picture of one colour; the callbacks write what happened into `log`.
class ScreenTransitionTest : public TestSupport::EngineFixture {
protected:
    ScreenTransitionTest() {
        dt = 1.0f / 60;
        render = world->AddSystem<RenderSystem>();
        SceneObject* o = world->CreateObject("Main Camera");
        camera = o->AddComponent<Camera>();
        camera->backgroundColor = kPicture.ToColor();
        transition = o->AddComponent<ScreenTransition>();
    }

    Color32 Pixel(int x, int row) {
        render->Render(*world);
        return render->GetFramebuffer().GetPixel(x, row);
    }
    int StepsUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
    }

    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
    ScreenTransition* transition = nullptr;
    std::vector<std::string> log;
};

TEST_F(ScreenTransitionTest, ACloseThenAnOpenRunTheirCallbacksWhenDone) {
    ScreenTransition* t = transition;
    EXPECT_TRUE(t->IsClosed());  // a scene starts closed and opens with its first enter
    EXPECT_EQ(Pixel(10, 10), kBlack);
    t->onExitEnded = [&] { log.push_back("closed"); };
    t->onEnterStarted = [&] { log.push_back("opening"); };
    t->onEnterEnded = [&] { log.push_back("open"); };
    t->PlayEnter();
    EXPECT_EQ(log, (std::vector<std::string>{"opening"}));
    EXPECT_EQ(StepsUntil([&] { return t->IsOpen(); }), 30);
    EXPECT_EQ(Pixel(10, 10), kPicture);

    log.clear();
    t->PlayExit();
    EXPECT_TRUE(t->IsExiting());
    Step(29);
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_TRUE(t->IsClosed());
    EXPECT_EQ(Pixel(10, 10), kBlack);

    log.clear();
    t->PlayEnter();
    // The enter-started callback has run before the request returns.
    EXPECT_EQ(log, (std::vector<std::string>{"opening"}));
    Step(29);
    EXPECT_EQ(log.size(), 1u);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"opening", "open"}));
    EXPECT_EQ(Pixel(10, 10), kPicture);
    Step(60);  // slots fire once per request
    EXPECT_EQ(log.size(), 2u);
}

// The rule that a blocking close leaves the screen closed for the rest of the scene belongs to
// the game; the effect gives it what it needs: a settable end callback, the exit, and its state.
struct BlockingCloser {
    ScreenTransition& effect;
    bool blocked = false;
    void Close(std::function<void()> whenClosed, bool block) {
        if (blocked) return;
        effect.onExitEnded = std::move(whenClosed);
        effect.PlayExit();
        blocked = block;
    }
    void Open(std::function<void()> whenOpen, std::function<void()> whenStarted) {
        effect.onEnterEnded = std::move(whenOpen);
        effect.onEnterStarted = std::move(whenStarted);
        effect.PlayEnter();
    }
};

TEST_F(ScreenTransitionTest, ABlockedCloseIgnoresTheNextCloseAndNeverRunsItsCallback) {
    BlockingCloser closer{*transition};
    closer.Open({}, {});
    Step(40);
    ASSERT_TRUE(transition->IsOpen());
    int first = 0, second = 0;
    closer.Close([&] { ++first; }, true);
    Step(10);
    closer.Close([&] { ++second; }, false);  // ignored: the first one blocked
    Step(60);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(transition->IsClosed());
    closer.Close([&] { ++second; }, false);
    Step(60);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(first, 1);  // the first callback does not run again
    // Opening is still served.
    bool opened = false;
    closer.Open([&] { opened = true; }, {});
    Step(30);
    EXPECT_TRUE(opened);
}

TEST_F(ScreenTransitionTest, AnOpenDuringACloseTakesOverAndTheCloseNeverEnds) {
    transition->PlayEnter();
    Step(30);
    bool closed = false, opened = false;
    transition->onExitEnded = [&] { closed = true; };
    transition->onEnterEnded = [&] { opened = true; };
    transition->PlayExit();
    Step(15);  // half closed
    EXPECT_NEAR(transition->Cover(), 0.5f, 1e-4f);
    transition->PlayEnter();
    EXPECT_EQ(StepsUntil([&] { return opened; }), 15);  // from half closed: half the time
    EXPECT_FALSE(closed);
}

TEST_F(ScreenTransitionTest, ItRunsOnRealTimeWhileTheGameIsPaused) {
    world->GetTime().timeScale = 0;
    bool opened = false;
    transition->onEnterEnded = [&] { opened = true; };
    transition->PlayEnter();
    Step(30);
    EXPECT_TRUE(opened);
    transition->time = TimeDomain::Scaled;
    transition->PlayExit();
    Step(60);
    EXPECT_TRUE(transition->IsExiting());  // on game time it waits for the game
}

TEST_F(ScreenTransitionTest, DelaysComeBeforeTheMove) {
    transition->delayEnter = 0.25f;
    bool started = false;
    transition->onEnterStarted = [&] { started = true; };
    transition->PlayEnter();
    EXPECT_TRUE(started);
    Step(15);
    EXPECT_FLOAT_EQ(transition->Cover(), 1.0f);
    EXPECT_EQ(StepsUntil([&] { return transition->IsOpen(); }), 30);
}

TEST_F(ScreenTransitionTest, EachStyleCoversThePictureItsWay) {
    transition->PlayEnter();
    Step(30);
    const int w = 320, h = 180;
    // Half way through a close.
    transition->PlayExit();
    Step(15);

    transition->style = ScreenTransitionStyle::Fade;
    Color32 p = Pixel(100, 100);
    EXPECT_NEAR(p.r, 100, 1);  // half way to black
    EXPECT_NEAR(p.g, 50, 1);
    EXPECT_NEAR(p.b, 20, 1);

    transition->style = ScreenTransitionStyle::Shutter;  // bars of a quarter height each
    EXPECT_EQ(Pixel(5, 0), kBlack);
    EXPECT_EQ(Pixel(5, h / 4 - 1), kBlack);
    EXPECT_EQ(Pixel(5, h / 4), kPicture);
    EXPECT_EQ(Pixel(5, h - h / 4 - 1), kPicture);
    EXPECT_EQ(Pixel(5, h - h / 4), kBlack);
    EXPECT_EQ(Pixel(5, h - 1), kBlack);

    transition->style = ScreenTransitionStyle::Wipe;  // closing: in from the left
    EXPECT_EQ(Pixel(w / 2 - 1, 90), kBlack);
    EXPECT_EQ(Pixel(w / 2, 90), kPicture);
    transition->PlayEnter();  // opening from half: the bar leaves to the right
    EXPECT_EQ(Pixel(w / 2 - 1, 90), kPicture);
    EXPECT_EQ(Pixel(w / 2, 90), kBlack);
}

TEST_F(ScreenTransitionTest, OnlyItsCamerasViewportIsCovered) {
    camera->viewport = {0.5f, 0, 0.5f, 1};  // the right half of the screen
    EXPECT_EQ(Pixel(200, 90), kBlack);      // closed at the start
    EXPECT_EQ(Pixel(100, 90), Color32(0, 0, 0, 255));
    render->emptyColor = {9, 9, 9, 255};
    EXPECT_EQ(Pixel(100, 90), Color32(9, 9, 9, 255));  // outside the viewport: untouched
}

}  // namespace
