#pragma once
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/audio/AudioSourceExtensions.hpp"
#include "services/container/Core.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/util/IResourceService.hpp"
#include "support/EngineFixture.hpp"

namespace PresentationTests {

/// Touch controls whose availability a test chooses; a test raises their data change.
class FakeUIInput : public Brem::Services::IUIInputService {
public:
    bool available = false;
    Brem::MulticastEvent<const Brem::Services::UIInputDataChangeEvent&> dataChanged;
    bool Available() const override { return available; }
    Brem::Services::UIInputMode Mode() const override { return Brem::Services::UIInputMode::Bottom; }
    Brem::EventToken AddOnDataChanged(DataChangedListener listener) override {
        return dataChanged.Add(std::move(listener));
    }
    using IUIInputService::AddOnDataChanged;
    bool RemoveOnDataChanged(Brem::EventToken token) override { return dataChanged.Remove(token); }
    void Animate(Brem::Services::UIInputType, Brem::Services::UIInputAnimation) override {}
    void SetFunctionality(Brem::Services::UIInputType, Brem::Services::UIInputFunctionality) override {}
};

/// The options with a palette a test sets.
class FakeOptions : public Brem::Services::IOptionsService {
public:
    Brem::PaletteTypes palette = Brem::PaletteTypes::Default;
    Brem::PaletteTypes Palette() const override { return palette; }
    void DisplayOptions() override {}
    void UnlockAllCharacterCustomization() override {}
};

/// Palettes a test registers; milestones map to palettes.
class FakeResources : public Brem::Services::IResourceService {
public:
    std::map<Brem::PaletteTypes, Brem::Services::LutInfo> luts;
    std::map<Brem::MilestoneTypes, Brem::PaletteTypes> byMilestone;
    Brem::Services::LutInfo defaultLut;
    Brem::PaletteTypes GetPaletteTypeByMilestone(Brem::MilestoneTypes m) const override {
        auto it = byMilestone.find(m);
        return it == byMilestone.end() ? Brem::PaletteTypes::Default : it->second;
    }
    const Brem::Services::LutInfo& GetLut(Brem::PaletteTypes palette) const override {
        auto it = luts.find(palette);
        return it == luts.end() ? defaultLut : it->second;
    }
    void RegisterPallete(std::shared_ptr<Brem::Services::PaletteObject>) override {}
    std::shared_ptr<Engine::ObjectTemplate> GetItem(Brem::ItemTypes) const override { return nullptr; }
};

/// A headless world stepping 1/60 s frames over the services the presentation uses: log, event
/// bus (with the scene's event store), touch controls, options and palettes.
class PresentationFixture : public TestSupport::EngineFixture {
protected:
    PresentationFixture() {
        dt = 1.0f / 60.0f;
        Engine::RegisterEngineTypes();
        Brem::RegisterPresentationTypes();
        Brem::Core::Reset();
        auto log = std::make_shared<Brem::Services::EngineEditorLog>(
            Brem::Services::LogLevel::Debug, [] { return std::chrono::system_clock::time_point{}; });
        Brem::Core::Provide<Brem::Services::ILogService>([log] { return log; });
        auto bus = std::make_shared<Brem::Services::EventProvider>();
        Brem::Core::Provide<Brem::Services::IEventService>([bus] { return bus; });
        Brem::Core::Provide<Brem::Services::IUIInputService>([u = uiInput] { return u; });
        Brem::Core::Provide<Brem::Services::IOptionsService>([o = options] { return o; });
        Brem::Core::Provide<Brem::Services::IResourceService>([r = resources] { return r; });
        world->AddSystem<Engine::AudioSystem>(Engine::AudioOutput::Silent);
        world->CreateObject("EventController")->AddComponent<Brem::Services::SimpleEventController>();
        listener = world->CreateObject("Listener");
    }
    ~PresentationFixture() override {
        Engine::Time::SetTimeScale(1);
        Brem::AudioSourceExtensions::SetRandomSource({});
        world.reset();
        Brem::Core::Reset();
    }

    /// An object set up before it wakes, as a scene builds it: `setup` adds and configures its
    /// components, then it is activated.
    Engine::SceneObject* Build(const std::string& name, const std::function<void(Engine::SceneObject&)>& setup,
                               Engine::Transform* parent = nullptr) {
        Engine::SceneObject* o = world->CreateObject(name, parent);
        o->SetActive(false);
        setup(*o);
        o->SetActive(true);
        return o;
    }

    /// Steps frames until `seconds` of frame time have passed (rounded up to whole frames).
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / dt - 1e-6))); }

    template <class T> void Listen(std::function<void(const T&)> handler) {
        Brem::Services::Events::Subscribe<T>(listener, std::move(handler));
    }
    template <class T> void Listen(std::function<void()> handler) {
        Brem::Services::Events::Subscribe<T>(listener, std::move(handler));
    }
    template <class T> void Raise(const T& e) { Brem::Services::Events::Trigger<T>(e); }

    std::shared_ptr<FakeUIInput> uiInput = std::make_shared<FakeUIInput>();
    std::shared_ptr<FakeOptions> options = std::make_shared<FakeOptions>();
    std::shared_ptr<FakeResources> resources = std::make_shared<FakeResources>();
    Engine::SceneObject* listener = nullptr;
};

}  // namespace PresentationTests
