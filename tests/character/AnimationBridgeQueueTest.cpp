/*
 * Checks a first-in-first-out queue of priorities on its own, then the 2D bridge that shows a
 * mob's animation states on an Animator. A state raised by the mob goes into a pair of queues, one
 * of states and one of priorities, and a later Step compares the head with what is showing and
 * plays it, holds it or skips it. Override names take the other path: they swap the animator's
 * controller inside the raise itself, without waiting for a frame. The fixture's Build has to run
 * before a test touches the mob, bridge or animator, because it creates them and takes the Step in
 * which the bridge starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/animation/AnimatorAnimationBridge_2D.hpp"
#include "character/animation/PriorityQueue.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"
#include "fakes/BridgeRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::FakeMob;
using CharacterTests::MakeStates;

namespace {

// ---------------------------------------------------------------- PriorityQueue

struct PromoteCase {
    // Filled front first through plain Enqueue, which promotes nothing, so the list is the exact
    // starting content.
    std::vector<int32_t> queued;
    int32_t item;
    std::vector<int32_t> expected;
};

class PriorityQueuePromoteTest : public ::testing::TestWithParam<PromoteCase> {};

// Promotion walks from the back and sets each smaller entry to one below the new item, ending at
// the first that is not smaller. With 1, 7, 1 and a new 5, the last 1 becomes 4, the 7 ends the
// walk, the front 1 keeps its value and 5 is appended.
TEST_P(PriorityQueuePromoteTest, LiftsTheRequestsJustBeforeAHigherOne) {
    PriorityQueue q;
    for (int32_t p : GetParam().queued) q.Enqueue(p);
    q.EnqueueAndPromote(GetParam().item);
    EXPECT_EQ(q.Items(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriorityQueuePromoteTest,
                         ::testing::Values(PromoteCase{{2, 1}, 5, {4, 4, 5}},        // both lifted
                                           PromoteCase{{7, 1}, 5, {7, 4, 5}},        // the walk stops at 7
                                           PromoteCase{{1, 7, 1}, 5, {1, 7, 4, 5}},  // nothing before 7
                                           PromoteCase{{5, 5}, 5, {5, 5, 5}},        // equal is not smaller
                                           PromoteCase{{3}, 1, {3, 1}},              // a lower one just joins
                                           PromoteCase{{}, 3, {3}}));

// An empty queue answers 0 instead of failing, and 0 is also a valid priority, so a caller has to
// ask Empty() to tell the two apart. The -1 shows that a negative entry is handed out like the
// others.
TEST(PriorityQueueTest, FirstInFirstOutWithZeroWhenEmpty) {
    PriorityQueue q;
    EXPECT_EQ(q.Peek(), 0);
    EXPECT_EQ(q.Dequeue(), 0);
    q.Enqueue(-1);
    q.Enqueue(9);
    EXPECT_EQ(q.Peek(), -1);
    EXPECT_EQ(q.Dequeue(), -1);
    EXPECT_EQ(q.Dequeue(), 9);
    EXPECT_TRUE(q.Empty());
    EXPECT_EQ(q.Dequeue(), 0);
}

// ---------------------------------------------------------------- the 2D animator bridge

class AnimatorBridge2DTest : public TestSupport::EngineFixture {
protected:
    // The time manager is in the world before Build, so it is there when the bridge starts and the
    // pause tests can reach it through Instance().
    AnimatorBridge2DTest() { world->CreateObject("TimeManager")->AddComponent<TimeManager>(); }
    ~AnimatorBridge2DTest() override {
        // Lifts a pause that a test left behind, so that it cannot freeze the next one. The world
        // still exists here, as the base fixture is destroyed after this body.
        if (TimeManager::Paused()) TimeManager::Instance()->UnPause(false);
    }

    /// A mob carrying the bridge, with the animator on a child; IDLE is the default state.
    void Build(std::vector<AnimatorControllerMapping> mappings = {}, int frames = 10) {
        controller = MakeStates({"IDLE", "WALK", "RUN", "ATTACK", "JUMP"}, frames);
        Engine::SceneObject* o = world->CreateObject("Mob");
        mob = o->AddComponent<FakeMob>();
        bridge = o->AddComponent<AnimatorAnimationBridge_2D>();
        // Has to be set before the Step below: the bridge takes up its mappings when it starts,
        // which is also when a repeated name is reported.
        bridge->mappings = std::move(mappings);
        Engine::SceneObject* art = world->CreateObject("Art");
        art->GetTransform().SetParent(&o->GetTransform());
        animator = art->AddComponent<Engine::Animator>();
        animator->SetRuntimeController(controller);
        Step();  // the bridge starts
    }
    std::string Shown() const { return std::string(animator->GetCurrentStateInfo(0).name); }
    // Counts passes through the clip, so 1.0 is the end of the first pass and the value may go
    // beyond it.
    float Time() const { return animator->GetCurrentStateInfo(0).normalizedTime; }
    /// Steps until the animator's normalised time reaches `t`.
    void StepUntilTime(float t) {
        // The limit of 500 keeps a stalled clip from hanging the run. Running out is not reported
        // here; the caller's own expectations have to catch it.
        for (int i = 0; i < 500 && Time() < t; ++i) Step();
    }

    Engine::AnimatorControllerRef controller;
    FakeMob* mob = nullptr;
    AnimatorAnimationBridge_2D* bridge = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(AnimatorBridge2DTest, StartsWithNoStateAndHandsRequestsOverOnePerFrameInOrder) {
    Build();
    EXPECT_EQ(bridge->State(), AnimationState::NONE);
    // Before the first request is taken the priority is -1, so even a request at 0 ranks above it.
    EXPECT_EQ(bridge->Priority(), -1);

    mob->SetState(AnimationState::WALK, 1);
    mob->SetState(AnimationState::RUN, 2);
    EXPECT_EQ(Shown(), "IDLE");  // nothing happens inside the character's raise
    Step();
    EXPECT_EQ(Shown(), "WALK");
    EXPECT_EQ(bridge->State(), AnimationState::WALK);
    EXPECT_EQ(bridge->Priority(), 1);
    // RUN at 2 outranks WALK at 1, so it does not have to wait for the walk clip to play through.
    Step();
    EXPECT_EQ(Shown(), "RUN");
    EXPECT_EQ(bridge->Priority(), 2);
    EXPECT_TRUE(bridge->QueuedStates().empty());
}

// No Step runs between the raises, since a frame could take the head away and change what the next
// request is compared with. A repeat of the head is dropped, while a repeat of a later entry is
// queued again.
TEST_F(AnimatorBridge2DTest, OnlyTheHeadOfTheQueueIsComparedWhenQueueing) {
    Build();
    mob->Raise(AnimationState::WALK, AnimationState::IDLE, 0);
    mob->Raise(AnimationState::WALK, AnimationState::IDLE, 0);
    EXPECT_EQ(bridge->QueuedStates(), std::vector<AnimationState>{AnimationState::WALK});
    mob->Raise(AnimationState::RUN, AnimationState::WALK, 0);
    mob->Raise(AnimationState::RUN, AnimationState::WALK, 0);  // equal to a later entry, not the head
    mob->Raise(AnimationState::WALK, AnimationState::RUN, 0);  // equal to the head
    EXPECT_EQ(bridge->QueuedStates(),
              (std::vector<AnimationState>{AnimationState::WALK, AnimationState::RUN, AnimationState::RUN}));
    // A dropped state must drop its priority too. If the two queues differed in length, later
    // states would be paired with the wrong priorities.
    EXPECT_EQ(bridge->QueuedPriorities().Count(), 3u);
}

// The 1 simply joins behind the 2, giving 2, 1. The 5 then lifts both to 4, after which RUN no
// longer ranks below WALK.
TEST_F(AnimatorBridge2DTest, QueuedPrioritiesArePromotedByAHigherRequest) {
    Build();
    mob->SetState(AnimationState::WALK, 2);
    mob->SetState(AnimationState::RUN, 1);
    mob->SetState(AnimationState::JUMP, 5);
    EXPECT_EQ(bridge->QueuedPriorities().Items(), (std::vector<int32_t>{4, 4, 5}));
}

// IDLE at 0 arrives when the attack at 10 is 0.4 through its clip. It stays queued until the
// normalised time reaches 1.0, and the next frame plays it.
TEST_F(AnimatorBridge2DTest, ALowerPriorityRequestWaitsForTheAnimationToPlayThroughOnce) {
    Build();
    mob->SetState(AnimationState::ATTACK, 10);
    Step();
    StepUntilTime(0.4f);
    mob->SetState(AnimationState::IDLE, 0);
    Step();
    ASSERT_EQ(Shown(), "ATTACK");

    float before = 0;
    for (int i = 0; i < 100 && Shown() == "ATTACK"; ++i) {
        // Read ahead of each Step, so after the loop it holds the attack's time at the start of
        // the frame that switched to IDLE.
        before = Time();
        Step();
    }
    EXPECT_EQ(Shown(), "IDLE");
    // IDLE came the first frame the attack had reached the end of its first pass.
    EXPECT_GE(before, 1.0f);
    // The margin covers the advance of a single frame: a switch that came a frame later than
    // needed would exceed it.
    EXPECT_LT(before, 1.0f + 0.021f);
}

// Both priorities are 10, the boundary case: an equal request need not wait, so RUN shows after
// one Step although ATTACK is only 0.4 through.
TEST_F(AnimatorBridge2DTest, AnEqualOrHigherPriorityRequestCutsIn) {
    Build();
    mob->SetState(AnimationState::ATTACK, 10);
    Step();
    StepUntilTime(0.4f);
    mob->SetState(AnimationState::RUN, 10);
    Step();
    EXPECT_EQ(Shown(), "RUN");
}

// The animator already shows IDLE by default while the bridge's own state is still NONE. Taking
// the request updates state and priority but must not call Play, which would set the time back to
// the start.
TEST_F(AnimatorBridge2DTest, ARequestForTheStateAlreadyShownIsAdoptedWithoutPlayingItAgain) {
    Build();
    StepUntilTime(0.4f);
    const float before = Time();
    mob->Raise(AnimationState::IDLE, AnimationState::NONE, 3);
    Step();
    EXPECT_EQ(bridge->State(), AnimationState::IDLE);
    EXPECT_EQ(bridge->Priority(), 3);
    EXPECT_GT(Time(), before);  // went on instead of starting over
}

// The bridge last played WALK and has RUN at the head, so an animator in JUMP matches neither and
// the head stays queued. Once WALK shows again, the next Step hands RUN over.
TEST_F(AnimatorBridge2DTest, WaitsWhileTheAnimatorIsInNeitherTheLastNorTheNextState) {
    Build();
    mob->SetState(AnimationState::WALK);
    Step();
    animator->Play("JUMP");  // something else moved the animator away
    mob->SetState(AnimationState::RUN);
    Step();
    EXPECT_EQ(Shown(), "JUMP");
    animator->Play("WALK");
    Step();
    EXPECT_EQ(Shown(), "RUN");
}

struct OverrideCase {
    const char* name;
    // When false, the raise passes a null pointer and overrideState is not read.
    bool hasOverride;
    std::string overrideState;
    std::string expectedController;  // "Default", "Armed" or "Swim"
};

// WithParamInterface adds just the parameter, because AnimatorBridge2DTest already brings the
// gtest Test base and TestWithParam would bring a second one.
class AnimatorBridge2DOverrideTest : public AnimatorBridge2DTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(AnimatorBridge2DOverrideTest, TheOverrideStringChoosesTheControllerAndTheAnimationGoesOn) {
    auto armed = std::make_shared<Engine::AnimatorOverrideController>();
    auto swim = std::make_shared<Engine::AnimatorOverrideController>();
    Build({{"Armed", armed}, {"Swim", swim}});
    // The base can be set only now, since Build creates the controller. The mappings refer to the
    // same two objects, so they see it as well.
    armed->SetBase(controller);
    swim->SetBase(controller);

    const std::string armedName = "Armed";
    mob->SetState(AnimationState::WALK, 0, &armedName);
    Step();
    StepUntilTime(0.3f);
    ASSERT_EQ(animator->RuntimeController().get(), armed.get());
    const float before = Time();

    const OverrideCase& c = GetParam();
    // Old and new state are both WALK, so the override name is the one thing that changes. No Step
    // follows: controller, state and time are checked as the raise leaves them.
    mob->Raise(AnimationState::WALK, AnimationState::WALK, 0, c.hasOverride ? &c.overrideState : nullptr);
    const Engine::RuntimeAnimatorController* expected = armed.get();
    if (c.expectedController == "Default") expected = controller.get();
    if (c.expectedController == "Swim") expected = swim.get();
    EXPECT_EQ(animator->RuntimeController().get(), expected);
    EXPECT_EQ(Shown(), "WALK");
    EXPECT_FLOAT_EQ(Time(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorBridge2DOverrideTest,
                         ::testing::Values(OverrideCase{"NoneGoesBackToTheDefault", false, "", "Default"},
                                           OverrideCase{"MappedNameSwitches", true, "Swim", "Swim"},
                                           OverrideCase{"UnmappedNameChangesNothing", true, "Unknown", "Armed"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no mappings, a raise without an override must not put back the controller the bridge
// started with, or one set by other code would be lost.
TEST_F(AnimatorBridge2DTest, WithoutMappingsTheControllerIsNeverTouched) {
    Build();
    auto other = MakeStates({"IDLE", "WALK"});
    animator->SetRuntimeController(other);
    mob->SetState(AnimationState::WALK);
    EXPECT_EQ(animator->RuntimeController().get(), other.get());
}

// The bridge's state is WALK while the animator was moved to RUN at 0.6. Reset plays the bridge's
// state from the animator's current time, so WALK shows at 0.6 without a Step.
TEST_F(AnimatorBridge2DTest, ResetReplaysTheStateAtTheAnimatorsTime) {
    Build();
    mob->SetState(AnimationState::WALK);
    Step();
    animator->Play("RUN", 0, 0.6f);
    bridge->Reset();
    EXPECT_EQ(Shown(), "WALK");
    EXPECT_FLOAT_EQ(Time(), 0.6f);
    EXPECT_EQ(bridge->GetAnimator(), animator);
}

// The switch happens within Pause and UnPause themselves, so no frame has to run for the animator
// to stop or go on.
TEST_F(AnimatorBridge2DTest, PausingTheGameSwitchesTheAnimatorOffAndOn) {
    Build();
    TimeManager::Instance()->Pause(false);
    EXPECT_FALSE(animator->Enabled());
    TimeManager::Instance()->UnPause(false);
    EXPECT_TRUE(animator->Enabled());
}

TEST_F(AnimatorBridge2DTest, AStateTheAnimatorLacksIsSkippedWithOneWarning) {
    Build();
    // Three rounds show two things: the unknown state leaves the queue, as WALK behind it still
    // gets its turn, and its warning is given once instead of on each request.
    for (int i = 0; i < 3; ++i) {
        mob->SetState(AnimationState::CUSTOM_1);
        Step();
        mob->SetState(AnimationState::WALK);
        Step();
        EXPECT_EQ(Shown(), "WALK");
        EXPECT_TRUE(bridge->QueuedStates().empty());
    }
    EXPECT_EQ(console.Count("skips AnimationState CUSTOM_1"), 1u);
}

TEST_F(AnimatorBridge2DTest, AnOverrideChangedBeforeAnyStateSwitchesTheControllerAndQueuesNothing) {
    auto armed = std::make_shared<Engine::AnimatorOverrideController>();
    Build({{"Armed", armed}});
    armed->SetBase(controller);
    const std::string armedName = "Armed";
    // NONE to NONE carries nothing but the override name. The controller has to change, yet NONE
    // must neither be queued nor be reported as a state the animator lacks.
    mob->Raise(AnimationState::NONE, AnimationState::NONE, 0, &armedName);
    EXPECT_EQ(animator->RuntimeController().get(), armed.get());
    EXPECT_TRUE(bridge->QueuedStates().empty()) << "NONE is no animation to play";
    Step();
    EXPECT_EQ(Shown(), "IDLE");
    EXPECT_EQ(console.Count("skips AnimationState"), 0u);
    mob->SetState(AnimationState::WALK);
    Step();
    EXPECT_EQ(Shown(), "WALK");
}

TEST_F(AnimatorBridge2DTest, TheQueueIsBoundedWhileTheAnimatorHoldsItBack) {
    Build();
    mob->SetState(AnimationState::WALK);
    Step();
    animator->Play("JUMP");  // the bridge now waits for WALK or the head to show
    // Neither WALK nor JUMP is in the cycle, so the animator never shows the last state or the
    // head and the queue cannot drain. RUN at i = 3 equals the head queued at i = 0 and is
    // dropped, so the front may be older than a count back from -99 suggests; that is why its
    // priority is checked with "at least".
    const AnimationState cycle[] = {AnimationState::RUN, AnimationState::ATTACK, AnimationState::IDLE};
    for (int i = 0; i < 100; ++i) {
        mob->SetState(cycle[i % 3], -i);  // falling priorities: none is promoted
        Step();
    }
    EXPECT_EQ(bridge->QueuedStates().size(), AnimatorAnimationBridge_2D::MaxQueuedStates);
    EXPECT_EQ(bridge->QueuedPriorities().Count(), AnimatorAnimationBridge_2D::MaxQueuedStates);
    // The oldest requests made room: what waits are the latest ones, newest last.
    EXPECT_GE(bridge->QueuedPriorities().Items().front(),
              -(100 - static_cast<int>(AnimatorAnimationBridge_2D::MaxQueuedStates)));
    EXPECT_EQ(bridge->QueuedPriorities().Items().back(), -99);
    EXPECT_EQ(bridge->QueuedStates().back(), cycle[99 % 3]);
}

struct MissingCase {
    const char* name;
    bool withMob;
    bool withAnimator;
    const char* error;
};

class AnimatorBridge2DMissingTest : public AnimatorBridge2DTest, public ::testing::WithParamInterface<MissingCase> {};

// Builds its objects by hand because Build always adds both parts. The bridge has to report the
// error on its first Step and then ignore requests.
TEST_P(AnimatorBridge2DMissingTest, ReportsWhatIsMissingAndStaysInert) {
    const MissingCase& c = GetParam();
    Engine::SceneObject* o = world->CreateObject("Mob");
    FakeMob* fake = c.withMob ? o->AddComponent<FakeMob>() : nullptr;
    auto* b = o->AddComponent<AnimatorAnimationBridge_2D>();
    if (c.withAnimator) o->AddComponent<Engine::Animator>()->SetRuntimeController(MakeStates({"IDLE", "WALK"}));
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, c.error));
    // Reached in the NoAnimator case alone, as without a mob nothing can raise a request.
    if (fake) {
        fake->SetState(AnimationState::WALK);
        Step();
        EXPECT_TRUE(b->QueuedStates().empty());
        EXPECT_EQ(b->State(), AnimationState::NONE);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorBridge2DMissingTest,
    ::testing::Values(
        MissingCase{"NoMob", false, true, "Animator Animation Bridge (2D) unable to find Character or Enemy reference"},
        MissingCase{"NoAnimator", true, false, "Platform Animator unable to find Engine Animator reference"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two mappings with one name leave no single answer for that name. The bridge reports it while
// starting and queues nothing afterwards, so the default IDLE stays.
TEST_F(AnimatorBridge2DTest, ARepeatedOverrideNameIsAConfigurationFaultThatStopsTheBridge) {
    auto a = std::make_shared<Engine::AnimatorOverrideController>();
    Build({{"Armed", a}, {"Armed", a}});
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "\"Armed\""));
    mob->SetState(AnimationState::WALK);
    Step();
    EXPECT_EQ(Shown(), "IDLE");
    EXPECT_TRUE(bridge->QueuedStates().empty());
}

// The reverse of Build's layout: the bridge sits beside the animator on the child and has to look
// upwards for the mob.
TEST_F(AnimatorBridge2DTest, FindsTheMobOnAParentAndLeavesItWhenDestroyed) {
    controller = MakeStates({"IDLE", "WALK"});
    Engine::SceneObject* o = world->CreateObject("Mob");
    mob = o->AddComponent<FakeMob>();
    Engine::SceneObject* art = world->CreateObject("Art");
    art->GetTransform().SetParent(&o->GetTransform());
    bridge = art->AddComponent<AnimatorAnimationBridge_2D>();
    animator = art->AddComponent<Engine::Animator>();
    animator->SetRuntimeController(controller);
    Step();
    // The bridge is the one listener. The counts after Destroy must fall to 0 for the mob and the
    // time manager alike, since a handler left behind would call into a destroyed component.
    EXPECT_EQ(mob->ChangeAnimationState.Count(), 1u);
    mob->SetState(AnimationState::WALK);
    Step();
    EXPECT_EQ(Shown(), "WALK");

    world->Destroy(bridge);
    Step();
    EXPECT_EQ(mob->ChangeAnimationState.Count(), 0u);
    EXPECT_EQ(TimeManager::Instance()->GamePaused.Count(), 0u);
}

}  // namespace
