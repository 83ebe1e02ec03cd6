/*
 * Drives the animation bridges one at a time with fake characters and looks at what reaches the
 * animator, the legacy animation component or the console. The usual path is the same throughout:
 * a fake publishes a state with a priority, the bridge queues or plays it, and a frame step lets
 * the animator catch up. Set-ups configure a bridge after adding it and before the first step,
 * because that step is when it starts. Where a check follows a request without a step, the bridge
 * has to react inside the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/animation/AnimationBridgeTypes.hpp"
#include "character/animation/AnimationBridge_2DCharacterSystem.hpp"
#include "character/animation/AnimationBridge_DebugLog.hpp"
#include "character/animation/AnimatorAnimationBridge_2DWithModifiers.hpp"
#include "character/animation/AnimatorAnimationBridge_2DWithTransitions.hpp"
#include "character/animation/AnimatorAnimationBridge_3D.hpp"
#include "character/animation/AnimatorAnimationBridge_3DExtraParams.hpp"
#include "character/animation/AnimatorOverrideAsAnimationBridge.hpp"
#include "character/animation/AnimatorRootAnimationMatcher.hpp"
#include "character/animation/LegacyAnimationBridge.hpp"
#include "character/animation/ParticleEffect_Bridge.hpp"
#include "character/animation/SimpleCharacter.hpp"
#include "character/common/TimeManager.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/BridgeRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::BridgeCharacter;
using CharacterTests::FakeAimer;
using CharacterTests::FakeMob;
using CharacterTests::MakeStates;
using Engine::ConsoleLevel;

namespace {

// Shared base of the bridge tests: gives the world a time manager and offers helpers for adding
// animators and reading the state shown.
class BridgeFamilyTest : public TestSupport::EngineFixture {
protected:
    BridgeFamilyTest() { world->CreateObject("TimeManager")->AddComponent<TimeManager>(); }
    // This body runs before the base fixture is torn down, so the manager can still be reached; a
    // pause left on by a test is lifted here and does not reach the next one.
    ~BridgeFamilyTest() override {
        if (TimeManager::Paused()) TimeManager::Instance()->UnPause(false);
    }

    /// A child of `parent` named "Art" with an animator running `controller`.
    Engine::Animator* AddAnimator(Engine::SceneObject* parent, Engine::AnimatorControllerRef controller) {
        Engine::SceneObject* art = world->CreateObject("Art");
        art->GetTransform().SetParent(&parent->GetTransform(), false);
        auto* a = art->AddComponent<Engine::Animator>();
        a->SetRuntimeController(std::move(controller));
        return a;
    }
    /// A new world with its time manager, for a test that runs several set-ups.
    void FreshWorld() {
        // The old world is destroyed before the new one is built; assigning directly would have
        // both alive at once, with two time managers. Pointers a fixture kept into the old world
        // are stale until its Build sets them again.
        world.reset();
        world = std::make_unique<Engine::World>();
        world->CreateObject("TimeManager")->AddComponent<TimeManager>();
    }
    // Copies the name of the state on layer 0 into a string of its own, so the result doesn't
    // depend on the state info it was read from.
    static std::string Shown(const Engine::Animator* a) { return std::string(a->GetCurrentStateInfo(0).name); }
};

// ---------------------------------------------------------------- with modifiers

class ModifiersBridgeTest : public BridgeFamilyTest {
protected:
    // Builds a hero whose attack takes both aim and side modifiers and whose walk takes only the
    // side. The animator has no left-hand attack states on purpose, which one of the tests relies
    // on.
    void Build(bool withAimer = true) {
        Engine::SceneObject* o = world->CreateObject("Hero");
        character = o->AddComponent<BridgeCharacter>();
        if (withAimer) aimer = o->AddComponent<FakeAimer>();
        bridge = o->AddComponent<AnimatorAnimationBridge_2DWithModifiers>();
        bridge->statesWithAimUpModifer = {AnimationState::ATTACK_SHOOT};
        bridge->statesWithAimDownModifer = {AnimationState::ATTACK_SHOOT};
        bridge->statesWithLeftRightModifer = {AnimationState::ATTACK_SHOOT, AnimationState::WALK};
        animator = AddAnimator(o, MakeStates({"IDLE", "WALK_RIGHT", "WALK_LEFT", "ATTACK_SHOOT_RIGHT",
                                              "ATTACK_SHOOT_UP_RIGHT", "ATTACK_SHOOT_DOWN_RIGHT", "JUMP"}));
        // The first step starts the components, so the lists and the animator have to be in place
        // by now.
        Step();
    }
    BridgeCharacter* character = nullptr;
    // Stays null after Build(false); only tests that build with an aimer may use it.
    FakeAimer* aimer = nullptr;
    AnimatorAnimationBridge_2DWithModifiers* bridge = nullptr;
    Engine::Animator* animator = nullptr;
};

// One row of input and expected name. Only the vertical aim varies, since the horizontal part is
// fixed at 0.5 in the test; facing goes into the character's lastFaced.
struct ModifierCase {
    AnimationState state;
    float aimY;
    int facing;
    const char* expected;
};

class ModifiersNameTest : public ModifiersBridgeTest, public ::testing::WithParamInterface<ModifierCase> {};

// Asks the bridge for the name directly and plays nothing, so names the animator lacks, such as
// ATTACK_SHOOT_UP_LEFT, can be checked as well.
TEST_P(ModifiersNameTest, BuildsTheStateNameFromAimAndFacing) {
    Build();
    const ModifierCase& c = GetParam();
    aimer->direction = {0.5f, c.aimY};
    character->lastFaced = c.facing;
    const AnimationEventArgs args(c.state, AnimationState::IDLE, nullptr);
    EXPECT_EQ(bridge->GetNewStateString(args), c.expected);
}

// The rows at 0.33 and 0.32 pin the aim limit from both sides: the first adds UP, the second adds
// nothing, and -0.33 adds DOWN. The last row is in none of the lists and keeps its plain name
// whatever the aim and facing are.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModifiersNameTest,
    ::testing::Values(ModifierCase{AnimationState::ATTACK_SHOOT, 0.8f, -1, "ATTACK_SHOOT_UP_LEFT"},
                      ModifierCase{AnimationState::ATTACK_SHOOT, 0.33f, 1, "ATTACK_SHOOT_UP_RIGHT"},
                      ModifierCase{AnimationState::ATTACK_SHOOT, 0.32f, 1, "ATTACK_SHOOT_RIGHT"},
                      ModifierCase{AnimationState::ATTACK_SHOOT, -0.33f, 1, "ATTACK_SHOOT_DOWN_RIGHT"},
                      ModifierCase{AnimationState::WALK, 0.8f, 1, "WALK_RIGHT"},  // not in the aim lists
                      ModifierCase{AnimationState::WALK, 0, 0, "WALK_LEFT"},      // only 1 is right
                      ModifierCase{AnimationState::JUMP, -0.9f, -1, "JUMP"}));

// The missing aimer costs only the vertical part: the state is in the aim lists, yet the name goes
// straight from ATTACK_SHOOT to the side.
TEST_F(ModifiersBridgeTest, WithoutAnAimerOnlyTheSideIsAddedAndAWarningSaysSo) {
    Build(false);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Can't use UP or DOWN modifiers as no aimer could be found"));
    const AnimationEventArgs args(AnimationState::ATTACK_SHOOT, AnimationState::IDLE, nullptr);
    EXPECT_EQ(bridge->GetNewStateString(args), "ATTACK_SHOOT_RIGHT");
}

// The character's state stays ATTACK_SHOOT throughout, so the second animation can only come from
// the bridge noticing the new aim by itself.
TEST_F(ModifiersBridgeTest, PlaysTheModifiedNameAndReplaysWhenTheAimClassChanges) {
    Build();
    character->SetAnimationState(AnimationState::ATTACK_SHOOT);
    Step();
    EXPECT_EQ(Shown(animator), "ATTACK_SHOOT_RIGHT");
    EXPECT_EQ(bridge->State(), "ATTACK_SHOOT_RIGHT");

    aimer->direction = {0.5f, 0.9f};
    Step();  // the change of aim class queues the state again
    Step();
    EXPECT_EQ(Shown(animator), "ATTACK_SHOOT_UP_RIGHT");
    aimer->direction = {0.5f, 0.95f};  // same class: nothing new
    Step();
    // Going from 0.9 to 0.95 stays above the UP limit, so an empty queue shows that the bridge
    // compares the class of the aim and not its raw value.
    EXPECT_EQ(bridge->QueuedCount(), 0u);
}

// A request below the current priority is held until the running animation has gone through once,
// then it plays; it is not thrown away.
TEST_F(ModifiersBridgeTest, ALowerPriorityRequestWaitsForOnePass) {
    Build();
    // The priority is set before the state so that the request published by the next call carries
    // it.
    character->SetPriority(5);
    character->SetAnimationState(AnimationState::ATTACK_SHOOT);
    Step();
    character->SetPriority(0);
    character->SetAnimationState(AnimationState::JUMP);
    Step();
    // One frame after the request the attack is still showing, which proves the wait before the
    // loop looks for its end.
    EXPECT_EQ(Shown(animator), "ATTACK_SHOOT_RIGHT");
    // The limit of 60 frames, 1.2 s, ends the loop even if JUMP never comes, and the check after
    // it then fails.
    for (int i = 0; i < 60 && Shown(animator) != "JUMP"; ++i) Step();
    EXPECT_EQ(Shown(animator), "JUMP");
    EXPECT_GE(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

// Both requests are made before a step, so the missing state is at the head of the queue. It must
// be passed over with a warning and must not block the JUMP behind it.
TEST_F(ModifiersBridgeTest, AStateTheAnimatorLacksIsSkipped) {
    Build();
    character->lastFaced = -1;
    character->SetAnimationState(AnimationState::ATTACK_SHOOT);  // ATTACK_SHOOT_LEFT does not exist
    character->SetAnimationState(AnimationState::JUMP);
    Step();
    Step();
    EXPECT_EQ(Shown(animator), "JUMP");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "ATTACK_SHOOT_LEFT"));
}

// ---------------------------------------------------------------- with transitions

class TransitionsBridgeTest : public BridgeFamilyTest {
protected:
    // Builds a mob with listed transitions and a controller holding their combined states. The
    // loop flag goes to the animator's states and decides whether they repeat or play once.
    void Build(bool loop = true) {
        Engine::SceneObject* o = world->CreateObject("Mob");
        mob = o->AddComponent<FakeMob>();
        bridge = o->AddComponent<AnimatorAnimationBridge_2DWithTransitions>();
        // FALL to LAND is listed twice, and the name test still expects FALL_TO_LAND, so a
        // repeated pair must not upset the set-up.
        bridge->transitions = {{AnimationState::JUMP, AnimationState::LAND},
                               {AnimationState::FALL, AnimationState::LAND},
                               {AnimationState::FALL, AnimationState::LAND}};
        animator =
            AddAnimator(o, MakeStates({"IDLE", "LAND", "FALL_TO_LAND", "JUMP_TO_LAND", "WALK", "FALL"}, 10, loop));
        Step();
    }
    FakeMob* mob = nullptr;
    AnimatorAnimationBridge_2DWithTransitions* bridge = nullptr;
    Engine::Animator* animator = nullptr;
};

// The previous state comes first here, in reading order, while Raise takes the new state first;
// the test swaps them.
struct TransitionCase {
    AnimationState previous;
    AnimationState state;
    const char* expected;
};

class TransitionsNameTest : public TransitionsBridgeTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionsNameTest, AListedChangePlaysItsOwnState) {
    Build();
    const TransitionCase& c = GetParam();
    mob->Raise(c.state, c.previous, 0);
    Step();
    EXPECT_EQ(Shown(animator), c.expected);
}

// A listed pair plays the combined state and an unlisted one plays the new state's own name. The
// last row goes from LAND to FALL, the reverse of a listed pair, and shows that direction matters.
INSTANTIATE_TEST_SUITE_P(Cases, TransitionsNameTest,
                         ::testing::Values(TransitionCase{AnimationState::FALL, AnimationState::LAND, "FALL_TO_LAND"},
                                           TransitionCase{AnimationState::JUMP, AnimationState::LAND, "JUMP_TO_LAND"},
                                           TransitionCase{AnimationState::WALK, AnimationState::LAND, "LAND"},
                                           TransitionCase{AnimationState::LAND, AnimationState::FALL, "FALL"}));

// A looping animation has no end worth waiting for, so priority 0 replaces priority 5 on the next
// frame. Played once, WALK keeps its place and IDLE has to wait.
TEST_F(TransitionsBridgeTest, ALowerPriorityRequestGoesThroughWhileTheAnimationLoops) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        // Both rounds build a mob of their own, so each gets a new world and nothing from the
        // first round can raise events or log in the second.
        FreshWorld();
        Build(loop);
        mob->Raise(AnimationState::WALK, AnimationState::IDLE, 5);
        Step();
        mob->Raise(AnimationState::IDLE, AnimationState::WALK, 0);
        Step();
        EXPECT_EQ(Shown(animator), loop ? "IDLE" : "WALK");
    }
}

// ---------------------------------------------------------------- 3D

class Bridge3DTest : public BridgeFamilyTest {
protected:
    // Creates a hero with an aimer, the chosen bridge and an animator that has one state but many
    // parameters, since a 3D bridge talks to the controller through parameters and not by state
    // name. Both bridge types share the list, so the plain one simply leaves some of it alone.
    template <class Bridge = AnimatorAnimationBridge_3D> Bridge* Build(bool ensure) {
        auto c = MakeStates({"Locomotion"});
        for (const char* f : {"GunPositionX", "GunPositionY", "VelocityX", "VelocityY", "SlopeRotation", "Health"})
            c->AddParameter(f, Engine::AnimatorParameterType::Float);
        for (const char* i : {"State", "PreviousState", "FacingDirection"})
            c->AddParameter(i, Engine::AnimatorParameterType::Int);
        c->AddParameter("HasPlayed", Engine::AnimatorParameterType::Bool);
        Engine::SceneObject* o = world->CreateObject("Hero");
        character = o->AddComponent<BridgeCharacter>();
        aimer = o->AddComponent<FakeAimer>();
        auto* b = o->AddComponent<Bridge>();
        // Set before the first step, so the choice already applies to the first state handed over.
        b->ensureStatePlaysForOneFrame = ensure;
        animator = AddAnimator(o, c);
        Step();
        return b;
    }
    int StateParameter() const { return animator->GetInteger("State"); }
    BridgeCharacter* character = nullptr;
    FakeAimer* aimer = nullptr;
    Engine::Animator* animator = nullptr;
};

// Two states are requested within one frame. With the option on, WALK (100) is shown for a frame
// and JUMP (200) follows with 100 as its previous state. With it off, only JUMP arrives, and the
// previous state reads -1 because WALK was never handed over.
TEST_F(Bridge3DTest, HandsStatesOverAsParametersOneFrameEachWhenAsked) {
    for (bool ensure : {false, true}) {
        SCOPED_TRACE(ensure ? "each state shown" : "latest only");
        FreshWorld();
        Build(ensure);
        character->SetAnimationState(AnimationState::WALK);
        character->SetAnimationState(AnimationState::JUMP);
        Step();
        EXPECT_EQ(StateParameter(), ensure ? 100 : 200);
        Step();
        EXPECT_EQ(StateParameter(), 200);
        EXPECT_EQ(animator->GetInteger("PreviousState"), ensure ? 100 : -1);
    }
}

TEST_F(Bridge3DTest, HasPlayedTurnsTrueAfterTheOneShotLength) {
    auto* bridge = Build(false);
    character->SetAnimationState(AnimationState::ATTACK);
    Step();
    EXPECT_FALSE(animator->GetBool("HasPlayed"));
    // 0.25 s at 0.02 s a frame: the 13th frame of the state.
    Step(11);
    // One frame plus eleven is twelve, or 0.24 s, just short of 0.25 s; the next step makes it
    // 0.26 s and turns the flag.
    EXPECT_FALSE(bridge->HasPlayed());
    Step();
    EXPECT_TRUE(bridge->HasPlayed());
    EXPECT_TRUE(animator->GetBool("HasPlayed"));
}

// The first half checks that the values are passed on unchanged, signs included. The second half
// turns the aim after a death and expects the old one to remain.
TEST_F(Bridge3DTest, SetsAimVelocityAndFacingAndHoldsTheAimWhileDead) {
    Build(false);
    aimer->direction = {0.6f, 0.8f};
    character->SetVelocity({2, -3});
    character->lastFaced = -1;
    Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("GunPositionX"), 0.6f);
    EXPECT_FLOAT_EQ(animator->GetFloat("GunPositionY"), 0.8f);
    EXPECT_FLOAT_EQ(animator->GetFloat("VelocityX"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("VelocityY"), -3);
    EXPECT_EQ(animator->GetInteger("FacingDirection"), -1);

    character->SetAnimationState(AnimationState::DEATH);
    // The death has to reach the bridge before the aim changes; otherwise the new direction could
    // still be taken over in the same frame.
    Step();
    aimer->direction = {1, 0};
    Step();
    // The aimer now says 0, so 0.8 can only be the value held from before the death.
    EXPECT_FLOAT_EQ(animator->GetFloat("GunPositionY"), 0.8f);
}

// DEATH is 2000 as a parameter and has to be in place first, or the return to idle would prove
// nothing.
TEST_F(Bridge3DTest, RespawnGoesBackToIdle) {
    Build(true);
    character->SetAnimationState(AnimationState::DEATH);
    Step(2);
    ASSERT_EQ(StateParameter(), 2000);
    // No step follows, so the bridge must write both parameters while the respawn call runs.
    character->Respawn();
    EXPECT_EQ(StateParameter(), 0);
    EXPECT_EQ(animator->GetInteger("PreviousState"), 2000);
}

// Covers a hero without a health component, which reports 0, and then one with it. The two need
// separate worlds because the components of a built hero are fixed by its first step.
TEST_F(Bridge3DTest, ExtraParametersCarryTheSlopeAndTheHealth) {
    Build<AnimatorAnimationBridge_3DExtraParams>(false);
    character->GetTransform().SetRotation(12);
    Step();
    EXPECT_NEAR(animator->GetFloat("SlopeRotation"), 12, 1e-4);
    EXPECT_FLOAT_EQ(animator->GetFloat("Health"), 0);  // no health component

    FreshWorld();
    Engine::SceneObject* o = world->CreateObject("Hero");
    o->AddComponent<BridgeCharacter>();
    auto* health = o->AddComponent<CharacterHealth>();
    health->startingHealth = 3;
    // Start 3, maximum 5 and a later value of 4 are all different, so the final check tells the
    // current health from the other two and from a fraction such as 0.8.
    health->maxHealth = 5;
    o->AddComponent<AnimatorAnimationBridge_3DExtraParams>();
    auto c = MakeStates({"Locomotion"});
    c->AddParameter("Health", Engine::AnimatorParameterType::Float);
    animator = AddAnimator(o, c);
    Step();
    health->SetCurrentHealth(4);
    Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("Health"), 4);
}

// The object has no character at all; the bridge has to log the error in its first step and carry
// on without one.
TEST_F(Bridge3DTest, WithoutAMobItReportsIt) {
    world->CreateObject("Lonely")->AddComponent<AnimatorAnimationBridge_3D>();
    Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error,
                                 "Animator Animation Bridge (3D) unable to find Character or Enemy reference"));
}

// ---------------------------------------------------------------- legacy

class LegacyBridgeTest : public BridgeFamilyTest {
protected:
    // Puts the animation and the bridge on a child of the hero, so the bridge has to find the
    // character on a parent. The clip list is filled before the step, which is when the bridge
    // adds the clips.
    void Build(std::vector<LegacyAnimation> data) {
        Engine::SceneObject* o = world->CreateObject("Hero");
        character = o->AddComponent<BridgeCharacter>();
        Engine::SceneObject* art = world->CreateObject("Art");
        art->GetTransform().SetParent(&o->GetTransform());
        animation = art->AddComponent<Engine::Animation>();
        bridge = art->AddComponent<LegacyAnimationBridge>();
        bridge->animationData = std::move(data);
        Step();
    }
    // Makes a clip of ten frames at ten a second, so about one second long. All clips get the same
    // name, which means the names the tests look up must come from the states.
    static LegacyAnimation Clip(AnimationState state, float fade = 0.1f,
                                Engine::WrapMode mode = Engine::WrapMode::Loop) {
        return {state, Engine::MakePlaceholderClip("clip", 10, Engine::Color32{1, 2, 3, 255}, 10.0f), mode, fade};
    }
    BridgeCharacter* character = nullptr;
    Engine::Animation* animation = nullptr;
    LegacyAnimationBridge* bridge = nullptr;
};

// Clips are registered under the state's name with the wrap mode of their entry, and a state
// change then starts the matching one.
TEST_F(LegacyBridgeTest, AddsTheClipsUnderStateNamesAndCrossFadesToTheState) {
    Build({Clip(AnimationState::IDLE), Clip(AnimationState::WALK, 0.2f, Engine::WrapMode::PingPong)});
    ASSERT_NE(animation->State("WALK"), nullptr);
    EXPECT_EQ(animation->State("WALK")->wrapMode, Engine::WrapMode::PingPong);
    character->SetAnimationState(AnimationState::WALK);
    Step();
    EXPECT_TRUE(animation->IsPlaying("WALK"));
    EXPECT_EQ(bridge->State(), AnimationState::WALK);
}

// After an unmapped request the bridge must look as if nothing was asked: no current state,
// priority -1 and nothing left in the queue to be tried again.
TEST_F(LegacyBridgeTest, AnUnmappedStateIsReportedAndDropped) {
    Build({Clip(AnimationState::IDLE)});
    character->SetAnimationState(AnimationState::CUSTOM_1);
    Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Unable to find an animation for AnimationState: CUSTOM_1"));
    EXPECT_EQ(bridge->State(), AnimationState::NONE);
    EXPECT_EQ(bridge->Priority(), -1);
    EXPECT_EQ(bridge->QueuedCount(), 0u);
}

// The attack holds off the lower priority until its clip has run once. One second at 0.02 s a
// frame is about 50 frames, so the switch may not come before frame 46; the cap of 200 keeps a
// bridge that never switches from hanging the test.
TEST_F(LegacyBridgeTest, ALowerPriorityStateWaitsForTheClipsFirstPass) {
    Build({Clip(AnimationState::IDLE), Clip(AnimationState::ATTACK, 0, Engine::WrapMode::ClampForever)});
    character->SetPriority(10);
    character->SetAnimationState(AnimationState::ATTACK);
    Step();
    character->SetPriority(0);
    character->SetAnimationState(AnimationState::IDLE);
    int frames = 0;
    while (bridge->State() == AnimationState::ATTACK && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(bridge->State(), AnimationState::IDLE);
    // The clip's own time confirms the reason for the switch: it had reached its end, and the
    // bridge did not just let a number of frames pass.
    EXPECT_GE(animation->State("ATTACK")->NormalizedTime(), 1.0f);
    EXPECT_GT(frames, 45);  // about one second of clip
}

// Set-up stops at the second IDLE entry, so the WALK clip after it is never added, and later state
// changes are not even queued.
TEST_F(LegacyBridgeTest, ARepeatedStateStopsTheSetUp) {
    Build({Clip(AnimationState::IDLE), Clip(AnimationState::IDLE), Clip(AnimationState::WALK)});
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "more than one animation for AnimationState: IDLE"));
    EXPECT_EQ(animation->State("WALK"), nullptr);
    character->SetAnimationState(AnimationState::WALK);
    EXPECT_EQ(bridge->QueuedCount(), 0u);
}

// Two objects cover the two checks: the first lacks a character, the second has one but no
// animation component. One step starts both, and each must log its own message.
TEST_F(LegacyBridgeTest, ReportsAMissingCharacterOrAnimation) {
    world->CreateObject("NoCharacter")->AddComponent<LegacyAnimationBridge>();
    Engine::SceneObject* o = world->CreateObject("NoAnimation");
    o->AddComponent<BridgeCharacter>();
    o->AddComponent<LegacyAnimationBridge>();
    Step();
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Error, "Legacy Animation Bridge unable to find Character or Enemy reference"));
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Error, "Legacy Animation Bridge unable to find Engine Animation reference"));
}

// ---------------------------------------------------------------- override as animation

TEST_F(BridgeFamilyTest, OverrideAsAnimationPlaysTheOverrideStringOrIdle) {
    Engine::SceneObject* o = world->CreateObject("Mob");
    auto* mob = o->AddComponent<FakeMob>();
    auto* bridge = o->AddComponent<AnimatorOverrideAsAnimationBridge>();
    Engine::Animator* animator = AddAnimator(o, MakeStates({"WALK", "IDLE", "Dance"}));
    Step();

    const std::string dance = "Dance";
    // The checks here follow the request without a step in between, so this bridge must switch the
    // animator inside the event.
    mob->SetState(AnimationState::WALK, 0, &dance);
    EXPECT_EQ(Shown(animator), "Dance");
    // Ten frames move the dance forward, so that a restart would show up as a changed time below.
    Step(10);
    const float t = animator->GetCurrentStateInfo(0).normalizedTime;
    mob->SetState(AnimationState::RUN, 0, &dance);  // the same override: not restarted
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, t);
    const std::string empty;
    // An empty override counts as none, the same as a null one further down, and falls back to
    // IDLE.
    mob->SetState(AnimationState::RUN, 0, &empty);
    EXPECT_EQ(Shown(animator), "IDLE");
    // Goes back to the dance first; from IDLE the null override would pass without changing
    // anything.
    mob->SetState(AnimationState::RUN, 0, &dance);
    mob->SetState(AnimationState::RUN, 0, nullptr);
    EXPECT_EQ(Shown(animator), "IDLE");

    // Reset shows IDLE but keeps the animator's place in the cycle: halfway through WALK becomes
    // halfway through IDLE.
    animator->Play("WALK", 0, 0.5f);
    bridge->Reset();
    EXPECT_EQ(Shown(animator), "IDLE");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
}

// The bridge looks for its mob and its animator separately, so an object lacking each one is
// needed to see both messages.
TEST_F(BridgeFamilyTest, OverrideAsAnimationReportsWhatIsMissing) {
    world->CreateObject("NoMob")->AddComponent<AnimatorOverrideAsAnimationBridge>();
    Engine::SceneObject* o = world->CreateObject("NoAnimator");
    o->AddComponent<FakeMob>();
    o->AddComponent<AnimatorOverrideAsAnimationBridge>();
    Step();
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Error, " Animation Bridge) unable to find Character or Enemy reference"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, " Animation Bridge unable to find Engine Animator reference"));
}

// ---------------------------------------------------------------- debug log

TEST_F(BridgeFamilyTest, DebugLogWritesEachStateWithItsPriorityWhileEnabled) {
    // The log line is the state's name with the priority in brackets, written during the call. A
    // disabled bridge must stay silent, so the second request uses a state and priority not logged
    // before.
    Engine::SceneObject* o = world->CreateObject("Mob");
    auto* mob = o->AddComponent<FakeMob>();
    auto* bridge = o->AddComponent<AnimationBridge_DebugLog>();
    Step();
    mob->SetState(AnimationState::IDLE_BALANCE, 3);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, "IDLE_BALANCE (3)"));
    bridge->SetEnabled(false);
    mob->SetState(AnimationState::WALK, 1);
    EXPECT_FALSE(console.Contains("WALK (1)"));
}

// ---------------------------------------------------------------- sprite-sheet player

TEST_F(BridgeFamilyTest, CharacterSystemNamesEachStatesClip) {
    Engine::SceneObject* o = world->CreateObject("Mob");
    auto* mob = o->AddComponent<FakeMob>();
    auto* bridge = o->AddComponent<AnimationBridge_2DCharacterSystem>();
    // The list covers three cases: WALK appears twice and the first entry wins, RUN has an entry
    // that yields no clip, and JUMP is absent and falls back to the state's own name.
    bridge->mappings = {{AnimationState::WALK, "Walk"}, {AnimationState::WALK, "Stroll"}, {AnimationState::RUN, ""}};
    auto* simple = o->AddComponent<CharacterSystem2D::SimpleCharacter>();
    Engine::Animator* animator = AddAnimator(o, MakeStates({"IDLE", "Walk", "JUMP"}));
    Step(2);
    // A null result means the state has no clip, so the pointer is checked before it is read.
    ASSERT_NE(bridge->ClipNameOf(AnimationState::WALK), nullptr);
    EXPECT_EQ(*bridge->ClipNameOf(AnimationState::WALK), "Walk");
    EXPECT_EQ(bridge->ClipNameOf(AnimationState::RUN), nullptr);
    ASSERT_NE(bridge->ClipNameOf(AnimationState::JUMP), nullptr);
    EXPECT_EQ(*bridge->ClipNameOf(AnimationState::JUMP), "JUMP");

    mob->SetState(AnimationState::WALK);
    EXPECT_EQ(Shown(animator), "Walk");
    mob->SetState(AnimationState::RUN);  // left out
    // A state without a clip must not be passed on to the player, so nothing is waiting there.
    EXPECT_EQ(simple->QueuedAnimation(), "");
}

// The current animation has to be shown for a frame before another replaces it, and there is room
// for a single waiting request, so a newer one overwrites the older.
TEST_F(BridgeFamilyTest, SimpleCharacterLetsOnlyTheLatestRequestWaitForTheCurrentOne) {
    Engine::SceneObject* o = world->CreateObject("Mob");
    auto* simple = o->AddComponent<CharacterSystem2D::SimpleCharacter>();
    Engine::Animator* animator = AddAnimator(o, MakeStates({"WALK", "IDLE", "JUMP", "RUN"}));
    Step();
    EXPECT_EQ(Shown(animator), "IDLE");
    // IDLE has already been shown, which is why JUMP can start at once. JUMP itself has not, so
    // the next two requests wait, and RUN pushes out WALK.
    EXPECT_TRUE(simple->HasPlayed());

    simple->SwitchAnimation("JUMP");  // shown: plays at once
    EXPECT_EQ(Shown(animator), "JUMP");
    EXPECT_FALSE(simple->HasPlayed());
    simple->SwitchAnimation("WALK");
    simple->SwitchAnimation("RUN");
    EXPECT_EQ(simple->QueuedAnimation(), "RUN");
    EXPECT_EQ(Shown(animator), "JUMP");
    Step();
    EXPECT_EQ(Shown(animator), "RUN");
    EXPECT_EQ(simple->CurrentAnimation(), "RUN");
    EXPECT_EQ(simple->QueuedAnimation(), "");
}

// ---------------------------------------------------------------- root motion

TEST_F(BridgeFamilyTest, RootAnimationMatcherHandsTheArtsMovementToTheCharacter) {
    // Runs the same movement with and without root motion, each in a new world so that only one
    // hero and one matcher are present.
    for (bool rootMotion : {true, false}) {
        SCOPED_TRACE(rootMotion ? "root motion" : "no root motion");
        FreshWorld();
        Engine::SceneObject* o = world->CreateObject("Hero");
        o->GetTransform().SetPosition({5, 1, 0});
        auto* character = o->AddComponent<BridgeCharacter>();
        Engine::Animator* animator = AddAnimator(o, MakeStates({"IDLE"}));
        animator->applyRootMotion = rootMotion;
        auto* matcher = animator->Owner().AddComponent<AnimatorRootAnimationMatcher>();
        matcher->character = character;
        Step();
        // Moves the art by hand, in place of an animation. With root motion the hero goes from (5,
        // 1) to (5.5, 1.25) and the art returns to its local origin, so the offset is not applied
        // twice. Without it the hero stays and the art keeps its offset.
        animator->GetTransform().SetLocalPosition({0.5f, 0.25f, 0});
        Step();
        const Engine::Vec3 expected = rootMotion ? Engine::Vec3{5.5f, 1.25f, 0} : Engine::Vec3{5, 1, 0};
        EXPECT_EQ(character->GetTransform().Position(), expected);
        const Engine::Vec3 art = rootMotion ? Engine::Vec3{} : Engine::Vec3{0.5f, 0.25f, 0};
        EXPECT_EQ(animator->GetTransform().LocalPosition(), art);
    }
}

// The matcher sits on an object with no animator and must report that once it starts.
TEST_F(BridgeFamilyTest, RootAnimationMatcherWarnsWithoutAnAnimator) {
    world->CreateObject("Art")->AddComponent<AnimatorRootAnimationMatcher>();
    Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "AnimatorRootAnimationMatcher couldn't find an Animator."));
}

// ---------------------------------------------------------------- registration

TEST_F(BridgeFamilyTest, EveryBridgeFacerAndRecordIsRegisteredUnderItsName) {
    // Registration is an explicit call, made here before the lookups by name.
    RegisterAnimationBridgeTypes();
    for (const char* name :
         {"AnimatorAnimationBridge_2D", "AnimatorAnimationBridge_2DWithModifiers",
          "AnimatorAnimationBridge_2DWithTransitions", "AnimatorAnimationBridge_3D",
          "AnimatorAnimationBridge_3DExtraParams", "LegacyAnimationBridge", "AnimatorOverrideAsAnimationBridge",
          "AnimationBridge_DebugLog", "AnimationBridge_2DCharacterSystem", "AnimatorRootAnimationMatcher",
          "SimpleCharacter", "SoundEffect_Bridge", "ParticleEffect_Bridge", "EngineSpriteDirectionFacer",
          "EngineSpriteAimDirectionFacer", "LeftRightAnimatorOverrideDirectionFacer", "ModelRotationDirectionFacer"}) {
        const Engine::TypeInfo* type = Engine::TypeRegistry::Find(name);
        // Asserting stops the test at an unknown name, since the checks after it read through the
        // pointer.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->Category(), Engine::TypeCategory::Component) << name;
        EXPECT_TRUE(type->CanCreate()) << name;
    }
    // These are plain records used inside the components' lists, so it is enough that their names
    // can be found; they are not held to the component category.
    for (const char* name : {"AnimatorControllerMapping", "AnimationTransitionMapping", "AnimationMapping",
                             "LegacyAnimation", "SoundEffectMapping", "ParticleEffectMapping"})
        EXPECT_NE(Engine::TypeRegistry::Find(name), nullptr) << name;

    auto* bridge = world->CreateObject("Mob")->AddComponent<ParticleEffect_Bridge>();
    // Loads one mapping from text to show that the record's fields are registered too. States are
    // stored as numbers: 133 must come back as LAND and 220 as FALL, and effect type 1 as
    // DETACHED_FROM_CHARACTER.
    Engine::FieldAccess::SetJson(*bridge, "mappings",
                                 R"([{"state": 133, "repeatInterval": 0.5, "groundLayer": 16, "previousState": 220,
                                      "isStop": true, "effectType": 1}])");
    // The size is asserted first, because the reference below needs an element to exist.
    ASSERT_EQ(bridge->mappings.size(), 1u);
    const ParticleEffectMapping& m = bridge->mappings[0];
    EXPECT_EQ(m.state, AnimationState::LAND);
    EXPECT_FLOAT_EQ(m.repeatInterval, 0.5f);
    EXPECT_EQ(m.groundLayer, 16);
    EXPECT_EQ(m.previousState, AnimationState::FALL);
    EXPECT_TRUE(m.isStop);
    EXPECT_EQ(m.effectType, ParticleEffectType::DETACHED_FROM_CHARACTER);
}

}  // namespace
