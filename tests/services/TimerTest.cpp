/*
 * Checks the timers by stepping the world with a fixed frame time and comparing the time they
 * counted. The countdown hooks into the frame event of EngineService while it runs, so that
 * service must be in the container first. Expected values follow from dt times the number of
 * steps, with step counts chosen to land clearly before or after a target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ContainerTestFixture.hpp"
#include "engine/Time.hpp"
#include "services/container/EngineService.hpp"
#include "services/util/Chronometer.hpp"
#include "services/util/Countdown.hpp"
#include "services/util/FPSCounter.hpp"

namespace {

using namespace Brem;

class TimerTest : public ServicesTest::ServicesFixture {
protected:
    void SetUp() override {
        Core::Provide<EngineService>([] { return std::make_shared<EngineService>(); });
        // Asks for the service up front, so that it is in place before the first frame of a test.
        Core::Get<EngineService>();
    }
};

TEST_F(TimerTest, CountdownTimesOutOnceOnTheFirstFramePastItsTarget) {
    dt = 0.3f;
    UnscaledTimeCountdown countdown;
    countdown.SetTarget(2);
    int timeouts = 0;
    countdown.OnTimeout.Add([&] { ++timeouts; });
    countdown.Start();
    Step(6);  // 1.8 s
    EXPECT_EQ(timeouts, 0);
    EXPECT_FALSE(countdown.Ended());
    Step();  // 2.1 s
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(countdown.Ended());
    // The seventh step brings the sum to 2.1 s, but the elapsed time is clamped to the target, so
    // the remaining time ends at exactly 0.
    EXPECT_FLOAT_EQ(countdown.TimeElapsed(), 2.0f);
    EXPECT_FLOAT_EQ(countdown.SecondsRemaining(), 0.0f);
    Step(10);
    EXPECT_EQ(timeouts, 1) << "nothing more until started again";
}

TEST_F(TimerTest, SecondStartOfARunningCountdownStillTicksOncePerFrame) {
    dt = 0.3f;
    UnscaledTimeCountdown countdown;
    countdown.SetTarget(2);
    int timeouts = 0;
    countdown.OnTimeout.Add([&] { ++timeouts; });
    countdown.Start();
    Step(2);
    // The restart must not hook into the frame event a second time. With two hooks the six steps
    // below would count 3.6 s instead of 1.8 s and time out early.
    countdown.Start();  // restarts from 0
    Step(6);
    EXPECT_EQ(timeouts, 0);
    EXPECT_NEAR(countdown.TimeElapsed(), 1.8f, 1e-4f);
    Step();
    EXPECT_EQ(timeouts, 1);
    Step(5);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(TimerTest, StopKeepsTheCountAndStartBeginsAgain) {
    dt = 0.5f;
    UnscaledTimeCountdown countdown;
    countdown.SetTarget(1);
    countdown.Start();
    Step();
    countdown.Stop();
    Step(4);
    EXPECT_FLOAT_EQ(countdown.TimeElapsed(), 0.5f);
    EXPECT_FALSE(countdown.Ended());
    countdown.Start();
    EXPECT_FLOAT_EQ(countdown.TimeElapsed(), 0.0f);
    // Three steps make 1.5 s, so the test does not depend on whether reaching exactly 1 s already
    // ends the countdown.
    Step(3);
    EXPECT_TRUE(countdown.Ended());
}

TEST_F(TimerTest, CountdownRunsOnUnscaledTimeWhileTheGameIsPaused) {
    dt = 0.5f;
    Engine::Time::SetTimeScale(0);
    UnscaledTimeCountdown countdown;
    countdown.SetTarget(1);
    countdown.Start();
    Step(3);
    EXPECT_TRUE(countdown.Ended());
}

TEST_F(TimerTest, CountdownGoneWhileRunningLeavesTheFrameEvent) {
    {
        UnscaledTimeCountdown countdown;
        countdown.SetTarget(5);
        countdown.Start();
        EXPECT_EQ(Core::Get<EngineService>()->OnFrame.Count(), 1u);
    }
    // The destructor has to unhook a running countdown, or the next frame would call into an
    // object that no longer exists.
    EXPECT_EQ(Core::Get<EngineService>()->OnFrame.Count(), 0u);
    Step(2);
}

TEST_F(TimerTest, ChronometerOnScaledAndUnscaledTime) {
    dt = 0.25f;
    // The first argument selects unscaled time, the second starts the chronometer at once.
    Chronometer scaled(false, true);
    Chronometer unscaled(true, true);
    Step(4);
    EXPECT_FLOAT_EQ(scaled.TimeElapsed(), 1.0f);
    EXPECT_FLOAT_EQ(unscaled.TimeElapsed(), 1.0f);
    Engine::Time::SetTimeScale(0);
    Step(4);
    EXPECT_FLOAT_EQ(scaled.TimeElapsed(), 1.0f) << "pausing the game freezes scaled time";
    EXPECT_FLOAT_EQ(unscaled.TimeElapsed(), 2.0f);
}

TEST_F(TimerTest, ChronometerStartPauseAndContinue) {
    dt = 0.25f;
    Chronometer c(false, false);
    Step(2);
    EXPECT_FLOAT_EQ(c.TimeElapsed(), 0.0f) << "made without starting it is paused at 0";
    EXPECT_FALSE(c.Passed(0));

    struct Case {
        float add;
        float expected;
    };
    // Start() sets the time anew instead of adding to it: after Start(3), Start(0) gives 0. A
    // negative value is raised to 0.
    for (Case k : {Case{-5, 0}, Case{3, 3}, Case{0, 0}}) {
        c.Start(k.add);
        EXPECT_FLOAT_EQ(c.TimeElapsed(), k.expected) << k.add;
    }
    Step(4);  // 1 s
    c.Pause();
    // A second pause must not add the running second again, which would give 2.
    c.Pause();
    Step(4);
    EXPECT_FLOAT_EQ(c.TimeElapsed(), 1.0f);
    EXPECT_TRUE(c.Paused());
    c.SetPaused(false);
    Step(2);
    EXPECT_FLOAT_EQ(c.TimeElapsed(), 1.5f);
    EXPECT_TRUE(c.Passed(1.4f));
    EXPECT_FALSE(c.Passed(1.5f)) << "strictly more";
    // The 0.5 s run since SetPaused(false) is lost: the count falls back to 1.0, and the two steps
    // below bring it to 1.5 instead of 2.0.
    c.Continue();  // on a running chronometer: drops the time since the last continue
    Step(2);
    EXPECT_FLOAT_EQ(c.TimeElapsed(), 1.5f);
}

TEST_F(TimerTest, FrameRateCounterAveragesTheLastSixtyFrames) {
    dt = 0.02f;
    Core::Provide<FPSCounter>([] { return std::make_shared<FPSCounter>(); });
    auto fps = Core::Get<FPSCounter>();
    Step(30);
    EXPECT_EQ(fps->Highest(), 50);
    EXPECT_EQ(fps->Lowest(), 0) << "unmeasured frames count as 0";
    // 30 frames at 50 and 30 empty places at 0 average to 25 over the 60 places.
    EXPECT_EQ(fps->Average(), 25);
    Step(30);
    EXPECT_EQ(fps->Lowest(), 50);
    EXPECT_EQ(fps->Average(), 50);
    // A frame time of 0 would mean dividing by zero, so the frame is skipped and takes no place
    // among the sixty.
    fps->CountFrame(0);  // no measurable rate
    EXPECT_EQ(fps->Average(), 50);
    for (int i = 0; i < 30; ++i) fps->CountFrame(0.1f);
    EXPECT_EQ(fps->Lowest(), 10);
    // The 30 new frames at 10 push out the 30 oldest at 50: (30 * 50 + 30 * 10) / 60 = 30.
    EXPECT_EQ(fps->Average(), 30);
}

}  // namespace
