// How tweens live and die: ids and targets, destroyed objects, references that outlive their
// tween, callbacks that fail, and tweens made while others run.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class TweenLifecycleTest : public TestSupport::EngineFixture {
protected:
    // An eighth of a second is exact in binary, so frame sums carry no rounding and a test can
    // count in frames: Step(4) is 0.5 s, Step(8) is 1 s.
    TweenLifecycleTest() { dt = 0.125f; }
    Transform& Make(const char* name = "T") { return world->CreateObject(name)->GetTransform(); }
};

// Gives four tweens ids of different kinds (text, number, address) and one no id, then kills id by
// id and checks the returned counts.
TEST_F(TweenLifecycleTest, KillByIdStopsEveryTweenWithThatIdAndOnlyThose) {
    Transform& t = Make();
    int owner = 0;
    Tween a = Tweens::MoveX(t, 1, 1).SetId("CameraTravelling");
    // The same text as a std::string must match the literal above, so killing by that text stops
    // both tweens and returns 2.
    Tween b = Tweens::MoveY(t, 1, 1).SetId(std::string("CameraTravelling"));
    Tweens::MoveZ(t, 1, 1).SetId(7);
    Tween d = Tweens::Scale(t, 2, 1).SetId(&owner);
    Tween e = Tweens::Rotate(t, 90, 1);
    EXPECT_TRUE(Tweens::IsTweening("CameraTravelling"));
    EXPECT_EQ(Tweens::Kill("CameraTravelling"), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(Tweens::IsTweening("CameraTravelling"));
    EXPECT_EQ(Tweens::Kill(8), 0);
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_EQ(Tweens::Kill(&owner), 1);
    EXPECT_FALSE(d.IsActive());
    EXPECT_TRUE(e.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// The move is registered under the transform and the fade under the sprite, so a call for one
// target must leave the other's tween running, though both sit on one object.
TEST_F(TweenLifecycleTest, ATransformAndAComponentOfOneObjectAreDifferentTargets) {
    Transform& t = Make();
    auto* sprite = t.Owner().AddComponent<SpriteRenderer>();
    Tween move = Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear);
    Tween fade = Tweens::Fade(*sprite, 0, 1).SetEase(Ease::Linear);
    Step(4);
    EXPECT_TRUE(Tweens::IsTweeningTarget(t));
    // Completing puts the fade at its end value at once, without another frame; the move stays
    // half way.
    EXPECT_EQ(Tweens::CompleteTarget(*sprite), 1);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
    // Killing without completing leaves the value where it was: 4 frames of 1/8 s out of 1 s give
    // x = 0.5.
    EXPECT_EQ(Tweens::KillTarget(t), 1);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    EXPECT_FALSE(Tweens::IsTweeningTarget(t));
    EXPECT_EQ(Tweens::KillTarget(t.Owner()), 0);
}

TEST_F(TweenLifecycleTest, KillTargetWithCompletingRunsTheCallbacksFirst) {
    Transform& t = Make();
    std::vector<std::string> log;
    Tweens::MoveX(t, 2, 1).OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    Step();
    // With true the tween is completed before it is killed, so x jumps from its first-frame value
    // to 2 and "complete" is logged ahead of "kill".
    Tweens::KillTarget(t, true);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FLOAT_EQ(t.Position().x, 2);
}

TEST_F(TweenLifecycleTest, ATweenOfADestroyedObjectDiesQuietlyWithoutTouchingIt) {
    Transform& t = Make("Doomed");
    auto* sprite = t.Owner().AddComponent<SpriteRenderer>();
    int calls = 0;
    Tween move = Tweens::MoveX(t, 1, 1).OnUpdate([&] { ++calls; });
    Tween fade = Tweens::Fade(*sprite, 0, 1).OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
    float f = 0;
    // This tween works through a getter and a setter and so has no object of its own; SetTarget
    // ties its life to the sprite, which is why it ends with the sprite.
    Tween value = Tweens::To([&] { return f; }, [&](float x) { f = x; }, 1.0f, 1).SetTarget(sprite);
    Step();
    // The move's update callback and both fade callbacks share this counter. A kill or complete
    // callback on top of one last update would therefore break the limit of before + 1.
    const int before = calls;
    world->Destroy(&t.Owner());
    Step(20);  // destroyed at the end of the first of these frames
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_LE(calls, before + 1);  // at most the update of the frame in which it was still there
    EXPECT_LT(f, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifecycleTest, ASequencePlaysOnWhenOneOfItsTweensLosesItsObject) {
    Transform& keep = Make("Keep");
    Transform& lose = Make("Lose");
    bool done = false;
    Sequence s = Tweens::NewSequence();
    // The timeline is 1 s long: both x moves fill 0 to 0.5 s, and the y move of the object to be
    // lost fills 0.5 to 1 s.
    s.Append(Tweens::MoveX(lose, 1, 0.5).SetEase(Ease::Linear))
        .Join(Tweens::MoveX(keep, 1, 0.5).SetEase(Ease::Linear))
        .Append(Tweens::MoveY(lose, 1, 0.5))
        .OnComplete([&] { done = true; });
    Step(2);
    // At 0.25 s one tween of this object is half way and the other has not started. The sequence
    // has to get past both.
    world->DestroyImmediate(&lose.Owner());
    // 2 + 8 frames make 1.25 s, beyond the 1 s length, so the sequence must have completed by
    // then.
    Step(8);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(keep.Position().x, 1);
}

TEST_F(TweenLifecycleTest, AReferenceToAKilledTweenStaysDeadWhenItsRecordIsReused) {
    Transform& t = Make();
    Tween old = Tweens::MoveX(t, 1, 1);
    old.Kill();
    Step();  // the pool takes the record back
    // Made after the record went back, so this tween may occupy the very record that the old
    // reference pointed to.
    Tween fresh = Tweens::MoveY(t, 1, 1).SetEase(Ease::Linear);
    EXPECT_FALSE(old.IsActive());
    // None of these three calls may reach the new tween. A Complete that got through would put y
    // at 1, and a Pause or Kill would hold it at 0 instead of the 0.5 expected after 4 frames.
    old.Complete();
    old.Pause();
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().y, 0.5f);
    // A default-constructed Tween refers to nothing and can still be asked for its state.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenLifecycleTest, StateReadsFollowTheTweensLife) {
    Transform& t = Make();
    // The whole life is 0.25 s of delay plus two loops of 0.5 s, 1.25 s or 10 frames.
    Tween tw = Tweens::MoveX(t, 1, 0.5).SetDelay(0.25).SetLoops(2);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsPlaying());  // waiting out its delay counts
    EXPECT_FALSE(tw.IsComplete());
    // Duration counts all loops but not the delay: 2 x 0.5 = 1. With false it gives a single loop.
    EXPECT_DOUBLE_EQ(tw.Duration(), 1);
    EXPECT_DOUBLE_EQ(tw.Duration(false), 0.5);
    EXPECT_DOUBLE_EQ(tw.Delay(), 0.25);
    EXPECT_EQ(tw.Loops(), 2);
    Step(8);  // 1 s: 0.75 s played
    EXPECT_DOUBLE_EQ(tw.Elapsed(), 0.75);
    // Of the 0.75 s played, 0.5 s went into the first loop, which leaves 0.25 s in the second.
    EXPECT_DOUBLE_EQ(tw.Elapsed(false), 0.25);
    EXPECT_EQ(tw.CompletedLoops(), 1);
    Step(2);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    // Once the tween is gone its reference answers with zero rather than the old length.
    EXPECT_DOUBLE_EQ(tw.Duration(), 0);
}

TEST_F(TweenLifecycleTest, AFailingCallbackIsReportedAndTheFrameGoesOn) {
    Transform& t = Make();
    Transform& u = Make("U");
    Tweens::MoveX(t, 1, 0.25).OnComplete([] { throw std::runtime_error("bad step"); });
    Tween other = Tweens::MoveX(u, 1, 0.5).SetEase(Ease::Linear);
    // The first tween ends in the second frame and its callback throws. The other one, made after
    // it, must still get that frame's step: 0.25 s of 0.5 s is x = 0.5.
    Step(2);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "bad step"));
    EXPECT_FLOAT_EQ(u.Position().x, 0.5f);
    Step(2);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenLifecycleTest, ATweenMadeInACallbackStartsMovingInTheNextFrame) {
    Transform& t = Make();
    Tween second;
    Tweens::MoveX(t, 1, 0.25).SetEase(Ease::Linear).OnComplete([&] {
        second = Tweens::MoveX(t, 0, 0.25).SetEase(Ease::Linear);
    });
    // The first move ends in frame 2 and its callback makes the second tween during that same
    // update. Had the new tween moved at once, x would already be below 1.
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    EXPECT_TRUE(second.IsActive());
    Step();
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
}

TEST_F(TweenLifecycleTest, KillAllAndAWorldGoneLeaveEveryReferenceInactive) {
    Transform& t = Make();
    Tween a = Tweens::MoveX(t, 1, 1);
    Sequence s = Tweens::NewSequence();
    Tween inner = Tweens::MoveY(t, 1, 1);
    s.Append(inner);
    // The two are the single move and the sequence; the inner tween is not counted separately.
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(inner.IsActive());  // it went with its sequence

    Tween b = Tweens::MoveX(t, 1, 1);
    // References may outlive the world itself: they read as inactive, Kill on them does nothing,
    // and making a new sequence throws because there is no world to hold it.
    world.reset();
    EXPECT_FALSE(b.IsActive());
    b.Kill();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_THROW(Tweens::NewSequence(), std::logic_error);
    // Puts a world back so that the fixture's member is not left null when the test body ends.
    world = std::make_unique<World>();
}

TEST_F(TweenLifecycleTest, ATweenInASequenceFollowsItAndCannotGoIntoAnother) {
    Transform& t = Make();
    Tween inner = Tweens::MoveX(t, 1, 0.5).SetEase(Ease::Linear);
    Sequence s = Tweens::NewSequence();
    s.Append(inner);
    inner.Pause();  // does nothing: the sequence drives it
    Sequence other = Tweens::NewSequence();
    // A tween belongs to one sequence at most, so this step is refused with a warning and the
    // first sequence keeps the tween.
    other.Append(inner);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "in no sequence"));
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    EXPECT_TRUE(inner.IsPlaying());
    // A nested tween has no pause of its own; whether it plays is read from its sequence.
    s.Pause();
    EXPECT_FALSE(inner.IsPlaying());
    // A sequence cannot contain itself; the refused step leaves the length at 0.5 s.
    s.Append(s);
    EXPECT_DOUBLE_EQ(s.Duration(), 0.5);
}

TEST_F(TweenLifecycleTest, PausingAndPlayingById) {
    Transform& t = Make();
    Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear).SetId("drift");
    // Paused before its first frame, the tween uses up no time: the 4 frames that follow leave x
    // at 0, and after Play the next 4 bring it to 0.5.
    EXPECT_EQ(Tweens::Pause("drift"), 1);
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 0);
    EXPECT_EQ(Tweens::Play("drift"), 1);
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 0.5f);
    EXPECT_EQ(Tweens::Complete("drift"), 1);
    EXPECT_FLOAT_EQ(t.Position().x, 1);
}

TEST_F(TweenLifecycleTest, ThePoolGrowsOnceAndIsReused) {
    Transform& t = Make();
    Tweens::SetCapacity(50, 10);
    const size_t pool = world->GetTweens().PoolSize();
    // The capacities add up, 50 + 10, hence the lower bound of 60.
    EXPECT_GE(pool, 60u);
    for (int round = 0; round < 3; ++round) {
        // Three rounds make 120 tweens, but 40 at a time. If finished records were not reused, the
        // pool would have to hold all of them.
        for (int i = 0; i < 40; ++i) Tweens::MoveX(t, 1, 0.125);
        // One frame finishes tweens of 0.125 s; the extra frame passes with none of them left to
        // play before the next round asks for records.
        Step(2);
    }
    EXPECT_EQ(world->GetTweens().PoolSize(), pool);
}

}  // namespace
