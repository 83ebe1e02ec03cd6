#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContainerTestFixture.hpp"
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
        world = std::make_unique<Engine::World>();
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
        CountBridges();
        auto* triggerer = world->CreateObject("Lever")->AddComponent<EventServiceTriggerer>();
        triggerer->eventToTrigger = std::make_shared<LoweredBridgeEvent>();
        triggerer->triggerOnce = c.triggerOnce;
        for (int i = 0; i < 3; ++i) triggerer->TriggerEvent();
        EXPECT_EQ(bridges, c.expected) << "triggerOnce " << c.triggerOnce;
        EXPECT_TRUE(triggerer->Triggered());
    }
}

TEST_F(EventBindingsTest, TriggererAnswersItsByNameMessage) {
    CountBridges();
    Engine::SceneObject* lever = world->CreateObject("Lever");
    lever->AddComponent<EventServiceTriggerer>()->eventToTrigger = std::make_shared<LoweredBridgeEvent>();
    RegisterEventTypes();
    lever->SendMessage("TriggerEvent");
    EXPECT_EQ(bridges, 1);
}

TEST_F(EventBindingsTest, TriggererWithoutAnEventDoesNothing) {
    auto* triggerer = world->CreateObject("Lever")->AddComponent<EventServiceTriggerer>();
    EXPECT_NO_THROW(triggerer->TriggerEvent());
    EXPECT_FALSE(triggerer->Triggered());
}

TEST_F(EventBindingsTest, SubscriberRunsItsActionsWhileItsObjectExists) {
    Engine::SceneObject* door = world->CreateObject("Door");
    door->SetActive(false);  // set up before it wakes, as a scene would
    auto* subscriber = door->AddComponent<EventServiceSubscriber>();
    subscriber->eventToSubscribe = std::make_shared<LoweredBridgeEvent>();
    int opened = 0;
    subscriber->OnEventTriggered.Add([&] { ++opened; });
    door->SetActive(true);

    LoweredBridgeEvent bridge;
    EXPECT_EQ(&bridge.GetEventType(), &TypeOf<E_LoweredBridge>());
    bridge.TriggerEvent();
    EXPECT_EQ(opened, 1);
    world->DestroyImmediate(door);
    EXPECT_NO_THROW(bridge.TriggerEvent());
    EXPECT_EQ(opened, 1);
}

TEST_F(EventBindingsTest, ClassRecordHolderTriggersTheSameObjectEveryTime) {
    SimpleEventContainer<E_Narrate> holder;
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
    EXPECT_EQ(a.narrationInteraction, b.narrationInteraction) << "one shared no-entry interaction";
    EXPECT_TRUE(a.narrationInteraction->GetInteractions().empty());

    EXPECT_TRUE(E_WhistlePedestalActivated{}.playSound);
    EXPECT_TRUE(E_Dialogue{}.hideMapZone);
}

TEST(EventRecords, InteractionKindsListTheirEntries) {
    SimplePlayerInteraction prompt({"ui/continue", "", "", {}});
    ASSERT_EQ(prompt.GetInteractions().size(), 1u);
    prompt.SetInteraction({"ui/skip", "<", ">", {}});
    EXPECT_EQ(prompt.GetInteractions()[0].textKey, "ui/skip");

    OptionInteraction options({{"a", "", "", {}}, {"b", "", "", {}}});
    EXPECT_EQ(options.GetInteractions().size(), 2u);
}

}  // namespace
