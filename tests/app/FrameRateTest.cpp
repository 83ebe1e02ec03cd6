#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "character/core/Character.hpp"
#include "engine/Application.hpp"
#include "engine/EnumNames.hpp"
#include "engine/FrameStepper.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/platform/SdlEvents.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;

/// Calls `onFrame` at the end of every world frame, after the hero has moved.
class FrameProbe : public Component {
public:
    std::function<void()> onFrame;

protected:
    void LateUpdate() override {
        if (onFrame) onFrame();
    }
};

// The shipped test level played on displays of different rates, through the frame loop the
// window uses: the real time of each presented frame goes to the stepper, and the keys the
// player pressed since the previous presented frame reach the input before it, as the window's
// event pump hands them over.
class FrameRate : public TestSupport::EngineFixture {
protected:
    FrameRate() {
        Brem::Core::Reset();
        dt = static_cast<float>(FrameStepper::DefaultStep);
    }
    ~FrameRate() override { Brem::Core::Reset(); }
    void SetUp() override {
        // Saves and the log go to the test's own folder, never the player's (tests run side by side).
        Engine::Application::SetPersistentDataPath(TempDir());
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        Resources::ClearCache();
        stepper = std::make_unique<FrameStepper>(*world);
        systems = App::AddGameSystems(*world, nullptr, AudioOutput::Silent);
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->SetBuildList(JsonSceneSource::LoadBuildList());
        ASSERT_TRUE(Brem::GameInitializer::Load(
            Brem::ProviderList::AddTo, Brem::Services::Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
        world->LoadSceneImmediate("Scenes/TestLevel");
        SceneObject* o = world->Find("Hero");
        ASSERT_NE(o, nullptr);
        hero = o->GetComponent<Stridekit::Character>();
        ASSERT_NE(hero, nullptr);
        Step();
    }
    void TearDown() override {
        Engine::Application::SetPersistentDataPath({});
        Resources::ClearCache();
        LayerMask::ResetToDefaults();
    }

    /// A key going down or up at a moment of real time since the display started.
    struct KeyChange {
        double at;
        KeyCode key;
        bool down;
    };

    /// Presents `frames` frames at `fps`; after each, `seen` gets the real time shown.
    void Play(int fps, int frames, std::vector<KeyChange> changes, const std::function<void(double)>& seen) {
        std::stable_sort(changes.begin(), changes.end(),
                         [](const KeyChange& a, const KeyChange& b) { return a.at < b.at; });
        size_t next = 0;
        for (int f = 1; f <= frames; ++f) {
            const double now = static_cast<double>(f) / fps;
            for (; next < changes.size() && changes[next].at <= now + 1e-9; ++next) {
                if (changes[next].down) Keys().PressKey(changes[next].key);
                else Keys().ReleaseKey(changes[next].key);
            }
            stepper->Advance(1.0 / fps);
            if (seen) seen(now);
        }
    }

    /// How high the hero gets over the next two seconds of the display.
    float Peak(int fps, std::vector<KeyChange> changes) {
        const float ground = At().y;
        float peak = ground;
        Play(fps, 2 * fps, std::move(changes), [&](double) { peak = std::max(peak, At().y); });
        return peak - ground;
    }

    /// How high the hero gets over two seconds of a display of `fps` whose keys come the way the
    /// window's do: through SDL's event queue, each stamped with the moment it happened and queued
    /// by then, and handed over by the window's frame loop, which tells the queue up to which
    /// moment each step takes events. The height is looked at in every world frame.
    float PeakThroughTheEventQueue(int fps, const std::vector<KeyChange>& changes) {
        SdlEvents events;
        std::string error;
        EXPECT_TRUE(events.Start(error)) << error;
        systems.input->SetEventSource(&events);
        FrameStepper display(*world);
        const float ground = At().y;
        float peak = ground;
        auto* probe = world->CreateObject("Peak")->AddComponent<FrameProbe>();
        probe->onFrame = [&] { peak = std::max(peak, At().y); };
        const double start = 10;  // the display's first moment on SDL's clock
        size_t next = 0;
        double last = start;
        for (int f = 1; f <= 2 * fps; ++f) {
            const double now = start + static_cast<double>(f) / fps;
            for (; next < changes.size() && start + changes[next].at <= now; ++next) {
                const std::string line = std::string("0 ") + (changes[next].down ? "down " : "up ") +
                                         std::string(EnumUtils<KeyCode>::ToString(changes[next].key));
                events.PushAt(InputScript::Parse(line).Events().front(), -1, start + changes[next].at);
            }
            display.Advance(now - last, std::numeric_limits<std::int64_t>::max(),
                            [&](double before) { events.SetDueTime(now - before); });
            last = now;
        }
        probe->onFrame = nullptr;
        systems.input->SetEventSource(nullptr);
        return peak - ground;
    }

    ScriptedInput& Keys() { return systems.input->State().Script(); }
    Vec2 At() const { return hero->GetTransform().Position2D(); }
    void Place(Vec2 where) {
        hero->GetTransform().SetPosition(Vec3(where));
        hero->SetVelocity({});
        Step(20);
    }

    std::unique_ptr<FrameStepper> stepper;
    App::GameSystems systems;
    Stridekit::Character* hero = nullptr;
};

const int kDisplayRates[] = {30, 60, 144};

TEST_F(FrameRate, ATapAndAHeldJumpReachTheSameHeightsOnEveryDisplay) {
    std::vector<float> taps, holds;
    for (int fps : kDisplayRates) {
        SCOPED_TRACE(fps);
        Place({6, 0});
        // The quickest tap there is: down and up again between two presented frames.
        taps.push_back(Peak(fps, {{0.05, KeyCode::Z, true}, {0.05, KeyCode::Z, false}}));
        ASSERT_TRUE(hero->Grounded());
        Place({6, 0});
        holds.push_back(Peak(fps, {{0.05, KeyCode::Z, true}, {0.75, KeyCode::Z, false}}));
        ASSERT_TRUE(hero->Grounded());
    }
    for (size_t i = 1; i < taps.size(); ++i) {
        EXPECT_EQ(taps[i], taps[0]) << kDisplayRates[i] << " fps against " << kDisplayRates[0];
        EXPECT_EQ(holds[i], holds[0]) << kDisplayRates[i] << " fps against " << kDisplayRates[0];
    }
    // The shipped hero jumps 1 unit at the least and 3.5 at the most.
    EXPECT_GE(taps[0], 1.0f);
    EXPECT_LT(taps[0], 1.5f);
    EXPECT_NEAR(holds[0], 3.5f, 0.1f);
}

TEST_F(FrameRate, ATapAsLongAsOneStepJumpsAsHighOnEveryDisplayThroughTheEventQueue) {
    // Down within one step's time and up within the next: the key is held for one step, however
    // many steps the display runs per presented frame. At 30 Hz both steps of one presented frame
    // would otherwise see it held (the release comes with the next presented frame).
    const std::vector<KeyChange> tap = {{0.055, KeyCode::Z, true}, {0.075, KeyCode::Z, false}};
    std::vector<float> peaks;
    for (int fps : kDisplayRates) {
        SCOPED_TRACE(fps);
        Place({6, 0});
        peaks.push_back(PeakThroughTheEventQueue(fps, tap));
        ASSERT_TRUE(hero->Grounded());
    }
    for (size_t i = 1; i < peaks.size(); ++i)
        EXPECT_EQ(peaks[i], peaks[0]) << kDisplayRates[i] << " fps against " << kDisplayRates[0];
    EXPECT_GE(peaks[0], 1.0f) << "a jump";
    // A tap held for two steps goes higher: the queue's timing is what the heights depend on.
    Place({6, 0});
    EXPECT_GT(PeakThroughTheEventQueue(60, {{0.055, KeyCode::Z, true}, {0.092, KeyCode::Z, false}}), peaks[0]);
}

TEST_F(FrameRate, APunchTappedBetweenTwoFramesIsThrownOnEveryDisplay) {
    for (int fps : kDisplayRates) {
        SCOPED_TRACE(fps);
        Place({6, 0});
        bool punched = false;
        Play(fps, fps / 2, {{0.05, KeyCode::X, true}, {0.05, KeyCode::X, false}}, [&](double) {
            punched = punched || hero->GetAnimationState() == Stridekit::AnimationState::ATTACK_PUNCH;
        });
        EXPECT_TRUE(punched);
        Play(fps, fps, {}, nullptr);  // the punch ends
    }
}

TEST_F(FrameRate, TheJumpLeewayAfterWalkingOffAnEdgeLastsTheSameRealTimeOnEveryDisplay) {
    const float leeway = 0.1f;  // the shipped hero's grounded leeway, in seconds of game time
    SceneObject* plank = world->Find("Level/Platform 2");
    ASSERT_NE(plank, nullptr);
    const Vec3 top = plank->GetTransform().Position() + Vec3(0, 0.25f, 0);
    auto* probe = world->CreateObject("Probe")->AddComponent<FrameProbe>();
    std::vector<int> lasted;
    for (int fps : kDisplayRates) {
        SCOPED_TRACE(fps);
        Place({top.x + 1, top.y});
        ASSERT_TRUE(hero->Grounded());
        // The world frames from the one in which the feet leave the plank to the one in which
        // the hero's own clock says the leeway is over.
        int frame = 0;
        std::optional<int> left, over;
        probe->onFrame = [&] {
            ++frame;
            if (!left && At().y < top.y - 1e-4f) left = frame;
            if (left && !over && hero->TimeSinceGroundedOrOnLadder() > leeway) over = frame;
        };
        Keys().PressKey(KeyCode::RightArrow);
        Play(fps, fps, {}, nullptr);
        Keys().ReleaseKey(KeyCode::RightArrow);
        probe->onFrame = nullptr;
        ASSERT_TRUE(left && over) << "the hero walked off the plank and fell";
        lasted.push_back(*over - *left);
    }
    // Every world frame is a sixtieth of a second of real time, whatever the display's rate.
    for (size_t i = 1; i < lasted.size(); ++i) EXPECT_EQ(lasted[i], lasted[0]) << kDisplayRates[i] << " fps";
    EXPECT_GT(lasted[0], 0);
    EXPECT_LE(lasted[0], 6) << "at most the leeway's tenth of a second";
}

TEST_F(FrameRate, WalkingAndRunningDownTheSecondSlopeKeepsTheFeetOnTheGroundOnEveryDisplay) {
    auto* probe = world->CreateObject("Probe")->AddComponent<FrameProbe>();
    for (int fps : kDisplayRates) {
        for (bool run : {false, true}) {
            SCOPED_TRACE(std::to_string(fps) + (run ? " fps, running" : " fps, walking"));
            Place({48, 4});
            int frames = 0, airborne = 0;
            probe->onFrame = [&] {
                if (At().x > 58) return;  // down at the foot
                ++frames;
                if (hero->GroundedFootCount() == 0) ++airborne;
            };
            Keys().PressKey(KeyCode::RightArrow);
            if (run) Keys().PressKey(KeyCode::LeftShift);
            Play(fps, 5 * fps / 2, {}, nullptr);
            Keys().ReleaseKey(KeyCode::RightArrow);
            Keys().ReleaseKey(KeyCode::LeftShift);
            probe->onFrame = nullptr;
            EXPECT_GT(frames, 60) << "down the whole slope";
            EXPECT_EQ(airborne, 0) << "of " << frames << " world frames";
            EXPECT_GT(At().x, 58.0f);
        }
    }
}

}  // namespace
