#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Input.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "engine/inputmap/InputMapData.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/render/Screen.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "menus/MenusTypes.hpp"
#include "menus/frontend/GlobalCanvasProvider.hpp"
#include "menus/input/RemapInputProvider.hpp"
#include "services/container/Core.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/database/SaveSlotProvider.hpp"
#include "services/events/EventProvider.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "support/EngineFixture.hpp"

namespace MenusTest {

/// An options or main database in memory that counts its writes and its persists.
class CountingDatabase : public Brem::Services::MemoryDatabase {
public:
    int writes = 0;
    int persists = 0;
    void Persist() override { ++persists; }
    /// Stores raw text, as a file written by something else would hold it.
    void Store(const std::string& key, const std::string& json) { MemoryDatabase::SetJson(key, json); }
    std::string Text(const std::string& key) const {
        std::string out;
        Cache().Get<Engine::JsonValue>(key, nullptr).Then([&](const Engine::JsonValue& v) { out = v.Dump(); });
        return out;
    }

protected:
    void SetJson(const std::string& id, std::string json) override {
        ++writes;
        MemoryDatabase::SetJson(id, std::move(json));
    }
};

/// What the window was asked to do with the screen.
struct DisplayCalls {
    std::vector<Engine::Resolution> resolutions;
    std::vector<bool> resolutionFullScreen;
    std::vector<bool> fullScreen;
    std::vector<bool> vsync;
    size_t Count() const { return resolutions.size() + fullScreen.size() + vsync.size(); }
};

/// The connect-a-controller dialog, counting how often it is asked for.
class CountingPopup : public Brem::Services::IControllerConnectionPopupService {
public:
    int shown = 0;
    void Show() override { ++shown; }
};

/// A headless world over the services the menus stand on: log, events, memory databases, save
/// slots, the shipped localization tables, the game's input (raw input, the shipped input map and
/// the player input service over it, with a counting controller dialog) and the global canvas; a display
/// that records what it is asked, with `displayMode` as its current mode.
class MenusFixture : public TestSupport::EngineFixture {
protected:
    MenusFixture() {
        using namespace Brem;
        using namespace Brem::Services;
        Core::Reset();
        Engine::RegisterEngineTypes();
        RegisterMenusTypes();
        world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
        auto log = std::make_shared<EngineEditorLog>(LogLevel::Debug);
        Core::Provide<ILogService>([log] { return log; });
        auto bus = std::make_shared<EventProvider>();
        Core::Provide<IEventService>([bus] { return bus; });
        DatabaseUtils::Reset();
        SaveSlotProvider::ClearNotSaveableSlots();
        Core::Provide<IDataBase>([db = main] { return db; });
        Core::Provide<IOptionsDatabase>([db = options] { return db; });
        Core::Provide<ISaveSlotService>([db = main] { return std::make_shared<SaveSlotProvider>(db); });
        Core::Provide<ILocalizationService>([this] { return std::make_shared<LocalizationLexProvider>(tables); });
        rawInput = world->AddSystem<Engine::InputSystem>();
        inputMap = &world->AddSystem<Engine::InputMapSystem>()->Map();
        inputMap->Configure(Engine::InputMapData::DefaultResourcePath);
        Core::Provide<IControllerConnectionPopupService>([p = popup] { return p; });
        input = std::make_shared<Brem::RemapInputProvider>();
        Core::Provide<IInputService>([this] { return input; });
        Core::Provide<IGlobalCanvasService>([c = canvas] { return c; });
        Engine::Screen::SetDisplayHandlers(
            {[this] { return displayMode; },
             [this](const Engine::Resolution& r, bool fs) {
                 calls.resolutions.push_back(r);
                 calls.resolutionFullScreen.push_back(fs);
             },
             [this](bool on) {
                 calls.vsync.push_back(on);
                 return on;
             }});
        Engine::Screen::SetFullScreenHandler([this](bool on) { calls.fullScreen.push_back(on); });
    }
    ~MenusFixture() override {
        Brem::Core::Reset();
        input.reset();
        world.reset();
        Engine::Screen::SetDisplayHandlers({});
        Engine::Screen::SetFullScreenHandler(nullptr);
        Engine::Screen::NotifyFullScreen(false);
        Engine::Screen::NotifyVSync(false);
        Engine::Screen::SetTargetFrameRate(-1);
        Engine::AudioSource::SetDefaultOutputGroup(nullptr);
        Engine::AudioSource::SetDefaultMixer(nullptr);
        Brem::Services::DatabaseUtils::Reset();
        Engine::Resources::ClearCache();
    }

    std::shared_ptr<CountingDatabase> main = std::make_shared<CountingDatabase>();
    std::shared_ptr<CountingDatabase> options = std::make_shared<CountingDatabase>();
    Engine::InputSystem* rawInput = nullptr;
    Engine::InputMap* inputMap = nullptr;
    std::shared_ptr<CountingPopup> popup = std::make_shared<CountingPopup>();
    std::shared_ptr<Brem::RemapInputProvider> input;
    std::shared_ptr<Brem::GlobalCanvasProvider> canvas = std::make_shared<Brem::GlobalCanvasProvider>();
    Engine::Localization tables{Engine::Application::ContentPath() / "Localization"};
    Engine::Resolution displayMode{1920, 1080, 144};
    DisplayCalls calls;
};

}  // namespace MenusTest
