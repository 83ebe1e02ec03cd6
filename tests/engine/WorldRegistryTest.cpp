#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

std::vector<std::string> g_calls;

/// Writes down its frame callbacks; `onUpdate` runs inside its Update.
class Logger : public Component {
public:
    std::string name;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        g_calls.push_back(name);
        if (onUpdate) onUpdate();
    }
};
class EarlyLogger : public Logger {
public:
    static constexpr int ExecutionOrder = -10;
};
class OtherKind : public Component {};
/// Destroys its own object at once in its frame.
class SelfDestroyer : public Logger {
protected:
    void Update() override {
        g_calls.push_back(name);
        GetWorld().DestroyImmediate(&Owner());
    }
};

/// Overrides only its late frame; one type has a frame callback of another signature only.
class LateOnly : public Component {
protected:
    void LateUpdate() override {}
};
class OverloadedUpdate : public Component {
public:
    void Update(int) {}
};
class Everything : public Component {
protected:
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};

class WorldRegistry : public TestSupport::EngineFixture {
protected:
    void SetUp() override { g_calls.clear(); }
    template <class T> T* Make(const std::string& name, Transform* parent = nullptr) {
        T* c = world->CreateObject(name, parent)->AddComponent<T>();
        if constexpr (std::is_base_of_v<Logger, T>) c->name = name;
        return c;
    }
    std::vector<std::string> Enrolled() {
        std::vector<std::string> out;
        for (Logger* l : world->Enabled<Logger>()) out.push_back(l->name);
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(WorldRegistry, HoldsEnabledComponentsOnActiveObjectsInExecutionOrder) {
    Logger* a = Make<Logger>("a");
    Logger* b = Make<Logger>("b");
    Make<EarlyLogger>("early");  // a subtype, and earlier in the frame
    Make<OtherKind>("other");
    EXPECT_EQ(Enrolled(), (Names{"early", "a", "b"}));

    a->SetEnabled(false);
    EXPECT_EQ(Enrolled(), (Names{"early", "b"}));
    a->SetEnabled(true);
    EXPECT_EQ(Enrolled(), (Names{"early", "a", "b"}));

    // An inactive parent takes its children's components out, and back in.
    Logger* child = Make<Logger>("child", &b->GetTransform());
    EXPECT_EQ(Enrolled(), (Names{"early", "a", "b", "child"}));
    b->Owner().SetActive(false);
    EXPECT_EQ(Enrolled(), (Names{"early", "a"}));
    b->Owner().SetActive(true);
    EXPECT_EQ(Enrolled(), (Names{"early", "a", "b", "child"}));

    // Destroyed at the end of the frame: gone from the registry then.
    world->Destroy(&child->Owner());
    Step();
    EXPECT_EQ(Enrolled(), (Names{"early", "a", "b"}));
    world->DestroyImmediate(&a->Owner());
    EXPECT_EQ(Enrolled(), (Names{"early", "b"}));
}

TEST_F(WorldRegistry, ARegistryAskedForLateHoldsWhatWasEnabledBefore) {
    Make<OtherKind>("x");
    OtherKind* disabled = Make<OtherKind>("y");
    disabled->SetEnabled(false);
    Make<OtherKind>("z");
    // The first question about this type in this world.
    ASSERT_EQ(world->Enabled<OtherKind>().size(), 2u);
    uint64_t version = world->Registry<OtherKind>().Version();
    disabled->SetEnabled(true);
    EXPECT_EQ(world->Enabled<OtherKind>().size(), 3u);
    EXPECT_GT(world->Registry<OtherKind>().Version(), version);
}

TEST_F(WorldRegistry, EveryComponentIsCalledOnceWhenTheListChangesDuringAPass) {
    // While b runs: a component earlier in the order is made (it waits for the next frame), one
    // earlier is destroyed at once and one later is destroyed at once (it is not called).
    Logger* a = Make<Logger>("a");
    Logger* b = Make<Logger>("b");
    Make<Logger>("c");
    Logger* d = Make<Logger>("d");
    Make<Logger>("e");
    Step();  // everyone has started
    g_calls.clear();
    bool once = true;
    b->onUpdate = [&] {
        if (!std::exchange(once, false)) return;
        Make<EarlyLogger>("made");
        world->DestroyImmediate(&a->Owner());
        world->DestroyImmediate(&d->Owner());
    };
    Step();
    EXPECT_EQ(g_calls, (Names{"a", "b", "c", "e"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (Names{"made", "b", "c", "e"}));
}

TEST_F(WorldRegistry, AComponentDestroyingItselfDuringItsUpdateLeavesTheOthersTheirTurn) {
    Make<Logger>("a");
    Make<SelfDestroyer>("b");
    Make<Logger>("c");
    Step();
    EXPECT_EQ(g_calls, (Names{"a", "b", "c"}));
    EXPECT_EQ(world->Find("b"), nullptr);
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (Names{"a", "c"}));
}

TEST(FrameCallbackTypes, OnlyTheCallbacksATypeOverridesAreCalled) {
    EXPECT_EQ(FrameCallbacksOf<OtherKind>(), 0);
    EXPECT_EQ(FrameCallbacksOf<Logger>(), FrameCallbacks::Update);
    EXPECT_EQ(FrameCallbacksOf<EarlyLogger>(), FrameCallbacks::Update);  // inherited
    EXPECT_EQ(FrameCallbacksOf<LateOnly>(), FrameCallbacks::LateUpdate);
    EXPECT_EQ(FrameCallbacksOf<Everything>(), FrameCallbacks::All);
    // Where the name stands for something else, it is called to be safe.
    EXPECT_EQ(FrameCallbacksOf<OverloadedUpdate>(), FrameCallbacks::Update);
}

TEST_F(WorldRegistry, ComponentsMadeByTheTypeRegistryKnowTheirCallbacks) {
    TypeRegistry::Component<LateOnly>("RegistryTestLateOnly");
    SceneObject* o = world->CreateObject("o");
    const TypeInfo* info = TypeRegistry::Find("RegistryTestLateOnly");
    ASSERT_NE(info, nullptr);
    Component* made = o->AddComponent(info->CreateComponent(), "RegistryTestLateOnly", 0);
    EXPECT_EQ(made->FrameCallbackSet(), FrameCallbacks::LateUpdate);
    // One made elsewhere is called in every pass.
    Component* plain = o->AddComponent(std::make_unique<LateOnly>(), "LateOnly", 0);
    EXPECT_EQ(plain->FrameCallbackSet(), FrameCallbacks::All);
}

}  // namespace
