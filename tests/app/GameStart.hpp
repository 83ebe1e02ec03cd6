#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "character/core/Character.hpp"
#include "engine/Input.hpp"
#include "engine/physics/LayerMask.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"
#include "WakeUp.hpp"
#include "engine/Application.hpp"
#include "engine/World.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/contracts/RunServices.hpp"

namespace TestSupport {

/// The game's start-up into `world` as the executable runs it: saves and the log in `dataFolder`
/// (never the player's: tests run side by side), every type registered, the project's physics
/// settings, the game's systems with silent audio, the shipped scenes, and the services started.
/// False when the start-up failed.
[[nodiscard]] inline bool StartGame(Engine::World& world, const std::filesystem::path& dataFolder,
                                    App::GameSystems& systems) {
    Engine::Application::SetPersistentDataPath(dataFolder.string());
    App::RegisterAllTypes();
    App::ApplyPhysicsSettings();
    Engine::Resources::ClearCache();
    systems = App::AddGameSystems(world, nullptr, Engine::AudioOutput::Silent);
    world.SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
    world.SetBuildList(Engine::JsonSceneSource::LoadBuildList());
    return Brem::GameInitializer::Load(Brem::ProviderList::AddTo,
                                       Brem::Services::Bootstrapper::SelectorEnvironment{{}, [] { return false; }});
}

/// An ending service that records the endings a run hands over.
class RecordingEndings : public Brem::Services::IEndingService {
public:
    std::vector<Brem::EndingTypes> finalized;
    std::shared_ptr<Brem::Services::EndingCinematicConfiguration> CinematicConfiguration() const override {
        return nullptr;
    }
    void FinalizeRun(float, Brem::Services::EndingCinematicConfiguration configuration, bool) override {
        finalized.push_back(configuration.ending);
    }
    void LoadEnding(Brem::Services::EndingCinematicConfiguration, bool, std::function<void()>) override {}
};

/// The shipped gameplay scene as the executable runs it (the game's start-up, then the scene),
/// played through the keyboard at 60 frames a second. A fixture's SetUp starts the game and loads
/// the scene with LoadGameplay, doing its own setting up around them.
class PlayedGameplay : public EngineFixture {
protected:
    PlayedGameplay() {
        Brem::Core::Reset();
        dt = 1.0f / 60.0f;
    }
    ~PlayedGameplay() override {
        Brem::Core::Reset();
        world.reset();
    }
    void TearDown() override {
        Engine::Resources::ClearCache();
        Engine::LayerMask::ResetToDefaults();
        Engine::Application::SetPersistentDataPath({});
    }
    /// Loads the gameplay scene and finds its hero; no frame has run yet.
    ::testing::AssertionResult LoadGameplay() {
        world->LoadSceneImmediate("Scenes/Gameplay");
        hero = Brem::Hero::Instance();
        if (!hero) return ::testing::AssertionFailure() << "the gameplay scene has no hero";
        character = hero->GetCharacter();
        if (!character) return ::testing::AssertionFailure() << "the hero has no character";
        return ::testing::AssertionSuccess();
    }

    Engine::ScriptedInput& Keys() { return systems.input->State().Script(); }
    void Hold(Engine::KeyCode key) { Keys().PressKey(key); }
    void Let(Engine::KeyCode key) { Keys().ReleaseKey(key); }
    /// Holds a key for a number of frames, then lets it go.
    void Press(Engine::KeyCode key, int frames = 1) {
        Hold(key);
        Step(frames);
        Let(key);
    }
    Engine::Vec2 At() const { return hero->GetTransform().Position2D(); }
    /// Puts the hero somewhere, at rest, and lets it settle.
    void Place(Engine::Vec2 where) {
        hero->GetTransform().SetPosition(Engine::Vec3(where));
        character->SetVelocity({});
        Step(10);
    }
    /// Steps until `done` holds, at most `seconds` of game time; whether it did.
    template <class F> bool StepUntil(F&& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60)); }
    /// Holds a key until `done` holds (at most `seconds`), lets it go and steps once; whether it did.
    template <class F> bool WalkUntil(Engine::KeyCode key, F&& done, float seconds) {
        Hold(key);
        const bool reached = StepUntil(done, seconds);
        Let(key);
        Step();
        return reached;
    }

    App::GameSystems systems;
    Brem::Hero* hero = nullptr;
    Stridekit::Character* character = nullptr;
};

/// The shipped gameplay scene on a new slot with the hero out of bed, the endings its pieces ask
/// for recorded instead of played: the fixture of the tests that play the level's places.
class PlayedRunLevel : public PlayedGameplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartGame(*world, TempDir(), systems));
        Brem::Core::Provide<Brem::Services::IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    }

    std::shared_ptr<RecordingEndings> endings = std::make_shared<RecordingEndings>();
};

}  // namespace TestSupport
