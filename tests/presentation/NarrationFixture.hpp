#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/SceneObject.hpp"
#include "engine/localization/GlobalParameterSource.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/EventSystem.hpp"
#include "presentation/narration/FooterController.hpp"
#include "presentation/narration/NarrationTypes.hpp"
#include "presentation/narration/NarrativeController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/events/EventBindings.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "support/EngineFixture.hpp"

namespace NarrationTests {

/// Player input whose any-key press the test sets for one frame at a time.
class FakeInput : public Brem::Services::IInputService {
public:
    bool anyKeyDown = false;
    bool AnyKeyDown() const override { return anyKeyDown; }
    bool AnyDown() const override { return anyKeyDown; }
    bool GetKeyDown(std::string_view) const override { return false; }
    Brem::Services::KeyboardInputActions KeyboardActions() const override { return actions; }
    Brem::EventToken AddOnKeyboardLayoutChange(
        std::function<void(const Brem::Services::KeyboardInputActions&)> listener) override {
        return layoutChanged.Add(std::move(listener));
    }
    bool RemoveOnKeyboardLayoutChange(Brem::EventToken token) override { return layoutChanged.Remove(token); }

    Brem::Services::KeyboardInputActions actions;
    Brem::MulticastEvent<const Brem::Services::KeyboardInputActions&> layoutChanged;
};

/// The slot's text speed, changed by the test as the options menu would.
class FakeSlotOptions : public Brem::Services::ISlotOptionsService {
public:
    float scale = 1.2f;
    float TextSpeedScale() const override { return scale; }
    Brem::EventToken AddOnDataChanged(std::function<void(const Brem::Services::SlotOptionsData&)> listener) override {
        return changed.Add(std::move(listener));
    }
    bool RemoveOnDataChanged(Brem::EventToken token) override { return changed.Remove(token); }
    void Set(float value) {
        scale = value;
        changed.Invoke({value});
    }
    Brem::MulticastEvent<const Brem::Services::SlotOptionsData&> changed;
};

/// Touch controls as an edition sets them.
class FakeTouchControls : public Brem::Services::DummyUIInputProvider {
public:
    bool available = false;
    Brem::Services::UIInputMode mode = Brem::Services::UIInputMode::Bottom;
    bool Available() const override { return available; }
    Brem::Services::UIInputMode Mode() const override { return mode; }
};

/// The character names, as the names service gives them.
class HeroName : public Engine::GlobalParameterSource {
public:
    bool GetParameterValue(std::string_view name, std::string& value) override {
        if (name == "HERO_NAME") value = "Tarn";
        else if (name == "PRINCESS_NAME") value = "Ysolde";
        else if (name == "VILLAIN_NAME") value = "Morvath";
        else return false;
        return true;
    }
};

/// A headless world at 60 frames a second over the event bus, the shipped localization tables
/// and stand-ins of the player's input and the slot's options, with the scene's event store,
/// an event system and the shipped narration box.
class NarrationFixture : public TestSupport::EngineFixture {
protected:
    NarrationFixture() {
        using namespace Brem;
        using namespace Brem::Services;
        dt = 1.0f / 60.0f;
        Core::Reset();
        Engine::RegisterEngineTypes();
        RegisterEventTypes();
        RegisterNarrationTypes();
        auto log = std::make_shared<EngineEditorLog>(LogLevel::Error);
        Core::Provide<ILogService>([log] { return log; });
        bus = std::make_shared<EventProvider>();
        Core::Provide<IEventService>([b = bus] { return b; });
        auto main = std::make_shared<MemoryDatabase>();
        auto options = std::make_shared<MemoryDatabase>();
        Core::Provide<IDataBase>([main] { return main; });
        Core::Provide<IOptionsDatabase>([options] { return options; });
        Core::Provide<ILocalizationService>([this] { return std::make_shared<LocalizationLexProvider>(tables); });
        Core::Provide<IInputService>([i = input] { return i; });
        Core::Provide<ISlotOptionsService>([s = slotOptions] { return s; });
        Core::Provide<IUIInputService>([t = touch] { return t; });
        tables.Reload();
        tables.AddGlobalParameterSource(names);
        world->CreateObject("EventController")->AddComponent<SimpleEventController>();
        world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    ~NarrationFixture() override {
        Brem::Core::Reset();
        world.reset();
        Engine::Resources::ClearCache();
    }

    /// The shipped narration box (its canvas with the box and the dialogue controller).
    Brem::NarrativeController& Box() {
        if (!box) {
            Engine::SceneObject* canvas = Engine::Templates::Instantiate("UI/NarrationBox");
            EXPECT_NE(canvas, nullptr);
            box = canvas->GetComponentInChildren<Brem::NarrativeController>();
            EXPECT_NE(box, nullptr);
            Step();
        }
        return *box;
    }
    Brem::FooterController& Footer() { return *Box().footer.Get(); }
    Engine::TextLabel& Text() { return *Box().narrativeText.Get(); }

    /// Listens to an event type and counts it; `order` records the names of events heard.
    template <class T> int& Count(const std::string& name) {
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        Brem::Services::Events::Subscribe<T>(world->CreateObject("Listener " + name),
                                             std::function<void()>([this, counter, name] {
                                                 ++*counter;
                                                 order.push_back(name);
                                             }));
        return *counter;
    }

    /// A press of any key in the next frame.
    void PressAnyKey() {
        input->anyKeyDown = true;
        Step();
        input->anyKeyDown = false;
    }

    /// Steps until the condition holds (at most `limit` frames); the frames stepped.
    int StepUntil(const std::function<bool()>& condition, int limit = 3000) {
        int frames = 0;
        while (!condition() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    /// Steps frames until `seconds` of game time have passed (rounded up to whole frames).
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds * 60 - 1e-6))); }

    static std::shared_ptr<Brem::Services::E_Narrate> Request(const std::string& text) {
        auto request = std::make_shared<Brem::Services::E_Narrate>();
        request->text = text;
        return request;
    }
    void Narrate(const std::shared_ptr<Brem::Services::E_Narrate>& request) {
        Brem::Services::Events::Trigger<Brem::Services::E_Narrate>(request);
    }

    Engine::Localization tables{Engine::Application::ContentPath() / "Localization"};
    HeroName names;
    std::shared_ptr<Brem::Services::EventProvider> bus;
    std::shared_ptr<FakeInput> input = std::make_shared<FakeInput>();
    std::shared_ptr<FakeSlotOptions> slotOptions = std::make_shared<FakeSlotOptions>();
    std::shared_ptr<FakeTouchControls> touch = std::make_shared<FakeTouchControls>();
    Brem::NarrativeController* box = nullptr;
    std::vector<std::shared_ptr<int>> counters;
    std::vector<std::string> order;
};

}  // namespace NarrationTests
