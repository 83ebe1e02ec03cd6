#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderSystem.hpp"
#include "presentation/camera/CameraController.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "engine/Time.hpp"
#include "run/endingscene/EndingDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The screen of the shipped gameplay scene as a player sees it: the run's opening, the ending's
// hand-over and the closes of the scene go through the camera control on the main camera, which
// closes and opens the picture over time. The game starts as the executable does (the real ending
// and scene services) and runs at 60 frames a second.
class GameplayScreen : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        // Every frame is drawn, as the window shows it.
        systems.render->drawWithoutPresenter = true;
    }
    /// Loads the scene and finds the camera's parts; no frame has run yet.
    void Load() {
        ASSERT_TRUE(LoadGameplay());
        CameraRig* rig = CameraRig::Instance();
        ASSERT_NE(rig, nullptr);
        transition = rig->Owner().GetComponent<ScreenTransition>();
        controller = rig->Owner().GetComponent<CameraController>();
        ASSERT_NE(transition, nullptr);
        ASSERT_NE(controller, nullptr);
        listener = world->CreateObject("Listener");
    }
    std::string Scene() const { return world->ActiveScene().name; }
    /// A pixel of the sky, half way between the top of the picture and its middle: under the
    /// closing bars while they cover most of the picture, below the cinematics' letterbox.
    Color32 Sky() const { return systems.render->GetFramebuffer().GetPixel(160, 45); }

    ScreenTransition* transition = nullptr;
    CameraController* controller = nullptr;
    SceneObject* listener = nullptr;
};

TEST_F(GameplayScreen, TheRunsOpeningOpensTheScreenOverFramesWhileTheWakeUpPlays) {
    Load();
    EXPECT_TRUE(transition->IsClosed()) << "the scene starts behind a closed screen";
    Step();
    EXPECT_TRUE(transition->IsEntering()) << "the first frame starts the opening";
    CinematicManager* wakeUp = AppTests::WakeUpCinematic(*world);
    ASSERT_NE(wakeUp, nullptr);
    EXPECT_TRUE(wakeUp->Playing()) << "the wake-up was chosen as the opening began";
    EXPECT_EQ(Sky(), Color32(0, 0, 0, 255)) << "still all but covered";

    std::vector<float> covers{transition->Cover()};
    for (int i = 0; i < 60 && !transition->IsOpen(); ++i) {
        Step();
        covers.push_back(transition->Cover());
    }
    ASSERT_TRUE(transition->IsOpen());
    // 0.4 s of opening: about 24 frames, each showing less of the cover than the last.
    EXPECT_GE(covers.size(), 23u);
    EXPECT_LE(covers.size(), 26u);
    for (size_t i = 1; i < covers.size(); ++i) EXPECT_LT(covers[i], covers[i - 1]) << "frame " << i;
    EXPECT_GT(covers[covers.size() / 2], 0.2f) << "half way the screen is still half shut";
    EXPECT_LT(covers[covers.size() / 2], 0.8f);
    EXPECT_NE(Sky(), Color32(0, 0, 0, 255)) << "the level shows once open";
}

TEST_F(GameplayScreen, ARespawnRunGivesTheHeroToThePlayerOnlyAfterTheScreenHasOpened) {
    RespawnState respawn;
    respawn.point = {30, 0};
    respawn.respawnId = 4;
    Core::Get<ISessionService>()->SetRespawn(respawn);
    Load();
    // The player holds the arrow from the first frame: the hero walks once he is the player's.
    Hold(KeyCode::RightArrow);
    int openAt = -1, walksAt = -1;
    for (int frame = 1; frame <= 8 * 60 && walksAt < 0; ++frame) {
        Step();
        if (openAt < 0 && transition->IsOpen()) openAt = frame;
        if (At().x > 30.1f) walksAt = frame;
    }
    Let(KeyCode::RightArrow);
    EXPECT_GE(openAt, 23) << "the opening takes its time (0.4 s)";
    EXPECT_LE(openAt, 26);
    ASSERT_GE(walksAt, 0) << "the respawn gives the hero back";
    EXPECT_GT(walksAt, openAt) << "not while the screen is opening";
    // The respawn cinematic brings him back in the time tornado: half a second, the tornado's sweep
    // from the screen's left edge to him, and 0.3 s more before he is handed over.
    // Without the tornado that would be 0.8 s (48 frames) and a few frames to get going.
    EXPECT_GT(walksAt, 56) << "not before the tornado has reached him";
    EXPECT_LE(walksAt, 48 + 5 * 60 + 8) << "at the latest after the whole sweep";
}

TEST_F(GameplayScreen, ACloseMarkedBlockedKeepsTheScreenClosedForTheRestOfTheScene) {
    Load();
    ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    ASSERT_TRUE(StepUntil([&] { return transition->IsOpen(); }, 2));
    int first = 0, second = 0, third = 0;
    Events::Trigger<E_CameraTransitionExit>(E_CameraTransitionExit{[&] { ++first; }, true});
    Step();
    EXPECT_EQ(first, 0) << "the screen is only starting to close";
    EXPECT_TRUE(transition->IsExiting());
    ASSERT_TRUE(StepUntil([&] { return first > 0; }, 1));
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(transition->IsClosed());
    EXPECT_TRUE(controller->TransitionBlocked());

    Events::Trigger<E_CameraTransitionExit>(E_CameraTransitionExit{[&] { ++second; }, false});
    StepSeconds(1);
    EXPECT_EQ(second, 0) << "a later close is ignored";

    // Opening is always served; closing stays refused.
    Events::Trigger<E_CameraTransitionEnter>(E_CameraTransitionEnter{});
    ASSERT_TRUE(StepUntil([&] { return transition->IsOpen(); }, 1));
    Events::Trigger<E_CameraTransitionExit>(E_CameraTransitionExit{[&] { ++third; }, false});
    StepSeconds(1);
    EXPECT_EQ(third, 0);
    EXPECT_TRUE(transition->IsOpen()) << "nothing closes it again";
    EXPECT_EQ(first, 1) << "the accepted close's action ran once";
}

TEST_F(GameplayScreen, EndingARunClosesTheScreenBeforeTheEndingSceneLoads) {
    Load();
    ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    int closes = 0;
    bool blocked = false;
    Events::Subscribe<E_CameraTransitionExit>(
        listener, std::function<void(const E_CameraTransitionExit&)>([&](const E_CameraTransitionExit& e) {
            ++closes;
            blocked = e.blocked;
        }));
    Place({56, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return closes > 0; }, 10)) << "the spikes end the run";
    Let(KeyCode::RightArrow);
    EXPECT_TRUE(blocked) << "the hand-over keeps the screen closed";
    EXPECT_FALSE(Core::Get<IProgressionService>()->IsEndingUnlocked(EndingTypes::FallIntoSpikes))
        << "unlocked once the screen is closed";

    // Each frame of the close, until the ending scene replaces the level.
    std::vector<float> covers{transition->Cover()};
    for (int i = 0; i < 2 * 60; ++i) {
        Step();
        if (Scene() != "Scenes/Gameplay") break;
        covers.push_back(transition->Cover());
    }
    ASSERT_EQ(Scene(), "Scenes/Ending");
    EXPECT_TRUE(Core::Get<IProgressionService>()->IsEndingUnlocked(EndingTypes::FallIntoSpikes));
    // 0.5 s of closing, about 30 frames, the cover growing each frame; the scene changes at the
    // end of the frame the screen is shut in.
    EXPECT_GE(covers.size(), 28u);
    EXPECT_LE(covers.size(), 31u);
    for (size_t i = 1; i < covers.size(); ++i) EXPECT_GT(covers[i], covers[i - 1]) << "frame " << i;
    EXPECT_GT(covers.back(), 0.9f) << "all but shut on the level's last frame";
    EXPECT_EQ(closes, 1);
}

// Whatever asks to open the screen while the run's ending closes it, the close reaches its end:
// the ending is stored in the slot and the ending scene shows it.
struct OpenDuringTheEndingsClose {
    const char* what;
    std::function<void(CameraController&)> request;
};

const OpenDuringTheEndingsClose kOpenRequests[] = {
    {"ASkippedCinematicsEnd",
     [](CameraController&) { Events::Trigger<E_CameraTransitionEnter>(E_CameraTransitionEnter{}); }},
    {"AnOpeningWithItsCallbacks",
     [](CameraController&) { Events::Trigger<E_CameraTransitionEnter>(E_CameraTransitionEnter{[] {}, [] {}}); }},
    {"ACameraRefreshAtTimeScale0",
     [](CameraController& controller) {
         Time::SetTimeScale(0);
         controller.Refresh();
     }},
    {"TheCamerasSwitchedBackOnAtTimeScale0",
     [](CameraController& controller) {
         Time::SetTimeScale(0);
         controller.ActivateCameras(true);
     }},
    {"TheCreditsMoveOfTheViewport",
     [](CameraController&) {
         Events::Trigger<E_CameraPrepareForCredits>(E_CameraPrepareForCredits{0, Rect{0, 0.1f, 1, 0.8f}});
     }},
};

/// (which request, how many frames into the close it comes)
class OpenRequestDuringTheEndingsClose : public GameplayScreen,
                                         public testing::WithParamInterface<std::tuple<size_t, int>> {};

TEST_P(OpenRequestDuringTheEndingsClose, LosesNoEnding) {
    const auto [which, framesIntoTheClose] = GetParam();
    Load();
    ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    bool closing = false;
    Events::Subscribe<E_CameraTransitionExit>(
        listener, std::function<void(const E_CameraTransitionExit&)>(
                      [&closing](const E_CameraTransitionExit& e) { closing = closing || e.blocked; }));
    Place({56, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return closing; }, 10)) << "the spikes end the run";
    Let(KeyCode::RightArrow);
    Step(framesIntoTheClose);
    ASSERT_EQ(Scene(), "Scenes/Gameplay") << "still closing";
    kOpenRequests[which].request(*controller);
    for (int i = 0; i < 3 * 60 && Scene() == "Scenes/Gameplay"; ++i) Step();
    Time::SetTimeScale(1);
    EXPECT_EQ(Scene(), "Scenes/Ending");
    EXPECT_TRUE(Core::Get<IProgressionService>()->IsEndingUnlocked(EndingTypes::FallIntoSpikes)) << "stored";
    Step();
    EXPECT_EQ(EndingDirector::currentLoadedEnding(), EndingTypes::FallIntoSpikes) << "shown";
}

INSTANTIATE_TEST_SUITE_P(EachRequest, OpenRequestDuringTheEndingsClose,
                         testing::Combine(testing::Range<size_t>(0, std::size(kOpenRequests)), testing::Values(0, 12)),
                         [](const testing::TestParamInfo<std::tuple<size_t, int>>& info) {
                             return std::string(kOpenRequests[std::get<0>(info.param)].what) + "At" +
                                    std::to_string(std::get<1>(info.param)) + "Frames";
                         });

}  // namespace
