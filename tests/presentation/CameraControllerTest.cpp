/*
 * Sends camera events and direct calls to a CameraController and checks its effect on the screen
 * transition, the shaker, the rig, the rooms and the cameras. BuildCamera only assembles the
 * scene; requests raised before the first frame reach nobody, so tests usually build, step once
 * and then raise. Counters in the event callbacks show which requests were served and how often.
 * Closing and opening take 0.5 s each, so a wait of one second lets either finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationFixture.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/effects/Bloom.hpp"
#include "engine/render/Camera.hpp"
#include "presentation/camera/CameraController.hpp"
#include "presentation/camera/LetterboxController.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using namespace PresentationTests;

/// The main camera as the game's scenes build it: camera, rig following a target, two rooms
/// side by side, a shaker, a screen transition (0.5 s each way), the letterbox and the
/// controller; plus a second camera below it.
class CameraControllerTest : public PresentationFixture {
protected:
    // The flags leave out a part so that the controller can be tested without it. The pointer of a
    // part left out is not touched, so a test must not use it.
    void BuildCamera(bool withRooms = true, bool withShaker = true, bool withTransition = true) {
        target = world->CreateObject("Hero");
        target->GetTransform().SetPosition({5, 5, 0});
        cameraObject = Build("Main Camera", [&](Engine::SceneObject& o) {
            o.SetTag("MainCamera");
            camera = o.AddComponent<Engine::Camera>();
            rig = o.AddComponent<Engine::CameraRig>();
            // No smoothing lets the camera keep up with the target within a frame; tests that need
            // it to lag raise the values.
            rig->horizontalSmoothness = rig->verticalSmoothness = 0;
            Engine::CameraTarget t;
            t.target = target;
            rig->initialTargets.push_back(t);
            if (withRooms) {
                rooms = o.AddComponent<Engine::CameraRooms>();
                // Room a spans x 0 to 40 and room b 40 to 80, so the hero at x 5 starts in a.
                rooms->rooms.push_back(Engine::CameraRoom{"a", {0, 0, 40, 22.5f}, 0.5f, {}});
                rooms->rooms.push_back(Engine::CameraRoom{"b", {40, 0, 40, 22.5f}, 0.5f, {}});
            }
            if (withShaker) shaker = o.AddComponent<Engine::CameraShaker>();
            if (withTransition) transition = o.AddComponent<Engine::ScreenTransition>();
            o.AddComponent<LetterboxController>();
            controller = o.AddComponent<CameraController>();
        });
        // Built as a child of the main camera, which is how ActivateCameras comes to reach it.
        overlay = Build(
            "Overlay Camera", [&](Engine::SceneObject& o) { overlayCamera = o.AddComponent<Engine::Camera>(); },
            &cameraObject->GetTransform());
    }

    // Plain pointers into the world, filled by BuildCamera. They dangle once the camera or the
    // world is destroyed, until BuildCamera runs again.
    Engine::SceneObject* target = nullptr;
    Engine::SceneObject* cameraObject = nullptr;
    Engine::SceneObject* overlay = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Camera* overlayCamera = nullptr;
    Engine::CameraRig* rig = nullptr;
    Engine::CameraRooms* rooms = nullptr;
    Engine::CameraShaker* shaker = nullptr;
    Engine::ScreenTransition* transition = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, BlockingCloseIgnoresLaterClosesButServesOpens) {
    BuildCamera();
    Step();
    int firstClosed = 0, secondClosed = 0, started = 0, opened = 0;
    Raise(E_CameraTransitionExit{[&] { ++firstClosed; }, true});
    // Arrives while the first close blocks, so it is dropped and its callback never runs, not even
    // later.
    Raise(E_CameraTransitionExit{[&] { ++secondClosed; }, false});
    EXPECT_TRUE(controller->TransitionBlocked());
    StepSeconds(1);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 0);
    EXPECT_TRUE(transition->IsClosed());

    // Another close after the screen is shut is ignored as well.
    Raise(E_CameraTransitionExit{[&] { ++secondClosed; }, false});
    StepSeconds(1);
    EXPECT_EQ(secondClosed, 0);

    // The first callback runs when the screen is fully open, the second when the opening starts.
    // The block holds back closes only, so this request is served.
    Raise(E_CameraTransitionEnter{[&] { ++opened; }, [&] { ++started; }});
    EXPECT_EQ(started, 1) << "the opening's start runs inside the raise";
    EXPECT_EQ(opened, 0);
    StepSeconds(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(transition->IsOpen());
}

TEST_F(CameraControllerTest, CloseWithoutBlockingLetsTheNextCloseThrough) {
    BuildCamera();
    Step();
    int closed = 0;
    Raise(E_CameraTransitionExit{[&] { ++closed; }, false});
    StepSeconds(1);
    Raise(E_CameraTransitionEnter{});
    StepSeconds(1);
    // Adds 10 where the first close adds 1, so the total of 11 shows both closes served, once
    // each.
    Raise(E_CameraTransitionExit{[&] { closed += 10; }, false});
    StepSeconds(1);
    EXPECT_EQ(closed, 11);
    EXPECT_FALSE(controller->TransitionBlocked());
}

TEST_F(CameraControllerTest, RequestsBeforeTheFirstFrameReachNobody) {
    BuildCamera();
    int started = 0;
    // The controller is not listening yet, and the request is lost, not kept for later: after the
    // step the count is 1, not 2.
    Raise(E_CameraTransitionEnter{{}, [&] { ++started; }});
    EXPECT_EQ(started, 0);
    Step();
    Raise(E_CameraTransitionEnter{{}, [&] { ++started; }});
    EXPECT_EQ(started, 1);
}

TEST_F(CameraControllerTest, WithoutATransitionTheScreenEventsAreNotServed) {
    BuildCamera(true, true, false);
    Step();
    int started = 0, closed = 0;
    // Asks for blocking, yet with no transition to close the controller must not end up blocked.
    Raise(E_CameraTransitionExit{[&] { ++closed; }, true});
    Raise(E_CameraTransitionEnter{{}, [&] { ++started; }});
    StepSeconds(1);
    EXPECT_EQ(started + closed, 0);
    EXPECT_FALSE(controller->TransitionBlocked());
}

TEST_F(CameraControllerTest, ShakeRestartsAndAnnouncesItsEndOnce) {
    BuildCamera();
    Step();
    int completed = 0;
    Listen<E_CameraShakeComplete>([&] { ++completed; });
    E_CameraShake shake;
    shake.shakePreset.duration = 0.5f;
    Raise(shake);
    EXPECT_TRUE(shaker->IsShaking());
    // The second shake starts at 0.25 s and lasts until 0.75 s. At 0.65 s the first would have
    // been over, so a shake still running with no completion shows the restart; at 0.85 s the
    // second has ended.
    StepSeconds(0.25);
    // A second shake stops the first (which then never completes) and starts anew.
    Raise(shake);
    StepSeconds(0.4);
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_EQ(completed, 0);
    StepSeconds(0.2);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(completed, 1);
}

TEST_F(CameraControllerTest, WithoutAShakerShakesAreNotServed) {
    BuildCamera(true, false, true);
    Step();
    // There is nothing to shake, so the event only has to pass without an exception.
    EXPECT_NO_THROW(Raise(E_CameraShake{}));
}

TEST_F(CameraControllerTest, RoomChangesAreAnnouncedWithTheRoomsIndexAndId) {
    BuildCamera();
    std::vector<E_CameraOnRoomEnter> entered;
    // Has to listen before the first step, because the rig announces its starting room there.
    Listen<E_CameraOnRoomEnter>([&](const E_CameraOnRoomEnter& e) { entered.push_back(e); });
    Step();
    ASSERT_EQ(entered.size(), 1u) << "the first room is entered when the rig starts";
    EXPECT_EQ(entered[0].id, 0);
    EXPECT_EQ(entered[0].name, "a");

    target->GetTransform().SetPosition({50, 5, 0});
    Step();
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[1].id, 1);
    EXPECT_EQ(entered[1].name, "b");

    // Lies outside both rooms, which is announced as index -1 with an empty name.
    target->GetTransform().SetPosition({200, 5, 0});
    Step();
    ASSERT_EQ(entered.size(), 3u);
    EXPECT_EQ(entered[2].id, -1);
    EXPECT_EQ(entered[2].name, "");
}

TEST_F(CameraControllerTest, RefreshOpensTheScreenOnlyWhileTimeIsStopped) {
    BuildCamera();
    Step();
    for (float scale : {1.0f, 0.0f}) {
        Raise(E_CameraTransitionExit{});
        StepSeconds(1);
        ASSERT_TRUE(transition->IsClosed());
        // The scale is set only after the close has finished, so both rounds start from a shut
        // screen.
        Engine::Time::SetTimeScale(scale);
        controller->Refresh();
        // With scale 0 the opening must still run to its end, so it cannot depend on scaled time.
        StepSeconds(1);
        EXPECT_EQ(transition->IsOpen(), scale == 0) << "time scale " << scale;
        // Restores the time scale and opens the screen, which is still shut after the round at
        // scale 1, so the next round can close it again.
        Engine::Time::SetTimeScale(1);
        Raise(E_CameraTransitionEnter{});
        StepSeconds(1);
    }
}

TEST_F(CameraControllerTest, RefreshCentresTheRigOnItsTargets) {
    // Built without rooms, so no room limits keep the camera away from the target.
    BuildCamera(false);
    rig->horizontalSmoothness = rig->verticalSmoothness = 5;
    Step();
    target->GetTransform().SetPosition({30, 8, 0});
    Step();
    // Makes sure the smoothed rig really lags behind, or the check after Refresh would prove
    // nothing.
    ASSERT_GT(std::fabs(cameraObject->GetTransform().Position().x - 30), 1);
    controller->Refresh();
    EXPECT_NEAR(cameraObject->GetTransform().Position().x, 30, 1e-3);
    EXPECT_NEAR(cameraObject->GetTransform().Position().y, 8, 1e-3);
}

TEST_F(CameraControllerTest, TouchLayoutChangesRefreshTheRigWhileTouchControlsExist) {
    for (bool available : {false, true}) {
        // Set before the camera is built, because the controller decides on listening when the
        // camera starts up.
        uiInput->available = available;
        uiInput->dataChanged.Invoke({});  // nothing listens before the camera wakes
        BuildCamera(false);
        rig->horizontalSmoothness = 5;
        Step();
        target->GetTransform().SetPosition({30, 5, 0});
        Step();
        uiInput->dataChanged.Invoke({});
        // The camera must reach x 30 exactly when touch controls are available; otherwise it still
        // lags behind its target.
        EXPECT_EQ(std::fabs(cameraObject->GetTransform().Position().x - 30) < 1e-3, available)
            << "available " << available;
        EXPECT_EQ(uiInput->dataChanged.Count(), available ? 1u : 0u);
        // Removes the camera, and below its target, so that the next round builds a fresh pair.
        world->DestroyImmediate(cameraObject);
        EXPECT_EQ(uiInput->dataChanged.Count(), 0u) << "the listener leaves with the camera";
        world->DestroyImmediate(target);
    }
}

TEST_F(CameraControllerTest, ActivateCamerasSwitchesEveryCameraBelowIncludingInactiveOnes) {
    BuildCamera();
    // Inactive before the first frame, so the controller has to find its camera even though the
    // object is switched off.
    overlay->SetActive(false);
    Step();
    controller->ActivateCameras(false);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(overlayCamera->Enabled());
    // Moved while the cameras are off. No frame runs afterwards, so switching them on must itself
    // bring the rig to the target, within the limits of room a.
    target->GetTransform().SetPosition({10, 6, 0});
    controller->ActivateCameras(true);
    EXPECT_TRUE(camera->Enabled());
    EXPECT_TRUE(overlayCamera->Enabled());
    EXPECT_NEAR(cameraObject->GetTransform().Position().y,
                Engine::CameraRooms::ClampToRoom({10, 6}, {0, 0, 40, 22.5f}, camera->ViewSize()).y, 1e-3);
}

TEST_F(CameraControllerTest, CreditsCloseMoveTheViewportAndOpenWithoutRepeatingOldCallbacks) {
    BuildCamera();
    Step();
    int started = 0, opened = 0;
    // Leaves used callbacks behind; the opening after the credits close must not run them a second
    // time.
    Raise(E_CameraTransitionEnter{[&] { ++opened; }, [&] { ++started; }});
    StepSeconds(1);
    ASSERT_EQ(started + opened, 2);

    Raise(E_CameraPrepareForCredits{2, {0.1f, 0.2f, 0.5f, 0.6f}});
    EXPECT_TRUE(transition->IsExiting());
    // After 0.6 s the close of 0.5 s is done, the viewport has moved and the opening is under way.
    // Another 0.6 s completes it.
    StepSeconds(0.6);
    EXPECT_EQ(camera->viewport, (Engine::Rect{0.1f, 0.2f, 0.5f, 0.6f}));
    EXPECT_TRUE(transition->IsEntering());
    StepSeconds(0.6);
    EXPECT_TRUE(transition->IsOpen());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(CameraControllerTest, BloomOnTheCameraIsSwitchedOffWhenItWakes) {
    Engine::Bloom* bloom = nullptr;
    Build("Camera", [&](Engine::SceneObject& o) {
        o.AddComponent<Engine::Camera>();
        bloom = o.AddComponent<Engine::Bloom>();
        o.AddComponent<CameraController>();
    });
    // No frame has run, so the bloom must go off while the object is being built.
    EXPECT_FALSE(bloom->Enabled());
}

TEST_F(CameraControllerTest, RoomSizeFitsTheNarrowerSideOfTheRoom) {
    struct Case {
        Engine::Rect room;
        float expected;
    };
    // The view is 40 x 22.5 units at size 11.25 (16:9).
    for (Case c : {Case{{0, 0, 20, 30}, 20 / (16.0f / 9.0f) * 0.5f}, Case{{0, 0, 80, 10}, 5}}) {
        // Each case gets a new world with its own event controller, so nothing of the previous
        // camera remains.
        world = std::make_unique<Engine::World>();
        world->CreateObject("EventController")->AddComponent<SimpleEventController>();
        BuildCamera();
        // Replaces the two standard rooms before the first step, so the rig starts in the room of
        // this case.
        rooms->rooms = {Engine::CameraRoom{"only", c.room, 0, {}}};
        // One unit inside the corner keeps the target within the room in both cases.
        target->GetTransform().SetPosition({c.room.x + 1, c.room.y + 1, 0});
        Step();
        // The size is half the view height, and the smaller fit wins. For 20 x 30 the width allows
        // 20 / (16/9) / 2 = 5.625 and the height 15, so 5.625; for 80 x 10 the width allows 22.5
        // and the height 5, so 5.
        controller->ResetToRoomSize();
        EXPECT_NEAR(camera->orthographicSize, c.expected, 1e-4) << c.room.width << " x " << c.room.height;
    }
}

}  // namespace
