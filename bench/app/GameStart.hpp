#pragma once
// Shared by the benchmarks that play whole frames of the game: the start-up as the executable
// does it (every type, the project's physics settings, the game's systems, the start-up of the
// services), then a shipped level entered from the first scene with its hero out of bed.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "GetUp.hpp"
#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"

namespace Engine {
class Window;
}

namespace BenchApp {

inline constexpr float FrameSeconds = 1.0f / 60.0f;

/// The game started, headless or in `window`, saving into the temporary folder `dataFolder`:
/// nothing is loaded yet, so that a benchmark can put its own services in place first. Leaving
/// it clears the services, the resources and the layer settings for the next one.
struct StartedGame {
    std::unique_ptr<Engine::World> world;
    App::GameSystems systems;

    explicit StartedGame(const std::string& dataFolder, Engine::Window* window = nullptr) {
        Engine::Console::SetEcho(false);
        const std::filesystem::path data = std::filesystem::temp_directory_path() / dataFolder;
        std::filesystem::create_directories(data);
        Engine::Application::SetPersistentDataPath(data.string());
        Brem::Core::Reset();
        Engine::Resources::ClearCache();
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        world = std::make_unique<Engine::World>();
        systems = App::AddGameSystems(*world, window, Engine::AudioOutput::Silent);
        world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
        world->SetBuildList(Engine::JsonSceneSource::LoadBuildList());
        if (!Brem::GameInitializer::Load(Brem::ProviderList::AddTo,
                                         Brem::Services::Bootstrapper::SelectorEnvironment{{}, [] { return false; }}))
            throw std::runtime_error("the start-up failed");
    }
    ~StartedGame() {
        world.reset();
        Brem::Core::Reset();
        Engine::Resources::ClearCache();
        Engine::LayerMask::ResetToDefaults();
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    /// The first scene, then `level`, and its hero got out of bed as a player does.
    void Enter(const std::string& level) {
        world->LoadSceneImmediate(world->BuildList().front());
        world->LoadSceneImmediate(level);
        if (!GetUp(*world, systems.input->State().Script(), [this] { world->Step(FrameSeconds); }))
            throw std::runtime_error("the hero did not get up");
    }
};

}  // namespace BenchApp
