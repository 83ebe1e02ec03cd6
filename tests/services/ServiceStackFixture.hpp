/*
 * Gives each test a container of working services and takes it down again. The constructor
 * registers the types, then hands the container one factory per service. The game database is
 * shared by IDataBase and the save slots, while the options have a database of their own. Static
 * state such as the content path and the resource cache outlives a fixture, so the destructor
 * resets it for the next test.
 */
#pragma once
#include <filesystem>
#include <memory>

#include "ContainerTestFixture.hpp"
#include "services/contracts/NullRunServices.hpp"
#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/container/Data.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/SaveSlotProvider.hpp"
#include "services/events/EventBindings.hpp"
#include "services/localization/GlobalLocalizationParameters.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "services/localization/LocalizationParametersProvider.hpp"
#include "services/scenes/SceneModel.hpp"
#include "services/util/UtilTypes.hpp"

namespace ServicesTest {

/// A headless world reading scenes from files, over the services that the game's scenes and
/// texts need: log, event bus, memory databases, save slots, the shipped localization tables,
/// the character names and null stand-ins of the run's services.
class ServiceStackFixture : public ServicesFixture {
protected:
    ServiceStackFixture() {
        using namespace Brem;
        using namespace Brem::Services;
        Engine::RegisterEngineTypes();
        Bootstrapper::RegisterBootstrapperTypes();
        RegisterEventTypes();
        RegisterSceneTypes();
        RegisterLocalizationServiceTypes();
        RegisterUtilTypes();
        world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
        ProvideEvents();
        // Static state left by an earlier test goes before the new databases are provided.
        DatabaseUtils::Reset();
        SaveSlotProvider::ClearNotSaveableSlots();
        auto main = std::make_shared<MemoryDatabase>();
        auto options = std::make_shared<MemoryDatabase>();
        // The factory captures the shared pointer by value, so each request gets the same
        // database, the one the save slots below also write to.
        Core::Provide<IDataBase>([main] { return main; });
        Core::Provide<IOptionsDatabase>([options] { return options; });
        Core::Provide<ISaveSlotService>([main] { return std::make_shared<SaveSlotProvider>(main); });
        // Reaches tables through this, so the container must be reset before the fixture's members
        // are destroyed.
        Core::Provide<ILocalizationService>([this] { return std::make_shared<LocalizationLexProvider>(tables); });
        Core::Provide<ILocalizationParametersService>(
            [] { return std::make_shared<LocalizationParametersProvider>(); });
        Core::Provide<IKilledDevsService>([] { return std::make_shared<DummyKilledDevsProvider>(); });
        Core::Provide<ICardGameCampaignService>([] { return std::make_shared<DummyCardGameCampaignProvider>(); });
        Core::Provide<IProgressionService>([] { return std::make_shared<DummyProgressionProvider>(); });
        Core::Provide<ISessionService>([] { return std::make_shared<DummySessionProvider>(); });
    }
    ~ServiceStackFixture() override {
        // The scene's components and the services listen to the tables: they go first.
        Brem::Core::Reset();
        // The world is inherited and would otherwise be destroyed after tables, because base class
        // members go last.
        world.reset();
        Brem::Services::DatabaseUtils::Reset();
        Brem::Services::SaveSlotProvider::ClearNotSaveableSlots();
        Engine::Application::SetContentPath({});
        Engine::Resources::ClearCache();
    }

    /// Reads scenes (and resources) from another content folder.
    void UseContent(const std::filesystem::path& folder) {
        // The cache is cleared along with the path, or resources loaded from the old folder could
        // still be handed out.
        Engine::Application::SetContentPath(folder);
        Engine::Resources::ClearCache();
    }

    // Built before the constructor body runs, from the content path of that moment. A later
    // UseContent() does not move it to the new folder.
    Engine::Localization tables{Engine::Application::ContentPath() / "Localization"};
};

}  // namespace ServicesTest
