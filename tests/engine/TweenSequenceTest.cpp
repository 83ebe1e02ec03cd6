// Sequences on a fixed clock: what is where at which time, which callbacks run when, and what
// Complete and Kill do to what is still pending. Frames of 1/8 s keep every time exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class TweenSequenceTest : public TestSupport::EngineFixture {
protected:
    TweenSequenceTest() { dt = 0.125f; }

    Transform& Make(const char* name) { return world->CreateObject(name)->GetTransform(); }
    /// Records what happened, with the scaled time of the frame in which it happened.
    std::function<void()> Note(const std::string& what) {
        // Copies the text into the callback, which may run many frames after the caller's string
        // is gone. The fixture is held by pointer, so entries land in its own log.
        return [this, what] { log.push_back(what); };
    }
    double Now() const { return world->GetTime().time; }

    // What ran, in the order it ran.
    std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, AppendJoinInsertAndCallbacksReachTheirValuesOnTime) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    std::vector<std::pair<std::string, double>> at;
    // Pairs a name with the game time at the moment of the call; the list is held by reference and
    // the name by copy.
    auto when = [&](const std::string& what) { return [&at, what, this] { at.emplace_back(what, Now()); }; };
    Sequence s = Tweens::NewSequence();
    // The resulting timeline: A's x move 0 to 1 s, its y move 0 to 0.5, B's move 1 to 2, B's scale
    // 0.25 to 0.75, "mid" at 0.75, "end" at 2, then an interval to 2.5. An insert at a given time
    // does not shift the steps appended before it.
    s.Append(Tweens::MoveX(a, 10, 1).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(a, 5, 0.5).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(b, 4, 1).SetEase(Ease::Linear))
        .Insert(0.25, Tweens::ScaleX(b, 2, 0.5).SetEase(Ease::Linear))
        .InsertCallback(0.75, when("mid"))
        .AppendCallback(when("end"))
        .AppendInterval(0.5)
        .OnComplete(when("complete"));
    EXPECT_DOUBLE_EQ(s.Duration(), 2.5);

    struct Check {
        int frames;  // frames of 1/8 s since the start
        float ax, ay, bx, bScaleX;
        size_t callbacks;
    };
    // Each row gives the state after that many frames in total, and callbacks is the running
    // count, not the number since the previous row.
    const Check checks[] = {
        {2, 2.5f, 2.5f, 0, 1, 0},  // 0.25 s: the scale starts now
        {4, 5, 5, 0, 1.5f, 0},     // 0.5 s: the joined move is done
        {6, 7.5f, 5, 0, 2, 1},     // 0.75 s: the scale is done, "mid"
        {8, 10, 5, 0, 2, 1},       // 1 s: B starts from where it is
        {12, 10, 5, 2, 2, 1},      // 1.5 s
        {16, 10, 5, 4, 2, 2},      // 2 s: "end"; the interval still runs
        {20, 10, 5, 4, 2, 3},      // 2.5 s: complete
    };
    int done = 0;
    for (const Check& c : checks) {
        // Rows hold totals, so the step is the difference: going from the row at 12 to the one at
        // 16 runs 4 frames.
        Step(c.frames - done);
        done = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_FLOAT_EQ(a.Position().x, c.ax);
        EXPECT_FLOAT_EQ(a.Position().y, c.ay);
        EXPECT_FLOAT_EQ(b.Position().x, c.bx);
        EXPECT_FLOAT_EQ(b.LocalScale().x, c.bScaleX);
        EXPECT_EQ(at.size(), c.callbacks);
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0].first, "mid");
    EXPECT_DOUBLE_EQ(at[0].second, 0.75);
    EXPECT_EQ(at[1].first, "end");
    EXPECT_DOUBLE_EQ(at[1].second, 2.0);
    EXPECT_EQ(at[2].first, "complete");
    EXPECT_DOUBLE_EQ(at[2].second, 2.5);
    EXPECT_FALSE(s.IsActive());  // it killed itself at its end
}

/// A sequence with callbacks and nested tweens spread over 2 s, each noting itself.
class PendingSequence : public TweenSequenceTest {
protected:
    void SetUp() override {
        seq = Tweens::NewSequence();
        // The sequence lasts 2 s: A's move fills 0 to 1 with c2 inside it, B's follows from 1 to 2
        // with c3 inside it, and c4 sits at the very end.
        seq.InsertCallback(0.2, Note("c1"))
            .Insert(
                0,
                Tweens::MoveX(a, 10, 1).SetEase(Ease::Linear).OnStart(Note("A.start")).OnComplete(Note("A.complete")))
            .InsertCallback(0.5, Note("c2"))
            .Append(
                Tweens::MoveY(a, 4, 1).SetEase(Ease::Linear).OnStart(Note("B.start")).OnComplete(Note("B.complete")))
            .InsertCallback(1.5, Note("c3"))
            .AppendCallback(Note("c4"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
        // c1 is due at 0.2 s, between two frames, and so runs in the second one. The tests start
        // with A a quarter done and everything from c2 on pending.
        Step(2);  // 0.25 s
    }

    // Initialized during construction, before SetUp runs, so the sequence can be built on it
    // there. It needs the base fixture to have its world by then.
    Transform& a = Make("A");
    Sequence seq;
};

TEST_F(PendingSequence, CompleteRunsThePendingCallbacksOnceEachInTimeOrder) {
    EXPECT_EQ(log, (std::vector<std::string>{"A.start", "c1"}));
    // Plays the rest of the timeline inside the call. At 1 s A's completion comes before B's
    // start, and at 2 s B's completion comes before c4, which was added after it.
    seq.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"A.start", "c1", "c2", "A.complete", "B.start", "c3", "B.complete", "c4",
                                             "complete", "kill"}));
    EXPECT_FLOAT_EQ(a.Position().x, 10);
    EXPECT_FLOAT_EQ(a.Position().y, 4);
    EXPECT_FALSE(seq.IsActive());
    const size_t count = log.size();
    // The sequence is finished, so neither further frames nor a second Complete may run anything
    // again.
    Step(20);
    seq.Complete();
    EXPECT_EQ(log.size(), count);
}

TEST_F(PendingSequence, KillWithoutCompletingStopsWhereItIsAndRunsNoneOfThem) {
    seq.Kill(false);
    EXPECT_EQ(log, (std::vector<std::string>{"A.start", "c1", "kill"}));
    // x stays where 0.25 s of the move had taken it, 10 x 0.25 = 2.5.
    EXPECT_FLOAT_EQ(a.Position().x, 2.5f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(seq.IsPlaying());
    Step(20);
    EXPECT_FLOAT_EQ(a.Position().x, 2.5f);
    EXPECT_FLOAT_EQ(a.Position().y, 0);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PendingSequence, KillWithCompletingRunsThemFirst) {
    seq.Kill(true);
    EXPECT_EQ(log.back(), "kill");
    // The two entries from SetUp plus eight more: c2, A.complete, B.start, c3, B.complete, c4,
    // complete and kill.
    EXPECT_EQ(log.size(), 10u);
    EXPECT_FLOAT_EQ(a.Position().y, 4);
}

TEST_F(TweenSequenceTest, AnEasedSequenceEasesItsWholeTimelineWithTheLastEaseSet) {
    Transform& t = Make("T");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear)).Append(Tweens::MoveX(t, 20, 1).SetEase(Ease::Linear));
    // The second ease replaces the first. With InCubic the timeline would be at 2 x 0.25^3 =
    // 0.03125 s after 4 frames, and x at 0.3125 instead of 1.25.
    s.SetEase(Ease::InCubic).SetEase(Ease::InQuad);
    Step(4);  // 0.5 s of 2: the timeline is at 2 x 0.25^2 = 0.125 s
    EXPECT_FLOAT_EQ(t.Position().x, 1.25f);
    Step(4);  // the midpoint: the timeline is at 2 x 0.5^2 = 0.5 s
    EXPECT_FLOAT_EQ(t.Position().x, 5);
    Step(8);
    EXPECT_FLOAT_EQ(t.Position().x, 20);
}

TEST_F(TweenSequenceTest, AStartedSequenceTakesNoStepsAndTheRefusedTweenPlaysOnItsOwn) {
    Transform& t = Make("T");
    Transform& u = Make("U");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 1, 1));
    // This single frame starts the sequence and so closes it to new steps.
    Step();
    Tween late = Tweens::MoveX(u, 3, 0.5).SetEase(Ease::Linear);
    // All three steps are refused. The length stays 1 s instead of growing by the 5 s interval,
    // and the tween remains a free one that plays and ends by itself.
    s.Append(late).AppendInterval(5).AppendCallback(Note("never"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "takes no more steps"));
    EXPECT_DOUBLE_EQ(s.Duration(), 1);
    Step(4);
    EXPECT_FLOAT_EQ(u.Position().x, 3);
    EXPECT_FALSE(late.IsActive());
    // 13 frames in total are 1.625 s, well past the end, and the refused callback has not run.
    Step(8);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequenceTest, AnEmptySequenceCompletesAtItsFirstUpdateEvenWithTimeStopped) {
    Sequence s = Tweens::NewSequence().OnComplete(Note("done"));
    // With the time scale at 0 no game time passes, so the completion cannot depend on time moving
    // on; a sequence of length 0 is already at its end.
    world->GetTime().timeScale = 0;
    EXPECT_TRUE(log.empty());
    // The check before this step shows that it does not complete while being built; it takes one
    // update.
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, CallbacksAtTheSameTimeRunInTheOrderTheyWentIn) {
    Sequence s = Tweens::NewSequence();
    // All three fall at 0 s, since appending to a sequence of length 0 lands there too. Ties are
    // settled by insertion order, whether a callback was inserted or appended.
    s.InsertCallback(0, Note("first")).AppendCallback(Note("second")).InsertCallback(0, Note("third"));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TweenSequenceTest, ANestedSequencePlaysAsOneStepOfItsParent) {
    Transform& t = Make("T");
    Sequence inner = Tweens::NewSequence();
    // The inner sequence is 1 s long: a move of 0.5 s, a callback at its end and 0.5 s of waiting.
    inner.Append(Tweens::MoveX(t, 2, 0.5).SetEase(Ease::Linear)).AppendCallback(Note("inner")).AppendInterval(0.5);
    Sequence outer = Tweens::NewSequence();
    // As the second step it occupies 0.5 to 1.5 s of the outer one, which puts "inner" at 0.5 +
    // 0.5 = 1 s and "outer" at 1.5 s.
    outer.Append(Tweens::MoveY(t, 1, 0.5).SetEase(Ease::Linear)).Append(inner).AppendCallback(Note("outer"));
    EXPECT_DOUBLE_EQ(outer.Duration(), 1.5);
    // The inner sequence is 0.25 s into its own time, half way through the move.
    Step(6);  // 0.75 s
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    EXPECT_TRUE(log.empty());
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
    Step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, ACallbackThatCompletesItsOwnSequenceFinishesItOnceItsMoveIsDone) {
    Transform& t = Make("T");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 4, 1).SetEase(Ease::Linear))
        .InsertCallback(0.25,
                        [&] {
                            log.push_back("hide");
                            // Called from inside the sequence's own update, this only asks for
                            // completion: "after" is logged before "later" and "complete", so the
                            // rest runs once the callback has returned.
                            s.Complete();
                            log.push_back("after");
                        })
        .InsertCallback(0.5, Note("later"))
        .OnComplete(Note("complete"));
    // The callback falls in the second frame, and that same frame also carries the sequence to its
    // end.
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"hide", "after", "later", "complete"}));
    EXPECT_FLOAT_EQ(t.Position().x, 4);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, AJoinedTweenStartsWithTheTweenAddedLastNotAfterAnInterval) {
    Transform& t = Make("T");
    Sequence s = Tweens::NewSequence();
    // The interval moves the end of the sequence but is no tween to join, so Join lines up with
    // the x move at 0.5 s.
    s.AppendInterval(0.5)
        .Append(Tweens::MoveX(t, 1, 0.5).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(t, 1, 0.25).SetEase(Ease::Linear));
    // Both moves are 0.125 s old: a quarter of 0.5 s and half of 0.25 s. Had the y move started at
    // 0, it would be finished at 1.
    Step(5);  // 0.625 s: both moves started at 0.5
    EXPECT_FLOAT_EQ(t.Position().x, 0.25f);
    EXPECT_FLOAT_EQ(t.Position().y, 0.5f);
}

TEST_F(TweenSequenceTest, PrependIntervalMovesEverythingLater) {
    Transform& t = Make("T");
    Sequence s = Tweens::NewSequence();
    // The move was first placed at 0 to 0.5 s; the interval put in front shifts it to 0.5 to 1 s.
    s.Append(Tweens::MoveX(t, 1, 0.5).SetEase(Ease::Linear)).PrependInterval(0.5);
    EXPECT_DOUBLE_EQ(s.Duration(), 1);
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 0);
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
}

TEST_F(TweenSequenceTest, ADelayedNestedTweenStartsAfterItsDelay) {
    Transform& t = Make("T");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 1, 0.5).SetEase(Ease::Linear).SetDelay(0.25).OnStart(Note("start")));
    // Inside a sequence the delay is part of the step's length, 0.25 + 0.5.
    EXPECT_DOUBLE_EQ(s.Duration(), 0.75);
    Step(1);
    EXPECT_TRUE(log.empty());
    // At 0.5 s the move has had 0.25 s after its delay and is half way.
    Step(3);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
}

TEST_F(TweenSequenceTest, AYoyoSequenceRunsItsCallbacksBothWays) {
    Transform& t = Make("T");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 2, 1).SetEase(Ease::Linear))
        .InsertCallback(0.5, Note("half"))
        .SetLoops(2, LoopType::Yoyo);
    // The middle is crossed at 0.5 s going forward and again at 1.5 s coming back, so the callback
    // runs twice.
    Step(12);  // 1.5 s: on the way back, at the middle
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "half"}));
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, ARestartingSequencePutsItsTweensBackEveryLoop) {
    Transform& t = Make("T");
    int steps = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 2, 1).SetEase(Ease::Linear))
        .InsertCallback(0, Note("begin"))
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    // The second loop began by putting x back to 0, so a quarter of the move reads 0.5. The
    // callback at 0 s has run once for each loop begun.
    Step(10);  // 1.25 s: a quarter into the second loop
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "begin"}));
    // 24 frames end the third loop exactly. x stays at 2 and no fourth "begin" is logged, so the
    // final end does not wrap to a new start.
    Step(14);
    EXPECT_FLOAT_EQ(t.Position().x, 2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
