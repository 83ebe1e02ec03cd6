/*
 * Pins down what callers can rely on from an input source: button states derived from axes,
 * neutral answers where a source provides nothing, refused configuration, and an axis acting as a
 * button. Button states compare this frame with the last, so most of the timing tests script a raw
 * key or axis, run Step and record what a probe reads inside the frame's update. Values set before
 * a Step are what that frame sees. The script and the data path are reached through static calls,
 * and the fixture sets and clears the path around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/input/AxisAsButton.hpp"
#include "character/input/DisabledInput.hpp"
#include "character/input/StandardInput.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "fakes/FakeInput.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::FakeInput;
using CharacterTests::FrameProbe;
using Engine::KeyCode;

namespace {

// A non-zero value equal to the last one is HELD, and any other non-zero value is DOWN, even when
// only the sign changed. Zero reads UP right after a non-zero value and NONE after another zero.
TEST(AxisState, FollowsTheDigitalValueNowAndAtTheEndOfTheLastFrame) {
    struct Case {
        int current, previous;
        ButtonState expected;
    };
    const Case cases[] = {
        {1, 0, ButtonState::DOWN},  {1, -1, ButtonState::DOWN}, {1, 1, ButtonState::HELD},
        {-1, 0, ButtonState::DOWN}, {-1, 1, ButtonState::DOWN}, {-1, -1, ButtonState::HELD},
        {0, 1, ButtonState::UP},    {0, -1, ButtonState::UP},   {0, 0, ButtonState::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxisStateFromDigital(c.current, c.previous), c.expected) << c.current << " after " << c.previous;
}

class InputFixture : public TestSupport::EngineFixture {
protected:
    InputFixture() {
        // Keeps saved bindings in the test's temporary directory. The setting is static, so the
        // destructor has to clear it again.
        Engine::Application::SetPersistentDataPath(TempDir());
        world->AddSystem<Engine::InputSystem>();
        // The probe runs a test's callback during the frame's update, so states are read at the
        // moment game code would read them.
        probe = world->CreateObject("Probe")->AddComponent<FrameProbe>();
    }
    ~InputFixture() override { Engine::Application::SetPersistentDataPath({}); }
    Engine::ScriptedInput& Script() { return Engine::Input::Script(); }

    FrameProbe* probe = nullptr;
};

// The key is down for three frames and up for two, which gives DOWN, HELD, HELD, then UP, NONE.
TEST_F(InputFixture, HeldAxisReadsDownHeldHeldUpNoneAndTheSameTwiceAFrame) {
    auto* input = world->CreateObject("Input")->AddComponent<StandardInput>();
    std::vector<ButtonState> states;
    probe->onUpdate = [&] {
        ButtonState first = input->HorizontalAxisState();
        // A second read in the same frame must match the first, so asking for the state may not
        // use up the press.
        EXPECT_EQ(input->HorizontalAxisState(), first);
        states.push_back(first);
    };
    Script().PressKey(KeyCode::RightArrow);
    Step(3);
    Script().ReleaseKey(KeyCode::RightArrow);
    Step(2);
    EXPECT_EQ(states, (std::vector<ButtonState>{ButtonState::DOWN, ButtonState::HELD, ButtonState::HELD,
                                                ButtonState::UP, ButtonState::NONE}));
}

// The digital value goes from 1 to -1 without a frame at 0. That counts as a new press, so neither
// UP nor HELD appears.
TEST_F(InputFixture, RightStraightToLeftReadsDown) {
    auto* input = world->CreateObject("Input")->AddComponent<StandardInput>();
    std::vector<ButtonState> states;
    probe->onUpdate = [&] { states.push_back(input->HorizontalAxisState()); };
    Script().PressKey(KeyCode::RightArrow);
    Step();
    // Both key changes come before one Step; a Step between them would let a frame see 0 and
    // report UP.
    Script().ReleaseKey(KeyCode::RightArrow).PressKey(KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(states, (std::vector<ButtonState>{ButtonState::DOWN, ButtonState::DOWN}));
}

/// A source that gives only what the base cannot derive: its analogue axes, its buttons and
/// its refusal; everything else is the base's.
class AnalogueOnlyInput : public Input {
public:
    float horizontal = 0;
    float altVertical = 0;
    // Counts the calls that the base turned down, through RefuseConfiguration.
    int refusals = 0;
    float HorizontalAxis() override { return horizontal; }
    float VerticalAxis() override { return 0; }
    float AltVerticalAxis() override { return altVertical; }
    ButtonState JumpButton() override { return ButtonState::NONE; }
    ButtonState RunButton() override { return ButtonState::NONE; }
    ButtonState PauseButton() override { return ButtonState::NONE; }
    bool AnyKey() override { return false; }

protected:
    void RefuseConfiguration() override { ++refusals; }
    // Stores the digital values once the frame's reads are done. The next frame compares against
    // them, and without this the derived states would have no last value to go by.
    void LateUpdate() override { RememberDigitalAxes(); }
};

// Feeds five frames through the base's derived forms: 0.3 is DOWN, 0.9 is still digital 1 and so
// HELD, -0.01 already counts as -1 and reads DOWN again, then the two zeros read UP and NONE.
TEST_F(InputFixture, ASourceGivingOnlyItsAnalogueAxesGetsTheirDigitalAndButtonForms) {
    auto* input = world->CreateObject("Input")->AddComponent<AnalogueOnlyInput>();
    struct Seen {
        int digital;
        ButtonState state;
        int altDigital;
        ButtonState altState;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    probe->onUpdate = [&] {
        seen.push_back({input->HorizontalAxisDigital(), input->HorizontalAxisState(), input->AltVerticalAxisDigital(),
                        input->AltVerticalAxisState()});
    };
    for (float h : {0.3f, 0.9f, -0.01f, 0.0f, 0.0f}) {
        input->horizontal = h;
        // The second axis gets the opposite sign, so mixing up the two axes or their remembered
        // values would show in the digital columns.
        input->altVertical = -h;
        Step();
    }
    const std::vector<Seen> expected{
        {1, ButtonState::DOWN, -1, ButtonState::DOWN}, {1, ButtonState::HELD, -1, ButtonState::HELD},
        {-1, ButtonState::DOWN, 1, ButtonState::DOWN}, {0, ButtonState::UP, 0, ButtonState::UP},
        {0, ButtonState::NONE, 0, ButtonState::NONE},
    };
    EXPECT_EQ(seen, expected);
    // The class overrides none of these three, so the answers are the base's own defaults,
    // including for an action index such as 3.
    EXPECT_EQ(input->AltHorizontalAxis(), 0.0f);
    EXPECT_EQ(input->ActionButton(), ButtonState::NONE);
    EXPECT_EQ(input->GetActionButtonState(3), ButtonState::NONE);
}

TEST_F(InputFixture, ASourceWithoutConfigurationRefusesEachCallOnceAndAnswersNeutrally) {
    auto* input = world->CreateObject("Input")->AddComponent<AnalogueOnlyInput>();
    EXPECT_FALSE(input->SetAxis(KeyType::HORIZONTAL_AXIS, "Joystick1Axis1", false));
    EXPECT_FALSE(input->SetKey(KeyType::JUMP, KeyCode::A));
    EXPECT_FALSE(input->SetKey(KeyType::ACTION, KeyCode::A, 0));
    EXPECT_EQ(input->GetKeyForType(KeyType::JUMP, 0), KeyCode::None);
    EXPECT_EQ(input->GetAxisForType(KeyType::HORIZONTAL_AXIS), "");
    EXPECT_FALSE(input->SaveInputData());
    EXPECT_FALSE(input->LoadInputData("Player1"));
    input->LoadInputData(StandardInputData{});
    // One refusal for each of the eight calls above; the two getters count as well, and so does
    // loading a data object directly.
    EXPECT_EQ(input->refusals, 8);
}

TEST_F(InputFixture, DisabledInputPassesOnlyPauseAndAnyKey) {
    auto* main = world->CreateObject("Main")->AddComponent<FakeInput>();
    // The source is active on every control set here, so each neutral answer below must come from
    // DisabledInput and not from an idle source.
    main->pause = ButtonState::DOWN;
    main->jump = ButtonState::DOWN;
    main->horizontal = 1;
    main->horizontalDigital = 1;
    main->actions = {ButtonState::HELD};
    main->anyKey = true;
    auto* disabled = world->CreateObject("Disabled")->AddComponent<DisabledInput>();
    disabled->Init(main);

    EXPECT_EQ(disabled->PauseButton(), ButtonState::DOWN);
    EXPECT_TRUE(disabled->AnyKey());
    EXPECT_EQ(disabled->JumpButton(), ButtonState::NONE);
    EXPECT_EQ(disabled->HorizontalAxis(), 0.0f);
    EXPECT_EQ(disabled->HorizontalAxisDigital(), 0);
    EXPECT_EQ(disabled->ActionButton(), ButtonState::NONE);
    EXPECT_EQ(disabled->GetActionButtonState(0), ButtonState::NONE);
    // Forcing a state must not slip through to the wrapped source either, hence the empty list.
    disabled->ForceButtonState(0, ButtonState::DOWN);
    EXPECT_TRUE(main->forced.empty());

    // Without a source, even the two controls that are normally passed on fall back to neutral
    // answers.
    disabled->Init(nullptr);
    EXPECT_EQ(disabled->PauseButton(), ButtonState::NONE);
    EXPECT_FALSE(disabled->AnyKey());
}

TEST_F(InputFixture, DisabledInputRefusesConfigurationWithAWarning) {
    auto* main = world->CreateObject("Main")->AddComponent<FakeInput>();
    auto* disabled = world->CreateObject("Disabled")->AddComponent<DisabledInput>();
    disabled->Init(main);
    EXPECT_FALSE(disabled->SetKey(KeyType::JUMP, KeyCode::A));
    EXPECT_FALSE(disabled->SetKey(KeyType::ACTION, KeyCode::A, 0));
    EXPECT_FALSE(disabled->SetAxis(KeyType::HORIZONTAL_AXIS, "Joystick1Axis1", false));
    EXPECT_EQ(disabled->GetKeyForType(KeyType::JUMP, 0), KeyCode::None);
    EXPECT_EQ(disabled->GetAxisForType(KeyType::HORIZONTAL_AXIS), "");
    EXPECT_FALSE(disabled->SaveInputData());
    EXPECT_FALSE(disabled->LoadInputData("Player1"));
    disabled->LoadInputData(StandardInputData{});
    EXPECT_EQ(console.Count("You can't configure a disabled input"), 8u);
    // The eight calls end at the disabled input: each one warns, and none reaches the source
    // behind it.
    EXPECT_EQ(main->configurationCalls, 0);
}

// With push 0.7 and release 0.5, an axis at 0.8 presses, 0.6 holds because it is still above the
// release point, and exactly 0.5 lets go. The return to 0.9 is a new press.
TEST_F(InputFixture, AxisAsButtonPressesHoldsAndReleasesAtItsThresholds) {
    struct Case {
        float push, release;
        // One axis value per frame, matched by index with forcedPerFrame, so both lists need the
        // same length. An empty inner list means that nothing was forced in that frame.
        std::vector<float> axis;
        std::vector<std::vector<ButtonState>> forcedPerFrame;
    };
    const auto D = ButtonState::DOWN, H = ButtonState::HELD;
    const Case cases[] = {
        {0.7f, 0.5f, {0.0f, 0.8f, 0.6f, 0.5f, 0.9f}, {{}, {D}, {H}, {}, {D}}},
        // A negative release threshold turns both tests round.
        {-0.7f, -0.5f, {0.0f, -0.8f, -0.6f, -0.5f, -0.9f}, {{}, {D}, {H}, {}, {D}}},
        // A release threshold of exactly 0 never presses.
        {0.7f, 0.0f, {0.0f, 0.8f, 1.0f}, {{}, {}, {}}},
    };
    for (const Case& c : cases) {
        // Each case gets its own source and button, both destroyed at the end, so a press still
        // held in one case cannot carry over into the next.
        auto* target = world->CreateObject("Target")->AddComponent<FakeInput>();
        auto* button = world->CreateObject("Button")->AddComponent<AxisAsButton>();
        button->input = target;
        button->axisName = "Joystick1Axis3";
        // An index other than 0, so the check in the loop shows that the configured number is
        // passed on.
        button->actionButtonNumber = 2;
        button->pushThreshold = c.push;
        button->releaseThreshold = c.release;
        for (size_t frame = 0; frame < c.axis.size(); ++frame) {
            // Emptied before each Step so that the list holds only what this one frame forced.
            target->forced.clear();
            Script().SetAxis("Joystick1Axis3", c.axis[frame]);
            Step();
            std::vector<ButtonState> forced;
            for (auto& [index, state] : target->forced) {
                EXPECT_EQ(index, 2);
                forced.push_back(state);
            }
            EXPECT_EQ(forced, c.forcedPerFrame[frame]) << "release " << c.release << " frame " << frame;
        }
        world->DestroyImmediate(&button->Owner());
        world->DestroyImmediate(&target->Owner());
    }
}

TEST_F(InputFixture, AxisAsButtonForcedStateReachesTheNextFramesReads) {
    auto* input = world->CreateObject("Input")->AddComponent<StandardInput>();
    input->inputData.actionButtons = {KeyCode::C};
    input->LoadInputData("never saved");  // sizes the forced states for the one action key
    auto* button = world->CreateObject("Button")->AddComponent<AxisAsButton>();
    button->input = input;
    // The thresholds and the button number keep their defaults, which the expected states rely on:
    // 0.8 presses, 0.6 holds, 0.5 releases, and the first action is the one forced.
    button->axisName = "Joystick1Axis3";
    std::vector<ButtonState> states;
    probe->onUpdate = [&] { states.push_back(input->ActionButton()); };
    // The reads lag the axis by a frame: 0.8 is set in frame 2 but read as DOWN in frame 3, when
    // the axis is already at 0.6.
    for (float v : {0.0f, 0.8f, 0.6f, 0.5f, 0.0f}) {
        Script().SetAxis("Joystick1Axis3", v);
        Step();
    }
    // Forced at the end of frames 2 and 3, read in frames 3 and 4; no UP is forced.
    EXPECT_EQ(states, (std::vector<ButtonState>{ButtonState::NONE, ButtonState::NONE, ButtonState::DOWN,
                                                ButtonState::HELD, ButtonState::NONE}));
}

// The button's input field is never assigned here; a source, where the case has one, is only
// present in the world.
TEST_F(InputFixture, AxisAsButtonDisablesItselfWithoutSourceOrAxis) {
    struct Case {
        bool withSource;
        const char* axis;
        const char* warning;
    };
    const Case cases[] = {
        {false, "Joystick1Axis3", "No input found"},
        {true, "none", "Invalid axis name. Disabling AxisAsButton."},
        {true, "", "Invalid axis name. Disabling AxisAsButton."},
    };
    for (const Case& c : cases) {
        // The last two cases expect the same text, so a warning left over from one would satisfy
        // the other.
        console.Clear();
        Engine::SceneObject* source = c.withSource ? world->CreateObject("Source") : nullptr;
        if (source) source->AddComponent<FakeInput>();
        auto* button = world->CreateObject("Button")->AddComponent<AxisAsButton>();
        button->axisName = c.axis;
        Step();
        EXPECT_FALSE(button->Enabled()) << c.axis;
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, c.warning)) << c.axis;
        world->DestroyImmediate(&button->Owner());
        // Removed so that a source from this case is not still around for a later one.
        if (source) world->DestroyImmediate(source);
    }
}

}  // namespace
