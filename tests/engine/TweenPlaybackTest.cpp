// One tween on a fixed clock: its clock (scaled or real time), delay, loops, relative and From
// values, and the calls that pause, replay, rewind and move it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class TweenPlaybackTest : public TestSupport::EngineFixture {
protected:
    // Binary-exact frames let the tests compare positions and times at the very frame where they
    // fall.
    TweenPlaybackTest() { dt = 0.125f; }

    Transform& Make(const char* name = "T") { return world->CreateObject(name)->GetTransform(); }
};

// Runs two equal moves side by side, one on game time and one on real time, so that a change of
// the time scale shows as the difference between them.
TEST_F(TweenPlaybackTest, AScaledTweenHoldsAtTimeScaleZeroWhileAnUnscaledOneFinishes) {
    Transform& scaled = Make("Scaled");
    Transform& real = Make("Real");
    Tween a = Tweens::MoveX(scaled, 1, 0.5).SetEase(Ease::Linear);
    Tween b = Tweens::MoveX(real, 1, 0.5).SetEase(Ease::Linear).SetTimeDomain(TimeDomain::Unscaled);
    Step(2);
    world->GetTime().timeScale = 0;
    // Ten frames are 1.25 s of real time. The unscaled tween needs 0.25 s more and finishes, while
    // the scaled one gains nothing.
    Step(10);
    EXPECT_FLOAT_EQ(scaled.Position().x, 0.5f);
    // Stopped time is not a pause: the tween still counts as playing.
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FLOAT_EQ(real.Position().x, 1);
    EXPECT_FALSE(b.IsActive());
    // At half speed a frame is worth 1/16 s of game time, so 4 frames supply the 0.25 s that the
    // scaled tween still lacks.
    world->GetTime().timeScale = 0.5f;
    Step(4);  // 0.25 s of game time
    EXPECT_FLOAT_EQ(scaled.Position().x, 1);
}

TEST_F(TweenPlaybackTest, ADelayHoldsTheStartAndTheValueIsTakenAfterIt) {
    Transform& t = Make();
    std::vector<double> starts;
    // Logs the game time of each start, so the comparison below checks both the moment, 0.25 s,
    // and that it happened once.
    Tweens::MoveX(t, 2, 0.5).SetEase(Ease::Linear).SetDelay(0.25).OnStart([&] {
        starts.push_back(world->GetTime().time);
    });
    Step();
    t.SetPosition({1, 0, 0});  // moved during the delay: the tween starts from here
    Step();
    EXPECT_EQ(starts, std::vector<double>{0.25});
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    // Half of the 0.5 s has been played from the value picked up after the delay: half way from 1
    // to 2 is 1.5. From the original 0 it would have been 1.
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 1.5f);
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 2);
}

TEST_F(TweenPlaybackTest, LoopsRestartYoyoAndAddUp) {
    struct Case {
        const char* what;
        int loops;
        LoopType type;
        int frames;  // of 1/8 s; one loop lasts 1/2 s
        float x;
        int steps;  // OnStepComplete calls
        bool active;
    };
    // A loop goes from 0 to 2 in 4 frames. Incremental adds the full distance for each finished
    // loop: 10 frames are two loops and a half, 2 x 2 + 1 = 5. The endless case at 41 frames is 10
    // loops and a quarter of the next, 0.25 x 2 = 0.5.
    const Case cases[] = {
        {"restart, within the second loop", 3, LoopType::Restart, 6, 1, 1, true},
        {"restart, at the end", 3, LoopType::Restart, 12, 2, 3, false},
        {"a yoyo of two, half way back", 2, LoopType::Yoyo, 6, 1, 1, true},
        {"a yoyo of two returns to its start", 2, LoopType::Yoyo, 8, 0, 2, false},
        {"incremental, within the third loop", 3, LoopType::Incremental, 10, 5, 2, true},
        {"incremental, at the end", 3, LoopType::Incremental, 12, 6, 3, false},
        {"without end", -1, LoopType::Restart, 41, 0.5f, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform& t = Make();
        int steps = 0;
        Tween tw =
            Tweens::MoveX(t, 2, 0.5).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Step(c.frames);
        EXPECT_FLOAT_EQ(t.Position().x, c.x);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(tw.IsActive(), c.active);
        // Some cases leave their tween running. Its callback refers to this iteration's steps, so
        // it has to be gone before the next iteration steps the world.
        tw.Kill();
    }
}

// The way back runs the same curve in reverse. If the ease were applied afresh to the return, the
// height a quarter before the end would be 1 - OutQuad(0.75) = 0.0625 and not 0.4375.
TEST_F(TweenPlaybackTest, AYoyoPlaysItsEaseBackwardsOnTheWayBack) {
    Transform& t = Make();
    Tweens::MoveY(t, 1, 0.5).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    Step(1);  // a quarter up: OutQuad(0.25)
    const float up = t.Position().y;
    Step(6);  // a quarter before the end, on the way down: the same height
    EXPECT_NEAR(t.Position().y, up, 1e-6f);
    EXPECT_NEAR(up, 0.4375f, 1e-6f);
}

TEST_F(TweenPlaybackTest, CompleteEndsALoopWithoutEndAtTheEndOfTheCurrentLoop) {
    Transform& t = Make();
    bool completed = false;
    Tween tw = Tweens::MoveX(t, 2, 0.5).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { completed = true; });
    // 0.625 s is a quarter into the second loop, with x at 0.5.
    Step(5);
    // An endless tween has no final loop, so Complete takes the end of the one it is in. The
    // value, the callback and the kill all happen inside this call, without a frame.
    tw.Complete();
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(t.Position().x, 2);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenPlaybackTest, RelativeEndsAreChangesAndFromStartsAtTheGivenValue) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    a.SetPosition({1, 1, 0});
    b.SetPosition({1, 1, 0});
    c.SetPosition({1, 1, 0});
    // All three objects start at x = 1. A relative move adds to that: 1 + 3 = 4.
    Tweens::MoveX(a, 3, 0.5).SetRelative();
    // From turns the move round: it starts at the given 5 and ends at the 1 where the object
    // stood.
    Tweens::MoveX(b, 5, 0.5).From();
    // With both, the start is the current value plus the change, 1 - 2 = -1, and the end is again
    // 1.
    Tweens::MoveX(c, -2, 0.5).SetRelative().From();
    EXPECT_FLOAT_EQ(b.Position().x, 5);  // shown at once
    EXPECT_FLOAT_EQ(c.Position().x, -1);
    Step(4);
    EXPECT_FLOAT_EQ(a.Position().x, 4);
    EXPECT_FLOAT_EQ(b.Position().x, 1);
    EXPECT_FLOAT_EQ(c.Position().x, 1);
    EXPECT_FLOAT_EQ(a.Position().y, 1);  // a move along x leaves y alone
}

TEST_F(TweenPlaybackTest, RotationsTurnTheShortWayUnlessToldOtherwise) {
    struct Case {
        float from, to;
        RotateMode mode;
        bool relative;
        float halfway;
    };
    // The shortest way from 350 to 10 is +20, so half way reads 360; from 10 to 350 it is -20,
    // half way 0. Two full turns shrink to no turn at all in Shortest mode, unless the angle is
    // relative, in which case it is taken as the amount to turn.
    const Case cases[] = {
        {350, 10, RotateMode::Shortest, false, 360}, {10, 350, RotateMode::Shortest, false, 0},
        {0, 720, RotateMode::Literal, false, 360},   {0, 720, RotateMode::Shortest, false, 0},
        {0, 720, RotateMode::Shortest, true, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Transform& t = Make();
        t.SetRotation(c.from);
        Tween tw = Tweens::Rotate(t, c.to, 1, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Step(4);
        // Angles are compared as they are, not wrapped into one turn: 360 and 0 are different
        // results here.
        EXPECT_NEAR(t.Rotation(), c.halfway, 1e-3f);
        tw.Kill();
    }
}

TEST_F(TweenPlaybackTest, PauseHoldsPlayResumesAndTogglePauseSwitches) {
    Transform& t = Make();
    Tween tw = Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear);
    Step(2);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_TRUE(tw.IsActive());
    // Four frames pass during the pause and must not be caught up later: x is 0.25 here and 0.5
    // after two frames of playing.
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 0.25f);
    tw.TogglePause();
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    tw.TogglePause();
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    // Play resumes from the second pause at 0.5, and the remaining 0.5 s takes exactly these 4
    // frames.
    tw.Play();
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 1);
}

TEST_F(TweenPlaybackTest, RestartRewindAndGotoMoveItQuietly) {
    Transform& t = Make();
    int starts = 0, completes = 0;
    // Auto kill is off because the test goes on using the tween after its end; a killed one would
    // ignore Rewind.
    Tween tw =
        Tweens::MoveX(t, 4, 1).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] { ++starts; }).OnComplete([&] {
            ++completes;
        });
    Step(4);
    // Goto sets the value for 0.75 s at once, 4 x 0.75 = 3, and leaves the tween paused even
    // though it was playing.
    tw.Goto(0.75);
    EXPECT_FLOAT_EQ(t.Position().x, 3);
    EXPECT_FALSE(tw.IsPlaying());
    // Restart returns to 0 and also starts it playing again, so 8 frames later it is at its end.
    tw.Restart();
    EXPECT_FLOAT_EQ(t.Position().x, 0);
    Step(8);
    EXPECT_FLOAT_EQ(t.Position().x, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tw.IsActive());  // it stays: no auto kill
    EXPECT_TRUE(tw.IsComplete());
    tw.Rewind();
    EXPECT_FLOAT_EQ(t.Position().x, 0);
    EXPECT_FALSE(tw.IsPlaying());
    // The second run through Restart did not count as another start.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenPlaybackTest, PlayBackwardsReturnsToTheStartAndPlayForwardGoesBack) {
    Transform& t = Make();
    int completes = 0;
    Tween tw = Tweens::MoveX(t, 2, 0.5).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    tw.PlayBackwards();  // not moved yet: nothing to go back over
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 0);
    tw.PlayForward();
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 2);
    tw.PlayBackwards();
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    EXPECT_TRUE(tw.IsBackwards());
    // Two of these frames finish the way back; at the start it stops playing and stays at 0 for
    // the other two.
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 0);
    EXPECT_FALSE(tw.IsPlaying());
    tw.PlayForward();
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 2);
    // Two arrivals at the end while playing forward. Reaching the start backwards does not count
    // as completing.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenPlaybackTest, ASpeedBasedTweenTakesItsTimeFromTheDistance) {
    Transform& t = Make();
    // With SetSpeedBased the last argument is a speed instead of a length. The distance is the
    // straight line, sqrt(9 + 16) = 5, which gives 5 / 2 = 2.5 s.
    Tween tw = Tweens::Move(t, {3, 4, 0}, 2).SetSpeedBased().SetEase(Ease::Linear);  // 5 units at 2 a second
    // 1.25 s is half of the trip, so x is 1.5.
    Step(10);
    EXPECT_DOUBLE_EQ(tw.Duration(), 2.5);
    EXPECT_FLOAT_EQ(t.Position().x, 1.5f);
    Step(10);
    EXPECT_FLOAT_EQ(t.Position().y, 4);
    EXPECT_FALSE(tw.IsActive());
}

// Starts from a stopped clock: on game time this tween could not lift the scale off 0, because no
// game time passes.
TEST_F(TweenPlaybackTest, TheTimeScaleTweenRunsOnRealTime) {
    world->GetTime().timeScale = 0;
    Tweens::TimeScale(1, 0.5).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1);
    // The scale goes from 1 towards -1 in a single frame and is held at 0.
    Tweens::TimeScale(-1, 0.125).SetEase(Ease::Linear);
    Step();
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 0);  // never below 0
}

TEST_F(TweenPlaybackTest, ATweenAtFrameRateEndsOnTheFrameOfItsEnd) {
    dt = 1.0f / 60;
    Transform& t = Make();
    bool done = false;
    Tweens::MoveX(t, 1, 0.5).OnComplete([&] { done = true; });
    // 0.5 s at 60 frames a second is 30 frames; after 29 it must still be running.
    Step(29);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t.Position().x, 1);
}

TEST_F(TweenPlaybackTest, FrameTimesThatSumShortOfTheEndStillEndOnTime) {
    dt = 0.02f;  // 5 x 0.02f is 0.0999999977
    Transform& t = Make();
    bool done = false;
    Tweens::MoveX(t, 1, 0.1).OnComplete([&] { done = true; });
    // Five frames add up to about 2 billionths of a second less than the tween's 0.1 s. A strict
    // comparison with the end would need a sixth frame.
    Step(5);
    EXPECT_TRUE(done);
}

TEST_F(TweenPlaybackTest, TheSameFramesGiveTheSameValuesRunAfterRun) {
    // Each run builds a new world and plays the same 70 frames, recording x, rotation and y scale:
    // 210 values. The shake takes part, so its numbers have to repeat as well.
    auto run = [this] {
        auto w = std::make_unique<World>();
        Transform& t = w->CreateObject("T")->GetTransform();
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::Move(t, {3, 1, 0}, 0.7).SetEase(Ease::InOutElastic))
            .Join(Tweens::ShakeRotation(t, 0.9, 30, 12))
            .Append(Tweens::Scale(t, 2, 0.3).SetEase(Ease::OutBounce));
        std::vector<float> out;
        for (int i = 0; i < 70; ++i) {
            w->Step(1.0f / 60);
            out.push_back(t.Position().x);
            out.push_back(t.Rotation());
            out.push_back(t.LocalScale().y);
        }
        return out;
    };
    const auto first = run();
    // Compared exactly, without tolerance. The second run follows the first in the same process,
    // so anything the first left behind that changes a value would show.
    EXPECT_EQ(first, run());
}

}  // namespace
