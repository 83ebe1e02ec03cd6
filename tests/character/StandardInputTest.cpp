/*
 * Exercises the keyboard and controller input component, the stored form of its bindings, and the
 * engine-backed alternative. Scripted keys and axes go in through Script, a probe object reads the
 * component from inside a running frame, and the test compares what it saw. Bindings travel from a
 * record to XML and back by way of preferences, files or templates, with failures reported through
 * return values, exceptions or the console. Script the devices before the step that should see
 * them, because a press or release is noticed as a change from one frame to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "character/CharacterTypes.hpp"
#include "character/common/TimeManager.hpp"
#include "character/input/EngineInput.hpp"
#include "character/input/StandardInput.hpp"
#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"
#include "engine/Input.hpp"
#include "engine/Preferences.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/FakeInput.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::FrameProbe;
using Engine::KeyCode;

namespace {

class StandardInputTest : public TestSupport::EngineFixture {
protected:
    // Pointing the persistent data path at a temporary folder keeps saved bindings away from real
    // ones. The input system must be in the world for scripted devices to be turned into per-frame
    // key states.
    StandardInputTest() {
        Engine::Application::SetPersistentDataPath(TempDir());
        world->AddSystem<Engine::InputSystem>();
        probe = world->CreateObject("Probe")->AddComponent<FrameProbe>();
    }
    ~StandardInputTest() override { Engine::Application::SetPersistentDataPath({}); }
    Engine::ScriptedInput& Script() { return Engine::Input::Script(); }
    StandardInput* MakeInput() { return world->CreateObject("Input")->AddComponent<StandardInput>(); }
    /// Runs one frame and gives what `read` saw inside it.
    template <class F> auto ReadInFrame(F read) {
        // The result starts value-initialised, so if the probe did not run the caller would
        // compare against zeros and not against indeterminate values.
        decltype(read()) seen{};
        probe->onUpdate = [&] { seen = read(); };
        Step();
        // The callback holds references to locals of this call, so it has to be removed before
        // returning or the next Step would use them after they are gone.
        probe->onUpdate = nullptr;
        return seen;
    }

    FrameProbe* probe = nullptr;
};

// For the analogue value a stick that is not at zero beats the keys; the keys count when the stick
// gives nothing. The digital value asks the stick first too, but only beyond its threshold, and
// otherwise falls back to the keys.
TEST_F(StandardInputTest, AxesCombineControllerAndKeyboard) {
    struct Case {
        const char* name;
        bool controller, keyboard, reverse;
        float stick;  // value of the horizontal controller axis (0: untouched)
        std::vector<KeyCode> held;
        float analogue;
        int digital;
    };
    // In the small-stick row 0.2 is not zero, so it is the analogue value, but it is below the
    // threshold of 0.25, so the held left key decides the digital value: -1. At -0.3 the stick
    // passes the threshold and wins both, against the right key.
    const Case cases[] = {
        {"keyboard right", true, true, false, 0, {KeyCode::RightArrow}, 1.0f, 1},
        {"both keys cancel", true, true, false, 0, {KeyCode::RightArrow, KeyCode::LeftArrow}, 0.0f, 0},
        {"small stick hides keys, digital falls back", true, true, false, 0.2f, {KeyCode::LeftArrow}, 0.2f, -1},
        {"reversed stick", true, true, true, 0.5f, {}, -0.5f, -1},
        {"stick beyond threshold left", true, true, false, -0.3f, {KeyCode::RightArrow}, -0.3f, -1},
        {"controller off ignores stick", false, true, false, 0.9f, {KeyCode::LeftArrow}, -1.0f, -1},
        {"keyboard off ignores keys", true, false, false, 0, {KeyCode::RightArrow}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        auto* input = MakeInput();
        input->inputData.enableController = c.controller;
        input->inputData.enableKeyboard = c.keyboard;
        input->inputData.reverseHorizontalAxis = c.reverse;
        if (c.stick != 0) Script().SetAxis("Joystick1Axis1", c.stick);
        for (KeyCode k : c.held) Script().PressKey(k);
        auto [analogue, digital] =
            ReadInFrame([&] { return std::pair<float, int>(input->HorizontalAxis(), input->HorizontalAxisDigital()); });
        EXPECT_FLOAT_EQ(analogue, c.analogue) << c.name;
        EXPECT_EQ(digital, c.digital) << c.name;
        Script().ClearAxis("Joystick1Axis1");
        for (KeyCode k : c.held) Script().ReleaseKey(k);
        // The extra frame lets the releases take effect, so that the next row starts with
        // untouched devices.
        Step();
        world->DestroyImmediate(&input->Owner());
    }
}

TEST_F(StandardInputTest, AlternateAxesReadOnlyTheController) {
    auto* input = MakeInput();
    // The arrow keys are held on purpose: they drive the main axes, and the zeros below show that
    // they do not leak into the alternate ones.
    Script().PressKey(KeyCode::RightArrow).PressKey(KeyCode::UpArrow).SetAxis("Joystick1Axis8", -0.6f);
    auto read = [&] {
        return std::vector<float>{input->AltHorizontalAxis(), static_cast<float>(input->AltHorizontalAxisDigital()),
                                  input->AltVerticalAxis(), static_cast<float>(input->AltVerticalAxisDigital())};
    };
    EXPECT_EQ(ReadInFrame(read), (std::vector<float>{0.0f, 0.0f, -0.6f, -1.0f}));
    input->inputData.reverseAltVerticalAxis = true;
    // Reversing flips the analogue and the digital value together, so -0.6 and -1 become 0.6 and
    // 1.
    EXPECT_EQ(ReadInFrame(read), (std::vector<float>{0.0f, 0.0f, 0.6f, 1.0f}));
    input->inputData.enableController = false;
    EXPECT_EQ(ReadInFrame(read), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
}

// The device switches govern axes, not buttons: with both off, jump and action still read as
// pressed while the right arrow gives no axis movement.
TEST_F(StandardInputTest, ButtonsReadWhateverTheDeviceSwitchesSay) {
    auto* input = MakeInput();
    input->inputData.enableKeyboard = false;
    input->inputData.enableController = false;
    input->inputData.actionButtons = {KeyCode::C};
    Script().PressKey(KeyCode::Z).PressKey(KeyCode::C).PressKey(KeyCode::RightArrow);
    auto seen = ReadInFrame([&] {
        return std::vector<int>{static_cast<int>(input->JumpButton()), static_cast<int>(input->ActionButton()),
                                input->HorizontalAxisDigital()};
    });
    EXPECT_EQ(seen, (std::vector<int>{static_cast<int>(ButtonState::DOWN), static_cast<int>(ButtonState::DOWN), 0}));
}

// The states follow the frames: press, hold, release, nothing, then a tap. A tap goes down and up
// before a frame looks at it, and DOWN wins so that a quick press is not lost.
TEST_F(StandardInputTest, KeyPressReadsDownHeldUpAndATapReadsDown) {
    auto* input = MakeInput();
    std::vector<ButtonState> states;
    probe->onUpdate = [&] { states.push_back(input->JumpButton()); };
    Script().PressKey(KeyCode::Z);
    Step(2);
    Script().ReleaseKey(KeyCode::Z);
    Step(2);
    Script().TapKey(KeyCode::Z);
    Step();
    EXPECT_EQ(states, (std::vector<ButtonState>{ButtonState::DOWN, ButtonState::HELD, ButtonState::UP,
                                                ButtonState::NONE, ButtonState::DOWN}));
}

// With two action keys the valid indices are 0 and 1. Both keys are held, so the NONE at -1 and 2
// comes from the range check and not from an idle key.
TEST_F(StandardInputTest, ActionIndexOutOfRangeReadsNone) {
    auto* input = MakeInput();
    input->inputData.actionButtons = {KeyCode::C, KeyCode::V};
    Script().PressKey(KeyCode::C).PressKey(KeyCode::V);
    auto seen = ReadInFrame([&] {
        return std::vector<ButtonState>{input->GetActionButtonState(-1), input->GetActionButtonState(1),
                                        input->GetActionButtonState(2)};
    });
    EXPECT_EQ(seen, (std::vector<ButtonState>{ButtonState::NONE, ButtonState::DOWN, ButtonState::NONE}));
}

TEST_F(StandardInputTest, ForcedStateLastsToTheEndOfTheFrame) {
    auto* input = MakeInput();
    input->inputData.actionButtons = {KeyCode::C};
    // This load finds no record, yet it still sizes the list of forced states to the current
    // action keys, which the calls below depend on.
    input->LoadInputData("nothing saved");  // one forced-state slot per action key
    std::vector<ButtonState> states;
    probe->onUpdate = [&] { states.push_back(input->ActionButton()); };
    Step();
    input->ForceButtonState(0, ButtonState::DOWN);
    input->ForceButtonState(5, ButtonState::DOWN);  // no such button: ignored
    input->ForceButtonState(-1, ButtonState::DOWN);
    // A forced state can be read straight away, even between frames. It then lasts through the
    // next frame, where the probe sees it, and is gone in the one after.
    EXPECT_EQ(input->ActionButton(), ButtonState::DOWN);
    Step();  // this frame's end drops it
    Step();
    EXPECT_EQ(states, (std::vector<ButtonState>{ButtonState::NONE, ButtonState::DOWN, ButtonState::NONE}));
}

TEST_F(StandardInputTest, PauseKeyTogglesThePauseOncePerPress) {
    MakeInput();
    // Kept so that the end of the test can show that pausing and resuming went through the same
    // instance.
    TimeManager* clock = TimeManager::Instance();
    Script().PressKey(KeyCode::P);
    Step();
    EXPECT_TRUE(TimeManager::Paused());
    Step(3);
    EXPECT_TRUE(TimeManager::Paused()) << "holding the key toggles nothing more";
    // Pausing leaves the engine's own time scale alone, so code that has to stand still must ask
    // the TimeManager.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Script().ReleaseKey(KeyCode::P);
    // A frame with the key up is needed, or the second press would read as the first one still
    // being held.
    Step();
    Script().PressKey(KeyCode::P);
    Step();
    EXPECT_FALSE(TimeManager::Paused());
    EXPECT_EQ(clock, TimeManager::SafeInstance());
}

// A key has one use at a time. X starts out both on run, by default, and on the second action;
// giving it to jump clears both to None. The action list keeps its length, so the other actions
// keep their indices.
TEST_F(StandardInputTest, SetKeyMovesTheKeyFromItsOldBinding) {
    auto* input = MakeInput();
    input->inputData.actionButtons = {KeyCode::C, KeyCode::X};
    EXPECT_TRUE(input->SetKey(KeyType::JUMP, KeyCode::X));
    EXPECT_EQ(input->inputData.jump, KeyCode::X);
    EXPECT_EQ(input->inputData.run, KeyCode::None);
    EXPECT_EQ(input->inputData.actionButtons, (std::vector<KeyCode>{KeyCode::C, KeyCode::None}));

    // The last argument picks the action slot. Z is free by now, because jump gave it up for X
    // above, so no other binding is cleared.
    EXPECT_TRUE(input->SetKey(KeyType::ACTION, KeyCode::Z, 1));
    EXPECT_EQ(input->inputData.actionButtons[1], KeyCode::Z);
    EXPECT_EQ(input->GetKeyForType(KeyType::ACTION, 1), KeyCode::Z);
    EXPECT_EQ(input->GetKeyForType(KeyType::ACTION, 2), KeyCode::None);
    EXPECT_EQ(input->GetKeyForType(KeyType::JUMP, 0), KeyCode::X);
    // An axis has no key, so asking for one gives None instead of an error.
    EXPECT_EQ(input->GetKeyForType(KeyType::HORIZONTAL_AXIS, 0), KeyCode::None);

    struct Case {
        KeyType type;
        // A pointer to member lets one loop check that each key type writes to its own field and
        // to no neighbour's.
        KeyCode StandardInputData::*field;
    };
    const Case cases[] = {{KeyType::UP, &StandardInputData::up},     {KeyType::DOWN, &StandardInputData::down},
                          {KeyType::LEFT, &StandardInputData::left}, {KeyType::RIGHT, &StandardInputData::right},
                          {KeyType::RUN, &StandardInputData::run},   {KeyType::PAUSE, &StandardInputData::pause}};
    // The same key is used for each row, so it is taken from the previous row's field as it goes
    // along.
    for (const Case& c : cases) {
        EXPECT_TRUE(input->SetKey(c.type, KeyCode::Q));
        EXPECT_EQ(input->inputData.*c.field, KeyCode::Q);
        EXPECT_EQ(input->GetKeyForType(c.type, 0), KeyCode::Q);
    }
}

// The index is checked before anything is changed. If Z were taken from jump first, a refused call
// would leave jump without a key.
TEST_F(StandardInputTest, FailedActionRebindingKeepsEveryBinding) {
    auto* input = MakeInput();
    input->inputData.actionButtons = {KeyCode::C, KeyCode::V};
    const StandardInputData before = input->GetInputData();
    // With two slots, 2 is the first index past the end; 5 and -1 lie further out on either side.
    for (int index : {5, 2, -1}) {
        console.Clear();
        EXPECT_FALSE(input->SetKey(KeyType::ACTION, KeyCode::Z, index));
        EXPECT_TRUE(
            console.Contains(Engine::ConsoleLevel::Error, "Invalid action key index: " + std::to_string(index)));
        EXPECT_EQ(input->inputData.jump, KeyCode::Z) << "the key stays on its old binding";
        EXPECT_EQ(input->GetInputData(), before);
    }
}

TEST_F(StandardInputTest, AxisBindings) {
    auto* input = MakeInput();
    // Name and direction of an axis are set together. The alternate vertical axis keeps its own
    // values, as the two checks further down show.
    EXPECT_TRUE(input->SetAxis(KeyType::VERTICAL_AXIS, "Joystick1Axis5", true));
    EXPECT_EQ(input->inputData.verticalAxisName, "Joystick1Axis5");
    EXPECT_TRUE(input->inputData.reverseVerticalAxis);
    EXPECT_EQ(input->inputData.altVerticalAxisName, "Joystick1Axis8");
    EXPECT_FALSE(input->inputData.reverseAltVerticalAxis);
    EXPECT_TRUE(input->SetAxis(KeyType::ALT_HORIZONTAL_AXIS, "Joystick2Axis1", true));
    EXPECT_EQ(input->inputData.altHorizontalAxisName, "Joystick2Axis1");
    // A key type that is no axis is refused with false.
    EXPECT_FALSE(input->SetAxis(KeyType::JUMP, "Joystick1Axis3", false));

    EXPECT_EQ(input->GetAxisForType(KeyType::VERTICAL_AXIS), "Joystick1Axis5");
    EXPECT_EQ(input->GetAxisForType(KeyType::HORIZONTAL_AXIS), "Joystick1Axis1");
    EXPECT_EQ(input->GetAxisForType(KeyType::ALT_HORIZONTAL_AXIS), "None");
    EXPECT_EQ(input->GetAxisForType(KeyType::JUMP), "None");
}

TEST_F(StandardInputTest, BindingsRoundTripThroughThePreferencesStore) {
    auto* input = MakeInput();
    // The third key is a joystick button, so the stored key names have to cover more than the
    // keyboard.
    input->inputData.actionButtons = {KeyCode::C, KeyCode::V, Engine::JoystickButtonKey(0, 3)};
    input->SetKey(KeyType::JUMP, KeyCode::Space);
    input->SetAxis(KeyType::HORIZONTAL_AXIS, "Joystick2Axis1", true);
    input->inputData.digitalVerticalThreshold = 0.4f;
    input->inputData.enableController = false;
    input->dataToLoad = "Player2";
    // The record is stored under the prefix "SK.Input." followed by `dataToLoad`, here
    // "SK.Input.Player2".
    ASSERT_TRUE(input->SaveInputData());
    ASSERT_TRUE(Engine::Preferences::HasKey("SK.Input.Player2"));
    ASSERT_TRUE(Engine::Preferences::Save());
    // Saving and then reloading makes the second component read what reached the disk, not values
    // still in memory.
    Engine::Preferences::Reload();

    auto* loaded = world->CreateObject("Loaded")->AddComponent<StandardInput>();
    EXPECT_TRUE(loaded->LoadInputData("Player2"));
    EXPECT_EQ(loaded->inputData.jump, KeyCode::Space);
    EXPECT_EQ(loaded->inputData.horizontalAxisName, "Joystick2Axis1");
    EXPECT_TRUE(loaded->inputData.reverseHorizontalAxis);
    EXPECT_FLOAT_EQ(loaded->inputData.digitalVerticalThreshold, 0.4f);
    EXPECT_FALSE(loaded->inputData.enableController);
    EXPECT_TRUE(loaded->inputData.enableKeyboard);
    // Loading gives eight action slots: the three that were set come first, in order, and None
    // fills the other five. Code going through the list after a load has to expect empty slots.
    EXPECT_EQ(loaded->inputData.actionButtons,
              (std::vector<KeyCode>{KeyCode::C, KeyCode::V, Engine::JoystickButtonKey(0, 3), KeyCode::None,
                                    KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None}));
    EXPECT_EQ(loaded->GetInputData(), input->GetInputData());
}

TEST_F(StandardInputTest, WakingLoadsTheBindingsNamedByDataToLoad) {
    StandardInputData saved;
    // A plain record has both devices switched off, unlike a new component, so they are switched
    // on here by hand.
    saved.enableController = true;
    saved.enableKeyboard = true;
    saved.jump = KeyCode::A;
    Engine::Preferences::SetString("SK.Input.Player1", StandardInputData::ToXml(saved));
    // The bindings are read while the component wakes, inside AddComponent, so they are in place
    // before any frame has run. The name is not set here, so the component's own default must be
    // "Player1".
    auto* input = MakeInput();
    EXPECT_EQ(input->inputData.jump, KeyCode::A);
}

// A load either replaces the record or leaves it as it was. A slot that was never saved is an
// ordinary case and logs nothing; stored text that cannot be read logs an error. Both return
// false.
TEST_F(StandardInputTest, LoadingNothingOrGarbageKeepsTheBindings) {
    struct Case {
        const char* name;
        const char* stored;  // null: nothing stored
        const char* error;   // null: no error expected
    };
    const Case cases[] = {
        {"never saved", nullptr, nullptr},
        {"not xml", "<StandardInputData><jump>", "Error loading input data:"},
        {"wrong root", "<Other/>", "Error loading input data:"},
        {"bad key", "<StandardInputData><jump>NoSuchKey</jump></StandardInputData>", "Error loading input data:"},
    };
    for (const Case& c : cases) {
        console.Clear();
        auto* input = MakeInput();
        input->inputData.actionButtons = {KeyCode::C, KeyCode::V};
        input->inputData.jump = KeyCode::Q;
        // A copy of the record, so a partly applied load would show up as a difference.
        const StandardInputData before = input->GetInputData();
        if (c.stored) Engine::Preferences::SetString("SK.Input.Slot", c.stored);
        else Engine::Preferences::DeleteKey("SK.Input.Slot");
        EXPECT_FALSE(input->LoadInputData("Slot")) << c.name;
        EXPECT_EQ(input->GetInputData(), before) << c.name;
        if (c.error) EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, c.error)) << c.name;
        else EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Error, "Error")) << c.name;
        // The forced states were reset: one slot per action key, none forced.
        input->ForceButtonState(1, ButtonState::HELD);
        // The second slot can be forced after a failed load too, so the resetting of forced states
        // does not depend on finding a record.
        EXPECT_EQ(input->GetActionButtonState(1), ButtonState::HELD) << c.name;
        world->DestroyImmediate(&input->Owner());
    }
}

TEST_F(StandardInputTest, InvalidUtf8AxisNameFailsToSaveWithAnError) {
    auto* input = MakeInput();
    // These two bytes cannot occur in UTF-8, and the stored form is declared as UTF-8, so the name
    // cannot be written.
    input->inputData.horizontalAxisName = "\xff\xfe";
    EXPECT_FALSE(input->SaveInputData());
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Error saving input data:"));
}

// Element order, indentation, number format and the closing line break are all part of the stored
// form. A change to any of them fails here, and so does renaming a field or changing a default.
TEST(StandardInputDataForm, DefaultRecordHasItsFixedStoredForm) {
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<StandardInputData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <enableController>false</enableController>\n"
        "  <enableKeyboard>false</enableKeyboard>\n"
        "  <horizontalAxisName>Joystick1Axis1</horizontalAxisName>\n"
        "  <reverseHorizontalAxis>false</reverseHorizontalAxis>\n"
        "  <digitalHorizontalThreshold>0.25</digitalHorizontalThreshold>\n"
        "  <verticalAxisName>Joystick1Axis2</verticalAxisName>\n"
        "  <reverseVerticalAxis>false</reverseVerticalAxis>\n"
        "  <digitalVerticalThreshold>0.25</digitalVerticalThreshold>\n"
        "  <altHorizontalAxisName>Joystick1Axis7</altHorizontalAxisName>\n"
        "  <reverseAltHorizontalAxis>false</reverseAltHorizontalAxis>\n"
        "  <digitalAltHorizontalThreshold>0.25</digitalAltHorizontalThreshold>\n"
        "  <altVerticalAxisName>Joystick1Axis8</altVerticalAxisName>\n"
        "  <reverseAltVerticalAxis>false</reverseAltVerticalAxis>\n"
        "  <digitalAltVerticalThreshold>0.25</digitalAltVerticalThreshold>\n"
        "  <right>RightArrow</right>\n"
        "  <left>LeftArrow</left>\n"
        "  <up>UpArrow</up>\n"
        "  <down>DownArrow</down>\n"
        "  <jump>Z</jump>\n"
        "  <run>X</run>\n"
        "  <pause>P</pause>\n"
        "  <actionButtons />\n"
        "</StandardInputData>\n";
    EXPECT_EQ(StandardInputData::ToXml(StandardInputData{}), expected);
}

TEST(StandardInputDataForm, ActionListAndMissingElements) {
    StandardInputData d;
    d.actionButtons = {KeyCode::C, KeyCode::None, KeyCode::Mouse0};
    d.digitalAltVerticalThreshold = 0.1f;
    // The None in the middle has to survive, since dropping it would move Mouse0 from index 2 to
    // 1. The 0.1 checks that numbers are written with enough digits to read back as the same
    // float.
    EXPECT_EQ(StandardInputData::FromXml(StandardInputData::ToXml(d)), d);
    EXPECT_NE(
        StandardInputData::ToXml(d).find("<actionButtons>\n    <KeyCode>C</KeyCode>\n    <KeyCode>None</KeyCode>"),
        std::string::npos);

    // Elements that are absent keep the new-record values; unknown ones are ignored.
    StandardInputData partial = StandardInputData::FromXml(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?><StandardInputData><jump>A</jump><extra>1</extra>"
        "<enableKeyboard>true</enableKeyboard></StandardInputData>");
    // The text above declares UTF-16 although it is held in single bytes; the declared encoding
    // must not stop it from being read.
    StandardInputData expected;
    expected.jump = KeyCode::A;
    expected.enableKeyboard = true;
    EXPECT_EQ(partial, expected);
}

TEST(StandardInputDataForm, MalformedValuesAreErrors) {
    // Reading is strict about values: "yes" is no boolean, a decimal comma or an empty element is
    // no number, and an unknown key name is refused in a single binding as well as inside the
    // action list. An unexpected root and an empty text fail too.
    const char* cases[] = {
        "<StandardInputData><enableController>yes</enableController></StandardInputData>",
        "<StandardInputData><digitalHorizontalThreshold>0,25</digitalHorizontalThreshold></StandardInputData>",
        "<StandardInputData><digitalHorizontalThreshold></digitalHorizontalThreshold></StandardInputData>",
        "<StandardInputData><right>Sideways</right></StandardInputData>",
        "<StandardInputData><actionButtons><KeyCode>Nope</KeyCode></actionButtons></StandardInputData>",
        "<Other/>",
        "",
    };
    // Here the failure is an exception. The loading functions used elsewhere turn it into a logged
    // error and an empty or false result.
    for (const char* text : cases) EXPECT_ANY_THROW(StandardInputData::FromXml(text)) << text;
}

// Needs just the temporary folder and the console, so no input system or probe is set up.
class StandardInputFiles : public TestSupport::EngineFixture {};

TEST_F(StandardInputFiles, SaveAndLoadFilesAndTheirErrors) {
    StandardInputData d;
    d.jump = KeyCode::Space;
    const std::string path = (TempDir() / "bindings.xml").string();
    StandardInputData::SaveToFile(path, d);
    auto loaded = StandardInputData::LoadFromFile(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, d);

    // Saving returns nothing, so the console is the one place where a failure can be seen.
    StandardInputData::SaveToFile("", d);
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "Tried to save an input file but no input path was specified."));
    EXPECT_FALSE(StandardInputData::LoadFromFile("").has_value());
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "Tried to load an input file but the file path was empty"));
    EXPECT_FALSE(StandardInputData::LoadFromFile((TempDir() / "missing.xml").string()).has_value());
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "Tried to load an input file but it could not be read: "));
    // The parent folder does not exist and is not created by saving, so the write itself fails.
    StandardInputData::SaveToFile((TempDir() / "no-folder" / "x.xml").string(), d);
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "Tried to save an input file but it could not be written: "));
}

TEST_F(StandardInputTest, ATemplateGivesTheBindingsByNameAndTheRestKeepTheirDefaults) {
    // The template names its component by type, so the character types must be registered before
    // it is instantiated.
    RegisterCharacterTypes();
    std::filesystem::create_directories(TempDir() / "Templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(TempDir() / "Templates" / "Keys.json") << R"({"name": "Keys", "components": [{
        "type": "StandardInput", "dataToLoad": "",
        "inputData": {"enableController": false, "jump": "Space", "actionButtons": ["C", "V"],
                      "digitalVerticalThreshold": 0.5}}]})";
    Engine::Application::SetContentPath(TempDir());
    // Without this an earlier look-up under the old content path could still answer for the name.
    Engine::Resources::ClearCache();
    auto keys = Engine::Resources::Load<Engine::ObjectTemplate>("Templates/Keys");
    ASSERT_TRUE(keys);
    Engine::SceneObject* object = Engine::Templates::Instantiate(*keys);
    Engine::Application::SetContentPath({});
    ASSERT_NE(object, nullptr);
    auto* input = object->GetComponent<StandardInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_FALSE(input->inputData.enableController);
    EXPECT_TRUE(input->inputData.enableKeyboard) << "a binding the file leaves out keeps the source's own";
    EXPECT_EQ(input->inputData.jump, KeyCode::Space);
    EXPECT_EQ(input->inputData.run, KeyCode::X);
    // Reading from a template gives exactly the two listed actions, without the filling up to
    // eight that a load from preferences does.
    EXPECT_EQ(input->inputData.actionButtons, (std::vector<KeyCode>{KeyCode::C, KeyCode::V}));
    EXPECT_FLOAT_EQ(input->inputData.digitalVerticalThreshold, 0.5f);

    // Written back, the bindings are named and read into the same record.
    const std::string written = Engine::FieldAccess::GetJson(*input, "inputData");
    EXPECT_NE(written.find("\"Space\""), std::string::npos) << written;
    StandardInput* copy = MakeInput();
    Engine::FieldAccess::SetJson(*copy, "inputData", written);
    // The field goes out as JSON and into a second component, so both directions are covered,
    // including fields the template never mentioned.
    EXPECT_EQ(copy->inputData, input->inputData);

    Script().PressKey(KeyCode::Space);
    EXPECT_EQ(ReadInFrame([&] { return input->JumpButton(); }), ButtonState::DOWN);
    Script().ReleaseKey(KeyCode::Space);
}

// EngineInput works from button names in the engine's settings instead of key bindings. Calls it
// cannot serve give a neutral value and a console message, so a caller does not have to handle
// exceptions.
TEST_F(StandardInputTest, EngineInputReadsNamedButtonsAndRefusesTheRest) {
    auto* input = world->CreateObject("Engine")->AddComponent<EngineInput>();
    input->actionButtons = {"Fire2"};
    std::vector<ButtonState> jumps;
    probe->onUpdate = [&] { jumps.push_back(input->JumpButton()); };
    Script().PressKey(KeyCode::Space);  // "Jump" in the default settings
    Step(2);
    Script().ReleaseKey(KeyCode::Space);
    Step();
    Script().TapKey(KeyCode::Space);
    Step();
    // The last entry is the tap. It reads UP here, because the release counts over the press when
    // both fall in one frame; StandardInput gives DOWN for the same tap.
    EXPECT_EQ(jumps,
              (std::vector<ButtonState>{ButtonState::DOWN, ButtonState::HELD, ButtonState::UP, ButtonState::UP}));
    probe->onUpdate = nullptr;

    // One action button is configured, so index 1 is already past the end.
    EXPECT_EQ(input->GetActionButtonState(1), ButtonState::NONE);
    EXPECT_EQ(input->GetActionButtonState(-1), ButtonState::NONE);
    EXPECT_EQ(input->HorizontalAxisState(), ButtonState::NONE);
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Warning, "EngineInput does not support button states on an axis"));
    EXPECT_EQ(input->AltVerticalAxis(), 0.0f);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "EngineInput does not support the alternate axis."));
    input->ForceButtonState(0, ButtonState::DOWN);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "EngineInput does not allow for force button override."));
    EXPECT_FALSE(input->SetKey(KeyType::JUMP, KeyCode::A));
    EXPECT_EQ(input->GetAxisForType(KeyType::HORIZONTAL_AXIS), "");
    // SetKey and GetAxisForType each log the refusal once, which makes two.
    EXPECT_EQ(console.Count("EngineInput does not allow for in game control configuration."), 2u);
}

// In the first frame the smoothed value is still on its way from 0 to -1, while the digital one
// jumps straight to -1. Taking the sign of the raw axis avoids waiting for the smoothing.
TEST_F(StandardInputTest, EngineInputDigitalAxisIsTheSignOfTheRawAxis) {
    auto* input = world->CreateObject("Engine")->AddComponent<EngineInput>();
    Script().PressKey(KeyCode::LeftArrow);  // "Horizontal" in the default settings
    auto seen =
        ReadInFrame([&] { return std::pair<int, float>(input->HorizontalAxisDigital(), input->HorizontalAxis()); });
    EXPECT_EQ(seen.first, -1);
    EXPECT_LT(seen.second, 0.0f);
    EXPECT_GT(seen.second, -1.0f) << "the analogue read is smoothed";
}

}  // namespace
