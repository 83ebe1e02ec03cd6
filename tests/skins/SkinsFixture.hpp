#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/EngineTypes.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "services/container/Core.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "support/EngineFixture.hpp"

namespace SkinsTest {

/// A headless world over the services the platform pieces stand on: the log (into the engine
/// console), the event bus with a scene's event controller, a main database in memory and the
/// per-frame registry.
class SkinsFixture : public TestSupport::EngineFixture {
protected:
    SkinsFixture() {
        using namespace Brem::Services;
        Brem::Core::Reset();
        Engine::RegisterEngineTypes();
        auto log = std::make_shared<EngineEditorLog>(LogLevel::Debug);
        Brem::Core::Provide<ILogService>([log] { return log; });
        Brem::Core::Provide<IEventService>([bus = bus] { return bus; });
        Brem::Core::Provide<IDataBase>([db = database] { return db; });
        AddScene("First", [](Engine::World& w) { AddSceneServices(w); });
        AddScene("Second", [](Engine::World& w) { AddSceneServices(w); });
        world->LoadScene("First");
        Step();
    }
    ~SkinsFixture() override {
        world.reset();
        Brem::Core::Reset();
    }

    /// What every scene holds: its event controller and the per-frame registry.
    static void AddSceneServices(Engine::World& w) {
        w.CreateObject("EventController")->AddComponent<Brem::Services::SimpleEventController>();
        w.CreateObject("GlobalUpdate")->AddComponent<Brem::GlobalUpdate>();
    }

    template <class T> void Listen(std::function<void(const T&)> handler) {
        Brem::Services::Events::Subscribe<T>(world->CreateObject("Listener"), std::move(handler));
    }

    std::shared_ptr<Brem::Services::EventProvider> bus = std::make_shared<Brem::Services::EventProvider>();
    std::shared_ptr<Brem::Services::MemoryDatabase> database = std::make_shared<Brem::Services::MemoryDatabase>();
};

}  // namespace SkinsTest
