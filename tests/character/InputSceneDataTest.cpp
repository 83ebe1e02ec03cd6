/*
 * Checks how key bindings enter an input component from scene JSON and how they survive being
 * saved and loaded by name. LoadScene writes the JSON into a temporary content directory and loads
 * it through the scene source, after which ReadInFrame samples states inside a frame's update. The
 * paths and the resource cache are shared through static calls, so the fixture resets them after
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterTypes.hpp"
#include "character/input/StandardInput.hpp"
#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Input.hpp"
#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "fakes/FakeInput.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using Engine::KeyCode;

namespace {

// Input sources as the game gets them: from scene files, read through the raw keys of a frame,
// and their bindings kept in the preferences store.
class InputSceneData : public TestSupport::EngineFixture {
protected:
    InputSceneData() {
        // A subfolder of its own keeps stored preferences apart from the Scenes folder that
        // LoadScene creates beside it.
        Engine::Application::SetPersistentDataPath(TempDir() / "data");
        world->AddSystem<Engine::InputSystem>();
        probe = world->CreateObject("Probe")->AddComponent<CharacterTests::FrameProbe>();
    }
    ~InputSceneData() override {
        Engine::Application::SetContentPath({});
        Engine::Application::SetPersistentDataPath({});
        Engine::Resources::ClearCache();
    }
    void LoadScene(const std::string& text) {
        // Both sets of types are registered before the load, because the scene names its
        // components by type.
        Engine::RegisterEngineTypes();
        RegisterCharacterTypes();
        std::filesystem::create_directories(TempDir() / "Scenes");
        // The stream is a temporary, so it is closed and its text written out by the end of this
        // statement, before the scene is read.
        std::ofstream(TempDir() / "Scenes" / "Inputs.json") << text;
        Engine::Application::SetContentPath(TempDir());
        Engine::Resources::ClearCache();
        world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
        world->LoadSceneImmediate("Scenes/Inputs");
        // Makes a probe after the load, so ReadInFrame does not depend on the constructor's probe
        // still being there.
        probe = world->CreateObject("Probe")->AddComponent<CharacterTests::FrameProbe>();
    }
    /// Runs one frame and gives what `read` saw inside it.
    template <class F> auto ReadInFrame(F read) {
        // Takes only the type of the call's result, without calling it. If the probe never ran,
        // the caller would get this default value.
        decltype(read()) seen{};
        probe->onUpdate = [&] { seen = read(); };
        Step();
        // The callback refers to locals of this function, so it must be gone before any later
        // Step.
        probe->onUpdate = nullptr;
        return seen;
    }

    CharacterTests::FrameProbe* probe = nullptr;
};

// Each ReadInFrame call is a frame of its own. C and V go down together, but V is first read one
// frame later and so is HELD; likewise B goes down in the frame that reads V as UP and is HELD in
// the next.
TEST_F(InputSceneData, ATriggerAsButtonInputComesFromASceneAndReadsItsKeys) {
    LoadScene(R"({"objects": [{"name": "Pad", "components": [
        {"type": "TriggerAsButtonInput", "inputData": {"jump": "C", "actionButtons": ["V", "B"], "enableController": false}}
    ]}]})");
    Engine::SceneObject* pad = world->Find("Pad");
    ASSERT_NE(pad, nullptr);
    auto* input = pad->GetComponent<TriggerAsButtonInput>();
    ASSERT_NE(input, nullptr) << "the type is known to scene files";
    EXPECT_EQ(input->inputData.jump, KeyCode::C);
    EXPECT_FALSE(input->inputData.enableController);
    Engine::Input::Script().PressKey(KeyCode::C).PressKey(KeyCode::V);
    EXPECT_EQ(ReadInFrame([&] { return input->JumpButton(); }), ButtonState::DOWN);
    EXPECT_EQ(ReadInFrame([&] { return input->ActionButton(); }), ButtonState::HELD);
    Engine::Input::Script().ReleaseKey(KeyCode::V).PressKey(KeyCode::B);
    EXPECT_EQ(ReadInFrame([&] { return input->GetActionButtonState(0); }), ButtonState::UP);
    EXPECT_EQ(ReadInFrame([&] { return input->GetActionButtonState(1); }), ButtonState::HELD);
}

// Eight keys fit exactly and stay silent; with ten, 10 - 8 = 2 are reported as left out.
TEST_F(InputSceneData, SavingMoreActionKeysThanAreStoredWarnsOfTheOnesLeftOut) {
    struct Case {
        size_t keys;
        bool warns;
    };
    for (const Case c : {Case{8, false}, Case{10, true}}) {
        SCOPED_TRACE(c.keys);
        console.Clear();
        // A separate name per case, so the second load cannot pick up the first case's keys.
        const std::string name = "Keys" + std::to_string(c.keys);
        auto* input = world->CreateObject("Input")->AddComponent<StandardInput>();
        input->inputData.actionButtons.clear();
        // Fills in consecutive codes from A, all different, so comparing the last stored key says
        // something about its position.
        for (size_t i = 0; i < c.keys; ++i)
            input->inputData.actionButtons.push_back(
                static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(i)));
        ASSERT_TRUE(input->SaveInputData(name));
        EXPECT_EQ(console.Contains(Engine::ConsoleLevel::Warning,
                                   "Only the first 8 action keys are saved; 2 more are not stored and will be missing "
                                   "when the bindings are loaded."),
                  c.warns);
        if (!c.warns) { EXPECT_EQ(console.Entries().size(), 0u); }
        // A second component does the loading, so the keys it holds come from the store and not
        // from the one that saved them.
        auto* loaded = world->CreateObject("Loaded")->AddComponent<StandardInput>();
        ASSERT_TRUE(loaded->LoadInputData(name));
        EXPECT_EQ(loaded->inputData.actionButtons.size(), 8u);
        EXPECT_EQ(loaded->inputData.actionButtons[7], input->inputData.actionButtons[7]);
    }
}

}  // namespace
