/*
 * Checks the clock that characters read: its cap per frame, how pausing stops it, and which
 * manager answers for it. The manager is reached through static calls, so tests create, replace or
 * destroy managers and watch what those calls return. A probe component reads the frame time
 * inside a running frame, counters listen to the pause events, and a fake menu can refuse to let
 * the game continue. Two switches are kept apart throughout: the manager's own paused state and
 * the engine's time scale.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "character/common/TimeManager.hpp"
#include "character/worldkit/IUIPauseMenu.hpp"
#include "engine/Time.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using Engine::Component;

namespace {

/// Records the frame clock as the characters would read it, inside the frame.
class FrameTimeProbe : public Component {
public:
    std::vector<float> seen;

protected:
    // Reading during Update matters because the value belongs to the frame in progress; each step
    // adds one entry to the list.
    void Update() override { seen.push_back(TimeManager::FrameTime()); }
};

// The return value of UnPause is the menu's vote. The calls are counted even when it refuses, so a
// test can tell a refusal from a menu that was not asked.
class FakePauseMenu : public Component, public Extras::IUIPauseMenu {
public:
    bool allowUnPause = true;
    int pauses = 0;
    int unPauses = 0;
    void Pause() override { ++pauses; }
    bool UnPause() override {
        ++unPauses;
        return allowUnPause;
    }
};

class TimeManagerTest : public TestSupport::EngineFixture {
protected:
    TimeManager* MakeManager(const char* name = "Clock") {
        return world->CreateObject(name)->AddComponent<TimeManager>();
    }
    // Subscribes to both events and remembers the last sender, so tests can check how often they
    // are raised and by whom. The handlers write into the fixture.
    void CountEvents(TimeManager& manager) {
        manager.GamePaused.Add([this](Component& sender, const EventArgs&) {
            ++paused;
            lastSender = &sender;
        });
        manager.GameUnPaused.Add([this](Component& sender, const EventArgs&) {
            ++unPaused;
            lastSender = &sender;
        });
    }
    int paused = 0;
    int unPaused = 0;
    Component* lastSender = nullptr;
};

TEST_F(TimeManagerTest, FrameTimeWithoutManagerMakesOneWithoutCap) {
    auto* probe = world->CreateObject("Probe")->AddComponent<FrameTimeProbe>();
    ASSERT_EQ(world->Find("TimeManager"), nullptr);
    Step();
    // The manager appeared during the step, when the probe asked for the frame time. It carries
    // the largest float as its cap, so no frame is shortened until someone sets a limit.
    Engine::SceneObject* made = world->Find("TimeManager");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<TimeManager>(), TimeManager::SafeInstance());
    EXPECT_EQ(TimeManager::SafeInstance()->maximumFrameTime, std::numeric_limits<float>::max());
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_FLOAT_EQ(probe->seen[0], dt);
    Step();
    // The two objects are the probe and the manager made for it; a third would mean a new manager
    // per read.
    EXPECT_EQ(world->ObjectCount(), 2u) << "the second read reuses the instance";
}

TEST_F(TimeManagerTest, FrameTimeIsCappedAtTheMaximum) {
    struct Case {
        float cap;
        float engineFrame;
        float expected;
    };
    // The result is the smaller of the cap and the engine's frame: 0.1 is cut to 0.033, while 0.02
    // passes. A cap of 0 is taken literally and stops the clock; it does not mean "no limit".
    const Case cases[] = {
        {0.033f, 0.1f, 0.033f},
        {0.033f, 0.02f, 0.02f},
        {std::numeric_limits<float>::max(), 0.1f, 0.1f},
        {0.0f, 0.02f, 0.0f},
    };
    TimeManager* manager = MakeManager();
    auto* probe = world->CreateObject("Probe")->AddComponent<FrameTimeProbe>();
    for (const Case& c : cases) {
        manager->maximumFrameTime = c.cap;
        probe->seen.clear();
        // Steps the world directly, because each case needs its own frame length instead of the
        // fixture's dt.
        world->Step(c.engineFrame);
        ASSERT_EQ(probe->seen.size(), 1u);
        EXPECT_FLOAT_EQ(probe->seen[0], c.expected) << "cap " << c.cap << " frame " << c.engineFrame;
        EXPECT_FLOAT_EQ(TimeManager::MaxFrameTime(), c.cap);
    }
}

TEST_F(TimeManagerTest, PauseFreezesFrameTimeAndTouchesTimeScaleOnlyWhenAsked) {
    TimeManager* manager = MakeManager();
    auto* probe = world->CreateObject("Probe")->AddComponent<FrameTimeProbe>();
    CountEvents(*manager);

    // The argument decides only whether the engine's time scale is touched. With false the scale
    // stays at 1, so engine-driven things keep running while characters read a frame time of 0.
    manager->Pause(false);
    EXPECT_TRUE(TimeManager::Paused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Step();
    EXPECT_EQ(probe->seen.back(), 0.0f);

    manager->UnPause(false);
    EXPECT_FALSE(TimeManager::Paused());
    Step();
    EXPECT_FLOAT_EQ(probe->seen.back(), dt);

    manager->Pause(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    manager->UnPause(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    manager->Pause(false);
    // A float instead of a bool is taken as the new time scale, here half speed, so the next frame
    // reads dt * 0.5.
    manager->UnPause(0.5f);
    EXPECT_FALSE(TimeManager::Paused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    Step();
    EXPECT_FLOAT_EQ(probe->seen.back(), dt * 0.5f);

    // The three pauses and three unpauses above each raised their event, whatever argument they
    // were given.
    EXPECT_EQ(paused, 3);
    EXPECT_EQ(unPaused, 3);
    EXPECT_EQ(lastSender, manager);
}

TEST_F(TimeManagerTest, PauseWhilePausedRaisesAgainAndToggleAlternates) {
    TimeManager* manager = MakeManager();
    CountEvents(*manager);
    manager->Pause(false);
    manager->Pause(false);
    EXPECT_EQ(paused, 2);
    // Pausing is a state and not a counter: after two pauses, one toggle is enough to continue.
    // Listeners, however, hear every pause call, even a repeated one.
    manager->TogglePause(false);
    EXPECT_FALSE(TimeManager::Paused());
    manager->TogglePause(false);
    EXPECT_TRUE(TimeManager::Paused());
    EXPECT_EQ(paused, 3);
    EXPECT_EQ(unPaused, 1);
}

TEST_F(TimeManagerTest, PauseMenuIsShownAndCanRefuseTheUnpause) {
    auto* menu = world->CreateObject("Menu")->AddComponent<FakePauseMenu>();
    TimeManager* manager = MakeManager();
    CountEvents(*manager);
    Step();  // the manager finds the menu when it starts
    ASSERT_EQ(manager->PauseMenu(), menu);

    manager->Pause(true);
    EXPECT_EQ(menu->pauses, 1);

    // A refusal leaves everything as it was: still paused, time scale still 0, no event. The float
    // form asks the menu too, so its scale of 0.5 is not applied either.
    menu->allowUnPause = false;
    manager->UnPause(true);
    EXPECT_EQ(menu->unPauses, 1);
    EXPECT_TRUE(TimeManager::Paused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(unPaused, 0);
    manager->UnPause(0.5f);
    EXPECT_TRUE(TimeManager::Paused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

    menu->allowUnPause = true;
    manager->UnPause(true);
    EXPECT_FALSE(TimeManager::Paused());
    EXPECT_EQ(unPaused, 1);
}

TEST_F(TimeManagerTest, SecondManagerTakesOverWithAnErrorAndClearsThePause) {
    TimeManager* first = MakeManager("First");
    first->Pause(false);
    // Confirms that the first manager alone is silent, so the error found below must come from the
    // second.
    EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Error, "More than one TimeManager found in the scene."));
    TimeManager* second = MakeManager("Second");
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "More than one TimeManager found in the scene."));
    // The newest manager wins as soon as it is added, without a frame in between, and the pause
    // set through the first one does not carry over.
    EXPECT_EQ(TimeManager::SafeInstance(), second);
    EXPECT_FALSE(TimeManager::Paused());
}

TEST_F(TimeManagerTest, DestroyedInstanceIsReplacedOnNextUse) {
    TimeManager* first = MakeManager();
    world->DestroyImmediate(&first->Owner());
    // SafeInstance only looks and may return null, while Instance creates a manager when there is
    // none. The first one was named "Clock", so the name "TimeManager" below identifies the
    // replacement.
    EXPECT_EQ(TimeManager::SafeInstance(), nullptr);
    TimeManager* made = TimeManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().Name(), "TimeManager");
}

TEST_F(TimeManagerTest, PauseLeftByAGoneManagerDoesNotFreezeTheNextScene) {
    TimeManager* old = MakeManager();
    old->Pause(false);
    world->DestroyImmediate(&old->Owner());
    auto* probe = world->CreateObject("Probe")->AddComponent<FrameTimeProbe>();
    // The probe's read creates a new manager during this frame. The pause has to be gone by then,
    // or the recorded value would be 0.
    Step();
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_FLOAT_EQ(probe->seen[0], dt);
    EXPECT_FALSE(TimeManager::Paused());
}

}  // namespace
