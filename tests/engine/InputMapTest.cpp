/*
 * Exercises the layer that turns keys, controller buttons and axes into named actions for each
 * player. A test installs a configuration with Configure, queues raw input on the scripted device,
 * calls Step to let the systems take in one frame, and then reads actions through a player. Input
 * queued after the last Step is not yet visible to those reads, so the order of feeding, stepping
 * and reading matters. Table-driven tests run their cases against one live map, so device state
 * carries over from one case to the next unless the case undoes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/SerializationError.hpp"
#include "engine/ui/InputField.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

InputActionData Action(int id, const char* name, InputActionType type) { return {id, name, type}; }

// Leaves button and axis at their defaults, because a keyboard element that also names a button is
// refused by Configure.
ActionElementData Key(const char* action, const char* key, AxisPole pole = AxisPole::Positive) {
    ActionElementData e;
    e.action = action;
    e.key = key;
    e.axisContribution = pole;
    return e;
}

// Sets no axis: a controller element must name exactly one button or axis. The pole gives the sign
// a pressed button adds to an axis action, so button 13 with the negative pole reads as -1.
ActionElementData PadButton(const char* action, int button, AxisPole pole = AxisPole::Positive) {
    ActionElementData e;
    e.action = action;
    e.button = button;
    e.axisContribution = pole;
    return e;
}

// Axis numbers start at 1, unlike button numbers, which start at 0. The dead zone must stay below
// 1, and inverting changes the sign of the value read.
ActionElementData PadAxis(const char* action, int axis, bool invert = false, float deadZone = 0) {
    ActionElementData e;
    e.action = action;
    e.axis = axis;
    e.invert = invert;
    e.deadZone = deadZone;
    return e;
}

ControllerMapData Map(ControllerType type, std::vector<ActionElementData> elements) {
    ControllerMapData m;
    m.controllerType = type;
    m.elements = std::move(elements);
    return m;
}

/// Two players with their own keys, each taking one controller.
InputMapData TwoPlayers() {
    InputMapData d;
    // Tests also read these actions by number, so the ids 1, 2 and 3 must keep matching Jump, Move
    // and Fire.
    d.actions = {Action(1, "Jump", InputActionType::Button), Action(2, "Move", InputActionType::Axis),
                 Action(3, "Fire", InputActionType::Button)};
    // Both players get the same controller layout, so a wrong reading points to ownership and not
    // to differing maps. The element order matters: other tests pick the Move elements by
    // position, with the axis first, then button 13, then button 14.
    auto pad = [] {
        return Map(ControllerType::Joystick,
                   {PadButton("Jump", 0), PadAxis("Move", 1, false, 0.2f), PadButton("Move", 13, AxisPole::Negative),
                    PadButton("Move", 14), PadButton("Fire", 2)});
    };
    InputPlayerData p0;
    p0.id = 0;
    p0.name = "One";
    p0.maps = {Map(ControllerType::Keyboard, {Key("Jump", "Z"), Key("Move", "RightArrow"),
                                              Key("Move", "LeftArrow", AxisPole::Negative), Key("Fire", "X")}),
               pad()};
    // This player has no key for Fire, so a Fire read from it can come only from its controller.
    InputPlayerData p1;
    p1.id = 1;
    p1.name = "Two";
    p1.maps = {
        Map(ControllerType::Keyboard, {Key("Jump", "K"), Key("Move", "L"), Key("Move", "J", AxisPole::Negative)}),
        pad()};
    d.players = {p1, p0};  // given out of order: players are kept by id
    return d;
}

// Supplies a world with the input systems installed but no configuration, so each test decides
// whether controllers connect before or after Configure.
class InputMapTest : public TestSupport::EngineFixture {
protected:
    InputMapTest() {
        world->AddSystem<InputSystem>();
        // The map belongs to the system. The pointer is borrowed and is valid as long as the world
        // keeps that system.
        map = &world->AddSystem<InputMapSystem>()->Map();
    }
    ScriptedInput& Script() { return Input::Script(); }
    // The id must be one of the configured players. The reference relies on the map still holding
    // the player, so fetch it again after a new Configure or a Clear.
    InputPlayer& Player(int id) {
        auto p = map->GetPlayer(id);
        EXPECT_TRUE(p) << "player " << id;
        return *p;
    }

    InputMap* map = nullptr;
};

// Groups the three button reads so that one comparison checks them together and a failure prints
// the whole state through the stream operator below.
struct ButtonRead {
    bool held, down, up;
    bool operator==(const ButtonRead&) const = default;
};
std::ostream& operator<<(std::ostream& os, const ButtonRead& b) {
    return os << "{held " << b.held << ", down " << b.down << ", up " << b.up << "}";
}

// The cases follow each other without a reset, so each one has to end with Jump no longer held;
// otherwise the next case would see no fresh press in its first frame.
TEST_F(InputMapTest, ButtonActionsFollowKeysAndControllerButtons) {
    enum class Act { Press, Release, Tap, Nothing };
    struct Case {
        const char* name;
        bool controller;
        std::vector<Act> frames;
        std::vector<ButtonRead> expected;
    };
    // A tap puts press and release into one poll, yet the action spreads them over two frames, and
    // later changes wait their turn. With taps in frames 0 and 1, the reads are down, up, down,
    // up: the second tap shows in frame 2, after its input was fed. A press in the frame after a
    // tap is likewise seen one frame later.
    const Case cases[] = {
        {"key press, hold, release",
         false,
         {Act::Press, Act::Nothing, Act::Release, Act::Nothing},
         {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
        {"key tapped within one poll: down, then up",
         false,
         {Act::Tap, Act::Nothing, Act::Nothing},
         {{true, true, false}, {false, false, true}, {false, false, false}}},
        {"two taps in two polls in a row: no press is lost",
         false,
         {Act::Tap, Act::Tap, Act::Nothing, Act::Nothing},
         {{true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}}},
        {"tapped, then pressed and held",
         false,
         {Act::Tap, Act::Press, Act::Nothing, Act::Release},
         {{true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}}},
        {"controller button press, hold, release",
         true,
         {Act::Press, Act::Nothing, Act::Release},
         {{true, true, false}, {true, false, false}, {false, false, true}}},
    };
    map->Configure(TwoPlayers());
    // Connecting and stepping up front gives slot 0 to player 0 before the controller case presses
    // its button.
    Script().ConnectJoystick(0);
    Step();
    for (const Case& c : cases) {
        for (size_t f = 0; f < c.frames.size(); ++f) {
            switch (c.frames[f]) {
                case Act::Press:
                    if (c.controller) Script().PressJoystickButton(0, 0);
                    else Script().PressKey(KeyCode::Z);
                    break;
                case Act::Release:
                    if (c.controller) Script().ReleaseJoystickButton(0, 0);
                    else Script().ReleaseKey(KeyCode::Z);
                    break;
                case Act::Tap: Script().TapKey(KeyCode::Z); break;
                case Act::Nothing: break;
            }
            Step();
            InputPlayer& p = Player(0);
            EXPECT_EQ((ButtonRead{p.GetButton("Jump"), p.GetButtonDown("Jump"), p.GetButtonUp("Jump")}), c.expected[f])
                << c.name << ", frame " << f;
            // Id 1 is Jump, so reading by number must agree with reading by name.
            EXPECT_EQ(p.GetButton(1), c.expected[f].held) << c.name << ", by id, frame " << f;
            // Jump is the only action fed here, so the any-button read has to equal its held
            // state.
            EXPECT_EQ(p.GetAnyButton(), c.expected[f].held) << c.name << ", frame " << f;
            // A button action can be read as an axis too: 1 while held and 0 otherwise.
            EXPECT_EQ(p.GetAxis("Jump"), c.expected[f].held ? 1.0f : 0.0f) << c.name << ", frame " << f;
            EXPECT_FALSE(Player(1).GetButton("Jump")) << c.name << ": the other player's keys are its own";
        }
    }
}

// Checks how the sources of one axis action merge. Keys and buttons are added up by pole and
// limited to the range -1 to 1, and that sum then competes with the stick by magnitude.
TEST_F(InputMapTest, AxisActionsCombineKeysButtonsAndAxes) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        std::vector<int> buttons;  // of controller 0
        float stick;               // controller 0, axis 1
        float axis, raw;
    };
    // With a dead zone of 0.2, a stick at 0.1 gives 0 filtered and 0.1 raw, while 0.6 passes
    // unchanged and is not rescaled to 0.5. Right key plus button 14 sums to 2 and is limited to
    // 1. Left key against a stick at 0.5 compares 1 with 0.5, so -1 wins. Right key against a
    // stick at -1 is a tie in magnitude, and the keys' 1 is kept.
    const Case cases[] = {
        {"right key", {KeyCode::RightArrow}, {}, 0, 1, 1},
        {"left key", {KeyCode::LeftArrow}, {}, 0, -1, -1},
        {"both keys cancel", {KeyCode::RightArrow, KeyCode::LeftArrow}, {}, 0, 0, 0},
        {"pad button with negative pole", {}, {13}, 0, -1, -1},
        {"key and pad button the same way do not exceed 1", {KeyCode::RightArrow}, {14}, 0, 1, 1},
        {"stick beyond the dead zone", {}, {}, 0.6f, 0.6f, 0.6f},
        {"stick within the dead zone reads only raw", {}, {}, 0.1f, 0, 0.1f},
        {"the larger magnitude wins", {KeyCode::LeftArrow}, {}, 0.5f, -1, -1},
        {"a tie goes to the keys", {KeyCode::RightArrow}, {}, -1.0f, 1, 1},
    };
    map->Configure(TwoPlayers());
    Script().ConnectJoystick(0);
    Step();
    for (const Case& c : cases) {
        for (KeyCode k : c.keys) Script().PressKey(k);
        for (int b : c.buttons) Script().PressJoystickButton(0, b);
        Script().SetJoystickAxis(0, 1, c.stick);
        Step();
        InputPlayer& p = Player(0);
        EXPECT_FLOAT_EQ(p.GetAxis("Move"), c.axis) << c.name;
        EXPECT_FLOAT_EQ(p.GetAxisRaw("Move"), c.raw) << c.name;
        EXPECT_FLOAT_EQ(p.GetAxis(2), c.axis) << c.name << ", by id";
        // An axis action counts as a held button while its filtered value is not zero. A stick at
        // 0.1 therefore does not hold it, although the raw value is 0.1.
        EXPECT_EQ(p.GetButton("Move"), c.axis != 0) << c.name;
        EXPECT_FALSE(p.GetAnyButton()) << c.name << ": an axis action is no button";
        // Undo everything the case fed, or a leftover key or stick would be merged into the next
        // case.
        for (KeyCode k : c.keys) Script().ReleaseKey(k);
        for (int b : c.buttons) Script().ReleaseJoystickButton(0, b);
        Script().SetJoystickAxis(0, 1, 0);
        Step();
        EXPECT_EQ(p.GetAxis("Move"), 0) << c.name << ", after release";
    }
}

// Checks who gets which controller and the exact order of the events on the map and on the
// players.
TEST_F(InputMapTest, ControllersGoToPlayersInOrderWithEvents) {
    std::vector<std::string> events;
    // Builds one listener per event kind, all writing to the same list, so the order between map
    // events and player events can be compared. An entry reads as kind, slot, player id and
    // controller name, with player id -1 for a controller nobody holds.
    auto record = [&](const char* what) {
        return [&events, what](const ControllerEvent& e) {
            events.push_back(std::string(what) + " " + std::to_string(e.joystick) + " " + std::to_string(e.playerId) +
                             " " + e.name);
        };
    };
    // Must come before the subscriptions below, since the player events are attached to the
    // players this call creates.
    map->Configure(TwoPlayers());
    map->ControllerConnected().Add(record("connected"));
    map->ControllerDisconnected().Add(record("disconnected"));
    for (int id : {0, 1}) {
        Player(id).ControllerAdded().Add(record("added"));
        Player(id).ControllerRemoved().Add(record("removed"));
    }

    struct Change {
        const char* name;
        std::function<void(ScriptedInput&)> feed;
        std::vector<std::string> events;
        std::vector<int> owners;  // of slots 0-3
    };
    // Each step builds on the ownership left by the one before. Controllers arriving in one frame
    // are handled by slot and not by the order of the calls: slot 1 goes to player 1 although slot
    // 2 was connected first. When slot 0 leaves, waiting slot 2 moves to player 0 with an added
    // event but no connected event, as it was already plugged in. On a replug the removal carries
    // the old name and the addition the new one. A controller that comes and goes within one poll
    // raises nothing.
    const Change steps[] = {
        {"first controller to the first player",
         [](ScriptedInput& s) { s.ConnectJoystick(0, "Pad A"); },
         {"added 0 0 Pad A", "connected 0 0 Pad A"},
         {0, -1, -1, -1}},
        {"second and third in one frame: one to the second player, one left free",
         [](ScriptedInput& s) { s.ConnectJoystick(2, "Pad C").ConnectJoystick(1, "Pad B"); },
         {"added 1 1 Pad B", "connected 1 1 Pad B", "connected 2 -1 Pad C"},
         {0, 1, -1, -1}},
        {"a freed place goes to the free controller",
         [](ScriptedInput& s) { s.DisconnectJoystick(0); },
         {"removed 0 0 Pad A", "disconnected 0 0 Pad A", "added 2 0 Pad C"},
         {-1, 1, 0, -1}},
        {"unplugged and plugged in again within one poll",
         [](ScriptedInput& s) { s.DisconnectJoystick(1).ConnectJoystick(1, "Pad B2"); },
         {"removed 1 1 Pad B", "disconnected 1 1 Pad B", "added 1 1 Pad B2", "connected 1 1 Pad B2"},
         {-1, 1, 0, -1}},
        {"a free controller leaving goes to nobody",
         [](ScriptedInput& s) { s.ConnectJoystick(3, "Pad D").DisconnectJoystick(3); },
         {},
         {-1, 1, 0, -1}},
    };
    for (const Change& s : steps) {
        // Drop the previous step's entries; the listeners themselves stay attached.
        events.clear();
        s.feed(Script());
        Step();
        EXPECT_EQ(events, s.events) << s.name;
        // Walks every slot, so the owners list of a step needs an entry for each, with -1 for a
        // slot that is free or empty.
        for (int j = 0; j < kMaxJoysticks; ++j)
            EXPECT_EQ(map->JoystickOwner(j), s.owners[j]) << s.name << ", slot " << j;
    }
    EXPECT_EQ(Player(0).Joysticks(), std::vector<int>{2});
    EXPECT_EQ(Player(1).Joysticks(), std::vector<int>{1});
}

TEST_F(InputMapTest, ControllersAreReadOnlyByThePlayerHoldingThem) {
    map->Configure(TwoPlayers());
    Script().ConnectJoystick(0).ConnectJoystick(1);
    Step();
    // Each input has one possible reader: button 2 on slot 1 is Fire for player 1, the stick on
    // slot 0 is Move for player 0, and K is in player 1's keyboard map alone.
    Script().PressJoystickButton(1, 2).SetJoystickAxis(0, 1, -0.8f).PressKey(KeyCode::K);
    Step();
    EXPECT_FALSE(Player(0).GetButton("Fire"));
    EXPECT_TRUE(Player(1).GetButtonDown("Fire"));
    EXPECT_FLOAT_EQ(Player(0).GetAxis("Move"), -0.8f);
    EXPECT_EQ(Player(1).GetAxis("Move"), 0);
    EXPECT_TRUE(Player(1).GetButton("Jump"));
    EXPECT_FALSE(Player(0).GetButton("Jump"));
}

TEST_F(InputMapTest, ControllersConnectedBeforeConfigurationAreGivenOutSilently) {
    Script().ConnectJoystick(0).ConnectJoystick(1);
    // Lets the input system take in both controllers before any player exists, so Configure finds
    // them already present.
    Step();
    std::vector<int> seen;
    // Listening before Configure makes sure that a connected event raised during the hand-out
    // itself would be caught as well.
    map->ControllerConnected().Add([&](const ControllerEvent& e) { seen.push_back(e.joystick); });
    map->Configure(TwoPlayers());
    Step();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(map->JoystickOwner(0), 0);
    EXPECT_EQ(map->JoystickOwner(1), 1);
}

// Edits go straight to the live elements and maps, without another Configure, and show in the
// reads after the next Step.
TEST_F(InputMapTest, MapsAndElementsChangedAtRunTimeTakeEffectNextFrame) {
    map->Configure(TwoPlayers());
    Script().ConnectJoystick(0).PressKey(KeyCode::Z).SetJoystickAxis(0, 1, 0.5f);
    Step();
    InputPlayer& p = Player(0);
    ASSERT_TRUE(p.GetButton("Jump"));
    // Inverting flips the axis and the pole together, so sticks and pad buttons both turn round.
    auto pad = p.GetMap(ControllerType::Joystick, "Default", "Default");
    ASSERT_NE(pad, nullptr);
    std::vector<std::shared_ptr<ActionElementMap>> move;
    // Id 2 is Move. The matches are appended in element order: axis 1, button 13, button 14.
    pad->ElementMapsWithAction(2, move);
    ASSERT_EQ(move.size(), 3u);
    // Both settings are flipped on every element, yet each source may turn just once. If inversion
    // and pole both acted on the same element the two flips would cancel, and the expected -0.5
    // for the stick and -1 for button 14 would come out positive.
    for (const auto& e : move) {
        e->invert = !e->invert;
        e->axisContribution = e->axisContribution == AxisPole::Positive ? AxisPole::Negative : AxisPole::Positive;
    }
    // Z is still physically held here, so the release read below comes from disabling the map and
    // not from the key.
    p.GetMap(ControllerType::Keyboard, "Default", "Default")->enabled = false;
    Step();
    EXPECT_FALSE(p.GetButton("Jump"));
    EXPECT_TRUE(p.GetButtonUp("Jump"));
    EXPECT_FLOAT_EQ(p.GetAxis("Move"), -0.5f);
    // Centre the stick first, so that the -1 can come only from button 14, whose pole was positive
    // before the flip.
    Script().SetJoystickAxis(0, 1, 0).PressJoystickButton(0, 14);
    Step();
    EXPECT_FLOAT_EQ(p.GetAxis("Move"), -1.0f);
    EXPECT_EQ(move[0]->ElementIdentifierName(), "Axis1");
    EXPECT_EQ(move[1]->ElementIdentifierName(), "Button13");
    EXPECT_EQ(p.KeyboardMaps()[0]->elements[1]->ElementIdentifierName(), "RightArrow");
}

TEST_F(InputMapTest, KeysTypedIntoATextFieldAreNoActionsButPadsStillAre) {
    map->Configure(TwoPlayers());
    Script().ConnectJoystick(0);
    // Any focused text field should take the keyboard away from the actions, so a bare component
    // on a new object is enough here.
    auto* field = world->CreateObject("Name")->AddComponent<InputField>();
    Step();
    InputPlayer& p = Player(0);
    field->ActivateInputField();
    Script().PressKey(KeyCode::Z);
    Step();
    EXPECT_FALSE(p.GetButton("Jump")) << "the key is typed, not pressed";
    // The button drives the same Jump action as the typed key, which shows that the block applies
    // to the source and not to the action.
    Script().PressJoystickButton(0, 0);
    Step();
    EXPECT_TRUE(p.GetButtonDown("Jump")) << "a pad is not typing";
    // Release the pad before the last step, so that the final Jump can come only from Z, which has
    // been down since the edit began.
    Script().ReleaseJoystickButton(0, 0);
    field->DeactivateInputField();
    Step();
    EXPECT_TRUE(p.GetButton("Jump")) << "the held key acts once the edit ends";
}

TEST_F(InputMapTest, UnknownActionsAreReportedOnceAndReadNeutral) {
    map->Configure(TwoPlayers());
    Script().PressKey(KeyCode::Z);
    Step();
    InputPlayer& p = Player(0);
    // The misspelt name is read six times through two different getters and the id three times,
    // yet the console must hold one report for each.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(p.GetButton("Jmup"));
        EXPECT_EQ(p.GetAxis("Jmup"), 0);
        EXPECT_FALSE(p.GetButtonDown(99));
    }
    EXPECT_EQ(console.Count("Input action \"Jmup\" is not set up"), 1u);
    EXPECT_EQ(console.Count("Input action 99 is not set up"), 1u);
    // Looking up a missing player or action gives null, unlike reading a missing action, which
    // gives a neutral value and a report.
    EXPECT_EQ(map->GetPlayer(7), nullptr);
    ASSERT_NE(map->FindAction("Move"), nullptr);
    EXPECT_EQ(map->FindAction("Move")->id, 2);
    EXPECT_EQ(map->FindAction(3)->name, "Fire");
    EXPECT_EQ(map->FindAction("Nothing"), nullptr);
}

// Checks the exact calls that reach the device. No Step runs between the vibration calls, so the
// remaining times do not shrink in between.
TEST_F(InputMapTest, VibrationGoesToThePlayersControllers) {
    std::vector<std::tuple<int, float, float, float>> sent;
    // The arguments are the slot, the levels of motors 0 and 1, and the duration in that order.
    Input::State().vibrationHandler = [&](int j, float lo, float hi, float s) { sent.emplace_back(j, lo, hi, s); };
    map->Configure(TwoPlayers());
    Script().ConnectJoystick(0).ConnectJoystick(1);
    Step();
    InputPlayer& p = Player(1);
    p.SetVibration(0, 2.5f, 1);  // clamped to 1
    p.SetVibration(1, 0.5f, 2);  // the other motor keeps its level
    p.SetVibration(1, -1, -3);   // clamped to 0, for no time
    p.SetVibration(2, 1, 1);     // no such motor
    EXPECT_FLOAT_EQ(p.GetVibration(1, 0), 1.0f);
    // Four calls are expected from five requests. Motor 0 at 1 for time 1 sends (1, 0, 1). Adding
    // motor 1 at 0.5 for time 2 sends (1, 0.5, 2), the longer time. Setting motor 1 to 0 leaves
    // motor 0 running and sends (1, 0, 1). The request for motor 2 sends nothing, and stopping
    // sends zeros.
    p.StopVibration();
    using V = std::tuple<int, float, float, float>;
    // One duration for both motors: the longest time a running motor has left.
    const std::vector<V> expected = {V{1, 1.0f, 0.0f, 1.0f}, V{1, 1.0f, 0.5f, 2.0f}, V{1, 1.0f, 0.0f, 1.0f},
                                     V{1, 0.0f, 0.0f, 0.0f}};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(p.GetVibration(1, 0), 0);
}

// Each case damages a valid configuration in one place and checks both the message and that the
// installed configuration is untouched.
TEST_F(InputMapTest, BadConfigurationsAreRefusedWithThePlaceOfTheFault) {
    struct Case {
        const char* name;
        std::function<void(InputMapData&)> spoil;
        const char* message;
    };
    // Map 0 is the keyboard and map 1 the controller. In the controller map, element 0 is button 0
    // for Jump and element 1 is the stick for Move, which decides what each case below spoils.
    auto element = [](InputMapData& d, size_t map, size_t e) -> ActionElementData& {
        return d.players[1].maps[map].elements[e];  // player 0 (given second)
    };
    // Messages are matched as fragments, so some cases give the full path and text and others just
    // the telling part. The value -1 means that no button is named: setting it on element 0 leaves
    // neither source, while setting axis 2 there leaves two, and both break the same rule.
    const Case cases[] = {
        {"duplicate action id", [](InputMapData& d) { d.actions[2].id = 1; },
         "field 'actions[2].id': the id 1 is used by another action"},
        {"duplicate action name", [](InputMapData& d) { d.actions[2].name = "Jump"; },
         "field 'actions[2].name': the name 'Jump' is used by another action"},
        {"unnamed action", [](InputMapData& d) { d.actions[0].name.clear(); }, "field 'actions[0].name'"},
        {"bad action type", [](InputMapData& d) { d.actions[0].actionType = static_cast<InputActionType>(5); },
         "field 'actions[0].actionType'"},
        {"duplicate player id", [](InputMapData& d) { d.players[1].id = 1; },
         "field 'players[1].id': the id 1 is used by another player"},
        {"negative controller count", [](InputMapData& d) { d.players[0].maxJoysticks = -1; },
         "field 'players[0].maxJoysticks'"},
        {"unknown action", [&](InputMapData& d) { element(d, 0, 1).action = "Walk"; },
         "field 'players[1].maps[0].elements[1].action': unknown action 'Walk'"},
        {"unknown key", [&](InputMapData& d) { element(d, 0, 0).key = "Zed"; },
         "field 'players[1].maps[0].elements[0].key': unknown key 'Zed'"},
        {"controller button in a keyboard map", [&](InputMapData& d) { element(d, 0, 0).key = "Joystick1Button0"; },
         "'Joystick1Button0' is not a keyboard key"},
        {"button in a keyboard map", [&](InputMapData& d) { element(d, 0, 0).button = 3; },
         "field 'players[1].maps[0].elements[0]': a keyboard map's element names a key"},
        {"key in a controller map", [&](InputMapData& d) { element(d, 1, 0).key = "Z"; },
         "field 'players[1].maps[1].elements[0].key'"},
        {"button and axis at once", [&](InputMapData& d) { element(d, 1, 0).axis = 2; },
         "names exactly one button or axis"},
        {"neither button nor axis", [&](InputMapData& d) { element(d, 1, 0).button = -1; },
         "names exactly one button or axis"},
        {"button out of range", [&](InputMapData& d) { element(d, 1, 0).button = 20; },
         "field 'players[1].maps[1].elements[0].button': must be from 0 to 19"},
        {"axis out of range", [&](InputMapData& d) { element(d, 1, 1).axis = 9; },
         "field 'players[1].maps[1].elements[1].axis': must be from 1 to 8"},
        {"axis driving a button action", [&](InputMapData& d) { element(d, 1, 1).action = "Jump"; },
         "a controller axis can only drive an axis action, and 'Jump' is a button action"},
        {"dead zone of 1", [&](InputMapData& d) { element(d, 1, 1).deadZone = 1; }, "deadZone"},
        {"bad pole", [&](InputMapData& d) { element(d, 0, 0).axisContribution = static_cast<AxisPole>(3); },
         "axisContribution"},
        {"bad controller type",
         [](InputMapData& d) { d.players[0].maps[0].controllerType = static_cast<ControllerType>(2); },
         "field 'players[0].maps[0].controllerType'"},
    };
    InputMapData good = TwoPlayers();
    map->Configure(good);
    // Keeps the installed player for comparison by identity. An equal but rebuilt player would
    // also fail the check below.
    const auto before = map->GetPlayer(0);
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the faults from piling up, so the reported place is the
        // one just spoiled.
        InputMapData d = TwoPlayers();
        c.spoil(d);
        // Caught by hand instead of with a throw assertion, because the text of the error has to
        // be inspected.
        try {
            map->Configure(d);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const SerializationError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("input map data: "), std::string::npos) << c.name << ": " << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << c.name << ": " << text;
        }
        EXPECT_EQ(map->GetPlayer(0), before) << c.name << ": the configuration stays";
        EXPECT_EQ(map->Actions().size(), 3u) << c.name;
    }
}

TEST_F(InputMapTest, PlayersOfAReplacedConfigurationStopReading) {
    map->Configure(TwoPlayers());
    Script().ConnectJoystick(0).PressKey(KeyCode::Z);
    Step();
    // Holding this handle keeps the old player usable after the map has replaced it. It then reads
    // neutral and owns no controllers.
    auto old = map->GetPlayer(0);
    ASSERT_TRUE(old->GetButton("Jump"));
    // Even identical data creates new players. The key and the controller are still active, so the
    // new player 0 takes both over at the next step without a new press or connection.
    map->Configure(TwoPlayers());
    Step();
    EXPECT_FALSE(old->GetButton("Jump"));
    EXPECT_TRUE(old->Joysticks().empty());
    EXPECT_TRUE(map->GetPlayer(0)->GetButton("Jump"));
    EXPECT_EQ(map->JoystickOwner(0), 0);
    map->Clear();
    EXPECT_TRUE(map->Players().empty());
    EXPECT_EQ(map->JoystickOwner(0), -1);
}

// With several map systems in a world, the global accessor follows the one added last.
TEST_F(InputMapTest, CurrentIsTheNewestSystemsMap) {
    EXPECT_EQ(&InputMap::Current(), map);
    auto* second = world->AddSystem<InputMapSystem>();
    EXPECT_EQ(&InputMap::Current(), &second->Map());
}

// The game's own configuration, read from the content folder.
class DefaultInputMapTest : public InputMapTest {
protected:
    DefaultInputMapTest() {
        RegisterInputMapTypes();
        // Save the path before it is overwritten, as the destructor restores from this copy.
        previous_ = Application::ContentPath();
        Application::SetContentPath(std::filesystem::path(PIXELRUN_TEST_SOURCE_DIR) / ".." / "data");
        // Resources cached under the former path must not be served for the new one; the
        // destructor clears the cache again for the same reason.
        Resources::ClearCache();
    }
    ~DefaultInputMapTest() override {
        Application::SetContentPath(previous_);
        Resources::ClearCache();
    }

private:
    std::filesystem::path previous_;
};

TEST_F(DefaultInputMapTest, KeyboardAndControllerDriveTheCharacterAndMenuActions) {
    // A string argument selects the form of Configure that loads the data from a resource, in
    // place of data built in code.
    map->Configure(std::string(InputMapData::DefaultResourcePath));
    Script().ConnectJoystick(0);
    Step();
    struct Case {
        const char* name;
        std::function<void(ScriptedInput&, bool press)> act;
        const char* action;
        float expected;  // axis value, or 1 for a held button
    };
    // These helpers return one function for both press and release, so every case can undo its own
    // input. They capture by value because the returned function outlives the helper's parameters.
    auto key = [](KeyCode k) { return [k](ScriptedInput& s, bool press) { press ? s.PressKey(k) : s.ReleaseKey(k); }; };
    auto button = [](int b) {
        return
            [b](ScriptedInput& s, bool press) { press ? s.PressJoystickButton(0, b) : s.ReleaseJoystickButton(0, b); };
    };
    auto axis = [](int a, float v) {
        return [a, v](ScriptedInput& s, bool press) { s.SetJoystickAxis(0, a, press ? v : 0); };
    };
    // The same input may drive several actions: button 0 is both Jump and UISubmit, and Escape
    // both Pause and UICancel. The row for X with Run expects 0, guarding against X running as
    // well as acting.
    const Case cases[] = {
        {"right arrow", key(KeyCode::RightArrow), "MoveHorizontal", 1},
        {"A", key(KeyCode::A), "MoveHorizontal", -1},
        {"up arrow", key(KeyCode::UpArrow), "MoveVertical", 1},
        {"S", key(KeyCode::S), "MoveVertical", -1},
        {"Z", key(KeyCode::Z), "Jump", 1},
        {"Space", key(KeyCode::Space), "Jump", 1},
        {"left Shift runs", key(KeyCode::LeftShift), "Run", 1},
        {"right Shift runs", key(KeyCode::RightShift), "Run", 1},
        {"X acts", key(KeyCode::X), "Shoot", 1},
        {"X does not run", key(KeyCode::X), "Run", 0},
        {"P", key(KeyCode::P), "Pause", 1},
        {"Escape", key(KeyCode::Escape), "Pause", 1},
        {"stick", axis(1, -0.7f), "MoveHorizontal", -0.7f},
        {"d-pad down", button(12), "MoveVertical", -1},
        {"d-pad left", button(13), "MoveHorizontal", -1},
        {"right stick", axis(7, 0.4f), "MoveHorizontalAlt", 0.4f},
        {"bottom face button", button(0), "Jump", 1},
        {"right face button jumps", button(1), "Jump", 1},
        {"left face button acts", button(2), "Shoot", 1},
        {"top face button acts", button(3), "Shoot", 1},
        {"a shoulder runs", button(10), "Run", 1},
        {"start", button(6), "Pause", 1},
        // The menus' actions, the same in every layout.
        {"Return submits", key(KeyCode::Return), "UISubmit", 1},
        {"Escape cancels", key(KeyCode::Escape), "UICancel", 1},
        {"bottom face button submits", button(0), "UISubmit", 1},
        {"right face button cancels", button(1), "UICancel", 1},
        {"d-pad right in a menu", button(14), "UIHorizontal", 1},
        {"stick up in a menu", axis(2, 0.9f), "UIVertical", 0.9f},
    };
    InputPlayer& p = Player(0);
    for (const Case& c : cases) {
        c.act(Script(), true);
        Step();
        // The axis read serves both kinds of action, since a held button action reads as 1. It
        // also shows that the stick values, such as -0.7, pass the configured dead zone unchanged.
        EXPECT_FLOAT_EQ(p.GetAxis(c.action), c.expected) << c.name;
        // Releasing before the next case matters because several inputs share an action and would
        // otherwise be combined.
        c.act(Script(), false);
        Step();
        EXPECT_EQ(p.GetAxis(c.action), 0) << c.name << ", released";
    }
}

// A resource that cannot be found raises the same error type as faulty data, so callers can handle
// both in one place.
TEST_F(DefaultInputMapTest, AMissingResourceIsAnError) {
    EXPECT_THROW(map->Configure(std::string("Input/Nothing")), SerializationError);
}

}  // namespace
