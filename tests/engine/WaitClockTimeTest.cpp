/*
 * Checks that co_awaiting WaitClockTime behaves like a hand-written timer loop. Both run as
 * routines on one component and read the same global step, which a test sets before advancing a
 * frame; each keeps its own timer and notes the frame count at which it ended. Further tests cover
 * a timer already at its end, a zero step, and disabling the host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// The game's own clock as the waits see it: the step of the current frame, 0 while paused.
float g_step = 0;
// Passed to WaitClockTime as a function pointer, so a later change to g_step reaches a wait that
// is already running.
float GameStep() { return g_step; }

/// Runs the same wait twice, once as the hand-written loop the game used to spell out and once
/// as the awaitable, so that every frame can compare the two.
class Twins : public Component {
public:
    float loopTimer = 0, awaitTimer = 0;
    // -1 means still running; a finished routine stores the frame count it ended on.
    int64_t loopEnd = -1, awaitEnd = -1;

    Routine Loop(float until, bool countDown, std::function<bool()> alsoWhile) {
        while ((!alsoWhile || alsoWhile()) && (countDown ? loopTimer > until : loopTimer < until)) {
            if (countDown) loopTimer -= GameStep();
            else loopTimer += GameStep();
            // Yields even after the step that reaches the end, so the end is noticed one frame
            // later. The awaitable has to match this delay.
            co_await NextFrame{};
        }
        loopEnd = Time::FrameCount();
    }
    Routine Await(float until, bool countDown, std::function<bool()> alsoWhile) {
        co_await WaitClockTime{&GameStep, &awaitTimer, until, countDown, std::move(alsoWhile)};
        awaitEnd = Time::FrameCount();
    }
};

struct Case {
    const char* name;
    float start;
    float until;
    bool countDown;
    int stopAtFrame;  // alsoWhile stops holding from this frame on; -1: no alsoWhile
};

class WaitClockTimeTest : public TestSupport::EngineFixture {};

TEST_F(WaitClockTimeTest, EndsOnTheSameFrameWithTheSameTimerAsTheLoopItReplaces) {
    // Frame steps of a player's game: 60 Hz, a pause, 144 Hz, a slow frame, 30 Hz.
    const std::vector<float> steps = {1 / 60.f, 1 / 60.f, 0, 0, 1 / 144.f, 1 / 144.f, 0.1f, 1 / 30.f, 1 / 60.f};
    const Case cases[] = {
        {"counting up", 0, 0.35f, false, -1},
        {"counting down", 0.35f, 0, true, -1},
        {"counting up from a head start", 0.2f, 0.35f, false, -1},
        {"ended early by its condition", 0, 10, false, 6},
        {"counting down, ended early", 10, 0, true, 3},
        {"a timer that starts past its end", 1, 0.5f, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* twins = world->CreateObject(c.name)->AddComponent<Twins>();
        twins->loopTimer = twins->awaitTimer = c.start;
        int frame = 0;
        std::function<bool()> alsoWhile;
        // Captures frame by reference, so the condition follows the test's counter: with
        // stopAtFrame 6 it holds for frames 0 to 5 and fails at 6, before that frame's step is
        // added.
        if (c.stopAtFrame >= 0) alsoWhile = [&frame, &c] { return frame < c.stopAtFrame; };
        // Starting a routine runs it up to its first wait, so the first step is taken here, as
        // frame 0.
        g_step = steps[0];
        twins->StartRoutine(twins->Loop(c.until, c.countDown, alsoWhile));
        twins->StartRoutine(twins->Await(c.until, c.countDown, alsoWhile));
        for (frame = 1; frame < 60 && twins->loopEnd < 0; ++frame) {
            g_step = steps[static_cast<size_t>(frame) % steps.size()];
            Step();
            // Exact float equality is intended: the same steps added in the same order give the
            // same bits.
            EXPECT_EQ(twins->awaitTimer, twins->loopTimer) << "frame " << frame;
            EXPECT_EQ(twins->awaitEnd, twins->loopEnd) << "frame " << frame;
        }
        EXPECT_GE(twins->loopEnd, 0) << "the loop ended";
    }
}

TEST_F(WaitClockTimeTest, ATimerAlreadyAtItsEndGoesOnWithoutWaitingAFrame) {
    auto* twins = world->CreateObject("Twins")->AddComponent<Twins>();
    g_step = 1 / 60.f;
    // Counting down from 0 to 0, the test 0 > 0 fails at once, so no frame is waited.
    twins->StartRoutine(twins->Await(0, true, {}));
    EXPECT_EQ(twins->awaitEnd, Time::FrameCount()) << "within the call that started it";
    EXPECT_EQ(twins->awaitTimer, 0) << "no step was taken";
}

TEST_F(WaitClockTimeTest, APausedClockHoldsTheWait) {
    auto* twins = world->CreateObject("Twins")->AddComponent<Twins>();
    g_step = 0;
    twins->StartRoutine(twins->Await(0.1f, false, {}));
    Step(100);
    EXPECT_EQ(twins->awaitEnd, -1);
    // Two steps of 0.05 make 0.1, which is no longer below the end, but only the third frame
    // checks that.
    g_step = 0.05f;
    Step(2);
    EXPECT_EQ(twins->awaitEnd, -1) << "0.1 s counted, the wait ends on the frame after";
    Step();
    EXPECT_NE(twins->awaitEnd, -1);
}

TEST_F(WaitClockTimeTest, StopsWithItsHost) {
    auto* twins = world->CreateObject("Twins")->AddComponent<Twins>();
    g_step = 1 / 60.f;
    twins->StartRoutine(twins->Await(1, false, {}));
    Step(3);
    twins->SetEnabled(false);
    // Only a few sixtieths of the 1 s are counted by now, so the wait is cut off midway.
    const float counted = twins->awaitTimer;
    Step(100);
    EXPECT_EQ(twins->awaitTimer, counted) << "nothing counts on a stopped wait";
    EXPECT_EQ(twins->awaitEnd, -1);
}

}  // namespace
