/*
 * Checks the input sources that stand in front of others or replace a player. A multi input asks
 * its sources in list order and passes on the first answer that is not neutral; a buffered input
 * stretches a button press for a set time and hands the remaining reads to its source; an
 * automatic input turns one scripted key into the matching reads. Fake sources supply the states
 * and count the calls that reach them, so the tests can also show what is not passed on. Buffer
 * timers advance with the world's frames, so those tests depend on the length and order of the
 * steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/common/TimeManager.hpp"
#include "character/input/AutomaticInput.hpp"
#include "character/input/BufferedInput.hpp"
#include "character/input/MultiInput.hpp"
#include "fakes/FakeInput.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::FakeInput;
using CharacterTests::FrameProbe;
using Engine::KeyCode;

namespace {

class CombinedInputTest : public TestSupport::EngineFixture {
protected:
    FakeInput* MakeSource(const char* name = "Source") { return world->CreateObject(name)->AddComponent<FakeInput>(); }
    MultiInput* MakeMulti(std::vector<FakeInput*> sources) {
        auto* multi = world->CreateObject("Multi")->AddComponent<MultiInput>();
        // The order of this list is the order of priority.
        for (FakeInput* s : sources) multi->inputs.emplace_back(s);
        return multi;
    }
};

// Zero and NONE mean no answer, so in the first case the axis -0.7 and the press both come from
// the second source. The same rule has to hold for analog axes, digital axes, buttons and the
// any-key flag.
TEST_F(CombinedInputTest, MultiInputTakesTheFirstAnswerThatIsNotNeutral) {
    struct Case {
        float firstAxis, secondAxis, expectedAxis;
        ButtonState firstJump, secondJump, expectedJump;
    };
    const Case cases[] = {
        {0.0f, -0.7f, -0.7f, ButtonState::NONE, ButtonState::DOWN, ButtonState::DOWN},
        {0.3f, -0.7f, 0.3f, ButtonState::HELD, ButtonState::DOWN, ButtonState::HELD},  // by order, not strength
        {0.0f, 0.0f, 0.0f, ButtonState::NONE, ButtonState::NONE, ButtonState::NONE},
    };
    FakeInput* a = MakeSource("A");
    FakeInput* b = MakeSource("B");
    MultiInput* multi = MakeMulti({a, b});
    for (const Case& c : cases) {
        a->horizontal = a->altVertical = c.firstAxis;
        b->horizontal = b->altVertical = c.secondAxis;
        a->jump = a->pause = c.firstJump;
        b->jump = b->pause = c.secondJump;
        // Slot 0 stays neutral, so the read of slot 1 below fails if the index is lost on the way
        // to the source.
        a->actions = {ButtonState::NONE, c.firstJump};
        b->actions = {ButtonState::NONE, c.secondJump};
        EXPECT_EQ(multi->HorizontalAxis(), c.expectedAxis);
        EXPECT_EQ(multi->AltVerticalAxis(), c.expectedAxis);
        EXPECT_EQ(multi->JumpButton(), c.expectedJump);
        EXPECT_EQ(multi->PauseButton(), c.expectedJump);
        EXPECT_EQ(multi->GetActionButtonState(1), c.expectedJump);
    }
    a->horizontalDigital = 0;
    b->horizontalDigital = -1;
    EXPECT_EQ(multi->HorizontalAxisDigital(), -1);
    b->verticalState = ButtonState::UP;
    EXPECT_EQ(multi->VerticalAxisState(), ButtonState::UP);
    b->anyKey = true;
    EXPECT_TRUE(multi->AnyKey());
}

TEST_F(CombinedInputTest, EmptyMultiInputIsNeutralAndWarnsAtStart) {
    MultiInput* multi = MakeMulti({});
    // The warning belongs to start-up, so a frame has to run first. The reads after it must still
    // give neutral values without any source.
    Step();
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Warning, "No inputs supplied to MultiInput, you should define some!"));
    EXPECT_EQ(multi->HorizontalAxis(), 0.0f);
    EXPECT_EQ(multi->VerticalAxisDigital(), 0);
    EXPECT_EQ(multi->JumpButton(), ButtonState::NONE);
    EXPECT_EQ(multi->ActionButton(), ButtonState::NONE);
    EXPECT_FALSE(multi->AnyKey());
}

TEST_F(CombinedInputTest, MultiInputSkipsDestroyedSourcesAndReadsNewOnes) {
    FakeInput* a = MakeSource("A");
    MultiInput* multi = MakeMulti({a});
    // The list keeps its entry for the destroyed source, and reading must step over it. A source
    // appended later is used at once, with no restart.
    world->DestroyImmediate(&a->Owner());
    EXPECT_EQ(multi->JumpButton(), ButtonState::NONE);
    FakeInput* late = MakeSource("Late");
    late->jump = ButtonState::DOWN;
    multi->inputs.emplace_back(late);
    EXPECT_EQ(multi->JumpButton(), ButtonState::DOWN);
}

// Forcing a button reaches both sources. Setting and looking up bindings does not, because with
// several sources there is no single one to ask.
TEST_F(CombinedInputTest, MultiInputForcesEverySourceAndRefusesConfiguration) {
    FakeInput* a = MakeSource("A");
    FakeInput* b = MakeSource("B");
    MultiInput* multi = MakeMulti({a, b});
    multi->ForceButtonState(0, ButtonState::DOWN);
    EXPECT_EQ(a->forced.size(), 1u);
    EXPECT_EQ(b->forced.size(), 1u);
    EXPECT_FALSE(multi->SetKey(KeyType::JUMP, KeyCode::A));
    EXPECT_EQ(multi->GetKeyForType(KeyType::JUMP, 0), KeyCode::None);
    EXPECT_EQ(multi->GetAxisForType(KeyType::HORIZONTAL_AXIS), "NONE");
    EXPECT_FALSE(multi->SaveInputData());
    // One message for each of the four calls above: setting a key, looking up a key, looking up an
    // axis and saving.
    EXPECT_EQ(console.Count("You cannot configure a MultiInput directly. Call this method on the wrapped inputs."), 4u);
    EXPECT_EQ(a->configurationCalls + b->configurationCalls, 0);
}

class BufferedInputTest : public CombinedInputTest {
protected:
    BufferedInput* MakeBuffered(FakeInput* source) {
        auto* buffered = world->CreateObject("Buffered")->AddComponent<BufferedInput>();
        buffered->input = source;
        return buffered;
    }
    /// Runs frames of `frame` seconds in which the source's jump reads `states` in turn, and gives
    /// what the buffered jump read in each of them.
    std::vector<ButtonState> JumpReads(BufferedInput* buffered, FakeInput* source, std::vector<ButtonState> states,
                                       float frame) {
        std::vector<ButtonState> seen;
        // Reads from inside the frame, since a look after the step would miss what a component
        // sees while it updates.
        auto* probe = world->CreateObject("Reader")->AddComponent<FrameProbe>();
        probe->onUpdate = [&] { seen.push_back(buffered->JumpButton()); };
        for (ButtonState s : states) {
            source->jump = s;
            world->Step(frame);
        }
        // The probe's callback refers to local variables of this method, so the probe has to be
        // gone before the return; a later step would otherwise write to a vector that no longer
        // exists.
        world->DestroyImmediate(&probe->Owner());
        return seen;
    }
};

TEST_F(BufferedInputTest, PressReadsDownForTheBufferTime) {
    FakeInput* source = MakeSource();
    BufferedInput* buffered = MakeBuffered(source);
    buffered->jumpBufferTime = 0.15f;
    const auto D = ButtonState::DOWN, H = ButtonState::HELD, U = ButtonState::UP, N = ButtonState::NONE;
    // The press lasts 0.15 s from the first frame. At 0.1 s it still reads DOWN although the
    // source says HELD; at 0.2 s it has run out and the source shows through.
    EXPECT_EQ(JumpReads(buffered, source, {D, H, H, U, N}, 0.1f), (std::vector<ButtonState>{D, D, H, U, N}));
}

TEST_F(BufferedInputTest, ZeroBufferTimeIsTheSourcesOwnState) {
    FakeInput* source = MakeSource();
    BufferedInput* buffered = MakeBuffered(source);
    buffered->jumpBufferTime = 0;
    const auto D = ButtonState::DOWN, H = ButtonState::HELD, N = ButtonState::NONE;
    EXPECT_EQ(JumpReads(buffered, source, {D, H, N}, 0.02f), (std::vector<ButtonState>{D, H, N}));
    source->run = ButtonState::DOWN;
    // Read without a step in between, because an unbuffered button goes straight to the source.
    EXPECT_EQ(buffered->RunButton(), ButtonState::DOWN) << "run is not buffered by default";
    source->run = ButtonState::HELD;
    Step();
    EXPECT_EQ(buffered->RunButton(), ButtonState::HELD);
}

TEST_F(BufferedInputTest, TimersStandStillWhilePaused) {
    FakeInput* source = MakeSource();
    BufferedInput* buffered = MakeBuffered(source);
    buffered->jumpBufferTime = 0.15f;
    const auto D = ButtonState::DOWN, H = ButtonState::HELD;
    JumpReads(buffered, source, {D}, 0.1f);
    TimeManager::Instance()->Pause(false);
    // Twenty frames of 0.1 s make 2 s, far beyond the 0.15 s buffer, yet the press must still read
    // DOWN.
    auto paused = JumpReads(buffered, source, std::vector<ButtonState>(20, H), 0.1f);
    for (ButtonState s : paused) EXPECT_EQ(s, D);
    TimeManager::Instance()->UnPause(false);
    // The timer goes on from where it stopped: 0.1 s after the press is still DOWN and 0.2 s is
    // HELD, just as if there had been no pause.
    EXPECT_EQ(JumpReads(buffered, source, {H, H}, 0.1f), (std::vector<ButtonState>{D, H}));
}

TEST_F(BufferedInputTest, ActionButtonsHaveTheirOwnBuffers) {
    FakeInput* source = MakeSource();
    BufferedInput* buffered = MakeBuffered(source);
    // Times are matched to buttons by index. Button 2 lies past the end of the list and is treated
    // like button 0, without a buffer.
    buffered->actionButtonBufferTimes = {0.0f, 0.05f};
    source->actions = {ButtonState::DOWN, ButtonState::DOWN, ButtonState::DOWN};
    Step();  // starts, then the first check sees the presses
    source->actions = {ButtonState::HELD, ButtonState::HELD, ButtonState::HELD};
    Step();
    EXPECT_EQ(buffered->ActionButton(), ButtonState::HELD) << "buffer time 0: no buffer";
    EXPECT_EQ(buffered->GetActionButtonState(1), ButtonState::DOWN);
    EXPECT_EQ(buffered->GetActionButtonState(2), ButtonState::HELD) << "no buffer time given";
    // An index below zero gives the neutral state instead of reaching into the list.
    EXPECT_EQ(buffered->GetActionButtonState(-1), ButtonState::NONE);
    // At 0.02 s a frame, the press was 0.02 s old above and is 0.06 s old after these two steps,
    // past its 0.05 s buffer.
    Step(2);
    EXPECT_EQ(buffered->GetActionButtonState(1), ButtonState::HELD);
}

TEST_F(BufferedInputTest, PassesTheRestToItsSource) {
    FakeInput* source = MakeSource();
    BufferedInput* buffered = MakeBuffered(source);
    source->horizontal = 0.4f;
    source->verticalState = ButtonState::UP;
    source->pause = ButtonState::DOWN;
    source->anyKey = true;
    source->keyForType = KeyCode::Z;
    source->axisForType = "Joystick1Axis1";
    EXPECT_EQ(buffered->HorizontalAxis(), 0.4f);
    EXPECT_EQ(buffered->VerticalAxisState(), ButtonState::UP);
    EXPECT_EQ(buffered->PauseButton(), ButtonState::DOWN);
    EXPECT_TRUE(buffered->AnyKey());
    EXPECT_EQ(buffered->GetKeyForType(KeyType::JUMP, 0), KeyCode::Z);
    EXPECT_EQ(buffered->GetAxisForType(KeyType::HORIZONTAL_AXIS), "Joystick1Axis1");
    buffered->ForceButtonState(1, ButtonState::DOWN);
    EXPECT_EQ(source->forced.size(), 1u);
    // Counted after the lookups, which are passed on to the source. The three calls that follow
    // are refused, so the count must not rise again.
    const int lookups = source->configurationCalls;
    EXPECT_FALSE(buffered->SetKey(KeyType::JUMP, KeyCode::A));
    EXPECT_FALSE(buffered->SetAxis(KeyType::HORIZONTAL_AXIS, "x", false));
    EXPECT_FALSE(buffered->LoadInputData("Player1"));
    EXPECT_EQ(source->configurationCalls, lookups);
    EXPECT_EQ(
        console.Count("BufferedInput should not be updated directly, update the underlying input implementation."), 3u);
}

TEST_F(BufferedInputTest, FindsItsSourceOnItselfOrItsChildrenPreferringACombinedOne) {
    Engine::SceneObject* parent = world->CreateObject("Player");
    // The buffered input is added before its children exist. Building the whole tree in one batch
    // lets its search for a source consider both of them.
    world->BeginBatch();
    auto* buffered = parent->AddComponent<BufferedInput>();
    Engine::SceneObject* child = world->CreateObject("Keys", &parent->GetTransform());
    auto* keys = child->AddComponent<FakeInput>();
    Engine::SceneObject* other = world->CreateObject("Combined", &parent->GetTransform());
    auto* multi = other->AddComponent<MultiInput>();
    world->EndBatch();
    Step();
    // Filled only after the search has run, so the multi input is chosen for its kind and not for
    // having sources.
    multi->inputs.emplace_back(keys);
    keys->jump = ButtonState::HELD;
    // The plain source was created first, so this result shows that a combined input is preferred
    // over creation order.
    EXPECT_EQ(buffered->input.Get(), multi);
    EXPECT_EQ(buffered->JumpButton(), ButtonState::HELD);

    // With no source on itself or below, the buffered input warns at start and then reads as
    // neutral instead of failing.
    auto* lonely = world->CreateObject("Lonely")->AddComponent<BufferedInput>();
    Step();
    EXPECT_EQ(lonely->input.Get(), nullptr);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning,
                                 "A BufferedInput must have an input defined or an input as a child."));
    EXPECT_EQ(lonely->JumpButton(), ButtonState::NONE);
}

TEST(AutomaticInputReads, EachScriptedKeyReadsAsAPlayersInput) {
    struct Case {
        AutomaticInputKey key;
        float horizontal, vertical;
        ButtonState horizontalState, verticalState, jump, run, action;
        bool anyKey;
    };
    const auto N = ButtonState::NONE, H = ButtonState::HELD, D = ButtonState::DOWN;
    // Jump reads DOWN where run and action read HELD, and since the input keeps no history it is a
    // new press on every frame.
    const Case cases[] = {
        {AutomaticInputKey::None, 0, 0, N, N, N, N, N, false}, {AutomaticInputKey::Right, 1, 0, H, N, N, N, N, true},
        {AutomaticInputKey::Left, -1, 0, H, N, N, N, N, true}, {AutomaticInputKey::Up, 0, 1, N, H, N, N, N, true},
        {AutomaticInputKey::Down, 0, -1, N, H, N, N, N, true}, {AutomaticInputKey::Jump, 0, 0, N, N, D, N, N, true},
        {AutomaticInputKey::Run, 0, 0, N, N, N, H, N, true},   {AutomaticInputKey::Action, 0, 0, N, N, N, N, H, true},
    };
    Engine::World world;
    auto* input = world.CreateObject("Script")->AddComponent<AutomaticInput>();
    for (const Case& c : cases) {
        input->currentKey = c.key;
        for (int frame = 0; frame < 3; ++frame) {
            world.Step(0.02f);  // no history: every frame reads the same
            EXPECT_EQ(input->HorizontalAxis(), c.horizontal);
            EXPECT_EQ(input->HorizontalAxisDigital(), static_cast<int>(c.horizontal));
            EXPECT_EQ(input->VerticalAxis(), c.vertical);
            EXPECT_EQ(input->VerticalAxisDigital(), static_cast<int>(c.vertical));
            EXPECT_EQ(input->HorizontalAxisState(), c.horizontalState);
            EXPECT_EQ(input->VerticalAxisState(), c.verticalState);
            EXPECT_EQ(input->JumpButton(), c.jump);
            EXPECT_EQ(input->RunButton(), c.run);
            EXPECT_EQ(input->ActionButton(), c.action);
            // The scripted action key answers for this index as well as for the default button.
            EXPECT_EQ(input->GetActionButtonState(3), c.action);
            EXPECT_EQ(input->PauseButton(), N);
            EXPECT_EQ(input->AltHorizontalAxis(), 0.0f);
            EXPECT_EQ(input->AltVerticalAxisState(), N);
            EXPECT_EQ(input->AnyKey(), c.anyKey);
        }
    }
}

// Setting a key or axis throws, unlike in the wrapping inputs, which log a message and return
// false. Lookups, saving and loading do not throw; they return values that mean nothing was bound
// or stored.
TEST(AutomaticInputReads, BindingIsAProgrammingError) {
    Engine::World world;
    auto* input = world.CreateObject("Script")->AddComponent<AutomaticInput>();
    EXPECT_THROW(input->SetKey(KeyType::JUMP, KeyCode::A), NotImplementedError);
    EXPECT_THROW(input->SetKey(KeyType::ACTION, KeyCode::A, 1), NotImplementedError);
    EXPECT_THROW(input->SetAxis(KeyType::HORIZONTAL_AXIS, "x", false), NotImplementedError);
    EXPECT_EQ(input->GetKeyForType(KeyType::JUMP, 0), KeyCode::None);
    EXPECT_EQ(input->GetAxisForType(KeyType::HORIZONTAL_AXIS), "");
    EXPECT_FALSE(input->SaveInputData());
    EXPECT_FALSE(input->LoadInputData("Player1"));
}

}  // namespace
