/*
 * Fixes the behaviour of the event bus. A call on Events passes through the event service to each
 * registered controller, which keeps a list of listeners per record type and walks it at once,
 * inside the trigger call. Listeners are tied to a scene object and die with it; their entries are
 * cleaned up later, by triggers. The tests cover order, nesting, dead entries, exceptions, several
 * or no controllers, and how value and shared records are handed over. Most of them log into a
 * common list of calls and compare it with the expected sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContainerTestFixture.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

struct E_Ping {
    int value = 0;
};
struct E_Pong {
    int value = 0;
};
struct Owner {
    struct Messages {
        // Sits two levels deep so that the debug line can be checked for the full chain of
        // enclosing types.
        struct E_Nested {};
    };
};
struct E_Shared {
    // Marks the record as shared: handlers get a shared_ptr to the publisher's object. Records
    // without it are handed over as values.
    static constexpr bool ByReference = true;
    std::vector<std::string> seenBy;
};

// The text in front of the record's name in the line a controller logs for each trigger.
const std::string kLine = "<color=blue>Triggered message:</color> ";

class EventBusTest : public ServicesTest::ServicesFixture {
protected:
    void SetUp() override {
        ProvideEvents();
        controller = world->CreateObject("Events")->AddComponent<SimpleEventController>();
    }
    Engine::SceneObject* Subscriber(const std::string& name) { return world->CreateObject(name); }
    // Destroys at once, so the next trigger already meets an entry whose subscriber is gone.
    void Kill(Engine::SceneObject* o) { world->DestroyImmediate(o); }

    SimpleEventController* controller = nullptr;
    std::vector<std::string> calls;
};

TEST_F(EventBusTest, HandlersRunInSubscriptionOrderWithThePayload) {
    for (const char* name : {"a", "b", "c"})
        Events::Subscribe<E_Ping>(Subscriber(name), [this, name](const E_Ping& e) {
            calls.push_back(std::string(name) + std::to_string(e.value));
        });
    // The braces build the record in place, so value is 7 and the three handlers log a7, b7 and
    // c7.
    Events::Trigger<E_Ping>({7});
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));
}

TEST_F(EventBusTest, DeadSubscribersAreSkippedAndRemovedOnePerTrigger) {
    Engine::SceneObject* a = Subscriber("a");
    Engine::SceneObject* deadOne = Subscriber("dead1");
    Engine::SceneObject* b = Subscriber("b");
    Engine::SceneObject* deadTwo = Subscriber("dead2");
    for (auto* o : {a, deadOne, b, deadTwo})
        Events::Subscribe<E_Ping>(o, [this, n = o->Name()] { calls.push_back(n); });
    Kill(deadOne);
    Kill(deadTwo);

    Events::Trigger<E_Ping>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    // Four entries lose one per trigger, searched from the end: dead2 goes now, leaving 3, and
    // dead1 on the next trigger, leaving 2. Until then a dead entry is still listed but its
    // handler is not run.
    EXPECT_EQ(controller->ListenerCount(TypeOf<E_Ping>()), 3u) << "the later dead entry went first";
    Events::Trigger<E_Ping>();
    EXPECT_EQ(controller->ListenerCount(TypeOf<E_Ping>()), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"}));
}

// The walk looks at the list as it grows, so an entry appended by a running handler is still
// reached. A walk over a copy, or up to a size read at the start, would log only "first".
TEST_F(EventBusTest, HandlerSubscribedDuringATriggerRunsInThatTrigger) {
    Engine::SceneObject* o = Subscriber("o");
    Events::Subscribe<E_Ping>(o, [this, o] {
        calls.push_back("first");
        if (calls.size() == 1) Events::Subscribe<E_Ping>(o, [this] { calls.push_back("late"); });
    });
    Events::Trigger<E_Ping>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventBusTest, NestedTriggersRunDepthFirst) {
    Engine::SceneObject* o = Subscriber("o");
    Events::Subscribe<E_Ping>(o, [this] {
        calls.push_back("ping1");
        Events::Trigger<E_Pong>();
    });
    Events::Subscribe<E_Ping>(o, [this] { calls.push_back("ping2"); });
    Events::Subscribe<E_Pong>(o, [this] { calls.push_back("pong"); });
    Events::Trigger<E_Ping>();
    // The inner trigger finishes before the outer walk moves on, so "pong" falls between the two
    // ping handlers.
    EXPECT_EQ(calls, (std::vector<std::string>{"ping1", "pong", "ping2"}));
}

TEST_F(EventBusTest, NestedTriggerThatRemovesADeadEntryDoesNotMakeTheOuterWalkSkipAListener) {
    Engine::SceneObject* dead = Subscriber("dead");
    Engine::SceneObject* o = Subscriber("o");
    Events::Subscribe<E_Ping>(dead, [this] { calls.push_back("dead"); });
    // Limits the nesting to one level; without it the handler would trigger itself without end.
    bool nested = false;
    Events::Subscribe<E_Ping>(o, [&, this] {
        calls.push_back("x");
        if (!nested) {
            nested = true;
            Events::Trigger<E_Ping>();  // walks the same list and drops the dead entry before x
        }
    });
    Events::Subscribe<E_Ping>(o, [this] { calls.push_back("y"); });
    Kill(dead);

    // The list starts as dead, x, y. While the outer walk stands on x at index 1, the nested one
    // logs x and y and removes index 0, so y moves from 2 to 1. An outer walk that simply went on
    // to index 2 would miss y; the log x, x, y, y shows that it does not.
    Events::Trigger<E_Ping>();
    EXPECT_EQ(calls, (std::vector<std::string>{"x", "x", "y", "y"})) << "every live listener once per trigger";
    EXPECT_EQ(controller->ListenerCount(TypeOf<E_Ping>()), 2u) << "the dead entry is gone afterwards";
}

TEST_F(EventBusTest, EveryTriggerWritesTheDebugLineWithTheNestedName) {
    Events::Trigger<E_Ping>();
    Events::Trigger<E_Ping>();
    Events::Trigger<Owner::Messages::E_Nested>();
    EXPECT_EQ(console.Count(std::string(ServicesTest::kFixedStamp) + "DEBUG: " + kLine + "E_Ping"), 2u)
        << "also when nobody listens";
    // Enclosing types are joined with a plus sign, outermost first.
    EXPECT_TRUE(console.Contains(kLine + "Owner+Messages+E_Nested"));
}

TEST_F(EventBusTest, WithoutAControllerTriggersAndSubscriptionsAreDropped) {
    world->DestroyImmediate(&controller->Owner());
    Events::Subscribe<E_Ping>(Subscriber("early"), [this] { calls.push_back("early"); });
    // Clears what the setup logged, so an empty console can only mean that the trigger wrote
    // nothing.
    console.Clear();
    Events::Trigger<E_Ping>();
    EXPECT_TRUE(console.Entries().empty()) << "not even the Debug line";

    auto* second = world->CreateObject("Events2")->AddComponent<SimpleEventController>();
    // The new controller hears this trigger, yet the earlier handler stays silent: subscriptions
    // are not stored for controllers that come later.
    Events::Trigger<E_Ping>();
    EXPECT_TRUE(calls.empty()) << "a subscription made before the controller registered is lost";
    EXPECT_EQ(second->ListenerCount(TypeOf<E_Ping>()), 0u);
}

// A subscription is entered in both controllers, so a single trigger runs the handler twice and
// writes two debug lines.
TEST_F(EventBusTest, TwoControllersEachHearEverything) {
    world->CreateObject("Events2")->AddComponent<SimpleEventController>();
    Events::Subscribe<E_Ping>(Subscriber("o"), [this] { calls.push_back("o"); });
    Events::Trigger<E_Ping>();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(console.Count(kLine + "E_Ping"), 2u);
}

TEST_F(EventBusTest, ClassRecordIsSharedAndValueRecordIsNot) {
    Engine::SceneObject* o = Subscriber("o");
    Events::Subscribe<E_Shared>(o, [](const std::shared_ptr<E_Shared>& e) { e->seenBy.push_back("first"); });
    Events::Subscribe<E_Shared>(o, [this](const std::shared_ptr<E_Shared>& e) {
        // Logs 1 because the first handler has already written into the same object; a copy per
        // handler would log 0.
        calls.push_back(std::to_string(e->seenBy.size()));
        e->seenBy.push_back("second");
    });
    auto record = std::make_shared<E_Shared>();
    Events::Trigger<E_Shared>(record);
    EXPECT_EQ(record->seenBy, (std::vector<std::string>{"first", "second"})) << "the publisher sees the changes";
    EXPECT_EQ(calls, (std::vector<std::string>{"1"}));

    // Takes its argument by value, so setting 99 changes only its own copy. The next handler still
    // logs 5, and so does the publisher's record.
    Events::Subscribe<E_Ping>(o, [this](E_Ping copy) {
        copy.value = 99;
        calls.push_back(std::to_string(copy.value));
    });
    Events::Subscribe<E_Ping>(o, [this](const E_Ping& e) { calls.push_back(std::to_string(e.value)); });
    E_Ping ping{5};
    Events::Trigger<E_Ping>(ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "99", "5"}));
    EXPECT_EQ(ping.value, 5);
}

TEST_F(EventBusTest, DefaultTriggerOfTheNarrationRequestCarriesItsDefaults) {
    std::shared_ptr<E_Narrate> heard;
    Events::Subscribe<E_Narrate>(Subscriber("box"), [&](const std::shared_ptr<E_Narrate>& e) { heard = e; });
    // With no argument the bus builds a default record even for a shared type, so handlers get an
    // object and not null. An explicit null pointer is refused with an exception.
    Events::Trigger<E_Narrate>();
    ASSERT_NE(heard, nullptr);
    EXPECT_TRUE(heard->hideMapZone);
    EXPECT_EQ(heard->header, "");
    EXPECT_EQ(heard->narrationInteraction, E_Narrate::SharedOnlyNarration());
    EXPECT_THROW(Events::Trigger<E_Narrate>(std::shared_ptr<E_Narrate>()), std::invalid_argument);
}

// Subscriptions are not compared with each other, so the same function for the same object makes
// two entries.
TEST_F(EventBusTest, SameHandlerTwiceRunsTwice) {
    Engine::SceneObject* o = Subscriber("o");
    std::function<void()> handler = [this] { calls.push_back("h"); };
    Events::Subscribe<E_Ping>(o, handler);
    Events::Subscribe<E_Ping>(o, handler);
    Events::Trigger<E_Ping>();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventBusTest, FailingHandlerStopsTheWalkAndReachesTheCaller) {
    Engine::SceneObject* dead = Subscriber("dead");
    Engine::SceneObject* o = Subscriber("o");
    Events::Subscribe<E_Ping>(dead, [] {});
    Events::Subscribe<E_Ping>(o, [] { throw std::runtime_error("handler broke"); });
    Events::Subscribe<E_Ping>(o, [this] { calls.push_back("after"); });
    Kill(dead);
    EXPECT_THROW(Events::Trigger<E_Ping>(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    // Removal comes after the walk. The exception leaves the walk early, so the dead entry stays
    // beside the two live ones, and "after" never runs.
    EXPECT_EQ(controller->ListenerCount(TypeOf<E_Ping>()), 3u) << "no dead entry removed by a failed trigger";
}

TEST_F(EventBusTest, ChainTurnsOneEventIntoAnother) {
    auto bus = Core::Get<IEventService>();
    Engine::SceneObject* o = Subscriber("o");
    // The chain listens for one record and triggers what the function returns: 21 goes in and 42
    // reaches the second type's listener.
    bus->Chain<E_Ping, E_Pong>(o, [](const E_Ping& p) { return E_Pong{p.value * 2}; });
    Events::Subscribe<E_Pong>(o, [this](const E_Pong& e) { calls.push_back(std::to_string(e.value)); });
    Events::Trigger<E_Ping>({21});
    EXPECT_EQ(calls, (std::vector<std::string>{"42"}));
}

TEST_F(EventBusTest, RunTimeTypedSubscriptionHearsItsType) {
    auto bus = Core::Get<IEventService>();
    // The type is an ordinary argument here, not a template parameter, so the handler takes no
    // payload.
    bus->Subscribe(Subscriber("o"), TypeOf<E_Pong>(), [this] { calls.push_back("pong"); });
    Events::Trigger<E_Ping>();
    Events::Trigger<E_Pong>();
    EXPECT_EQ(calls, (std::vector<std::string>{"pong"}));
}

// A controller that goes away also leaves the service: its listeners stay silent and it no longer
// logs the trigger.
TEST_F(EventBusTest, DestroyedControllerStopsListening) {
    Events::Subscribe<E_Ping>(Subscriber("o"), [this] { calls.push_back("o"); });
    world->DestroyImmediate(&controller->Owner());
    console.Clear();
    Events::Trigger<E_Ping>();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(console.Contains(kLine));
}

}  // namespace
