/*
 * Tests the input map end to end: a configuration of actions, layouts, rule sets and players is
 * loaded, scripted keys and controllers are pressed, and the players' answers are read back.
 * Scripted input takes effect in the next Step, so the tests follow the order of script, step and
 * read. Maps are switched by rule sets that are listed on a player's enabler and then applied in
 * list order. The later sections cover controllers with maps of their own, the system player,
 * saving and loading, and vibration caught by a recording handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Input.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "engine/serialization/SerializationError.hpp"
#include "support/EngineFixture.hpp"

// Layout rule sets, per-controller maps, devices and their any-button queries, the system
// player, saved maps and vibration.

using namespace Engine;

namespace {

// A keyboard element. The pole says which way the key pushes an axis action, so two keys with
// opposite poles make one axis. For a button action the default is enough.
ActionElementData Key(const char* action, const char* key, AxisPole pole = AxisPole::Positive) {
    ActionElementData e;
    e.action = action;
    e.key = key;
    e.axisContribution = pole;
    return e;
}

ActionElementData PadButton(const char* action, int button, AxisPole pole = AxisPole::Positive) {
    ActionElementData e;
    e.action = action;
    e.button = button;
    e.axisContribution = pole;
    return e;
}

// Takes no pole, unlike the two helpers above: a stick axis covers both directions by itself, and
// invert turns it round.
ActionElementData PadAxis(const char* action, int axis) {
    ActionElementData e;
    e.action = action;
    e.axis = axis;
    return e;
}

// The elements are taken by value and moved into the map, so a braced list can be written in the
// call.
ControllerMapData Map(ControllerType type, const char* layout, std::vector<ActionElementData> elements,
                      bool enabled = true, const char* category = "Default") {
    ControllerMapData m;
    m.controllerType = type;
    m.category = category;
    m.layout = layout;
    m.enabled = enabled;
    m.elements = std::move(elements);
    return m;
}

// An empty layout stands for any layout of the category, which the "ZX" rule set uses to switch
// the keyboard maps off together.
MapRule Rule(ControllerType type, const char* layout, bool enable, const char* category = "Default") {
    MapRule r;
    r.controllerType = type;
    r.category = category;
    r.layout = layout;
    r.enable = enable;
    return r;
}

constexpr auto K = ControllerType::Keyboard;
constexpr auto J = ControllerType::Joystick;

/// The shape the menus expect: two keyboard layouts ("ZX": Z jumps, X acts; "WASD": Space jumps,
/// E acts) and two face-button layouts ("TypeA": bottom jumps, "TypeB": bottom acts), each a rule
/// set that switches its own maps on and the other layout's off; "UI" maps that no layout rule
/// touches; and "DisabledGameplay", which switches every gameplay map off.
InputMapData Layouts() {
    InputMapData d;
    // The ids have a gap between 2 and 6, so an id cannot be used as a position in this list. Some
    // tests look actions up by these numbers, such as 2 for Move and 6 for Submit.
    d.actions = {{0, "Action", InputActionType::Button},
                 {1, "Jump", InputActionType::Button},
                 {2, "Move", InputActionType::Axis},
                 {6, "Submit", InputActionType::Button}};
    // Layout ids and names are unique per kind of device only: 0 is both "ZX" for keyboards and
    // "TypeA" for controllers, and "UI" exists for both.
    d.layouts = {{K, 0, "ZX"}, {K, 1, "UI"}, {K, 3, "WASD"}, {J, 0, "TypeA"}, {J, 1, "UI"}, {J, 2, "TypeB"}};
    // Rules run in order, and a later one overrides an earlier one. "ZX" first switches the
    // keyboard maps off and then its own and the menu map on; in the opposite order nothing would
    // stay on.
    d.ruleSets = {
        {"ZX", {Rule(K, "", false), Rule(K, "ZX", true), Rule(K, "UI", true)}},
        {"WASD", {Rule(K, "ZX", false), Rule(K, "WASD", true)}},
        {"TypeA", {Rule(J, "TypeB", false), Rule(J, "TypeA", true)}},
        {"TypeB", {Rule(J, "TypeA", false), Rule(J, "TypeB", true)}},
        {"DisabledGameplay",
         {Rule(K, "ZX", false), Rule(K, "WASD", false), Rule(J, "TypeA", false), Rule(J, "TypeB", false)}},
    };
    InputPlayerData p;
    p.id = 0;
    p.name = "Player0";
    // The order counts: the tests of faulty data address these maps by index, with 0 the keyboard
    // "ZX" map and 3 the controller "TypeA" map. The maps passed false start switched off, so "ZX"
    // and "TypeA" are in force at first.
    p.maps = {
        Map(K, "ZX",
            {Key("Jump", "Z"), Key("Action", "X"), Key("Move", "RightArrow"),
             Key("Move", "LeftArrow", AxisPole::Negative)}),
        Map(K, "WASD",
            {Key("Jump", "Space"), Key("Action", "E"), Key("Move", "D"), Key("Move", "A", AxisPole::Negative)}, false),
        Map(K, "UI", {Key("Submit", "Return")}),
        Map(J, "TypeA", {PadButton("Jump", 0), PadButton("Action", 2), PadAxis("Move", 1)}),
        Map(J, "TypeB", {PadButton("Action", 0), PadButton("Jump", 2), PadAxis("Move", 1)}, false),
        Map(J, "UI", {PadButton("Submit", 0)}),
    };
    // The second player jumps with K, a key the first player does not use, so a test can tell
    // whether maps leak between players.
    InputPlayerData other;
    other.id = 1;
    other.name = "Player1";
    other.maps = {Map(K, "ZX", {Key("Jump", "K")}), Map(J, "TypeA", {PadButton("Jump", 0)})};
    d.players = {p, other};
    return d;
}

// A world with scripted input and an input map, not yet configured. Tests call Configure
// themselves because several change the data first.
class InputMapDevices : public TestSupport::EngineFixture {
protected:
    InputMapDevices() {
        world->AddSystem<InputSystem>();
        map = &world->AddSystem<InputMapSystem>()->Map();
    }
    ScriptedInput& Script() { return Input::Script(); }
    // The reference is good only while the map holds that player. Configure builds new players, so
    // fetch the player again after calling it.
    InputPlayer& Player(int id) {
        auto p = map->GetPlayer(id);
        EXPECT_TRUE(p) << "player " << id;
        return *p;
    }
    /// Whether the action reads held with the key or pad button pressed, read in the next frame.
    bool JumpsWith(KeyCode key) {
        // One step makes the press visible and a second one the release, so the next question
        // starts with the key up. The result is kept in between because the release would change
        // it.
        Script().PressKey(key);
        Step();
        const bool held = Player(0).GetButton("Jump");
        Script().ReleaseKey(key);
        Step();
        return held;
    }
    // Works like JumpsWith, but for any action and always on the controller in slot 0, which has
    // to be connected first.
    bool PadDoes(const char* action, int button) {
        Script().PressJoystickButton(0, button);
        Step();
        const bool held = Player(0).GetButton(action);
        Script().ReleaseJoystickButton(0, button);
        Step();
        return held;
    }
    // The names in list order, which is the order in which Apply runs the rule sets.
    std::vector<std::string> ListedRuleSets() {
        std::vector<std::string> names;
        for (const auto& r : Player(0).Enabler().RuleSets()) names.push_back(r->name);
        return names;
    }

    // Points into the input map system that was added to the world, so it is not to be deleted
    // here.
    InputMap* map = nullptr;
};

// ------------------------------------------------------------------------------------------
// Catalogue and rule sets

TEST_F(InputMapDevices, TheCatalogueNamesCategoriesAndLayoutsPerKindOfDevice) {
    map->Configure(Layouts());
    ASSERT_NE(map->FindLayout(J, 0), nullptr);
    EXPECT_EQ(map->FindLayout(J, 0)->name, "TypeA");
    EXPECT_EQ(map->FindLayout(K, 3)->name, "WASD");
    EXPECT_EQ(map->FindLayout(K, "UI")->id, 1);
    EXPECT_EQ(map->FindLayout(J, "WASD"), nullptr) << "layouts belong to one kind of device";
    ASSERT_NE(map->FindCategory(0), nullptr) << "without categories there is the default one";
    EXPECT_EQ(map->FindCategory(0)->name, "Default");
    EXPECT_EQ(map->FindCategory("Menus"), nullptr);
    EXPECT_EQ(map->RuleSets().size(), 5u);
    EXPECT_EQ(map->GetRuleSet("Nope"), nullptr);
    // An unknown name gives null, and Add leaves null out of the list, so a misspelt rule set does
    // not have to be checked for before adding.
    Player(0).Enabler().Add(map->GetRuleSet("Nope"));
    EXPECT_TRUE(Player(0).Enabler().RuleSets().empty()) << "a rule set the map does not have is not listed";

    // Without any layouts in the data, both kinds of device get one named "Default" with the id 0,
    // as categories do.
    InputMapData bare;
    bare.actions = {{1, "Jump", InputActionType::Button}};
    map->Configure(bare);
    EXPECT_EQ(map->FindLayout(K, 0)->name, "Default");
    EXPECT_EQ(map->FindLayout(J, 0)->name, "Default");
}

TEST_F(InputMapDevices, RuleSetsSwitchKeyboardLayoutsInListOrder) {
    map->Configure(Layouts());
    MapEnabler& enabler = Player(0).Enabler();
    // Checks the starting state first, so that the changes seen below are known to come from the
    // rule sets.
    ASSERT_TRUE(JumpsWith(KeyCode::Z)) << "the maps start as configured";
    ASSERT_FALSE(JumpsWith(KeyCode::Space));

    // Choosing a layout: take its rule set out of the list, append it, apply.
    auto choose = [&](const char* name) {
        auto set = map->GetRuleSet(name);
        // Removing first matters: a set that is already listed has to move to the end, because the
        // last one applied decides.
        enabler.Remove(set.get());
        enabler.Add(set);
        enabler.Apply();
    };
    choose("WASD");
    EXPECT_FALSE(JumpsWith(KeyCode::Z));
    EXPECT_TRUE(JumpsWith(KeyCode::Space));
    choose("ZX");
    EXPECT_TRUE(JumpsWith(KeyCode::Z));
    EXPECT_FALSE(JumpsWith(KeyCode::Space));
    choose("WASD");
    // The three choices gave the lists WASD, then WASD and ZX, then ZX and WASD. Applying the last
    // one switches Z on and Space off, and then the "WASD" rules reverse both.
    EXPECT_EQ(ListedRuleSets(), (std::vector<std::string>{"ZX", "WASD"})) << "the one chosen last is last";
    EXPECT_TRUE(JumpsWith(KeyCode::Space)) << "the rule set applied last decides";
    EXPECT_FALSE(JumpsWith(KeyCode::Z));

    // Disabling the gameplay layouts leaves the menu maps alone.
    enabler.Remove(map->GetRuleSet("WASD").get());
    enabler.Add(map->GetRuleSet("DisabledGameplay"));
    enabler.Apply();
    // "ZX" is still listed and switches its map on at every Apply, but "DisabledGameplay" runs
    // after it and switches it off again. It names no "UI" map, so Return still submits.
    EXPECT_EQ(ListedRuleSets(), (std::vector<std::string>{"ZX", "DisabledGameplay"}));
    EXPECT_FALSE(JumpsWith(KeyCode::Space));
    EXPECT_FALSE(JumpsWith(KeyCode::Z));
    Script().PressKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(Player(0).GetButtonDown("Submit"));
    Script().ReleaseKey(KeyCode::Return);
    Step();

    // Remove also takes a name and returns whether the set was listed, so the second call answers
    // false.
    EXPECT_TRUE(enabler.Remove("DisabledGameplay"));
    EXPECT_FALSE(enabler.Remove("DisabledGameplay"));
    enabler.Add(map->GetRuleSet("WASD"));
    enabler.Apply();
    EXPECT_TRUE(JumpsWith(KeyCode::Space));
    EXPECT_FALSE(JumpsWith(KeyCode::K)) << "another player's maps are its own";
}

TEST_F(InputMapDevices, ListingARuleSetSwitchesNothingUntilApplied) {
    map->Configure(Layouts());
    // Z still jumps after this: Add changes only the list, and the maps wait for Apply.
    Player(0).Enabler().Add(map->GetRuleSet("WASD"));
    EXPECT_TRUE(JumpsWith(KeyCode::Z));
    EXPECT_TRUE(Player(0).Enabler().Contains("WASD"));
    Player(0).Enabler().Apply();
    EXPECT_TRUE(JumpsWith(KeyCode::Space));
}

TEST_F(InputMapDevices, AControllerConnectedLaterTakesTheLayoutInForce) {
    map->Configure(Layouts());
    Script().ConnectJoystick(0);
    Step();
    // Shows that "TypeA" is in force before the change, with the bottom button jumping.
    ASSERT_TRUE(PadDoes("Jump", 0));
    MapEnabler& enabler = Player(0).Enabler();
    enabler.Add(map->GetRuleSet("TypeB"));
    enabler.Apply();
    EXPECT_TRUE(PadDoes("Action", 0));
    EXPECT_TRUE(PadDoes("Jump", 2));

    Script().DisconnectJoystick(0);
    // The step between the two calls lets the map see the slot empty. The controller that follows
    // is then new and gets fresh maps, in which "TypeA" would be on as configured.
    Step();
    Script().ConnectJoystick(0, "Another pad");
    Step();
    EXPECT_TRUE(PadDoes("Action", 0)) << "its fresh maps are switched by the rule sets listed";
    EXPECT_FALSE(PadDoes("Jump", 0));
    EXPECT_TRUE(PadDoes("Submit", 0)) << "the menu map is on for both layouts";
}

TEST_F(InputMapDevices, BadCataloguesAndRuleSetsAreRefusedWithThePlaceOfTheFault) {
    struct Case {
        // One fault per case: spoil damages a copy of the valid data, and message is the part of
        // the error text that must name the field at fault.
        const char* name;
        std::function<void(InputMapData&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"map of an unknown layout", [](InputMapData& d) { d.players[0].maps[0].layout = "AZERTY"; },
         "field 'players[0].maps[0].layout': unknown layout 'AZERTY' for keyboard maps"},
        {"controller map of a keyboard layout", [](InputMapData& d) { d.players[0].maps[3].layout = "ZX"; },
         "field 'players[0].maps[3].layout': unknown layout 'ZX' for controller maps"},
        {"map of an unknown category", [](InputMapData& d) { d.players[1].maps[0].category = "Menus"; },
         "field 'players[1].maps[0].category': unknown category 'Menus'"},
        {"layout id taken", [](InputMapData& d) { d.layouts[1].id = 0; },
         "field 'layouts[1].id': the id 0 is used by another layout of this kind"},
        {"layout name taken", [](InputMapData& d) { d.layouts[2].name = "ZX"; },
         "field 'layouts[2].name': the name 'ZX' is used by another layout of this kind"},
        {"unnamed layout", [](InputMapData& d) { d.layouts[0].name.clear(); }, "field 'layouts[0].name'"},
        {"category name taken",
         [](InputMapData& d) {
             d.categories = {{0, "Default"}, {1, "Default"}};
         },
         "field 'categories[1].name': the name 'Default' is used by another category"},
        {"unnamed rule set", [](InputMapData& d) { d.ruleSets[1].name.clear(); }, "field 'ruleSets[1].name'"},
        {"rule set name taken", [](InputMapData& d) { d.ruleSets[1].name = "ZX"; },
         "field 'ruleSets[1].name': the name 'ZX' is used by another rule set"},
        {"rule of an unknown layout", [](InputMapData& d) { d.ruleSets[2].rules[1].layout = "TypeZ"; },
         "field 'ruleSets[2].rules[1].layout': unknown layout 'TypeZ' for controller maps"},
        {"rule of an unknown category", [](InputMapData& d) { d.ruleSets[0].rules[0].category = "Menus"; },
         "field 'ruleSets[0].rules[0].category': unknown category 'Menus'"},
        {"system player's id twice",
         [](InputMapData& d) {
             // Both players get the reserved id. The fault is reported for the second one, so a
             // single configured player may use that id.
             d.players[0].id = kSystemPlayerId;
             d.players[1].id = kSystemPlayerId;
         },
         "field 'players[1].id': the id 9999999 is used by another player"},
    };
    // A valid configuration comes first, so each refusal below can be shown to have left it in
    // force.
    map->Configure(Layouts());
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one fault from adding to the next.
        InputMapData d = Layouts();
        c.spoil(d);
        try {
            map->Configure(d);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const SerializationError& e) {
            // Looks for the text anywhere in the message, so the cases can give only its telling
            // part.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
        // The faulty data must be checked as a whole before anything is replaced; otherwise the
        // rule sets could be gone or half loaded here.
        EXPECT_EQ(map->RuleSets().size(), 5u) << c.name << ": the configuration stays";
    }
}

// ------------------------------------------------------------------------------------------
// Per-controller maps

TEST_F(InputMapDevices, EachControllerHasMapsOfItsOwn) {
    InputMapData d = Layouts();
    // Lets the first player hold both controllers, where by default the second one would go to the
    // other player.
    d.players[0].maxJoysticks = 2;
    map->Configure(d);
    Script().ConnectJoystick(0).ConnectJoystick(1);
    Step();
    InputPlayer& p = Player(0);
    ASSERT_EQ(p.Joysticks(), (std::vector<int>{0, 1}));

    // Inverting the axes of the controllers held now, as an options screen would.
    std::vector<std::shared_ptr<ActionElementMap>> axes;
    p.ElementMapsWithAction(J, 2, ControllerElementType::Axis, axes);
    // Each of the two controllers has one Move axis in "TypeA" and one in "TypeB", which makes
    // four. The lookup does not skip maps that are switched off.
    ASSERT_EQ(axes.size(), 4u) << "both controllers, disabled maps included";
    std::vector<std::shared_ptr<ActionElementMap>> buttons;
    p.ElementMapsWithAction(J, 1, ControllerElementType::Button, buttons);
    EXPECT_EQ(buttons.size(), 4u) << "TypeA and TypeB of both controllers";
    // The pointers lead to the elements in use and not to copies, so the change takes effect
    // without being written back.
    for (auto& e : axes) e->invert = true;

    Script().SetJoystickAxis(1, 1, 0.5f);
    Step();
    // The stick of the second controller stands at 0.5 and its axis is now inverted.
    EXPECT_FLOAT_EQ(p.GetAxis("Move"), -0.5f);
    EXPECT_EQ(p.GetMap(J, 1, "Default", "TypeA")->controllerId, 1);
    EXPECT_EQ(p.GetMap(J, 3, "Default", "TypeA"), nullptr) << "no controller held in that slot";
    p.GetMap(J, 0, "Default", "TypeA")->enabled = false;
    EXPECT_TRUE(p.GetMap(J, 1, "Default", "TypeA")->enabled) << "one controller's maps change alone";

    // A controller given later gets the maps as configured, not as changed on the others.
    Script().SetJoystickAxis(1, 1, 0).DisconnectJoystick(1);
    // The controller has to be seen as gone in a step of its own, because that is when its maps
    // are dropped.
    Step();
    EXPECT_EQ(p.JoystickMaps(1), nullptr) << "the maps of a controller that left are gone";
    // The shared pointer keeps the element alive after its map is gone, so old lists held by a
    // menu do not dangle.
    axes[2]->invert = false;  // still safe to touch: nothing reads it any more
    Script().ConnectJoystick(1).SetJoystickAxis(1, 1, 0.5f);
    Step();
    // Reads plus 0.5, although the axes held earlier were inverted: new maps are copied from the
    // configured defaults, which those changes did not reach.
    EXPECT_FLOAT_EQ(p.GetAxis("Move"), 0.5f) << "a controller that was not there keeps its directions";
    // The defaults are the controller maps "TypeA", "TypeB" and "UI", counted once and not per
    // controller.
    EXPECT_EQ(p.JoystickMapDefaults().size(), 3u);
}

TEST_F(InputMapDevices, KeyboardMapsByControllerIdCategoryAndLayout) {
    map->Configure(Layouts());
    InputPlayer& p = Player(0);
    auto zx = p.GetMap(K, 0, "Default", "ZX");
    ASSERT_NE(zx, nullptr);
    std::vector<std::shared_ptr<ActionElementMap>> move;
    // Keys count as buttons even when they drive an axis action, so the button kind finds both.
    // They come in configured order, the right arrow first.
    zx->ElementMapsWithAction(2, ControllerElementType::Button, move);
    ASSERT_EQ(move.size(), 2u);
    EXPECT_EQ(move[0]->ElementIdentifierName(), "RightArrow");
    EXPECT_EQ(move[1]->ElementIdentifierName(), "LeftArrow");
    // The keyboard is controller 0, and any other id finds no map.
    EXPECT_EQ(p.GetMap(K, 1, "Default", "ZX"), nullptr) << "there is one keyboard";
    EXPECT_EQ(p.GetMap(K, 0, "Default", "AZERTY"), nullptr);
    EXPECT_EQ(p.GetMap(J, "Default", "TypeA"), nullptr) << "no controller held";
}

// ------------------------------------------------------------------------------------------
// Devices and "any button"

TEST_F(InputMapDevices, AnyButtonOfADeviceCountsItsOwnButtonsMappedOrNot) {
    map->Configure(Layouts());
    Script().ConnectJoystick(0).ConnectJoystick(1);
    Step();
    struct Case {
        // Each case gives the action to press or release, the devices that should report a button,
        // and the players who should see it through a device of theirs.
        const char* name;
        std::function<void(ScriptedInput&, bool press)> act;
        bool keyboard, pad0, pad1;  // which devices read a button held
        bool player0, player1;      // any button of a device of that player
    };
    // This and the next helper build the press and release action of a case. They capture by value
    // because the closure outlives the call that made it.
    auto key = [](KeyCode k) { return [k](ScriptedInput& s, bool press) { press ? s.PressKey(k) : s.ReleaseKey(k); }; };
    auto button = [](int j, int b) {
        return [j, b](ScriptedInput& s, bool press) {
            press ? s.PressJoystickButton(j, b) : s.ReleaseJoystickButton(j, b);
        };
    };
    // Both players read the one keyboard, so a key counts for both, while a controller button
    // counts only for its holder. F5 and the buttons 7 and 19 are in no map, which shows that maps
    // play no part here.
    const Case cases[] = {
        {"a mapped key", key(KeyCode::Z), true, false, false, true, true},
        {"an unmapped key", key(KeyCode::F5), true, false, false, true, true},
        {"a mouse button is no key",
         [](ScriptedInput& s, bool press) { press ? s.PressMouseButton(0) : s.ReleaseMouseButton(0); }, false, false,
         false, false, false},
        {"a button of the first player's controller", button(0, 7), false, true, false, true, false},
        {"a button of the second player's controller", button(1, 19), false, false, true, false, true},
        {"a stick is no button", [](ScriptedInput& s, bool press) { s.SetJoystickAxis(0, 1, press ? 1.0f : 0.0f); },
         false, false, false, false, false},
    };
    InputController& keyboard = map->Keyboard();
    InputController& pad0 = *map->Joystick(0);
    InputController& pad1 = *map->Joystick(1);
    for (const Case& c : cases) {
        // Each case runs through three steps: the press is new in the first, merely held in the
        // second and released in the third. The release leaves nothing pressed for the next case.
        c.act(Script(), true);
        Step();
        EXPECT_EQ(keyboard.GetAnyButtonDown(), c.keyboard) << c.name;
        EXPECT_EQ(pad0.GetAnyButtonDown(), c.pad0) << c.name;
        EXPECT_EQ(pad1.GetAnyButtonDown(), c.pad1) << c.name;
        EXPECT_EQ(Player(0).GetAnyControllerButtonDown(), c.player0) << c.name;
        EXPECT_EQ(Player(1).GetAnyControllerButtonDown(), c.player1) << c.name;
        // The system player has every device, so it answers yes when any of the three does.
        EXPECT_EQ(map->SystemPlayer().GetAnyControllerButtonDown(), c.keyboard || c.pad0 || c.pad1) << c.name;
        // Nothing changes in this step, so the "down" answer must end while the "held" answer goes
        // on.
        Step();
        EXPECT_EQ(keyboard.GetAnyButton(), c.keyboard) << c.name << ", held";
        EXPECT_FALSE(keyboard.GetAnyButtonDown()) << c.name << ", the frame after";
        EXPECT_EQ(pad0.GetAnyButton(), c.pad0) << c.name << ", held";
        EXPECT_EQ(Player(1).GetAnyControllerButton(), c.player1) << c.name << ", held";
        c.act(Script(), false);
        Step();
        EXPECT_EQ(keyboard.GetAnyButtonUp() || pad0.GetAnyButtonUp() || pad1.GetAnyButtonUp(),
                  c.keyboard || c.pad0 || c.pad1)
            << c.name << ", released";
        EXPECT_FALSE(Player(0).GetAnyControllerButton()) << c.name << ", released";
    }
}

TEST_F(InputMapDevices, APlayersDevicesAreItsControllersInOrderThenTheKeyboard) {
    InputMapData d = Layouts();
    d.players[0].maxJoysticks = 2;
    map->Configure(d);
    Script().ConnectJoystick(2, "Pad C");
    // The controllers are connected in separate steps to give them a clear order of arrival, the
    // higher slot first.
    Step();
    Script().ConnectJoystick(0, "Pad A");
    Step();
    std::vector<std::string> names;
    for (InputController* c : Player(0).Controllers()) names.push_back(c->Name());
    // The order is that of arrival and not of slots: slot 2 came before slot 0. The keyboard is
    // last whatever the controllers do.
    EXPECT_EQ(names, (std::vector<std::string>{"Pad C", "Pad A", "Keyboard"}));
    EXPECT_EQ(Player(1).Controllers().size(), 1u) << "the keyboard only";
    EXPECT_EQ(Player(0).Joystick(2), map->Joystick(2));
    // Asked for a slot that it does not hold, a player answers with null. The map does so only
    // past its last slot: an empty slot in range still has a device object.
    EXPECT_EQ(Player(0).Joystick(1), nullptr);
    EXPECT_EQ(map->Joystick(4), nullptr);
}

// ------------------------------------------------------------------------------------------
// The system player

TEST_F(InputMapDevices, TheSystemPlayerReadsEveryControllerThroughItsOwnMaps) {
    InputMapData d = Layouts();
    // Configured like any other player, but with the reserved id and menu maps only, so that
    // gameplay buttons mean nothing to it.
    InputPlayerData system;
    system.id = kSystemPlayerId;
    system.name = "Menus";
    system.maxJoysticks = 0;  // it holds every controller all the same
    system.maps = {Map(K, "UI", {Key("Submit", "Return")}), Map(J, "UI", {PadButton("Submit", 0)})};
    d.players.push_back(system);
    map->Configure(d);
    Script().ConnectJoystick(0).ConnectJoystick(1).ConnectJoystick(2);
    Step();

    InputPlayer& s = map->SystemPlayer();
    EXPECT_EQ(map->GetPlayer(kSystemPlayerId).get(), &s);
    EXPECT_TRUE(s.IsSystemPlayer());
    EXPECT_EQ(s.Name(), "Menus");
    // The system player is reached by its id or by SystemPlayer and does not appear in this list.
    EXPECT_EQ(map->Players().size(), 2u) << "the numbered players only";
    EXPECT_EQ(s.Joysticks(), (std::vector<int>{0, 1, 2}));
    // The two numbered players hold one controller each, and the third has no owner. Being held by
    // the system player does not count as owned.
    EXPECT_EQ(map->JoystickOwner(2), -1) << "the third controller is nobody else's";

    for (int j : {0, 1, 2}) {
        Script().PressJoystickButton(j, 0);
        Step();
        EXPECT_TRUE(s.GetButtonDown("Submit")) << "controller " << j;
        // The same button is Jump in the players' "TypeA" maps, so this would be true if the
        // system player read through them.
        EXPECT_FALSE(s.GetButton("Jump")) << "its own maps, not the players'";
        Script().ReleaseJoystickButton(j, 0);
        Step();
    }
    Script().PressKey(KeyCode::Return);
    Step();
    // Actions can be asked for by id as well as by name: 6 is Submit.
    EXPECT_TRUE(s.GetButton(6));
    EXPECT_TRUE(Player(0).GetButton("Submit")) << "the players read the same keyboard";
}

TEST_F(InputMapDevices, TheSystemPlayerIsThereWithoutConfigurationAndAfterClear) {
    // No configuration has been loaded at this point, so there are no actions, maps or numbered
    // players.
    Script().ConnectJoystick(1);
    Step();
    InputPlayer& bare = map->SystemPlayer();
    EXPECT_EQ(bare.Joysticks(), std::vector<int>{1});
    EXPECT_TRUE(bare.KeyboardMaps().empty());
    Script().PressJoystickButton(1, 4);
    Step();
    EXPECT_TRUE(bare.GetAnyControllerButtonDown()) << "its devices answer without any maps";
    // GetAnyButtonDown asks the actions, and none exist. GetAnyControllerButtonDown above asks the
    // devices directly and needs no actions.
    EXPECT_FALSE(bare.GetAnyButtonDown()) << "no actions";

    map->Configure(Layouts());
    // Clear removes the players and rule sets but not the system player, which keeps hold of the
    // connected controller.
    map->Clear();
    EXPECT_TRUE(map->Players().empty());
    EXPECT_TRUE(map->RuleSets().empty());
    ASSERT_NE(map->GetPlayer(kSystemPlayerId), nullptr);
    EXPECT_EQ(map->SystemPlayer().Joysticks(), std::vector<int>{1});
}

TEST_F(InputMapDevices, ConnectionEventsReachTheHolderTheSystemPlayerAndTheMap) {
    map->Configure(Layouts());
    std::vector<std::string> events;
    // Makes a handler that writes one line per event: its label, the slot and the player's id. The
    // lines go into one shared list, so the order across different events can be compared too.
    auto record = [&](const char* what) {
        return [&events, what](const ControllerEvent& e) {
            events.push_back(std::string(what) + " " + std::to_string(e.joystick) + " " + std::to_string(e.playerId));
        };
    };
    Player(0).ControllerAdded().Add(record("player added"));
    Player(0).ControllerRemoved().Add(record("player removed"));
    map->SystemPlayer().ControllerAdded().Add(record("system added"));
    map->SystemPlayer().ControllerRemoved().Add(record("system removed"));
    map->ControllerConnected().Add(record("connected"));
    map->ControllerDisconnected().Add(record("disconnected"));

    Script().ConnectJoystick(0).ConnectJoystick(3);
    Step();
    // Slot 0 goes to the first player, whose event comes first, then the system player's, then the
    // map's. Slot 3 goes to the second player, who has no handler here, so only the other two
    // lines appear. The map's event carries the owner's id.
    EXPECT_EQ(events, (std::vector<std::string>{"player added 0 0", "system added 0 9999999", "connected 0 0",
                                                "system added 3 9999999", "connected 3 1"}));
    events.clear();
    Script().DisconnectJoystick(0);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"player removed 0 0", "system removed 0 9999999", "disconnected 0 0"}));
    events.clear();
    Step();
    EXPECT_TRUE(events.empty()) << "nothing while nothing changes";
}

// ------------------------------------------------------------------------------------------
// Saved maps

TEST_F(InputMapDevices, SavedMapsLoadBackIntoAFreshConfiguration) {
    map->Configure(Layouts());
    Script().ConnectJoystick(0);
    Step();
    InputPlayer& before = Player(0);
    // The player rebinds jump to J, switches to the second pad layout and inverts the stick.
    before.GetMap(K, "Default", "ZX")->elements[0]->key = KeyCode::J;
    before.GetMap(J, "Default", "TypeA")->enabled = false;
    // The maps are switched by hand and no rule set is listed, so the choice of layout can survive
    // only through the saved text.
    before.GetMap(J, "Default", "TypeB")->enabled = true;
    before.GetMap(J, "Default", "TypeB")->elements[2]->invert = true;
    const std::string saved = before.SaveMaps();
    EXPECT_NE(saved.find("\"Jump\""), std::string::npos) << "actions by name: " << saved;

    // Configuring again throws the player's changes away. The checks that follow need that, or
    // they would pass without anything being loaded.
    map->Configure(Layouts());
    InputPlayer& after = Player(0);
    ASSERT_NE(&after, &before);
    ASSERT_FALSE(JumpsWith(KeyCode::J));
    after.LoadMaps(saved);
    EXPECT_TRUE(JumpsWith(KeyCode::J));
    EXPECT_FALSE(JumpsWith(KeyCode::Z));
    // The bottom button acts only in "TypeB", so both the switched layout and the loading into a
    // controller already held are proved by one press.
    EXPECT_TRUE(PadDoes("Action", 0)) << "the held controller took the loaded maps";
    Script().SetJoystickAxis(0, 1, 0.25f);
    Step();
    // The stick stands at 0.25 and reads negative because the saved invert came back.
    EXPECT_FLOAT_EQ(after.GetAxis("Move"), -0.25f);
    Script().SetJoystickAxis(0, 1, 0);

    // A controller that connects later gets them too.
    Script().DisconnectJoystick(0);
    Step();
    Script().ConnectJoystick(0);
    Step();
    // Loading replaced the defaults for new controllers as well as the maps in use, so "TypeB" is
    // on here too.
    EXPECT_TRUE(PadDoes("Jump", 2));
    EXPECT_EQ(after.SaveMaps(), saved) << "saving again gives the same text";
}

TEST_F(InputMapDevices, FaultySavedMapsAreRefusedAndChangeNothing) {
    map->Configure(Layouts());
    InputPlayer& p = Player(0);
    const std::string good = p.SaveMaps();
    // Makes a faulty text from a good one by replacing the first occurrence only, which is why the
    // errors below point at the first keyboard map. A search text that is missing fails the test,
    // so a change of the saved form cannot pass unnoticed.
    auto replace = [&](const std::string& what, const std::string& with) {
        std::string text = good;
        const size_t at = text.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at != std::string::npos) text.replace(at, what.size(), with);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", "{\"keyboard\": [", "saved input maps: "},
        {"unknown action", replace("\"Jump\"", "\"Fly\""),
         "field 'keyboard[0].elements[0].action': unknown action 'Fly'"},
        {"unknown key", replace("\"Z\"", "\"Zed\""), "field 'keyboard[0].elements[0].key': unknown key 'Zed'"},
        {"unknown layout", replace("\"ZX\"", "\"AZERTY\""), "field 'keyboard[0].layout'"},
        {"a controller map among the keyboard's", replace("\"keyboard\":[", "\"keyboard\":[{\"controllerType\":1},"),
         "field 'keyboard[0].controllerType'"},
    };
    for (const Case& c : cases) {
        try {
            p.LoadMaps(c.text);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const SerializationError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
        // Saving again serves as the comparison: equal text means that nothing of the refused data
        // was taken over.
        EXPECT_EQ(p.SaveMaps(), good) << c.name << ": the maps stay";
    }
    EXPECT_TRUE(JumpsWith(KeyCode::Z));
}

// ------------------------------------------------------------------------------------------
// Vibration

class InputMapVibration : public InputMapDevices {
protected:
    // Replaces the vibration output with a recorder, so the tests see the calls a device would
    // get: slot, low motor, high motor and seconds.
    InputMapVibration() {
        Input::State().vibrationHandler = [this](int j, float lo, float hi, float s) {
            sent.emplace_back(j, lo, hi, s);
        };
        map->Configure(Layouts());
    }
    using Sent = std::tuple<int, float, float, float>;
    std::vector<Sent> sent;
};

// The duration sent while a motor runs. Timed motors are sent with it as well, because the map
// counts their time itself and sends a new state at the end.
constexpr float kForever = std::numeric_limits<float>::infinity();

TEST_F(InputMapVibration, NothingVibratesWithoutADevice) {
    InputPlayer& p = Player(0);
    p.SetVibration(0, 1);
    p.SetVibration(1, 0.5f, 2);
    p.StopVibration();
    // The keyboard and an empty slot take the same calls as a controller and ignore them, so
    // callers need not check what kind of device they have.
    map->Keyboard().SetVibration(0, 1);
    map->Joystick(0)->SetVibration(0, 1);  // a slot with nothing in it
    Step(3);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(map->Keyboard().SupportsVibration());
    EXPECT_EQ(map->Keyboard().VibrationMotorCount(), 0);
    EXPECT_EQ(map->Joystick(0)->GetVibration(0), 0);
    EXPECT_EQ(p.GetVibration(0, 0), 0);
}

TEST_F(InputMapVibration, AControllerThatCannotRumbleIsLeftAlone) {
    // The last argument is the number of motors. With 0 the controller is connected but supports
    // no vibration, and even a stop is not sent to it.
    Script().ConnectJoystick(0, "Plain pad", 0);
    Step();
    InputController& pad = *map->Joystick(0);
    EXPECT_TRUE(pad.IsConnected());
    EXPECT_FALSE(pad.SupportsVibration());
    Player(0).SetVibration(0, 1);
    Player(0).StopVibration();
    EXPECT_TRUE(sent.empty());
}

TEST_F(InputMapVibration, MotorsRunUntilStoppedOrForTheirTime) {
    Script().ConnectJoystick(0);
    Step();
    InputController& pad = *map->Joystick(0);
    ASSERT_EQ(pad.VibrationMotorCount(), 2);
    pad.SetVibration(0, 2.5f);         // clamped, until stopped
    pad.SetVibration(1, 0.5f, 0.05f);  // dt is 0.02: gone in the third frame
    // Each call sends the state of both motors. The first has 2.5 cut to 1, and the second repeats
    // that level beside its own 0.5.
    EXPECT_EQ(sent, (std::vector<Sent>{{0, 1.0f, 0.0f, kForever}, {0, 1.0f, 0.5f, kForever}}));
    sent.clear();
    // Two steps use 0.04 of the 0.05 seconds, so the timed motor still runs, and nothing is sent
    // while the levels stay the same.
    Step(2);
    EXPECT_FLOAT_EQ(pad.GetVibration(1), 0.5f);
    EXPECT_TRUE(sent.empty());
    Step();
    EXPECT_EQ(pad.GetVibration(1), 0);
    EXPECT_EQ(pad.GetVibration(0), 1.0f) << "the other motor goes on";
    // The end of one motor's time is sent as a new state in which the other keeps its level.
    EXPECT_EQ(sent, (std::vector<Sent>{{0, 1.0f, 0.0f, kForever}}));
    sent.clear();
    pad.SetVibration(0, -1);
    pad.SetVibration(1, 0.7f, 0);  // no time: nothing runs
    // The negative strength is cut to 0 and the zero time starts nothing, so both calls send
    // silence. With no motor running, the duration is 0 and not infinity.
    EXPECT_EQ(sent, (std::vector<Sent>{{0, 0.0f, 0.0f, 0.0f}, {0, 0.0f, 0.0f, 0.0f}}));
    EXPECT_EQ(pad.GetVibration(1), 0);
}

TEST_F(InputMapVibration, APlayerVibratesTheControllersItHolds) {
    InputMapData d = Layouts();
    d.players[0].maxJoysticks = 2;
    map->Configure(d);
    Script().ConnectJoystick(0).ConnectJoystick(1, "Plain pad", 0).ConnectJoystick(2);
    Step();
    ASSERT_EQ(Player(0).Joysticks(), (std::vector<int>{0, 1}));
    for (int m = 0; m < InputPlayer::VibrationMotorCount; ++m) Player(0).SetVibration(m, 0.6f);
    // The first pass sets motor 0 and the second adds motor 1, which gives two states for slot 0.
    // Slot 1 has no motors, and slot 2 belongs to the other player.
    EXPECT_EQ(sent, (std::vector<Sent>{{0, 0.6f, 0.0f, kForever}, {0, 0.6f, 0.6f, kForever}}))
        << "only the controller that can rumble, not the other player's";
    EXPECT_FLOAT_EQ(Player(0).GetVibration(0, 1), 0.6f);
    sent.clear();

    // Unplugged while rumbling: plugged in again it is still.
    Script().DisconnectJoystick(0);
    // The disconnection has to be seen in its own step, because that is what clears the motor
    // levels of the slot.
    Step();
    Script().ConnectJoystick(0);
    Step();
    EXPECT_EQ(map->Joystick(0)->GetVibration(0), 0);
    Player(0).StopVibration();
    // The controller that stayed moved to the front, and the one that came back was added at the
    // end.
    EXPECT_EQ(Player(0).Joysticks(), (std::vector<int>{1, 0}));
    EXPECT_EQ(sent, (std::vector<Sent>{{0, 0.0f, 0.0f, 0.0f}})) << "the one of its controllers that can rumble";
}

}  // namespace
