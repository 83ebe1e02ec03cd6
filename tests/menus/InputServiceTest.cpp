/*
 * Drives the player input service with scripted keys, pads, sticks and touches, and checks what
 * the menus and the gameplay read back. A test queues events on the raw input, runs a frame with
 * Step so that they are taken in, and then asks either the service or player 0 of the input map.
 * Both work on the same player, so a layout or inversion set through the service shows in that
 * player's axes, buttons and enabler rule sets. Edges such as "down" last a single frame, so the
 * order of queueing, stepping and reading is part of what each test states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "character/input/RemapInputWrapper.hpp"
#include "engine/Input.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/platform/ScriptedEvents.hpp"
#include "engine/platform/SdlEvents.hpp"
#include "engine/serialization/Resources.hpp"
#include "menus/input/MapsUtils.hpp"
#include "menus/input/RemapConsts.hpp"
#include "menus/input/RemapInputProvider.hpp"
#include "menus/input/RemapInputWrapperTest.hpp"

namespace {

using namespace Brem;
using Engine::KeyCode;
using Services::ButtonLayout;
using Services::JoystickTypes;
using Services::KeyboardInputActions;
using Services::KeyboardTypes;
namespace Action = RemapConsts::RemapActionConsts::Action;

// The player input service over the shipped input map, fed through the engine's raw input the
// way the platform feeds it (events applied at the start of the next frame).
class InputServiceTest : public MenusTest::MenusFixture {
protected:
    // A fixed frame length, so that counting frames also counts time: Step(3) covers 0.05 seconds.
    InputServiceTest() { dt = 1.0f / 60.0f; }

    // Returns a reference to the live script, so calls can be chained. What they queue cannot be
    // read until a Step has run.
    Engine::ScriptedInput& Keys() { return rawInput->State().Script(); }
    // Dereferenced without a check, so the input map must have a player 0. The player is looked up
    // again at each call instead of being kept in a member.
    Engine::InputPlayer& Player() { return *inputMap->GetPlayer(0); }
    // Keeps the enabler's own order and any repeated names. The tests compare whole lists, so both
    // order and duplicates count.
    std::vector<std::string> EnablerList() {
        std::vector<std::string> names;
        for (const auto& r : Player().Enabler().RuleSets()) names.push_back(r->name);
        return names;
    }
    // A missing map and a disabled one both give false; only a true answer also proves that the
    // map exists.
    bool KeyboardMapEnabled(const std::string& layout) {
        auto map = Player().GetMap(Engine::ControllerType::Keyboard, 0, "Default", layout);
        return map && map->enabled;
    }
    /// The move action's value with the left stick of pad 0 pushed right.
    float MoveWithStickRight() {
        // The value is read in the frame that takes in the push. The stick is then centred and one
        // more frame run, so that the next reading starts from rest; without that, later checks of
        // other inputs would still see the stick. Each call therefore costs two frames.
        Keys().SetJoystickAxis(0, 1, 1.0f);
        Step();
        const float v = Player().GetAxis(Action::MOVE);
        Keys().SetJoystickAxis(0, 1, 0.0f);
        Step();
        return v;
    }
};

// Return is followed through its press frame, a held frame and its release. For the tap, press and
// release are both queued before a single Step, so the down edge has to survive although the key
// is already up again, and it still has to vanish one frame later.
TEST_F(InputServiceTest, SubmitReadsDownOnlyInTheFrameItWentDownAndATapWithinAFrameIsSeen) {
    Keys().PressKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(input->SubmitDown());
    Step();
    EXPECT_FALSE(input->SubmitDown()) << "still held, no longer down";
    Keys().ReleaseKey(KeyCode::Return);
    Step();
    Keys().TapKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(input->SubmitDown()) << "pressed and released between two frames";
    Step();
    EXPECT_FALSE(input->SubmitDown());
}

// Separates the edges from the held state: in the second frame CancelDown is already false while
// CancelPressed is still true.
TEST_F(InputServiceTest, CancelReadsDownAndUpOnlyOnTheirEdgeFrames) {
    Keys().PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(input->CancelDown());
    EXPECT_FALSE(input->CancelUp());
    Step();
    EXPECT_FALSE(input->CancelDown());
    EXPECT_TRUE(input->Utils().CancelPressed());
    Keys().ReleaseKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(input->CancelUp());
    Step();
    EXPECT_FALSE(input->CancelUp());
    // A tap shows its release in the frame after its press.
    Keys().TapKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(input->CancelDown());
    Step();
    EXPECT_TRUE(input->CancelUp());
}

TEST_F(InputServiceTest, DeletingASlotNeedsBothDeletionButtonsHeldTogether) {
    struct Case {
        const char* name;
        std::vector<KeyCode> held;
        bool pressed;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"only the first", {KeyCode::LeftControl}, false},
        {"only the second", {KeyCode::Delete}, false},
        {"both", {KeyCode::LeftControl, KeyCode::Delete}, true},
    };
    // The same keys come back in later cases, so each round has to let go of what it pressed or
    // the next one would start with a key held.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (KeyCode k : c.held) Keys().PressKey(k);
        Step();
        EXPECT_EQ(input->DeleteSlotPressed(), c.pressed);
        for (KeyCode k : c.held) Keys().ReleaseKey(k);
        // Two frames, so that the release has been taken in and its edge has passed before the
        // next case presses the same keys.
        Step(2);
    }
    // On a pad: both shoulders.
    Keys().ConnectJoystick(0).PressJoystickButton(0, 9);
    Step();
    EXPECT_FALSE(input->DeleteSlotPressed());
    // Button 9 is still held from the step before, so button 10 completes the pair.
    Keys().PressJoystickButton(0, 10);
    Step();
    EXPECT_TRUE(input->DeleteSlotPressed());
}

// For a finger, AnyKeyDown stays true for as long as it touches; for a key it is true in the press
// frame alone. AnyKeyPressed is the reading that follows a held key, and it leaves touches out.
TEST_F(InputServiceTest, AnyKeyCountsTouchesInEveryFrameButAHeldKeyOnlyWhileHeld) {
    Keys().TouchDown(1, {10, 10});
    Step();
    EXPECT_TRUE(input->AnyKeyDown());
    EXPECT_TRUE(input->AnyDown());
    EXPECT_FALSE(input->AnyKeyPressed()) << "touches are not keys";
    Step(3);
    EXPECT_TRUE(input->AnyKeyDown()) << "while the finger stays down";
    Keys().TouchUp(1, {10, 10});
    // The frame that takes in the lifted finger is not checked; the expectation is about the one
    // after it.
    Step(2);
    EXPECT_FALSE(input->AnyKeyDown());

    Keys().PressKey(KeyCode::RightArrow);
    Step();
    EXPECT_TRUE(input->AnyKeyDown());
    EXPECT_TRUE(input->AnyPressed());
    Step();
    EXPECT_FALSE(input->AnyKeyDown());
    EXPECT_TRUE(input->AnyKeyPressed());
    Keys().ReleaseKey(KeyCode::RightArrow);
    Step();
    EXPECT_FALSE(input->AnyPressed());

    // A pushed stick is no button, but it is input.
    Keys().ConnectJoystick(0).SetJoystickAxis(0, 1, 0.8f);
    Step();
    EXPECT_FALSE(input->AnyKeyPressed());
    EXPECT_TRUE(input->AnyPressed());
}

// The handler hears a change only when the pads go between none and some. Pad 0 connects (0 to 1:
// true), pad 1 connects (1 to 2: silent), pad 0 leaves (2 to 1: silent), pad 1 leaves (1 to 0:
// false). The dialog follows that last step alone.
TEST_F(InputServiceTest, AvailabilityIsRaisedByTheFirstPadAndByLosingTheLastAndTheDialogIsAskedOnce) {
    std::vector<bool> heard;
    input->AddOnControllersAvailabilityChange([&](bool v) { heard.push_back(v); });
    Step(3);
    EXPECT_EQ(popup->shown, 0) << "nothing was disconnected";
    EXPECT_FALSE(input->ControllersConnected());
    Keys().ConnectJoystick(0);
    Step();
    EXPECT_TRUE(input->ControllersConnected());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    Keys().ConnectJoystick(1);
    Step();
    Keys().DisconnectJoystick(0);
    Step();
    EXPECT_EQ(heard, (std::vector<bool>{true})) << "a second pad, and losing one of two, raise nothing";
    EXPECT_EQ(popup->shown, 0);
    Keys().DisconnectJoystick(1);
    Step();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input->ControllersConnected());
    Step(10);
    EXPECT_EQ(popup->shown, 1) << "once per disconnection, not in every frame without a pad";
}

TEST_F(InputServiceTest, VibrationIsClampedAndReachesOnlyPadsThatCanRumble) {
    input->Vibrate(0.5f);  // no pad: nothing to do
    input->StopVibration();
    // Pad 1 is the one that cannot rumble, so its level has to read 0 in each case below, whatever
    // is asked.
    Keys().ConnectJoystick(0).ConnectJoystick(1, "No Rumble", 0);
    Step();
    struct Case {
        float asked, level;
    };
    // Levels are held between 0 and 1: 2.5 becomes 1, -1 becomes 0 and 0.25 passes unchanged. Both
    // motors of pad 0 get the same level, and it can be read at once, without a Step in between.
    for (const Case c : {Case{2.5f, 1.0f}, Case{-1.0f, 0.0f}, Case{0.25f, 0.25f}}) {
        SCOPED_TRACE(c.asked);
        input->Vibrate(c.asked);
        EXPECT_FLOAT_EQ(Player().GetVibration(0, 0), c.level);
        EXPECT_FLOAT_EQ(Player().GetVibration(0, 1), c.level);
        EXPECT_FLOAT_EQ(Player().GetVibration(1, 0), 0.0f);
    }
    input->StopVibration();
    EXPECT_FLOAT_EQ(Player().GetVibration(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(Player().GetVibration(0, 1), 0.0f);
}

// Inversion is a state and not a toggle. If each call flipped the axis, the second
// SetXInverted(true) would undo the first and the stick would read 1 instead of -1.
TEST_F(InputServiceTest, InvertingXTwiceTurnsThePadOnceAndFalseRestoresIt) {
    // The service is built anew here so that the pad exists when the inverter collects.
    Keys().ConnectJoystick(0);
    Step();
    // This service acts on the same player as the fixture's own, so its effect is read through
    // Player().
    RemapInputProvider service;
    EXPECT_FLOAT_EQ(MoveWithStickRight(), 1.0f);
    service.SetXInverted(true);
    service.SetXInverted(true);
    EXPECT_TRUE(service.IsXInverted());
    EXPECT_FLOAT_EQ(MoveWithStickRight(), -1.0f);
    // The pad's d-pad buttons turn with the stick.
    Keys().PressJoystickButton(0, 14);
    // The helper has centred the stick, so the -1 below comes from button 14 alone.
    Step();
    EXPECT_FLOAT_EQ(Player().GetAxis(Action::MOVE), -1.0f);
    Keys().ReleaseJoystickButton(0, 14);
    Step();
    service.SetXInverted(false);
    EXPECT_FALSE(service.IsXInverted());
    EXPECT_FLOAT_EQ(MoveWithStickRight(), 1.0f);
    // The keyboard is never turned.
    service.SetXInverted(true);
    // The inversion was switched on again just before, so the 1 from the right arrow is read while
    // it is active. Read with the inversion off, it would prove nothing.
    Keys().PressKey(KeyCode::RightArrow);
    Step();
    EXPECT_FLOAT_EQ(Player().GetAxis(Action::MOVE), 1.0f);
}

// Here the setting comes before any pad exists, so the service has to apply it when a pad
// connects, and once more when the same pad comes back.
TEST_F(InputServiceTest, APadConnectedAfterTheInversionWasSetFollowsIt) {
    input->SetXInverted(true);
    input->SetYInverted(true);
    Keys().ConnectJoystick(0);
    Step();
    EXPECT_FLOAT_EQ(MoveWithStickRight(), -1.0f);
    Keys().SetJoystickAxis(0, 2, 1.0f);  // left stick up
    // Without the inversion, up would read 1. UIHORIZONTAL stays 0 because the helper has put axis
    // 1 back to rest.
    Step();
    EXPECT_FLOAT_EQ(Player().GetAxis(Action::UIVERTICAL), -1.0f);
    EXPECT_FLOAT_EQ(Player().GetAxis(Action::UIHORIZONTAL), 0.0f);
    // Unplugged and plugged in again, it still follows.
    Keys().SetJoystickAxis(0, 2, 0.0f).DisconnectJoystick(0);
    Step();
    Keys().ConnectJoystick(0);
    Step();
    EXPECT_FLOAT_EQ(MoveWithStickRight(), -1.0f);
    // Takes effect on the connected pad, with no need to plug it in again.
    input->SetXInverted(false);
    EXPECT_FLOAT_EQ(MoveWithStickRight(), 1.0f);
}

// Starting from ZX, the switches to WX, ZX and WX leave the list as ZX, WX: each name once, the
// current one last. The last entry is the one in effect, as the checks on the enabled maps show.
TEST_F(InputServiceTest, SwitchingKeyboardLayoutsKeepsEarlierChoicesBeforeTheLastAndItsKeysPlay) {
    std::vector<KeyboardInputActions> heard;
    input->AddOnKeyboardLayoutChange([&](const KeyboardInputActions& a) { heard.push_back(a); });
    EXPECT_TRUE(EnablerList().empty()) << "building the service switches nothing";
    input->SetKeyboardType(KeyboardTypes::ZX);
    EXPECT_TRUE(heard.empty()) << "the current layout raises nothing";
    EXPECT_TRUE(EnablerList().empty());

    input->SetKeyboardType(KeyboardTypes::WX);
    input->SetKeyboardType(KeyboardTypes::ZX);
    input->SetKeyboardType(KeyboardTypes::WX);
    EXPECT_EQ(EnablerList(), (std::vector<std::string>{"ZX", "WX"}));
    EXPECT_EQ(input->KeyboardType(), KeyboardTypes::WX);
    // Three real switches make three announcements. The very first call asked for ZX, which was
    // already current, and adds none.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back().jump, (std::vector<std::string>{"w"}));
    EXPECT_TRUE(KeyboardMapEnabled("WX"));
    EXPECT_FALSE(KeyboardMapEnabled("ZX"));
    // The UI map stays enabled beside whichever layout is chosen, which is why Return can submit
    // below.
    EXPECT_TRUE(KeyboardMapEnabled("UI"));

    // W jumps now, Z no longer does; the menus' keys are the same in every layout.
    Keys().PressKey(KeyCode::Z);
    Step();
    EXPECT_FALSE(Player().GetButton(Action::JUMP));
    Keys().ReleaseKey(KeyCode::Z).PressKey(KeyCode::W).PressKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(Player().GetButton(Action::JUMP));
    EXPECT_TRUE(input->SubmitDown());
}

// Disabling replaces the keyboard's rule set and the joystick's, so DisabledGameplay is listed
// twice. Enabling puts back the types that are current by then: ZY, chosen while disabled, and
// TypeB, chosen before.
TEST_F(InputServiceTest, DisablingTheLayoutsSwapsInTheDisabledGameplayRulesAndBack) {
    input->SetKeyboardType(KeyboardTypes::WASD);
    input->SetJoystickType(JoystickTypes::TypeB);
    input->Utils().EnableLayouts(false);
    EXPECT_EQ(EnablerList(), (std::vector<std::string>{"DisabledGameplay", "DisabledGameplay"}));
    // Button 0 is the bottom face button, which jumps in TypeB, so the missing jump is due to the
    // disabled rules and not to an unbound button.
    Keys().ConnectJoystick(0).PressKey(KeyCode::Space).PressKey(KeyCode::Return).PressJoystickButton(0, 0);
    Step();
    EXPECT_FALSE(Player().GetButton(Action::JUMP)) << "no gameplay while disabled";
    EXPECT_TRUE(Player().GetButton(Action::UISUBMIT)) << "the menus still work";
    // A switch while disabled is kept and announced, and leaves the rule sets alone.
    int heard = 0;
    input->AddOnKeyboardLayoutChange([&](const KeyboardInputActions&) { ++heard; });
    input->SetKeyboardType(KeyboardTypes::ZY);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(EnablerList(), (std::vector<std::string>{"DisabledGameplay", "DisabledGameplay"}));

    input->Utils().EnableLayouts(true);
    EXPECT_EQ(EnablerList(), (std::vector<std::string>{"ZY", "TypeB"}));
    // Let go for a full frame first, so that the jump read below can only come from Z.
    Keys().ReleaseKey(KeyCode::Space).ReleaseJoystickButton(0, 0);
    Step();
    Keys().PressKey(KeyCode::Z);
    Step();
    EXPECT_TRUE(Player().GetButton(Action::JUMP));
    EXPECT_TRUE(KeyboardMapEnabled("ZY"));
    EXPECT_FALSE(KeyboardMapEnabled("WASD"));
}

TEST_F(InputServiceTest, JoystickLayoutsGiveTheirFaceButtonPresetsAndPlayThem) {
    // The presets are built from these names. They are pinned to plain strings first, because a
    // renamed action would otherwise change both sides of the comparisons below and go unnoticed.
    const std::string j = Action::JUMP_NAME(), a = Action::ACTION_NAME();
    EXPECT_EQ(j, "Jump");
    EXPECT_EQ(a, "Shoot");
    struct Case {
        JoystickTypes type;
        ButtonLayout layout;  // bottom, left, right, top
    };
    // The last row casts 7, which names none of the four types. The generator answers with four
    // empty strings, while SetJoystickType further down refuses the same value and keeps TypeD.
    const Case cases[] = {
        {JoystickTypes::TypeA, {j, a, j, a}},
        {JoystickTypes::TypeB, {j, j, a, a}},
        {JoystickTypes::TypeC, {a, j, a, j}},
        {JoystickTypes::TypeD, {a, a, j, j}},
        {static_cast<JoystickTypes>(7), {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(MapsUtils::GenerateJoystickDisposal(c.type), c.layout);
    }
    // TypeA is in force before any switch has been made.
    EXPECT_EQ(input->CurrentJoystickLayout(), cases[0].layout);

    std::vector<ButtonLayout> heard;
    input->AddOnJoystickLayoutChange([&](const ButtonLayout& l) { heard.push_back(l); });
    input->SetJoystickType(JoystickTypes::TypeD);
    EXPECT_EQ(heard, (std::vector<ButtonLayout>{cases[3].layout}));
    EXPECT_EQ(input->CurrentJoystickLayout(), cases[3].layout);
    input->SetJoystickType(static_cast<JoystickTypes>(7));
    EXPECT_EQ(input->JoystickType(), JoystickTypes::TypeD) << "a value that names no layout is refused";

    // TypeD: the bottom button is the action now, the top one jumps.
    Keys().ConnectJoystick(0).PressJoystickButton(0, 0);
    Step();
    EXPECT_TRUE(Player().GetButton(Action::ACTION));
    EXPECT_FALSE(Player().GetButton(Action::JUMP));
    Keys().PressJoystickButton(0, 3);
    Step();
    EXPECT_TRUE(Player().GetButton(Action::JUMP));
}

// The lists are compared whole, so the order of the bindings counts too: right before left, and in
// ZX the arrows before the letters. WASD moves with the letters alone.
TEST_F(InputServiceTest, KeyboardLayoutsNameTheirKeysInLowerCase) {
    const KeyboardInputActions zx = input->KeyboardActions();
    EXPECT_EQ(zx.move, (std::vector<std::string>{"rightarrow", "leftarrow", "d", "a"}));
    EXPECT_EQ(zx.jump, (std::vector<std::string>{"z", "space"}));
    EXPECT_EQ(zx.action, (std::vector<std::string>{"x"}));
    EXPECT_EQ(zx.pause, (std::vector<std::string>{"escape", "p"}));
    input->SetKeyboardType(KeyboardTypes::WASD);
    EXPECT_EQ(input->KeyboardActions().move, (std::vector<std::string>{"d", "a"}));
    EXPECT_EQ(input->KeyboardActions().action, (std::vector<std::string>{"j"}));
}

// A type can be chosen although no map carries it: the choice is kept and its key lists are empty.
// Going on to VX shows that the service is not stuck after that.
TEST_F(InputServiceTest, AKeyboardLayoutWithoutAMapGivesEmptyKeyLists) {
    // The shipped configuration without its ZY keyboard map.
    auto data = Engine::Resources::Load<Engine::InputMapData>(Engine::InputMapData::DefaultResourcePath);
    ASSERT_TRUE(data);
    // Trims a copy, so the loaded resource keeps its ZY map.
    Engine::InputMapData trimmed = *data;
    auto& maps = trimmed.players.at(0).maps;
    std::erase_if(maps, [](const Engine::ControllerMapData& m) { return m.layout == "ZY"; });
    inputMap->Configure(trimmed);
    // Built after Configure, so that whatever it reads while being constructed comes from the
    // trimmed maps.
    RemapInputProvider service;
    service.SetKeyboardType(KeyboardTypes::ZY);
    EXPECT_EQ(service.KeyboardType(), KeyboardTypes::ZY);
    const KeyboardInputActions zy = service.KeyboardActions();
    EXPECT_TRUE(zy.move.empty() && zy.jump.empty() && zy.action.empty() && zy.pause.empty());
    service.SetKeyboardType(KeyboardTypes::VX);
    EXPECT_EQ(service.KeyboardActions().jump, (std::vector<std::string>{"v"}));
}

// The buttons are written into the engine's own input settings as "layout.action" and read there
// by Input::GetButton, past the service. That is why buttons of several layouts answer in turn
// although no test line ever switches the layout.
TEST_F(InputServiceTest, EachKeyboardLayoutsBindingsAreAlsoTheEnginesNamedButtons) {
    Engine::InputSettings& settings = rawInput->State().Settings();
    inputMap->InstallKeyboardLayoutButtons(settings, 0);
    struct Case {
        const char* button;
        KeyCode key;
    };
    // ZX.Jump is listed twice because it has two keys, and each has to work on its own.
    for (const Case c : {Case{"ZX.Jump", KeyCode::Z}, Case{"ZX.Jump", KeyCode::Space}, Case{"WASD.Jump", KeyCode::K},
                         Case{"WX.Jump", KeyCode::W}, Case{"ZY.Shoot", KeyCode::Y}, Case{"VX.Run", KeyCode::LeftShift}}) {
        SCOPED_TRACE(std::string(c.button) + " " + std::string(Engine::KeyCodeName(c.key)));
        ASSERT_TRUE(Engine::Input::HasButton(c.button));
        Keys().PressKey(c.key);
        Step();
        EXPECT_TRUE(Engine::Input::GetButton(c.button));
        Keys().ReleaseKey(c.key);
        Step();
        EXPECT_FALSE(Engine::Input::GetButton(c.button));
    }
    // Z jumps in ZX but not in WASD: a named button answers to the keys of its own layout only.
    Keys().PressKey(KeyCode::Z);
    Step();
    EXPECT_FALSE(Engine::Input::GetButton("WASD.Jump"));
    // Installing again replaces the buttons rather than doubling them.
    const size_t count = settings.buttons.size();
    inputMap->InstallKeyboardLayoutButtons(settings, 0);
    EXPECT_EQ(settings.buttons.size(), count);
}

// The component under test sits on one object with the wrapper. A type changed through it reaches
// the shared service, which is why the service is asked afterwards.
TEST_F(InputServiceTest, TheDevelopersBenchLogsEachNewKeyboardLayoutsKeysAndWhatTheMappedSourceReads) {
    Engine::SceneObject* bench = world->CreateObject("Bench");
    bench->AddComponent<Stridekit::Wrappers::RemapInputWrapper>();
    auto* test = bench->AddComponent<RemapInputWrapperTest>();
    test->OnKeyboardTypeChanged(KeyboardTypes::WX);
    EXPECT_EQ(input->KeyboardType(), KeyboardTypes::WX);
    // One text with four lines, the key names on each joined by a comma and a space.
    EXPECT_TRUE(console.Contains("MOVE: rightarrow, leftarrow\nJUMP: w\nACTION: x\nPAUSE: escape, p"));
    test->OnJoystickTypeChanged(JoystickTypes::TypeC);
    EXPECT_EQ(input->JoystickType(), JoystickTypes::TypeC);

    test->debugInputWrapper = true;
    Keys().PressKey(KeyCode::W);
    // The press is only queued so far, and the Step below is what takes it in. Clearing here means
    // that DOWN cannot be left over from an earlier message.
    console.Clear();
    Step();
    EXPECT_TRUE(console.Contains("DOWN")) << "the jump button, read through the mapped source";
    test->debugInputWrapper = false;
    // W is still held, so the silence that follows is due to the flag being off.
    console.Clear();
    Step();
    EXPECT_TRUE(console.Entries().empty());
}

// Keys and pad buttons pushed into SDL's own event queue, taken in by the frame's event pump:
// what a player's devices send.
TEST_F(InputServiceTest, KeysAndPadButtonsFromSdlsEventQueueDriveTheMenusAlike) {
    Engine::SdlEvents queue;
    std::string error;
    ASSERT_TRUE(queue.Start(error)) << error;
    // Each script line holds a frame number, an edge and a key or pad button. The first Step in
    // the loop below is frame 0, so the script's numbers and the loop's counter agree.
    Engine::ScriptedEvents script(queue, queue,
                                  Engine::InputScript::Parse("1 down Return\n"
                                                             "2 up Return\n"
                                                             "4 down pad:a\n"
                                                             "5 up pad:a\n"
                                                             "6 down pad:b\n"
                                                             "7 up pad:b\n"
                                                             "8 down pad:leftshoulder\n"
                                                             "8 down pad:rightshoulder\n"));
    ASSERT_TRUE(script.Start(error)) << error;
    rawInput->SetEventSource(&script);
    std::vector<bool> available;
    input->AddOnControllersAvailabilityChange([&](bool v) { available.push_back(v); });
    std::vector<int> submits, cancels, anyKeys;
    bool deleted = false;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        if (input->SubmitDown()) submits.push_back(frame);
        if (input->CancelDown()) cancels.push_back(frame);
        if (input->AnyKeyDown()) anyKeys.push_back(frame);
        // Nothing in the script lets the shoulders go, so the question is only whether the pair
        // was ever seen.
        deleted = deleted || input->DeleteSlotPressed();
    }
    // The source is a pointer to a local object. It is taken off before script and queue are
    // destroyed, or a later frame would read from a dead object.
    rawInput->SetEventSource(nullptr);
    // No script line connects a pad, yet one is reported, exactly once.
    EXPECT_EQ(available, (std::vector<bool>{true}));
    EXPECT_TRUE(input->ControllersConnected());
    EXPECT_EQ(submits, (std::vector<int>{1, 4}));
    EXPECT_EQ(cancels, (std::vector<int>{6}));
    // Frames 2, 5 and 7 bring releases alone and do not count. Both shoulders go down in frame 8,
    // which is listed once.
    EXPECT_EQ(anyKeys, (std::vector<int>{1, 4, 6, 8}));
    EXPECT_TRUE(deleted);
}

}  // namespace
