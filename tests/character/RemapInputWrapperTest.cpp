/*
 * Checks how RemapInputWrapper and ThresholdRemapInputWrapper turn the actions of an input map
 * into button states and axis values for one player. The fixture installs the input systems and
 * loads a map with two players, and Make then adds a wrapper bound to one player id. A test
 * scripts raw keys or joystick axes, calls Step so that the frame takes them in, and only then
 * reads the wrapper. The later tests cover an unknown player and the calls that the wrapper
 * refuses with a console message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/input/RemapInputWrapper.hpp"
#include "character/input/StandardInputData.hpp"
#include "character/input/ThresholdRemapInputWrapper.hpp"
#include "engine/Input.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using Engine::KeyCode;
using Stridekit::Wrappers::RemapInputWrapper;
using Stridekit::Wrappers::ThresholdRemapInputWrapper;

namespace {

// Binds a key to an action. The pole decides which way a key pushes an axis: with J on the
// Negative pole, holding it reads as -1.
Engine::ActionElementData Key(const char* action, const char* key, Engine::AxisPole pole = Engine::AxisPole::Positive) {
    Engine::ActionElementData e;
    e.action = action;
    e.key = key;
    e.axisContribution = pole;
    return e;
}

// Binds a controller axis to an action. The number is the one SetJoystickAxis takes, so the map
// and the scripts must agree on it.
Engine::ActionElementData PadAxis(const char* action, int axis) {
    Engine::ActionElementData e;
    e.action = action;
    e.axis = axis;
    return e;
}

/// The wrapper's default action names; player 0 on the arrows, Z, X, C, P and controller axes,
/// player 1 on J/L and K.
Engine::InputMapData Configuration() {
    using T = Engine::InputActionType;
    Engine::InputMapData d;
    d.actions = {{0, "MoveHorizontal", T::Axis},  {1, "MoveVertical", T::Axis}, {2, "MoveHorizontalAlt", T::Axis},
                 {3, "MoveVerticalAlt", T::Axis}, {4, "Jump", T::Button},       {5, "Run", T::Button},
                 {6, "Pause", T::Button},         {7, "Shoot", T::Button},      {8, "Special", T::Button}};
    Engine::ControllerMapData keys;
    // Two keys with opposite poles form one horizontal axis: RightArrow gives 1 and LeftArrow
    // pulls towards -1.
    keys.elements = {Key("MoveHorizontal", "RightArrow"),
                     Key("MoveHorizontal", "LeftArrow", Engine::AxisPole::Negative),
                     Key("MoveVertical", "UpArrow"),
                     Key("Jump", "Z"),
                     Key("Run", "X"),
                     Key("Shoot", "C"),
                     Key("Special", "V"),
                     Key("Pause", "P")};
    Engine::ControllerMapData pad;
    pad.controllerType = Engine::ControllerType::Joystick;
    // The digital axis test writes to exactly these four axis numbers, so a change here has to be
    // made there too.
    pad.elements = {PadAxis("MoveHorizontal", 1), PadAxis("MoveVertical", 2), PadAxis("MoveHorizontalAlt", 7),
                    PadAxis("MoveVerticalAlt", 8)};
    Engine::InputPlayerData one;
    one.id = 0;
    one.maps = {keys, pad};
    Engine::ControllerMapData otherKeys;
    // The same action names sit on different keys from player 0's, so a wrapper reading the wrong
    // player gives a visibly wrong result.
    otherKeys.elements = {Key("MoveHorizontal", "L"), Key("MoveHorizontal", "J", Engine::AxisPole::Negative),
                          Key("Jump", "K")};
    Engine::InputPlayerData two;
    two.id = 1;
    two.maps = {otherKeys};
    d.players = {one, two};
    return d;
}

class RemapInputTest : public TestSupport::EngineFixture {
protected:
    // The map is configured before a wrapper can be made, so tests may call Make straight away.
    RemapInputTest() {
        world->AddSystem<Engine::InputSystem>();
        world->AddSystem<Engine::InputMapSystem>()->Map().Configure(Configuration());
    }
    Engine::ScriptedInput& Script() { return Engine::Input::Script(); }
    // The id is assigned after AddComponent has returned, so the player can only be looked up by
    // the right id later than that. Tests call Make first and Step before they read.
    template <class T = RemapInputWrapper> T* Make(int playerId = 0) {
        auto* input = world->CreateObject("Input")->AddComponent<T>();
        input->playerId = playerId;
        return input;
    }
};

TEST_F(RemapInputTest, ButtonsFollowThePlayersActions) {
    enum class Act { Press, Release, Tap, Nothing };
    struct Case {
        const char* name;
        // The two lists run in parallel: expected[f] is the state read after the Step that follows
        // frames[f], so they need equal lengths.
        std::vector<Act> frames;
        std::vector<ButtonState> expected;
    };
    // Both cases end in NONE with the key up, which lets one wrapper serve all the buttons in turn
    // without state left over from the round before.
    const Case cases[] = {
        {"press, hold, release",
         {Act::Press, Act::Nothing, Act::Release, Act::Nothing},
         {ButtonState::DOWN, ButtonState::HELD, ButtonState::UP, ButtonState::NONE}},
        {"a press and release within one frame reads DOWN, then UP",
         {Act::Tap, Act::Nothing, Act::Nothing},
         {ButtonState::DOWN, ButtonState::UP, ButtonState::NONE}},
    };
    auto* input = Make();
    Step();
    struct Button {
        KeyCode key;
        // Lambdas without captures convert to plain function pointers, so the table can pair each
        // key with the method that should follow it.
        ButtonState (*read)(RemapInputWrapper&);
    };
    // C is listed twice because ActionButton and GetActionButtonState(0) must both read the first
    // action button name, which is "Shoot" by default.
    const Button buttons[] = {
        {KeyCode::Z, [](RemapInputWrapper& i) { return i.JumpButton(); }},
        {KeyCode::X, [](RemapInputWrapper& i) { return i.RunButton(); }},
        {KeyCode::P, [](RemapInputWrapper& i) { return i.PauseButton(); }},
        {KeyCode::C, [](RemapInputWrapper& i) { return i.ActionButton(); }},
        {KeyCode::C, [](RemapInputWrapper& i) { return i.GetActionButtonState(0); }},
    };
    for (const Case& c : cases) {
        for (const Button& b : buttons) {
            for (size_t f = 0; f < c.frames.size(); ++f) {
                // The script is fed before Step, so a press shows as DOWN in the same frame. A Tap
                // presses and releases at once, yet still has to give one DOWN frame and then one
                // UP frame.
                if (c.frames[f] == Act::Press) Script().PressKey(b.key);
                if (c.frames[f] == Act::Release) Script().ReleaseKey(b.key);
                if (c.frames[f] == Act::Tap) Script().TapKey(b.key);
                Step();
                EXPECT_EQ(b.read(*input), c.expected[f])
                    << c.name << ", " << Engine::KeyCodeName(b.key) << ", frame " << f;
                // AnyKey counts a key that is down, not one just let go: press, hold, release,
                // nothing gives true, true, false, false.
                EXPECT_EQ(input->AnyKey(), c.expected[f] == ButtonState::HELD || c.expected[f] == ButtonState::DOWN)
                    << c.name << ", frame " << f;
            }
        }
    }
}

// An index picks an entry of actionButtonNames, and that name picks the action. The list is
// changed between reads with no Step in between, so the names must be looked up at each read. V
// stays DOWN throughout because no further frame passes.
TEST_F(RemapInputTest, ActionButtonsAreNumberedByTheirNames) {
    auto* input = Make();
    Script().PressKey(KeyCode::V);
    Step();
    struct Case {
        std::vector<std::string> names;
        int index;
        ButtonState expected;
    };
    // An index past either end of the list gives NONE. With two names, index 1 means "Special",
    // which V holds down, hence DOWN.
    const Case cases[] = {
        {{"Shoot"}, 1, ButtonState::NONE},  // the default single name has no second button
        {{"Shoot"}, -1, ButtonState::NONE},
        {{"Shoot", "Special"}, 1, ButtonState::DOWN},
        {{}, 0, ButtonState::NONE},
    };
    for (const Case& c : cases) {
        input->actionButtonNames = c.names;
        EXPECT_EQ(input->GetActionButtonState(c.index), c.expected) << c.index << " of " << c.names.size();
    }
    // ActionButton uses the first name, so an empty list must give NONE, and putting "Special"
    // first makes it follow V instead of C.
    input->actionButtonNames.clear();
    EXPECT_EQ(input->ActionButton(), ButtonState::NONE);
    input->actionButtonNames = {"Special"};
    EXPECT_EQ(input->ActionButton(), ButtonState::DOWN);
}

// The plain wrapper reduces an axis to its sign. The threshold wrapper gives a sign only when the
// size of the value is strictly greater than thresholdValue.
TEST_F(RemapInputTest, DigitalAxesAreSignsOrBeyondTheThreshold) {
    struct Case {
        float value;
        float threshold;
        int plain, thresholded;
    };
    // At a threshold of 0.3, the value 0.3 still reads 0 and 0.31 reads 1. A threshold of 0 lets
    // 0.05 through as 1, while a centred stick stays 0.
    const Case cases[] = {
        {0.05f, 0.3f, 1, 0},   {-0.05f, 0.3f, -1, 0}, {0.3f, 0.3f, 1, 0}, {0.31f, 0.3f, 1, 1},
        {-0.9f, 0.3f, -1, -1}, {0.05f, 0.0f, 1, 1},   {0.0f, 0.0f, 0, 0},
    };
    // Both wrappers use player 0 and so read the same stick, which makes their answers comparable
    // frame by frame.
    auto* plain = Make();
    auto* threshold = Make<ThresholdRemapInputWrapper>();
    Script().ConnectJoystick(0);
    Step();
    for (const Case& c : cases) {
        threshold->thresholdValue = c.threshold;
        // All four axes get the same value, so one frame covers the main and the alternate axes.
        for (int axis : {1, 2, 7, 8}) Script().SetJoystickAxis(0, axis, c.value);
        Step();
        // The analogue reading is passed on unchanged, even for values that the other wrapper's
        // threshold cuts off.
        EXPECT_FLOAT_EQ(plain->HorizontalAxis(), c.value);
        EXPECT_EQ(plain->HorizontalAxisDigital(), c.plain) << c.value;
        EXPECT_EQ(plain->VerticalAxisDigital(), c.plain) << c.value;
        EXPECT_EQ(threshold->HorizontalAxisDigital(), c.thresholded) << c.value << " beyond " << c.threshold;
        EXPECT_EQ(threshold->VerticalAxisDigital(), c.thresholded) << c.value << " beyond " << c.threshold;
        // The alternate axes have no dead zone, in either.
        EXPECT_FLOAT_EQ(threshold->AltHorizontalAxis(), c.value);
        // With 0.05 against a threshold of 0.3, the main axis reads 0 here but the alternate one
        // reads 1, the same as in the plain wrapper.
        EXPECT_EQ(threshold->AltHorizontalAxisDigital(), c.plain) << c.value;
        EXPECT_EQ(threshold->AltVerticalAxisDigital(), c.plain) << c.value;
    }
}

TEST_F(RemapInputTest, EachWrapperReadsItsOwnPlayer) {
    auto* one = Make(0);
    auto* two = Make(1);
    // Keys of both players go down in the same frame: K and J belong to player 1, RightArrow to
    // player 0. Neither may leak into the other's wrapper.
    Script().PressKey(KeyCode::K).PressKey(KeyCode::J).PressKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(one->JumpButton(), ButtonState::NONE);
    EXPECT_EQ(two->JumpButton(), ButtonState::DOWN);
    EXPECT_FLOAT_EQ(one->HorizontalAxis(), 1.0f);
    EXPECT_FLOAT_EQ(two->HorizontalAxis(), -1.0f);
    EXPECT_EQ(two->HorizontalAxisDigital(), -1);
}

TEST_F(RemapInputTest, AWrapperWithoutAPlayerSaysSoAndReadsNothing) {
    // The map holds only players 0 and 1. The keys pressed next are player 0's, so falling back to
    // that player would show up as a DOWN and a 1.
    auto* input = Make(5);
    Script().PressKey(KeyCode::Z).PressKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(console.Count("RemapInputWrapper found no input player with id 5"), 1u);
    EXPECT_EQ(input->JumpButton(), ButtonState::NONE);
    EXPECT_EQ(input->HorizontalAxis(), 0.0f);
    EXPECT_FALSE(input->AnyKey());
}

TEST_F(RemapInputTest, UnsupportedReadsAndConfigurationAreRefused) {
    auto* input = Make();
    Script().PressKey(KeyCode::RightArrow);
    Step();
    struct Read {
        const char* name;
        ButtonState (*read)(RemapInputWrapper&);
        Engine::ConsoleLevel level;
        const char* message;
    };
    // The main axes answer a state request with a warning, the alternate axes with an error, and
    // each pair shares its text.
    const char* axisStates = "RemapInputWrapper does not support button states on an axis";
    const char* alternate = "RemapInputWrapper does not support the alternate axis.";
    const Read reads[] = {
        {"horizontal state", [](RemapInputWrapper& i) { return i.HorizontalAxisState(); },
         Engine::ConsoleLevel::Warning, axisStates},
        {"vertical state", [](RemapInputWrapper& i) { return i.VerticalAxisState(); }, Engine::ConsoleLevel::Warning,
         axisStates},
        {"alternate horizontal state", [](RemapInputWrapper& i) { return i.AltHorizontalAxisState(); },
         Engine::ConsoleLevel::Error, alternate},
        {"alternate vertical state", [](RemapInputWrapper& i) { return i.AltVerticalAxisState(); },
         Engine::ConsoleLevel::Error, alternate},
    };
    for (const Read& r : reads) {
        // Two reads in a row expect the same message, so without clearing, the first one's message
        // would satisfy the check for the second.
        console.Clear();
        EXPECT_EQ(r.read(*input), ButtonState::NONE) << r.name;
        EXPECT_TRUE(console.Contains(r.level, r.message)) << r.name;
    }

    console.Clear();
    input->ForceButtonState(0, ButtonState::DOWN);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "RemapInputWrapper does not allow for force button override. Use Remaps system."));
    // Index 0 is the button that ActionButton reads, so a forced DOWN that had been accepted would
    // appear here.
    EXPECT_EQ(input->ActionButton(), ButtonState::NONE);

    // The console is cleared so that the count below covers just the eight calls that follow: one
    // SetAxis, two SetKey, two getters, one save and two loads.
    console.Clear();
    const std::string before = "Shoot";
    EXPECT_FALSE(input->SetAxis(KeyType::HORIZONTAL_AXIS, "Joystick1Axis1", true));
    EXPECT_FALSE(input->SetKey(KeyType::JUMP, KeyCode::X));
    EXPECT_FALSE(input->SetKey(KeyType::ACTION, KeyCode::X, 0));
    EXPECT_EQ(input->GetKeyForType(KeyType::JUMP, 0), KeyCode::None);
    EXPECT_EQ(input->GetAxisForType(KeyType::HORIZONTAL_AXIS), "");
    EXPECT_FALSE(input->SaveInputData());
    EXPECT_FALSE(input->LoadInputData(std::string("Player1")));
    input->LoadInputData(StandardInputData{});
    EXPECT_EQ(console.Count("RemapInputWrapper does not allow for in game control configuration. Use Remaps system."),
              8u);
    // The refused calls must leave the wrapper working as before: the action name is still the
    // default, and RightArrow, held since the start, still reads 1.
    EXPECT_EQ(input->actionButtonNames, std::vector<std::string>{before});
    EXPECT_FLOAT_EQ(input->HorizontalAxis(), 1.0f);
}

}  // namespace
