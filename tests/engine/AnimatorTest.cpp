/*
 * Checks the Animator: how it picks a state, turns time into frames, follows transitions, swaps
 * controllers and sends clip events. The fixture builds a shared controller with three states, and
 * MakeAnimator puts an animator using a given controller on a new object. Tests drive time by
 * world steps when the frame clock, time scale or enabled flag matters, and by Advance when an
 * exact amount is needed. Outcomes are read from the state info, the name of the shown sprite, the
 * captured console and a component that logs received events. The last test covers the generated
 * placeholder clip on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Messages.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UIImage.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Frames named "<clip>:<index>", so the shown sprite tells which frame of which clip it is.
AnimationClipRef MakeClip(const std::string& name, int frames, float fps, bool loop) {
    std::vector<SpriteRef> sprites;
    // The index sets the red channel in steps of 40, which fits a byte up to index 6. The tests
    // here use at most four frames.
    for (int i = 0; i < frames; ++i)
        sprites.push_back(Sprites::Solid(2, 2, Color32{static_cast<uint8_t>(i * 40), 0, 0, 255}, {0.5f, 0.5f},
                                         name + ":" + std::to_string(i)));
    return std::make_shared<AnimationClip>(name, std::move(sprites), fps, loop);
}

// Receives animation events and keeps their names in the order of arrival. It must sit on the
// animator's object, and its methods are found by the names registered in the fixture's SetUp.
class EventLog : public Component {
public:
    std::vector<std::string> calls;
    void Step() { calls.push_back("Step"); }
    void Hit() { calls.push_back("Hit"); }
};

class AnimatorTest : public TestSupport::EngineFixture {
protected:
    // Registers the event receivers by name, then builds the controller that the tests share. No
    // default state is set, so the first one added, IDLE, is where an animator starts. ATTACK is
    // the one state whose clip does not loop.
    void SetUp() override {
        Messages::Register<EventLog>("Step", &EventLog::Step);
        Messages::Register<EventLog>("Hit", &EventLog::Hit);
        // 4 frames at 10 per second: one pass is 0.4 s, 20 frames of the fixture's 0.02 s.
        walk = MakeClip("Walk", 4, 10, true);
        attack = MakeClip("Attack", 4, 10, false);
        idle = MakeClip("Idle", 2, 10, true);
        controller = std::make_shared<AnimatorController>("Hero");
        controller->AddState("IDLE", idle);
        controller->AddState("WALK", walk);
        controller->AddState("ATTACK", attack);
    }

    // The controller is set last, after the renderer exists, and its first frame shows at once
    // without a step. A null controller is allowed. Each call overwrites object and renderer, so
    // Shown() and later uses of object refer to the newest animator.
    Animator* MakeAnimator(RuntimeAnimatorControllerRef c) {
        object = world->CreateObject("Hero");
        renderer = object->AddComponent<SpriteRenderer>();
        Animator* a = object->AddComponent<Animator>();
        a->SetRuntimeController(std::move(c));
        return a;
    }
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "<none>"; }

    AnimationClipRef walk, attack, idle;
    std::shared_ptr<AnimatorController> controller;
    SceneObject* object = nullptr;
    SpriteRenderer* renderer = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndShowsItsFirstFrame) {
    Animator* a = MakeAnimator(controller);
    AnimatorStateInfo info = a->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("IDLE"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("IDLE"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0);
    EXPECT_EQ(Shown(), "Idle:0");

    // Changes the shared controller after the first animator was made; the second animator, made
    // afterwards, starts in the new default.
    controller->SetDefaultState("WALK");
    Animator* b = MakeAnimator(controller);
    EXPECT_TRUE(b->GetCurrentStateInfo().IsName("WALK"));
}

TEST_F(AnimatorTest, AnAnimatorOnAUserInterfaceImagePlaysItsFramesThere) {
    SceneObject* icon = world->CreateObject("Icon");
    UIImage* image = icon->AddComponent<UIImage>();
    Animator* a = icon->AddComponent<Animator>();
    a->SetRuntimeController(controller);
    // Layer -1 is accepted here without naming a layer, and the explicit time 0 starts the clip at
    // its beginning.
    a->Play("WALK", -1, 0);
    Step(5);  // 0.1 s: the second frame
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "Walk:1");
    // The image is replaced on the object: the animator finds the new one.
    world->Destroy(image);
    // Destroy is not immediate, so a step passes before the new image is added.
    Step();
    UIImage* second = icon->AddComponent<UIImage>();
    Step(5);
    ASSERT_NE(second->sprite, nullptr);
    // The clip goes on through the change of image: the steps before and after it add up to at
    // least 0.2 s, which is frame 2. A restart would show Walk:1 after these five steps.
    EXPECT_EQ(second->sprite->name, "Walk:2");
}

TEST_F(AnimatorTest, NormalisedTimeFollowsTheFrameClockAndTheSpeeds) {
    struct Case {
        const char* what;
        float animatorSpeed;
        float stateSpeed;
        AnimatorUpdateMode mode;
        float timeScale;
        float expected;  // after 10 frames of 0.02 s in WALK (0.4 s a pass)
    };
    // Ten steps are 0.2 s, half a pass at normal speed. The animator speed, the state speed and,
    // in normal mode, the time scale multiply that: speed 2 gives 0.4 s, a full pass, reported as
    // 1.0 and not wrapped to 0.
    const Case cases[] = {
        {"plain", 1, 1, AnimatorUpdateMode::Normal, 1, 0.5f},
        {"animator speed 2", 2, 1, AnimatorUpdateMode::Normal, 1, 1.0f},
        {"state speed 0.5", 1, 0.5f, AnimatorUpdateMode::Normal, 1, 0.25f},
        {"animator speed 0 freezes", 0, 1, AnimatorUpdateMode::Normal, 1, 0},
        {"scaled time stops at time scale 0", 1, 1, AnimatorUpdateMode::Normal, 0, 0},
        {"half time scale", 1, 1, AnimatorUpdateMode::Normal, 0.5f, 0.25f},
        {"unscaled time ignores the time scale", 1, 1, AnimatorUpdateMode::UnscaledTime, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ctl = std::make_shared<AnimatorController>("C");
        ctl->AddState("WALK", walk, c.stateSpeed);
        Animator* a = MakeAnimator(ctl);
        a->speed = c.animatorSpeed;
        a->updateMode = c.mode;
        world->GetTime().timeScale = c.timeScale;
        Step(10);
        EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, c.expected, 1e-4f);
        world->GetTime().timeScale = 1;
        // Removes this case's object at once, so that the next case steps a world with its own
        // animator.
        world->DestroyImmediate(object);
    }
}

TEST_F(AnimatorTest, ShowsTheFrameOfTheTimeIntoTheClip) {
    struct Case {
        const char* state;
        float seconds;
        const char* frame;
    };
    // The frame index is the time times 10, rounded down. WALK wraps: 1.25 s is three passes of
    // 0.4 s plus 0.05 s, so frame 0. ATTACK does not loop and holds frame 3 past its end. The
    // non-zero times are kept away from frame boundaries, where rounding could decide the result.
    const Case cases[] = {
        {"WALK", 0.0f, "Walk:0"},      {"WALK", 0.05f, "Walk:0"},     {"WALK", 0.15f, "Walk:1"},
        {"WALK", 0.35f, "Walk:3"},     {"WALK", 0.45f, "Walk:0"},     {"WALK", 1.25f, "Walk:0"},
        {"ATTACK", 0.35f, "Attack:3"}, {"ATTACK", 0.45f, "Attack:3"}, {"ATTACK", 3.0f, "Attack:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.seconds));
        Animator* a = MakeAnimator(controller);
        a->Play(c.state);
        a->Advance(c.seconds);
        EXPECT_EQ(Shown(), c.frame);
        EXPECT_EQ(a->CurrentSprite()->name, c.frame);
        world->DestroyImmediate(object);
    }
}

TEST_F(AnimatorTest, NormalisedTimeKeepsGrowingPastOnePass) {
    Animator* a = MakeAnimator(controller);
    a->Play("WALK");
    a->Advance(1.0f);
    // 1.0 s over a 0.4 s pass is 2.5: the whole part counts finished passes and the fraction is
    // the place in the current one.
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 2.5f, 1e-5f);
    EXPECT_TRUE(a->GetCurrentStateInfo().loop);
    a->Play("ATTACK");
    a->Advance(0.6f);
    AnimatorStateInfo info = a->GetCurrentStateInfo();
    // Time keeps growing for a clip that does not loop too, although its picture stays on the last
    // frame. A value of 1 or more thus tells that it has finished.
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-5f);
    EXPECT_FALSE(info.loop);
}

TEST_F(AnimatorTest, PlayKeepsOrJumpsTheTime) {
    Animator* a = MakeAnimator(controller);
    a->Play("WALK");
    a->Advance(0.1f);
    a->Play("WALK");  // already current: goes on
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-5f);
    a->Play("WALK", 0, 0.75f);  // a given time jumps, also within the current state
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.75f, 1e-5f);
    // 0.75 of four frames is index 3. The sprite changes within Play, with no Advance in between.
    EXPECT_EQ(Shown(), "Walk:3");
    a->Play("ATTACK");  // another state starts at 0
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("ATTACK"));
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);
    // The overload that takes a hash finds the same state as its name and honours the given time.
    a->Play(Animator::StringToHash("WALK"), 0, 0.5f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("WALK"));
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, AnUnknownStateOrLayerIsReportedAndChangesNothing) {
    Animator* a = MakeAnimator(controller);
    a->Play("WALK");
    a->Advance(0.1f);
    a->Play("SWIM");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "no state 'SWIM'"));
    // ATTACK exists, so the layer alone makes this call fail.
    a->Play("ATTACK", 3, 0);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "no layer 3"));
    a->Play(Animator::StringToHash("SWIM"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "no state with hash"));
    // After three refused calls WALK is still at 0.1 s of 0.4 s, or 0.25.
    AnimatorStateInfo info = a->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("WALK"));
    EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5f);
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("ATTACK")));
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("SWIM")));
    // The state exists on layer 0, but a query on a missing layer answers no. The state info below
    // likewise does not fall back to layer 0.
    EXPECT_FALSE(a->HasState(1, Animator::StringToHash("ATTACK")));
    EXPECT_FALSE(a->GetCurrentStateInfo(1).IsName("WALK"));
}

// A missing controller must be harmless: Play warns, Advance does nothing visible, the state info
// has an empty name and no sprite is set.
TEST_F(AnimatorTest, WithoutAControllerThereIsNoStateAndPlayIsReported) {
    Animator* a = MakeAnimator(nullptr);
    a->Play("IDLE");
    a->Advance(0.1f);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "no controller"));
    EXPECT_TRUE(a->GetCurrentStateInfo().name.empty());
    EXPECT_EQ(a->CurrentSprite(), nullptr);
    EXPECT_EQ(Shown(), "<none>");
}

TEST_F(AnimatorTest, StateInfoLengthAccountsForTheStateSpeed) {
    controller->AddState("RUN", walk, 2);
    Animator* a = MakeAnimator(controller);
    a->Play("RUN");
    AnimatorStateInfo info = a->GetCurrentStateInfo();
    // The length is the playing time at the state's speed, 0.4 / 2 = 0.2 s, not the clip's own
    // length. The 0.1 s advanced below is therefore half a pass.
    EXPECT_NEAR(info.length, 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(info.speed, 2);
    a->Advance(0.1f);
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsStateAndTime) {
    Animator* a = MakeAnimator(controller);
    a->Play("WALK");
    Step(5);
    a->SetEnabled(false);
    Step(10);
    // The five steps before disabling give 0.1 s, or 0.25. The ten steps while disabled add
    // nothing, and the five after enabling lead to 0.5. Had the disabled time counted, the final
    // value would be 1.0.
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-4f);
    a->SetEnabled(true);
    Step(5);
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-4f);
}

// ---------------------------------------------------------------- parameters and transitions

class AnimatorParameterTest : public AnimatorTest {
protected:
    // The base SetUp must run first because it creates the controller. The float and int defaults
    // are not zero, so a test can tell a default from a value that was simply left at zero.
    void SetUp() override {
        AnimatorTest::SetUp();
        controller->AddParameter("Speed", AnimatorParameterType::Float).defaultFloat = 0.5f;
        controller->AddParameter("State", AnimatorParameterType::Int).defaultInt = 7;
        controller->AddParameter("IsFlapping", AnimatorParameterType::Bool);
        controller->AddParameter("Attack", AnimatorParameterType::Trigger);
    }
};

TEST_F(AnimatorParameterTest, ValuesStartAtTheirDefaultsAndKeepWhatIsSet) {
    Animator* a = MakeAnimator(controller);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.5f);
    EXPECT_EQ(a->GetInteger("State"), 7);
    EXPECT_FALSE(a->GetBool("IsFlapping"));
    a->SetFloat("Speed", 2.5f);
    // Writes by hash and reads by name, while the float below does the opposite: both routes must
    // reach the same stored value.
    a->SetInteger(Animator::StringToHash("State"), -3);
    a->SetBool("IsFlapping", true);
    EXPECT_FLOAT_EQ(a->GetFloat(Animator::StringToHash("Speed")), 2.5f);
    EXPECT_EQ(a->GetInteger("State"), -3);
    EXPECT_TRUE(a->GetBool(Animator::StringToHash("IsFlapping")));
    EXPECT_TRUE(a->HasParameter("Attack"));
    EXPECT_FALSE(a->HasParameter("Nope"));
}

TEST_F(AnimatorParameterTest, UnknownNamesAndWrongTypesAreReportedOnceAndIgnored) {
    Animator* a = MakeAnimator(controller);
    // Repeats both mistakes three times: each must be reported once per animator, since such calls
    // could otherwise fill the console frame after frame.
    for (int i = 0; i < 3; ++i) {
        a->SetFloat("Nope", 1);
        a->SetBool("Speed", true);  // a float, not a bool
    }
    EXPECT_EQ(console.Count("no parameter 'Nope'"), 1u);
    EXPECT_EQ(console.Count("parameter 'Speed' is a Float, not a Bool"), 1u);
    // The refused SetBool left the float at its default, and reading an unknown name gives 0.
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.5f);
    EXPECT_FLOAT_EQ(a->GetFloat("Nope"), 0);
}

TEST_F(AnimatorParameterTest, ConditionsOfEveryKindDecideATransition) {
    using Mode = AnimatorCondition::Mode;
    struct Case {
        const char* what;
        AnimatorCondition condition;
        // Prepares the parameters for a case. The lambdas capture nothing, so they convert to a
        // plain function pointer. Cases with an empty one rely on the defaults: Speed 0.5, State 7
        // and a clear IsFlapping.
        void (*set)(Animator&);
        bool taken;
    };
    // Greater is strict: 1.0 against a threshold of 1 is not taken. A set trigger is tested with
    // If, just like a bool. The number in an If or IfNot condition plays no part in these cases.
    const Case cases[] = {
        {"bool set", {Mode::If, "IsFlapping", 0}, [](Animator& a) { a.SetBool("IsFlapping", true); }, true},
        {"bool clear", {Mode::If, "IsFlapping", 0}, [](Animator&) {}, false},
        {"if not", {Mode::IfNot, "IsFlapping", 0}, [](Animator&) {}, true},
        {"float greater", {Mode::Greater, "Speed", 1}, [](Animator& a) { a.SetFloat("Speed", 1.5f); }, true},
        {"float not greater", {Mode::Greater, "Speed", 1}, [](Animator& a) { a.SetFloat("Speed", 1.0f); }, false},
        {"float less", {Mode::Less, "Speed", 1}, [](Animator&) {}, true},
        {"int equals", {Mode::Equals, "State", 100}, [](Animator& a) { a.SetInteger("State", 100); }, true},
        {"int differs", {Mode::Equals, "State", 100}, [](Animator& a) { a.SetInteger("State", 101); }, false},
        {"int not equal", {Mode::NotEqual, "State", 7}, [](Animator&) {}, false},
        {"trigger", {Mode::If, "Attack", 0}, [](Animator& a) { a.SetTrigger("Attack"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, so that each case has a single transition. On the shared controller
        // they would pile up, and an earlier one could fire in a later case.
        auto ctl = std::make_shared<AnimatorController>(*controller);
        ctl->AddTransition({"IDLE", "WALK", {c.condition}});
        Animator* a = MakeAnimator(ctl);
        c.set(*a);
        a->Advance(0.02f);
        EXPECT_EQ(a->GetCurrentStateInfo().IsName("WALK"), c.taken);
        if (c.taken) {
            // The advance that takes the transition is not also spent on the target, which begins
            // at exactly 0 rather than at 0.02 s.
            EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);
            EXPECT_EQ(Shown(), "Walk:0");
        }
        world->DestroyImmediate(object);
    }
}

TEST_F(AnimatorParameterTest, ATriggerStaysSetUntilATransitionUsesIt) {
    // An empty source name means the transition may leave from whichever state is current, here
    // WALK.
    controller->AddTransition({"", "ATTACK", {{AnimatorCondition::Mode::If, "Attack", 0}}});
    // No conditions, but an exit time of 1.0: ATTACK is left once its normalised time reaches a
    // full pass, which is 0.4 s.
    controller->AddTransition({"ATTACK", "IDLE", {}, true, 1.0f});
    Animator* a = MakeAnimator(controller);
    a->Play("WALK");
    a->SetTrigger("Attack");
    a->Advance(0.02f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("ATTACK"));
    // Used once: the attack plays through, then the exit-time transition goes back to IDLE.
    a->Advance(0.38f);
    // ATTACK was entered at 0, so 0.38 s is 0.95 of a pass, just short of the exit time. The next
    // 0.04 s brings it to 1.05.
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("ATTACK"));
    a->Advance(0.04f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("IDLE"));
    // A trigger that was still set would send the animator from IDLE back to ATTACK here.
    a->Advance(0.02f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("IDLE"));

    // A reset trigger takes no transition.
    a->SetTrigger("Attack");
    a->ResetTrigger("Attack");
    a->Advance(0.02f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("IDLE"));
}

TEST_F(AnimatorParameterTest, AnyStateTransitionsComeFirstAndDoNotRestartTheirTarget) {
    controller->AddTransition({"IDLE", "WALK", {{AnimatorCondition::Mode::If, "IsFlapping", 0}}});
    // Both transitions have the same condition. The one from IDLE was added first, so ATTACK
    // winning shows that the any-state kind goes before the order of adding.
    controller->AddTransition({"", "ATTACK", {{AnimatorCondition::Mode::If, "IsFlapping", 0}}});
    Animator* a = MakeAnimator(controller);
    a->SetBool("IsFlapping", true);
    a->Advance(0.02f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("ATTACK"));
    a->Advance(0.1f);
    a->Advance(0.1f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("ATTACK"));
    // The condition stays true the whole time. The two advances add up to 0.2 s of 0.4 s; if the
    // transition kept re-entering ATTACK, the time would be back at 0.
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorParameterTest, BadTransitionsAreRefused) {
    using Mode = AnimatorCondition::Mode;
    // In order: an unknown source, an unknown target, an unknown parameter, an ordering test on a
    // bool and a truth test on a float. States and parameters must therefore be added before the
    // transitions that name them.
    const AnimatorTransition bad[] = {
        {"SWIM", "IDLE", {}},
        {"IDLE", "SWIM", {}},
        {"IDLE", "WALK", {{Mode::If, "Nope", 0}}},
        {"IDLE", "WALK", {{Mode::Greater, "IsFlapping", 0}}},
        {"IDLE", "WALK", {{Mode::If, "Speed", 0}}},
    };
    for (const auto& t : bad) EXPECT_THROW(controller->AddTransition(t), std::invalid_argument);
    // Names must be unique within a controller. For parameters this holds even when the second has
    // a different type.
    EXPECT_THROW(controller->AddState("IDLE", idle), std::invalid_argument);
    EXPECT_THROW(controller->AddParameter("Speed", AnimatorParameterType::Int), std::invalid_argument);
    EXPECT_THROW(controller->SetDefaultState("SWIM"), std::invalid_argument);
}

// ---------------------------------------------------------------- override controllers

TEST_F(AnimatorTest, AnOverrideControllerReplacesClipsByName) {
    auto walkLeft = MakeClip("WalkLeft", 4, 10, true);
    auto left = std::make_shared<AnimatorOverrideController>(controller, "HeroLeft");
    // The key is the name of the clip to replace, "Walk", and not the name of the state, "WALK".
    // States and their names stay those of the base controller.
    left->SetOverride("Walk", walkLeft);
    Animator* a = MakeAnimator(left);
    a->Play("WALK");
    a->Advance(0.15f);
    EXPECT_EQ(Shown(), "WalkLeft:1");
    a->Play("IDLE");  // not replaced: the base clip
    EXPECT_EQ(Shown(), "Idle:0");
    EXPECT_EQ(left->GetOverride("Walk"), walkLeft);
    // Setting null removes the entry. The animator still holds this override controller, and its
    // next Play of WALK shows the base clip again.
    left->SetOverride("Walk", nullptr);
    EXPECT_EQ(left->OverrideCount(), 0u);
    a->Play("WALK");
    EXPECT_EQ(Shown(), "Walk:0");
}

TEST_F(AnimatorTest, AnOverrideOfAnOverrideReplacesByTheBaseClipsName) {
    auto inner = std::make_shared<AnimatorOverrideController>(controller);
    inner->SetOverride("Walk", MakeClip("WalkInner", 4, 10, true));
    inner->SetOverride("Idle", MakeClip("IdleInner", 2, 10, true));
    auto outer = std::make_shared<AnimatorOverrideController>(inner);
    // The outer key is again the base clip's name, "Walk", not "WalkInner", even though the inner
    // controller already replaced that clip. Idle has no outer entry, so the inner replacement
    // shows.
    outer->SetOverride("Walk", MakeClip("WalkOuter", 4, 10, true));
    Animator* a = MakeAnimator(outer);
    EXPECT_EQ(Shown(), "IdleInner:0");
    a->Play("WALK");
    EXPECT_EQ(Shown(), "WalkOuter:0");
}

TEST_F(AnimatorTest, SwappingTheControllerContinuesTheSameStateAtTheSameTime) {
    auto left = std::make_shared<AnimatorOverrideController>(controller);
    left->SetOverride("Walk", MakeClip("WalkLeft", 4, 10, true));
    Animator* a = MakeAnimator(controller);
    a->Play("WALK");
    a->Advance(0.16f);  // normalised 0.4
    a->SetRuntimeController(left);
    AnimatorStateInfo info = a->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("WALK"));
    EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-5f);
    // 0.4 of four frames is 1.6, so index 1. The new clip's frame shows at once, without an
    // Advance.
    EXPECT_EQ(Shown(), "WalkLeft:1");
    EXPECT_EQ(a->RuntimeController(), left);
}

TEST_F(AnimatorTest, SwappingToAControllerWithoutTheStateStartsItsDefaultAndKeepsMatchingParameters) {
    controller->AddParameter("Fly", AnimatorParameterType::Bool);
    controller->AddParameter("Health", AnimatorParameterType::Float);
    auto other = std::make_shared<AnimatorController>("Other");
    other->AddState("SLEEP", idle);
    // Fly has the same type in both controllers and keeps its value. Health changes from Float to
    // Int, so the 3 that was set is dropped for the new default. WALK is missing here, which
    // forces the start in SLEEP.
    other->AddParameter("Fly", AnimatorParameterType::Bool);
    other->AddParameter("Health", AnimatorParameterType::Int).defaultInt = 9;
    Animator* a = MakeAnimator(controller);
    a->SetBool("Fly", true);
    a->SetFloat("Health", 3);
    a->Play("WALK");
    a->Advance(0.1f);
    a->SetRuntimeController(other);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("SLEEP"));
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);
    EXPECT_TRUE(a->GetBool("Fly"));
    EXPECT_EQ(a->GetInteger("Health"), 9);  // another type: its own default
}

// ---------------------------------------------------------------- animation events

TEST_F(AnimatorTest, EventsAreSentOncePerPassInOrder) {
    auto steps = MakeClip("Steps", 4, 10, true);
    // Added out of time order on purpose: the later stages expect the events by time, not by order
    // of adding. With a pass of 0.4 s, Step falls at 0.1, 0.5, 0.9 and so on, and Hit at 0.3, 0.7,
    // 1.1.
    steps->AddEvent(0.3f, "Hit");
    steps->AddEvent(0.1f, "Step");
    auto ctl = std::make_shared<AnimatorController>("C");
    ctl->AddState("WALK", steps);
    Animator* a = MakeAnimator(ctl);
    auto* log = object->AddComponent<EventLog>();
    struct Stage {
        float advance;
        std::vector<std::string> calls;
    };
    // The advances add up to 0.05, 0.11, 0.20, 0.65 and 1.55 s. A stage expects the events between
    // the previous total and its own, even when one advance spans several passes.
    const Stage stages[] = {
        {0.05f, {}},
        {0.06f, {"Step"}},
        {0.09f, {}},
        {0.45f, {"Hit", "Step"}},                       // 0.2 -> 0.65 passes 0.3 and, in the next pass, 0.5
        {0.9f, {"Hit", "Step", "Hit", "Step", "Hit"}},  // 0.65 -> 1.55: 0.7, 0.9, 1.1, 1.3, 1.5
    };
    for (const Stage& s : stages) {
        // Each stage lists its own events, so the log starts empty before the advance.
        log->calls.clear();
        a->Advance(s.advance);
        EXPECT_EQ(log->calls, s.calls) << "after advancing " << s.advance;
    }
}

TEST_F(AnimatorTest, AnEventOnAFrameBoundaryIsSentInTheFrameThatReachesIt) {
    auto steps = MakeClip("Steps", 4, 10, true);
    steps->AddEvent(0.1f, "Step");
    auto ctl = std::make_shared<AnimatorController>("C");
    ctl->AddState("WALK", steps);
    // The animator itself is not needed here: world steps drive it, and the call leaves its object
    // in the fixture for the log.
    MakeAnimator(ctl);
    auto* log = object->AddComponent<EventLog>();
    std::vector<int> frames;
    for (int frame = 1; frame <= 50; ++frame) {
        Step();
        if (!log->calls.empty()) frames.push_back(frame);
        log->calls.clear();
    }
    // The event falls at 0.1, 0.5 and 0.9 s, which are steps 5, 25 and 45 of 0.02 s. Adding 0.02
    // repeatedly in floats may land slightly below such a time, and the event must still not slip
    // to the following step.
    EXPECT_EQ(frames, (std::vector<int>{5, 25, 45}));
}

TEST_F(AnimatorTest, AnEventAtTheStartIsSentWhenTheStateBegins) {
    auto clip = MakeClip("Once", 4, 10, false);
    // One event at the very start and one exactly at the end of the 0.4 s clip: the edges that a
    // careless range check would lose.
    clip->AddEvent(0, "Step");
    clip->AddEvent(0.4f, "Hit");
    auto ctl = std::make_shared<AnimatorController>("C");
    ctl->AddState("A", clip);
    ctl->AddState("B", idle);
    Animator* a = MakeAnimator(ctl);
    auto* log = object->AddComponent<EventLog>();
    // The first advance must include time 0 itself, or Step would be missed. The second passes the
    // end and sends Hit.
    a->Advance(0.02f);
    a->Advance(1.0f);
    a->Advance(1.0f);  // a non-looping clip sends its events once
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Step", "Hit"}));
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsReported) {
    auto clip = MakeClip("Lonely", 4, 10, true);
    clip->AddEvent(0.1f, "Footstep");
    auto ctl = std::make_shared<AnimatorController>("C");
    ctl->AddState("A", clip);
    Animator* a = MakeAnimator(ctl);
    // Reaches 0.2 s and then 0.6 s, passing the event at 0.1 s and again at 0.5 s. No component
    // here handles it, and the two misses lead to a single report.
    a->Advance(0.2f);
    a->Advance(0.4f);
    EXPECT_EQ(console.Count("Animation event 'Footstep' of clip 'Lonely' has no receiver on 'Hero'"), 1u);
}

}  // namespace

namespace {

TEST(AnimationClipPlaceholderTest, FramesDifferSoTheAnimationShows) {
    AnimationClipRef clip = MakePlaceholderClip("Walk", 4, Color32{200, 100, 50, 255}, 8, true, 6, 8);
    ASSERT_EQ(clip->FrameCount(), 4);
    // Four frames at 8 per second last 0.5 s.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    std::vector<int> bands;
    for (const SpriteRef& frame : clip->frames) {
        ASSERT_EQ(frame->rect.width, 6);
        ASSERT_EQ(frame->rect.height, 8);
        // Looks in the first column for the darker band, whose colour is half the base colour:
        // 200, 100, 50 becomes 100, 50, 25. The highest matching row is kept, and -1 would mean
        // that the frame has no band.
        int band = -1;
        for (int y = 0; y < 8; ++y)
            if (frame->PixelAt(0, y) == Color32(100, 50, 25, 255)) band = y;
        bands.push_back(band);
    }
    // The band moves up by 8 rows / 4 frames = 2 rows per frame, so no two frames look alike.
    EXPECT_EQ(bands, (std::vector<int>{0, 2, 4, 6}));
}

}  // namespace
