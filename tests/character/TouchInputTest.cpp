/*
 * Drives the touch input of a character with fake buttons and axes whose values the tests set by
 * hand. A test puts the fakes on scene objects, points a BasicTouchInput or TwoButtonTouchAxis at
 * those objects, steps the world so that the controls are looked up, and then compares the answers
 * and console messages with what it expects. Where the moment within a frame matters, a FrameProbe
 * does the reading during the update, because a read after Step() sees the frame already finished.
 * Controls that are missing, null or destroyed have to read as neutral throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "character/common/TimeManager.hpp"
#include "character/input/BasicTouchInput.hpp"
#include "character/input/StandardInputData.hpp"
#include "character/input/TwoButtonTouchAxis.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "fakes/FakeInput.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::FrameProbe;
using Engine::ConsoleLevel;

namespace {

// Being a component as well as an ITouchButton lets it sit on a scene object, which is what the
// input classes are pointed at. The state stays as set until the test changes it, so a DOWN does
// not turn into HELD by itself.
class FakeTouchButton : public Engine::Component, public ITouchButton {
public:
    ButtonState state = ButtonState::NONE;
    ButtonState GetButtonState() const override { return state; }
};

class FakeTouchAxis : public Engine::Component, public ITouchAxis {
public:
    float value = 0;
    float Value() const override { return value; }
};

class TouchInputTest : public TestSupport::EngineFixture {
protected:
    TouchInputTest() { world->AddSystem<Engine::InputSystem>(); }
    // The pause state is reached through static calls and not through this fixture's world, so a
    // test that ends while paused, as the pause test would if its second press failed to unpause,
    // must not hand that state on to the next one.
    ~TouchInputTest() override {
        if (TimeManager::Paused()) TimeManager::Instance()->UnPause(false);
    }

    // Returns the component, while the fields of the input classes take the scene object; callers
    // therefore pass &Button(...)->Owner() and keep the pointer only when they change the state
    // later.
    FakeTouchButton* Button(const std::string& name, ButtonState state = ButtonState::NONE) {
        auto* b = world->CreateObject(name)->AddComponent<FakeTouchButton>();
        b->state = state;
        return b;
    }
    FakeTouchAxis* Axis(const std::string& name) { return world->CreateObject(name)->AddComponent<FakeTouchAxis>(); }
    Engine::SceneObject* Bare(const std::string& name) { return world->CreateObject(name); }
    BasicTouchInput* MakeInput() { return world->CreateObject("Input")->AddComponent<BasicTouchInput>(); }
    // Keeps the order of logging and leaves other levels out, so comparing the result with a full
    // list catches missing, extra, repeated and reordered warnings alike.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& e : console.Entries())
            if (e.level == ConsoleLevel::Warning) out.push_back(e.text);
        return out;
    }
};

TEST_F(TouchInputTest, TwoButtonAxisReadsTheButtonPressedAlone) {
    using S = ButtonState;
    struct Case {
        const char* name;
        std::optional<S> negative, positive;  // none: the scene object has no touch button
        float value;
        std::vector<std::string> warnings;
    };
    // UP counts as not pressed: with negative HELD and positive UP the axis still gives -1. Two
    // pressed buttons cancel out, so HELD with DOWN gives 0.
    const std::vector<Case> cases = {
        {"neither", S::NONE, S::NONE, 0.0f, {}},
        {"negative down", S::DOWN, S::NONE, -1.0f, {}},
        {"negative held", S::HELD, S::UP, -1.0f, {}},
        {"positive held", S::NONE, S::HELD, 1.0f, {}},
        {"positive released", S::NONE, S::UP, 0.0f, {}},
        {"both held", S::HELD, S::DOWN, 0.0f, {}},
        {"negative missing", std::nullopt, S::HELD, 1.0f, {"Couldn't find the negative button for the touch axis"}},
        {"both missing",
         std::nullopt,
         std::nullopt,
         0.0f,
         {"Couldn't find the negative button for the touch axis",
          "Couldn't find the positive button for the touch axis"}},
    };
    for (const Case& c : cases) {
        // Axes of earlier cases stay in the world. "both missing" still expects exactly two
        // warnings although the axis of "negative missing" is stepped along with it, so a warning
        // repeated in later frames would show up here.
        console.Clear();
        auto* axis = world->CreateObject("Axis")->AddComponent<TwoButtonTouchAxis>();
        FakeTouchButton* negative = c.negative ? Button("Negative", *c.negative) : nullptr;
        FakeTouchButton* positive = c.positive ? Button("Positive", *c.positive) : nullptr;
        // The two sides cover different ways of lacking a button: the negative side gets an object
        // that carries none, the positive side gets no object at all. Both must lead to a warning
        // and a neutral reading.
        axis->negativeButton = negative ? &negative->Owner() : Bare("NoButton");
        axis->positiveButton = positive ? &positive->Owner() : nullptr;
        Step();
        EXPECT_FLOAT_EQ(axis->Value(), c.value) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
        if (positive) {
            // No Step() follows, so the axis has to notice the loss when it is read. In "both
            // held" the value moves from 0 to -1 once the positive button is gone; in "positive
            // held" it drops from 1 to 0.
            world->DestroyImmediate(&positive->Owner());
            EXPECT_FLOAT_EQ(axis->Value(),
                            negative && (*c.negative == S::DOWN || *c.negative == S::HELD) ? -1.0f : 0.0f)
                << c.name << ": a destroyed button counts as not pressed";
        }
    }
}

TEST_F(TouchInputTest, MissingControlsAreReportedOnceAtStart) {
    struct Case {
        const char* name;
        std::function<void(BasicTouchInput&)> setUp;
        std::vector<std::string> warnings;
    };
    // Of the controls left unset, only the horizontal axis is reported; the others may be absent
    // without a message. An object that is set but lacks its control is a different matter, as the
    // second case shows.
    const std::vector<Case> cases = {
        {"nothing set", [](BasicTouchInput&) {}, {"Couldn't find an ITouchAxis on the horizontal axis SceneObject"}},
        {"every control set on objects that carry none",
         [&](BasicTouchInput& in) {
             in.horizontalAxisGo = Bare("H");
             in.verticalAxisGo = Bare("V");
             in.jumpButtonGo = Bare("J");
             in.runButtonGo = Bare("R");
             in.pauseButtonGo = Bare("P");
             // A null entry is skipped without a warning but still takes up its index, so the
             // messages name buttons 1 and 3 and not 0 or 2.
             in.actionButtonGos = {nullptr, Bare("A1"), &Button("A2")->Owner(), Bare("A3")};
         },
         {"Couldn't find an ITouchAxis on the horizontal axis SceneObject",
          "Couldn't find an ITouchAxis on the vertical axis SceneObject",
          "Couldn't find a ITouchButton on the run button SceneObject",
          "Couldn't find a ITouchButton on the pause button SceneObject",
          "Couldn't find a ITouchButton on the action button SceneObject for button 1",
          "Couldn't find a ITouchButton on the action button SceneObject for button 3"}},
        {"every control found",
         [&](BasicTouchInput& in) {
             in.horizontalAxisGo = &Axis("H")->Owner();
             in.jumpButtonGo = &Button("J")->Owner();
             in.actionButtonGos = {&Button("A0")->Owner()};
         },
         {}},
    };
    for (const Case& c : cases) {
        console.Clear();
        BasicTouchInput* input = MakeInput();
        c.setUp(*input);
        // Three frames instead of one: a lookup that ran again in each frame would list its
        // warnings three times and fail the exact comparison.
        Step(3);
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
        EXPECT_FLOAT_EQ(input->HorizontalAxis(), 0.0f) << c.name;
        EXPECT_EQ(input->JumpButton(), ButtonState::NONE) << c.name;
        // Index 1 is neutral for a different reason in each case: the list is empty, the object
        // there has no button, or the list ends after index 0.
        EXPECT_EQ(input->GetActionButtonState(1), ButtonState::NONE) << c.name;
    }
}

TEST_F(TouchInputTest, ButtonsReadTheirControlsAndAbsentOnesReadNone) {
    using S = ButtonState;
    BasicTouchInput* input = MakeInput();
    input->horizontalAxisGo = &Axis("H")->Owner();
    input->jumpButtonGo = &Button("Jump", S::DOWN)->Owner();
    input->runButtonGo = &Button("Run", S::HELD)->Owner();
    input->pauseButtonGo = &Button("Pause", S::UP)->Owner();
    // The hole in the middle checks that later buttons keep their index: A2 must answer to 2 and
    // not move up to 1.
    input->actionButtonGos = {&Button("A0", S::HELD)->Owner(), nullptr, &Button("A2", S::DOWN)->Owner()};
    Step();
    EXPECT_EQ(input->JumpButton(), S::DOWN);
    EXPECT_EQ(input->RunButton(), S::HELD);
    EXPECT_EQ(input->PauseButton(), S::UP);
    EXPECT_EQ(input->ActionButton(), S::HELD);
    // Covers both ends of the range as well as the hole: -1 and 3 lie outside the three entries
    // and must give NONE instead of reading past the list.
    const std::pair<int, S> actions[] = {{-1, S::NONE}, {0, S::HELD}, {1, S::NONE}, {2, S::DOWN}, {3, S::NONE}};
    for (auto [index, state] : actions) EXPECT_EQ(input->GetActionButtonState(index), state) << "index " << index;

    // No vertical axis: every vertical read is neutral.
    EXPECT_FLOAT_EQ(input->VerticalAxis(), 0.0f);
    EXPECT_EQ(input->VerticalAxisDigital(), 0);
    EXPECT_EQ(input->VerticalAxisState(), S::NONE);

    // A second input with no control set at all; it is stepped once so that its start-up is over
    // before the reads.
    BasicTouchInput* bare = MakeInput();
    Step();
    EXPECT_EQ(bare->JumpButton(), S::NONE);
    EXPECT_EQ(bare->RunButton(), S::NONE);
    EXPECT_EQ(bare->PauseButton(), S::NONE);
    EXPECT_EQ(bare->ActionButton(), S::NONE);
}

// The state comes from comparing this frame's digital value with the last one. For 0.3, 1, 0.01,
// 0, 0 the digital values are 1, 1, 1, 0, 0, which gives DOWN, HELD, HELD, UP, NONE. A jump from 1
// to -1 is a new press, so it gives DOWN again without an UP in between.
TEST_F(TouchInputTest, AxisStatesFollowTheDigitalValueOfThePreviousFrame) {
    using S = ButtonState;
    struct Case {
        const char* name;
        std::vector<float> values;  // one per frame
        std::vector<int> digital;
        std::vector<S> states;
    };
    const std::vector<Case> cases = {
        {"held right three frames then let go",
         {0.3f, 1, 0.01f, 0, 0},
         {1, 1, 1, 0, 0},
         {S::DOWN, S::HELD, S::HELD, S::UP, S::NONE}},
        {"right straight to left", {1, -1, -1, 0}, {1, -1, -1, 0}, {S::DOWN, S::DOWN, S::HELD, S::UP}},
    };
    for (const bool vertical : {false, true}) {
        for (const Case& c : cases) {
            FakeTouchAxis* axis = Axis("Axis");
            BasicTouchInput* input = MakeInput();
            (vertical ? input->verticalAxisGo : input->horizontalAxisGo) = &axis->Owner();
            // Without this frame at 0 there would be no resting value before the first entry, and
            // the DOWN expected there depends on a change from 0.
            Step();  // start-up, at rest
            auto* probe = world->CreateObject("Probe")->AddComponent<FrameProbe>();
            std::vector<int> digital;
            std::vector<S> states;
            probe->onUpdate = [&] {
                const S first = vertical ? input->VerticalAxisState() : input->HorizontalAxisState();
                // The second read must not see the first one as the previous frame; if reading
                // moved the stored value on, DOWN would turn into HELD here.
                const S again = vertical ? input->VerticalAxisState() : input->HorizontalAxisState();
                EXPECT_EQ(first, again) << c.name << ": two reads in one frame";
                states.push_back(first);
                digital.push_back(vertical ? input->VerticalAxisDigital() : input->HorizontalAxisDigital());
            };
            for (float v : c.values) {
                axis->value = v;
                Step();
            }
            EXPECT_EQ(digital, c.digital) << c.name << (vertical ? " (vertical)" : " (horizontal)");
            EXPECT_EQ(states, c.states) << c.name << (vertical ? " (vertical)" : " (horizontal)");
            // The probe's callback holds references to the local vectors and to the input pointer
            // of this pass. It has to go before they do, and before the input, or the next pass's
            // Step() would call it with dangling references.
            world->DestroyImmediate(&probe->Owner());
            world->DestroyImmediate(&input->Owner());
        }
    }
}

TEST_F(TouchInputTest, UnsupportedOperationsAnswerNeutrallyWithTheirMessage) {
    BasicTouchInput* input = MakeInput();
    // Gets the start-up warning about the unset horizontal axis out of the way; the Clear() in the
    // loop then leaves each call alone with its own message.
    Step();
    const std::string alternate = "BasicTouchInput does not support the alternate axis.";
    const std::string configuration = "BasicTouchInput does not allow for in game control configuration.";
    struct Case {
        const char* name;
        // Folds the different return types into one bool so that a single table can hold all the
        // calls. The lambdas capture input and data by reference and run only in the loop below,
        // while both are alive.
        std::function<bool()> neutral;  // makes the call; true when the answer is neutral
        ConsoleLevel level;
        std::string message;
    };
    StandardInputData data;
    const std::vector<Case> cases = {
        {"AltHorizontalAxis", [&] { return input->AltHorizontalAxis() == 0.0f; }, ConsoleLevel::Error, alternate},
        {"AltHorizontalAxisDigital", [&] { return input->AltHorizontalAxisDigital() == 0; }, ConsoleLevel::Error,
         alternate},
        {"AltHorizontalAxisState", [&] { return input->AltHorizontalAxisState() == ButtonState::NONE; },
         ConsoleLevel::Error, alternate},
        {"AltVerticalAxis", [&] { return input->AltVerticalAxis() == 0.0f; }, ConsoleLevel::Error, alternate},
        {"AltVerticalAxisDigital", [&] { return input->AltVerticalAxisDigital() == 0; }, ConsoleLevel::Error,
         alternate},
        {"AltVerticalAxisState", [&] { return input->AltVerticalAxisState() == ButtonState::NONE; },
         ConsoleLevel::Error, alternate},
        {"SetAxis", [&] { return !input->SetAxis(KeyType::HORIZONTAL_AXIS, "Joystick1Axis1", false); },
         ConsoleLevel::Error, configuration},
        {"SetKey", [&] { return !input->SetKey(KeyType::JUMP, KeyCode::Space); }, ConsoleLevel::Error, configuration},
        {"SetKey with number", [&] { return !input->SetKey(KeyType::ACTION, KeyCode::C, 1); }, ConsoleLevel::Error,
         configuration},
        {"GetKeyForType", [&] { return input->GetKeyForType(KeyType::JUMP, 0) == KeyCode::None; }, ConsoleLevel::Error,
         configuration},
        {"GetAxisForType", [&] { return input->GetAxisForType(KeyType::HORIZONTAL_AXIS).empty(); }, ConsoleLevel::Error,
         configuration},
        {"SaveInputData", [&] { return !input->SaveInputData(); }, ConsoleLevel::Error, configuration},
        {"LoadInputData by name", [&] { return !input->LoadInputData(std::string("Player1")); }, ConsoleLevel::Error,
         configuration},
        {"LoadInputData of a record",
         [&] {
             input->LoadInputData(data);
             // Only the message is checked for this overload, so the case reports itself as
             // neutral.
             return true;
         },
         ConsoleLevel::Error, configuration},
        {"ForceButtonState",
         [&] {
             input->ForceButtonState(0, ButtonState::DOWN);
             return input->ActionButton() == ButtonState::NONE;
         },
         ConsoleLevel::Warning, "Touch input does not support force button state"},
    };
    for (const Case& c : cases) {
        console.Clear();
        EXPECT_TRUE(c.neutral()) << c.name;
        // Has to stop the test on failure, since the next lines index the first entry. It also
        // demands that one call logs one message and no more.
        ASSERT_EQ(console.Entries().size(), 1u) << c.name;
        EXPECT_EQ(console.Entries()[0].level, c.level) << c.name;
        EXPECT_EQ(console.Entries()[0].text, c.message) << c.name;
    }
}

// The eight reads line up with the steps: one idle frame, three after the first finger, one with a
// second finger while the first still rests, one for lifting both, and two after a mouse press. A
// resting finger or a lifted one gives false, and the mouse button counts like a touch.
TEST_F(TouchInputTest, AnyKeyOnlyInTheFrameAFingerTouchesDownAnywhere) {
    BasicTouchInput* input = MakeInput();
    auto* probe = world->CreateObject("Probe")->AddComponent<FrameProbe>();
    std::vector<bool> seen;
    probe->onUpdate = [&] { seen.push_back(input->AnyKey()); };
    auto& script = Engine::Input::Script();
    Step();
    script.TouchDown(0, {300, 170});
    Step(3);
    script.TouchDown(1, {10, 10});
    Step();
    script.TouchUp(0, {300, 170}).TouchUp(1, {10, 10});
    Step();
    script.MoveMouse({40, 40}).PressMouseButton(0);
    Step(2);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false, true, false, true, false}));
}

// Only DOWN toggles: the first press pauses, HELD, UP and NONE leave that alone, and the second
// DOWN unpauses. That last press comes while the clock is paused, so the input has to go on
// reading its button then.
TEST_F(TouchInputTest, APausePressTogglesTheFrameClockAtTheEndOfTheFrame) {
    FakeTouchButton* pause = Button("Pause");
    BasicTouchInput* input = MakeInput();
    input->pauseButtonGo = &pause->Owner();
    TimeManager::Instance();
    Step();
    using S = ButtonState;
    struct Frame {
        S state;
        bool paused;
    };
    const Frame frames[] = {{S::DOWN, true}, {S::HELD, true}, {S::UP, true}, {S::NONE, true}, {S::DOWN, false}};
    auto* probe = world->CreateObject("Probe")->AddComponent<FrameProbe>();
    bool pausedInFrame = false;
    // Records what code running in the middle of the frame sees. On the frame of the first press
    // this must still be false, although Paused() is true once Step() returns.
    probe->onUpdate = [&] { pausedInFrame = TimeManager::Paused(); };
    bool before = TimeManager::Paused();
    for (const Frame& f : frames) {
        pause->state = f.state;
        Step();
        // In the second frame the expected value is true while the probe last stored false, so
        // this also needs the probe's update to run during a pause.
        EXPECT_EQ(pausedInFrame, before) << "the toggle waits for the end of the frame";
        EXPECT_EQ(TimeManager::Paused(), f.paused);
        before = TimeManager::Paused();
    }
}

}  // namespace
