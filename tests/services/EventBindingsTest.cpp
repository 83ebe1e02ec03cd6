/*
 * Exercises the components and records that let a scene raise or hear events without code of its
 * own. A triggerer holds an event object and sends its record through the bus; a subscriber names
 * an event and runs its bound calls when that record arrives. The tests build these by hand, from
 * a scene file and from JSON, and observe the outcome through counters or captured records. A
 * controller must exist in the world before anything subscribes, and engine and event types must
 * be registered before they are looked up by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ContainerTestFixture.hpp"
#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Messages.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/events/EventBindings.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

class EventBindingsTest : public ServicesTest::ServicesFixture {
protected:
    void SetUp() override {
        ProvideEvents();
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
    }
    int bridges = 0;
    // Call this only once the current world has a controller, since the subscription goes to the
    // controllers present at that moment. The listener object belongs to that world, so a new
    // world needs a new call.
    void CountBridges() {
        Events::Subscribe<E_LoweredBridge>(world->CreateObject("Listener"), [this] { ++bridges; });
    }
};

TEST_F(EventBindingsTest, TriggererFiresOnceOrEveryTime) {
    struct Case {
        bool triggerOnce;
        int expected;
    };
    for (Case c : {Case{true, 1}, Case{false, 3}}) {
        bridges = 0;
        // A fresh world per case drops the previous controller and listener, so the second case
        // does not count bridges through leftovers of the first. Everything the case needs is then
        // built again, controller first.
        world = std::make_unique<Engine::World>();
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
        CountBridges();
        auto* triggerer = world->CreateObject("Lever")->AddComponent<EventServiceTriggerer>();
        triggerer->eventToTrigger = std::make_shared<LoweredBridgeEvent>();
        triggerer->triggerOnce = c.triggerOnce;
        for (int i = 0; i < 3; ++i) triggerer->TriggerEvent();
        // Three calls give one event with triggerOnce set and three without it. The triggered flag
        // is set in both cases, so it records that the event fired, not that the triggerer is used
        // up.
        EXPECT_EQ(bridges, c.expected) << "triggerOnce " << c.triggerOnce;
        EXPECT_TRUE(triggerer->Triggered());
    }
}

TEST_F(EventBindingsTest, TriggererAnswersItsByNameMessage) {
    CountBridges();
    Engine::SceneObject* lever = world->CreateObject("Lever");
    lever->AddComponent<EventServiceTriggerer>()->eventToTrigger = std::make_shared<LoweredBridgeEvent>();
    // The message is matched by its text, so the registration that ties "TriggerEvent" to the
    // method has to come before the send.
    RegisterEventTypes();
    lever->SendMessage("TriggerEvent");
    EXPECT_EQ(bridges, 1);
}

TEST_F(EventBindingsTest, TriggererWithoutAnEventDoesNothing) {
    auto* triggerer = world->CreateObject("Lever")->AddComponent<EventServiceTriggerer>();
    EXPECT_NO_THROW(triggerer->TriggerEvent());
    // A call with no event to send leaves the flag unset, so the triggerer does not count as
    // having fired.
    EXPECT_FALSE(triggerer->Triggered());
}

TEST_F(EventBindingsTest, SubscriberRunsItsActionsWhileItsObjectExists) {
    Engine::SceneObject* door = world->CreateObject("Door");
    door->SetActive(false);  // set up before it wakes, as a scene would
    auto* subscriber = door->AddComponent<EventServiceSubscriber>();
    subscriber->eventToSubscribe = std::make_shared<LoweredBridgeEvent>();
    int opened = 0;
    subscriber->OnEventTriggered.AddListener([&] { ++opened; });
    // Waking the object is what makes the subscriber listen, so its event must already be chosen
    // by then.
    door->SetActive(true);

    LoweredBridgeEvent bridge;
    // Types are compared by address: TypeOf hands out one description per record type, and the
    // binding must return that very one.
    EXPECT_EQ(&bridge.GetEventType(), &TypeOf<E_LoweredBridge>());
    bridge.TriggerEvent();
    EXPECT_EQ(opened, 1);
    world->DestroyImmediate(door);
    EXPECT_NO_THROW(bridge.TriggerEvent());
    // The count stays at 1 because the subscription ended with the door, although the event itself
    // was still sent.
    EXPECT_EQ(opened, 1);
}

TEST_F(EventBindingsTest, ClassRecordHolderTriggersTheSameObjectEveryTime) {
    SimpleEventContainer<E_Narrate> holder;
    // Raw pointers are enough for the comparison because the holder keeps its record alive through
    // both triggers. A record freed in between could let a new one reuse the same address.
    std::vector<const E_Narrate*> seen;
    Events::Subscribe<E_Narrate>(world->CreateObject("Box"),
                                 [&](const std::shared_ptr<E_Narrate>& e) { seen.push_back(e.get()); });
    holder.TriggerEvent();
    holder.TriggerEvent();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], holder.eventInstance.get());
}

TEST(EventRecords, ConstructorDefaults) {
    E_Narrate a, b;
    EXPECT_TRUE(a.hideMapZone);
    EXPECT_EQ(a.header, "");
    EXPECT_FALSE(a.text.has_value());
    EXPECT_FALSE(a.key.has_value());
    EXPECT_EQ(a.behaviour, NarrationBehaviour::Secuential);
    EXPECT_FALSE(a.interactionVisible);
    EXPECT_FALSE(a.forceOptions);
    EXPECT_FALSE(a.useLetterBox);
    EXPECT_EQ(a.overrideStayTime, 0.0f);
    ASSERT_NE(a.narrationInteraction, nullptr);
    // Records built without an interaction point to one common object, so a change made through
    // one of them would show in the others.
    EXPECT_EQ(a.narrationInteraction, b.narrationInteraction) << "one shared no-entry interaction";
    EXPECT_TRUE(a.narrationInteraction->GetInteractions().empty());

    EXPECT_TRUE(E_WhistlePedestalActivated{}.playSound);
    EXPECT_TRUE(E_Dialogue{}.hideMapZone);
}

TEST(EventRecords, InteractionKindsListTheirEntries) {
    SimplePlayerInteraction prompt({"ui/continue", "", "", {}});
    ASSERT_EQ(prompt.GetInteractions().size(), 1u);
    // Setting an interaction replaces the prompt's entry instead of adding a second one, so index
    // 0 now holds the new text key.
    prompt.SetInteraction({"ui/skip", "<", ">", {}});
    EXPECT_EQ(prompt.GetInteractions()[0].textKey, "ui/skip");

    OptionInteraction options({{"a", "", "", {}}, {"b", "", "", {}}});
    EXPECT_EQ(options.GetInteractions().size(), 2u);
}

/// Counts the by-name calls it gets.
class DoorProbe : public Engine::Component {
public:
    void Open() { ++opened; }
    int opened = 0;
};

// The subscriber's actions as a scene file binds them: calls by name to other objects.
TEST_F(EventBindingsTest, SubscriberRunsTheCallsItsSceneBindsInOrder) {
    // The scene file refers to components and methods by name, so the engine types, event types
    // and this probe are registered before the scene loads.
    Engine::RegisterEngineTypes();
    RegisterEventTypes();
    Engine::TypeRegistry::Component<DoorProbe>("DoorProbe");
    Engine::Messages::Register<DoorProbe>("Open", &DoorProbe::Open);
    Engine::Application::SetContentPath(std::filesystem::path(PIXELRUN_TEST_SOURCE_DIR) / "services/data");
    // Drops resources cached under another content path, so the scene is read from the test data
    // folder just set.
    Engine::Resources::ClearCache();
    world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
    world->LoadSceneImmediate("Scenes/BoundEvent");
    // The content path is shared by the whole process and is set back once the scene is loaded, so
    // that later tests do not inherit it.
    Engine::Application::SetContentPath({});
    auto* door = world->Find("Door")->GetComponent<DoorProbe>();
    auto* subscriber = world->Find("Bridge Listener")->GetComponent<EventServiceSubscriber>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(subscriber, nullptr);
    // Of the three bound calls two reach the door's Open and one carries a name nobody answers,
    // which is why the probe counts 2 and not 3 further down.
    ASSERT_EQ(subscriber->OnEventTriggered.calls.size(), 3u);
    EXPECT_EQ(subscriber->OnEventTriggered.calls[0].target.Get(), world->Find("Door"));
    std::vector<std::string> order;
    // The listener runs again after the door is destroyed. The handle then yields null, where a
    // plain pointer would dangle.
    Engine::Handle<DoorProbe> probe(door);
    // Records the door's count at the time it runs: "after 2" shows that both scene-bound calls
    // had finished before the listener added in code.
    subscriber->OnEventTriggered.AddListener([&order, probe] {
        order.push_back(probe.Get() ? "code, after " + std::to_string(probe.Get()->opened) : "code, no door");
    });

    LoweredBridgeEvent().TriggerEvent();
    EXPECT_EQ(door->opened, 2) << "both bound calls; a name nobody answers does nothing";
    EXPECT_EQ(order, (std::vector<std::string>{"code, after 2"}));
    EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Error, "")) << "no error";

    // A bound object that is gone is skipped.
    world->DestroyImmediate(world->Find("Door"));
    EXPECT_NO_THROW(LoweredBridgeEvent().TriggerEvent());
    EXPECT_EQ(order, (std::vector<std::string>{"code, after 2", "code, no door"}));
}

// A scene picks the shake of a ScreenShakeEvent binding; the camera hears it with that preset.
TEST_F(EventBindingsTest, AScreenShakeBindingCarriesThePresetItsSceneSets) {
    Engine::RegisterEngineTypes();
    RegisterEventTypes();
    auto* triggerer = world->CreateObject("Boulder")->AddComponent<EventServiceTriggerer>();
    // The "type" text selects which event object is created and "eventInstance" fills the record
    // it will send. The two numbers of "strength" become x and y.
    Engine::FieldAccess::SetJson(*triggerer, "eventToTrigger",
                                 R"({"type": "ScreenShakeEvent",
                                     "eventInstance": {"shakePreset": {"name": "Landing", "duration": 0.25,
                                                                       "strength": [0.5, 0.1]}}})");
    Engine::ShakePreset heard;
    int shakes = 0;
    Events::Subscribe<E_CameraShake>(world->CreateObject("Camera"), [&](const E_CameraShake& e) {
        // Copies the preset out, since the record is only lent to the handler for the length of
        // the call.
        heard = e.shakePreset;
        ++shakes;
    });
    triggerer->TriggerEvent();
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(heard.name, "Landing");
    EXPECT_EQ(heard.duration, 0.25f);
    EXPECT_EQ(heard.strength, (Engine::Vec2{0.5f, 0.1f}));
    EXPECT_EQ(heard.vibrato, Engine::ShakePreset{}.vibrato) << "not set: the preset's default";
}

}  // namespace
