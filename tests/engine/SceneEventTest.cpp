/*
 * Checks an event that calls named methods on scene objects and then runs listeners added from
 * code. The fixture registers the component's methods by name and creates two objects carrying it.
 * Bound methods and listeners append to one shared list, so a single comparison proves both who
 * was called and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Outlives each test, so `SetUp` empties it before the objects are made.
std::vector<std::string> g_calls;

class Lamp : public Component {
public:
    void On() { g_calls.push_back(Owner().Name() + " on"); }
    void Off() { g_calls.push_back(Owner().Name() + " off"); }
};

class SceneEventTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        RegisterEngineTypes();
        Messages::Register<Lamp>("On", &Lamp::On);
        Messages::Register<Lamp>("Off", &Lamp::Off);
        g_calls.clear();
        world->CreateObject("Hall")->AddComponent<Lamp>();
        world->CreateObject("Porch")->AddComponent<Lamp>();
    }
};

TEST_F(SceneEventTest, BoundCallsRunInOrderThenCodeListeners) {
    SceneEvent e;
    // Of the four calls only the first two leave an entry; an unknown method and a null target are
    // passed over without stopping the raise.
    FieldAccess::SetJson(e, "calls",
                         R"([{"target": "Porch", "method": "On"}, {"target": "Hall", "method": "Off"},
                             {"target": "Hall", "method": "Unknown"}, {"target": null, "method": "On"}])");
    const int id = e.AddListener([] { g_calls.push_back("code"); });
    // An empty listener is not added, and 0 is returned in place of an id.
    EXPECT_EQ(e.AddListener(nullptr), 0);
    e.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Porch on", "Hall off", "code"}));

    g_calls.clear();
    EXPECT_TRUE(e.RemoveListener(id));
    EXPECT_FALSE(e.RemoveListener(id));
    world->Find("Porch")->SetActive(false);  // an inactive object hears no message
    e.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Hall off"}));
    EXPECT_NE(FieldAccess::GetJson(e, "calls").find(R"("method":"On")"), std::string::npos) << "written back";
}

TEST_F(SceneEventTest, AListenerThatChangesTheEventDoesNotDisturbTheRaise) {
    SceneEvent e;
    e.calls.push_back({Handle<SceneObject>(world->Find("Hall")), "On"});
    // The first raise must finish with what it started with. The second finds no bound calls, runs
    // this listener again and then the one added in the first raise; the listener added during the
    // second raise has to wait, so the text appears once.
    e.AddListener([&] {
        e.calls.clear();
        e.AddListener([] { g_calls.push_back("added while raising"); });
    });
    e.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Hall on"}));
    e.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Hall on", "added while raising"}));
}

}  // namespace
