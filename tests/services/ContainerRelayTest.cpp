/*
 * Checks the two ways in which code outside the scene gets called on each frame. EngineService
 * creates a scene object that relays frames, fixed steps, focus and destruction to its events and
 * survives scene loads. GlobalUpdate is a component with one live instance that runs a shared list
 * of actions, which may grow, shrink or fail while it is being run. The GlobalUpdate tests have to
 * spawn an instance before they add actions, since Add and Remove throw without one. The last test
 * covers how a second Singleton is handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContainerTestFixture.hpp"
#include "services/container/Core.hpp"
#include "services/container/EngineService.hpp"
#include "services/container/GlobalUpdate.hpp"

namespace {

using namespace Brem;

class EngineRelay : public ServicesTest::ServicesFixture {
protected:
    void SetUp() override {
        // Two empty scenes are enough: the tests only need somewhere to load to.
        AddScene("First", [](Engine::World&) {});
        AddScene("Second", [](Engine::World&) {});
        world->LoadSceneImmediate("First");
        // Registers the service without building it, so the relay object appears at the first Get
        // in a test.
        Core::Provide<EngineService>([] { return std::make_shared<EngineService>(); });
    }
};

TEST_F(EngineRelay, FrameEventKeepsFiringAcrossSceneLoads) {
    auto service = Core::Get<EngineService>();
    int frames = 0;
    service->OnFrame.Add([&] { ++frames; });
    Step(2);
    // The load happens while stepping. All three following frames must still count, 2 + 3 = 5,
    // which holds only if the relay object survives the load.
    world->LoadScene("Second");
    Step(3);
    EXPECT_EQ(frames, 5);
    ASSERT_NE(world->Find("EngineServiceHandler"), nullptr);
    EXPECT_EQ(service->Handler(), world->Find("EngineServiceHandler"));
}

TEST_F(EngineRelay, RelaysFixedStepFocusAndDestroy) {
    auto service = Core::Get<EngineService>();
    int fixed = 0, destroyed = 0;
    std::vector<bool> focus;
    service->OnFixedStep.Add([&] { ++fixed; });
    service->OnFocusChanged.Add([&](bool f) { focus.push_back(f); });
    service->OnRelayDestroyed.Add([&] { ++destroyed; });

    Step(3);  // dt equals the fixed step: one fixed step a frame
    EXPECT_EQ(fixed, 3);
    world->SetApplicationFocus(false);
    world->SetApplicationFocus(true);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    // The event fires inside this call, so no frame is needed before the check.
    world->DestroyImmediate(service->Handler());
    EXPECT_EQ(destroyed, 1);
}

// The inner block gives up the test's own pointer to the service, so that resetting the container
// can really release it while the relay stays in the world.
TEST_F(EngineRelay, RelayOutlivingItsServiceStaysQuiet) {
    { auto service = Core::Get<EngineService>(); }
    Core::Reset();  // the service goes; its relay object is still in the world
    // The leftover relay still receives these frames. It must not look its service up again,
    // because a failed lookup would log the text searched for below.
    Step(2);
    EXPECT_FALSE(console.Contains("missing or not initialized"));
}

class GlobalUpdateTest : public ServicesTest::ServicesFixture {
protected:
    // The component goes on an object of its own, so a test can tell whether the object or just
    // the component was removed.
    GlobalUpdate* Spawn(const std::string& name) {
        Engine::SceneObject* o = world->CreateObject(name);
        return o->AddComponent<GlobalUpdate>();
    }
};

TEST_F(GlobalUpdateTest, AddedTwiceRunsTwiceAndRemoveTakesOneCopy) {
    Spawn("Updater");
    int runs = 0;
    // Each Add gives its own token, even for equal actions, so removing by token takes exactly one
    // copy. A used token and 0 both give false, and 0 is also what adding an empty action returns.
    EventToken first = GlobalUpdate::Add([&] { ++runs; });
    GlobalUpdate::Add([&] { ++runs; });
    Step();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(GlobalUpdate::Remove(first));
    EXPECT_FALSE(GlobalUpdate::Remove(first));
    EXPECT_FALSE(GlobalUpdate::Remove(0));
    EXPECT_EQ(GlobalUpdate::Add({}), 0u) << "an empty action is ignored";
    Step();
    // Two runs in the first frame and one in the second, since one copy was removed in between.
    EXPECT_EQ(runs, 3);
}

TEST_F(GlobalUpdateTest, ActionAddedDuringTheRunRunsInTheSameFrame) {
    Spawn("Updater");
    std::vector<std::string> ran;
    bool added = false;
    GlobalUpdate::Add([&] {
        ran.push_back("a");
        // Without this flag the action would add another copy on each frame.
        if (!added) {
            added = true;
            GlobalUpdate::Add([&] { ran.push_back("b"); });
        }
    });
    // The list is read as it grows, so "b", added while "a" runs, is reached in the same pass.
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(GlobalUpdateTest, RemovalDuringTheRunShiftsTheLaterActions) {
    Spawn("Updater");
    std::vector<std::string> ran;
    EventToken self = 0;
    // The token is known only once Add has returned, so the action captures the variable by
    // reference and reads it when it runs.
    self = GlobalUpdate::Add([&] {
        ran.push_back("a");
        GlobalUpdate::Remove(self);
    });
    GlobalUpdate::Add([&] { ran.push_back("b"); });
    GlobalUpdate::Add([&] { ran.push_back("c"); });
    // The pass goes by position. "a" removes itself from position 0 and "b" slides into it, but
    // the pass moves on to position 1, which now holds "c". The next frame starts again at 0 and
    // runs "b", then "c".
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"})) << "b moved into a's place and waits a frame";
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "b", "c"}));
}

TEST_F(GlobalUpdateTest, SecondCopyRemovesOnlyItsOwnComponent) {
    AddScene("First", [](Engine::World&) {});
    // This scene brings its own copy of the component, which meets the one kept from the first
    // scene.
    AddScene("Second", [](Engine::World& w) { w.CreateObject("Late")->AddComponent<GlobalUpdate>(); });
    world->LoadSceneImmediate("First");
    GlobalUpdate* first = Spawn("Updater");
    int runs = 0;
    GlobalUpdate::Add([&] { ++runs; });
    world->LoadScene("Second");
    Step(2);
    EXPECT_EQ(GlobalUpdate::Instance(), first) << "kept across the load";
    Engine::SceneObject* late = world->Find("Late");
    ASSERT_NE(late, nullptr) << "the second copy's object stays";
    EXPECT_EQ(late->GetComponent<GlobalUpdate>(), nullptr);
    Step();
    // A lower bound, so the test does not depend on whether the frame of the scene load also runs
    // the actions.
    EXPECT_GE(runs, 2);
}

TEST_F(GlobalUpdateTest, WithoutALiveInstanceAddAndRemoveAreErrors) {
    // No instance is spawned in this test, so there is nothing to hold the list.
    EXPECT_THROW(GlobalUpdate::Add([] {}), std::logic_error);
    EXPECT_THROW(GlobalUpdate::Remove(1), std::logic_error);
}

TEST_F(GlobalUpdateTest, FailingActionEndsTheFrameAndTheNextFrameStartsOver) {
    Spawn("Updater");
    int first = 0, after = 0;
    bool fail = true;
    GlobalUpdate::Add([&] {
        ++first;
        // The exception ends the pass for this frame, so the second action is not reached. It is
        // logged and does not come out of Step, and the failing action stays registered: it runs
        // again in the next frame, followed by the second one.
        if (fail) throw std::runtime_error("broken");
    });
    GlobalUpdate::Add([&] { ++after; });
    Step();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "broken"));
    fail = false;
    Step();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(after, 1);
}

TEST_F(GlobalUpdateTest, SecondSingletonDestroysItsWholeObject) {
    Engine::SceneObject* a = world->CreateObject("A");
    a->AddComponent<Singleton>();
    Engine::SceneObject* b = world->CreateObject("B");
    b->AddComponent<Singleton>();
    // The second object is gone after this frame. Singleton takes the whole object with it, where
    // a second GlobalUpdate removes only its own component.
    Step();
    EXPECT_NE(world->Find("A"), nullptr);
    EXPECT_EQ(world->Find("B"), nullptr);
    EXPECT_EQ(Singleton::Instance(), a->GetComponent<Singleton>());
}

}  // namespace
