#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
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

}  // namespace TestSupport
