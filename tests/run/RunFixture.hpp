#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/serialization/Resources.hpp"
#include "run/RunTypes.hpp"
#include "run/endings/EndingData.hpp"
#include "run/optional/OptionalProgressionProvider.hpp"
#include "run/progression/KilledDevsProvider.hpp"
#include "run/progression/ProgressionProvider.hpp"
#include "run/session/SessionProvider.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/SaveSlotProvider.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "support/EngineFixture.hpp"

namespace RunTests {

/// Remembers what the progression asked of the platform's achievements.
class RecordingAchievements : public Brem::Services::IAchievementService {
public:
    std::vector<std::vector<Brem::EndingTypes>> synchronized;
    void UnlockAchievement(Brem::EndingTypes) override {}
    void SynchronizeEndingAchievements(const std::vector<Brem::EndingTypes>& unlocked) override {
        synchronized.push_back(unlocked);
    }
    void ClearAll() override {}
};

/// The run's services over a real save-slot service, event bus and localization, with the
/// shipped content (or a content folder of the test's own). The main database is in memory,
/// or in "data.sav" of a temporary data folder for tests that start the game again.
class RunFixture : public TestSupport::EngineFixture {
protected:
    RunFixture() {
        Engine::RegisterEngineTypes();
        Brem::RegisterRunTypes();
        Start();
    }
    ~RunFixture() override {
        Brem::Core::Reset();
        world.reset();
        Brem::Services::DatabaseUtils::Reset();
        Brem::Services::SaveSlotProvider::ClearNotSaveableSlots();
        Engine::Application::SetContentPath({});
        Engine::Resources::ClearCache();
    }

    /// Keeps the main database in "data.sav" of a temporary folder, from the next start on.
    void UseSaveFile() { saveFile = TempDir() / "data.sav"; }

    /// Reads content from another folder; the services are built again over it.
    void UseContent(const std::filesystem::path& folder) {
        Engine::Application::SetContentPath(folder);
        Engine::Resources::ClearCache();
        Restart();
    }

    /// Writes a content file (folders made as needed).
    void WriteContent(const std::filesystem::path& folder, const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// Quits and starts again: every service and the scene are made anew, the databases read
    /// their files again (nothing is persisted on the way: call Persist first to keep changes).
    void Restart() {
        Brem::Core::Reset();
        world.reset();
        world = std::make_unique<Engine::World>();
        Brem::Services::DatabaseUtils::Reset();
        Start();
    }

    /// Writes the main database to its file, as every scene change does.
    void Persist() { Brem::Core::Get<Brem::Services::IDataBase>()->Persist(); }

    Brem::Services::IProgressionService& Progression() {
        return *Brem::Core::Get<Brem::Services::IProgressionService>();
    }
    Brem::ProgressionProvider& ProgressionImpl() { return static_cast<Brem::ProgressionProvider&>(Progression()); }
    Brem::Services::IOptionalProgressionService& Optional() {
        return *Brem::Core::Get<Brem::Services::IOptionalProgressionService>();
    }
    Brem::Services::ISessionService& Session() { return *Brem::Core::Get<Brem::Services::ISessionService>(); }
    Brem::SessionProvider& SessionImpl() { return static_cast<Brem::SessionProvider&>(Session()); }
    Brem::Services::IKilledDevsService& KilledDevs() { return *Brem::Core::Get<Brem::Services::IKilledDevsService>(); }
    Brem::Services::ISaveSlotService& Slots() { return *Brem::Core::Get<Brem::Services::ISaveSlotService>(); }
    Brem::Services::IDataBase& Database() { return *Brem::Core::Get<Brem::Services::IDataBase>(); }

    /// The value stored under a slot's key (the current slot by default), `fallback` when none.
    template <class T> T Stored(const std::string& key, T fallback, int slot = -1) {
        T value = fallback;
        Slots().Load<T>(slot < 0 ? Slots().CurrentSlot() : slot, key, fallback).Then([&](const T& v) { value = v; });
        return value;
    }
    bool HasStored(const std::string& key, int slot = -1) {
        bool has = false;
        Slots().HasEntry(slot < 0 ? Slots().CurrentSlot() : slot, key).Then([&](bool h) { has = h; });
        return has;
    }

    /// Subscribes to an event of the bus for the rest of the test.
    template <class T> void Listen(std::function<void(const T&)> handler) {
        Brem::Services::Events::Subscribe<T>(listener, std::move(handler));
    }

    std::filesystem::path saveFile;
    std::shared_ptr<RecordingAchievements> achievements;
    std::unique_ptr<Engine::Localization> tables;
    Engine::SceneObject* listener = nullptr;

private:
    void Start() {
        using namespace Brem;
        using namespace Brem::Services;
        Core::Reset();
        auto log =
            std::make_shared<EngineEditorLog>(LogLevel::Debug, [] { return std::chrono::system_clock::time_point{}; });
        Core::Provide<ILogService>([log] { return log; });
        auto bus = std::make_shared<EventProvider>();
        Core::Provide<IEventService>([bus] { return bus; });
        world->CreateObject("EventController")->AddComponent<SimpleEventController>();
        listener = world->CreateObject("Listener");

        std::shared_ptr<IOptionsDatabase> main;
        if (saveFile.empty()) main = std::make_shared<MemoryDatabase>();
        else main = std::make_shared<BinaryFileDatabase>(saveFile.string(), false);
        Core::Provide<IDataBase>([main] { return main; });
        Core::Provide<ISaveSlotService>([main] { return std::make_shared<SaveSlotProvider>(main); });
        tables = std::make_unique<Engine::Localization>(Engine::Application::ContentPath() / "Localization");
        Core::Provide<ILocalizationService>([this] { return std::make_shared<LocalizationLexProvider>(*tables); });
        achievements = std::make_shared<RecordingAchievements>();
        Core::Provide<IAchievementService>([a = achievements] { return a; });

        Core::Provide<IProgressionService>([] { return std::make_shared<ProgressionProvider>(); });
        Core::Provide<IOptionalProgressionService>([] { return std::make_shared<OptionalProgressionProvider>(); });
        Core::Provide<ISessionService>([] { return std::make_shared<SessionProvider>(); });
        Core::Provide<IKilledDevsService>([] { return std::make_shared<KilledDevsProvider>(); });
        Step();
    }
};

}  // namespace RunTests
