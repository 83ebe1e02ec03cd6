/*
 * Checks how a camera's viewport is fitted to the screen and how the components placed beside it
 * behave over their first frames. The two table tests call the static viewport functions directly
 * with plain aspect ratios; the others share a fixture, build scene objects and step frames before
 * reading the results. Some effects appear as soon as Build returns and others only with Step, so
 * assertions placed between the two tell those phases apart. Rects are fractions of the screen,
 * with y counted from the bottom. The screen size is global state, which the fixture puts back
 * after each test.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraLetterbox.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "presentation/camera/CameraBottomMargin.hpp"
#include "presentation/camera/CameraCrop.hpp"
#include "presentation/camera/CameraSmallComponents.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "presentation/camera/LinkedCamera.hpp"
#include "presentation/camera/MultiPlatformResolutionManager.hpp"
#include "services/events/EventRecords.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using namespace PresentationTests;

// Compares with a tolerance because the fractions come from float divisions, and uses EXPECT so
// that one bad rect reports all four values, each with the name of its case.
void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-5) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-5) << what;
}

// On 2400x1080 a 16:9 picture takes 1.778 / 2.222 = 0.8 of the width, leaving 0.1 on each side. A
// margin of 0.1 leaves 0.9 of the height, so the width shrinks to 0.8 * 0.9 = 0.72 and x becomes
// (1 - 0.72) / 2 = 0.14. On 4:3 the height is 1.333 / 1.778 = 0.75, which still fits into 0.9, so
// only its position changes: 0.1 + (0.9 - 0.75) / 2 = 0.175.
TEST(CameraViewport, BottomMarginTable) {
    struct Case {
        const char* what;
        float screenAspect, margin;
        Engine::Rect expected;
    };
    const float wide = 2400.0f / 1080.0f, classic = 4.0f / 3.0f, hd = 16.0f / 9.0f;
    // Each entry spells out Case because a range-for over a braced list must deduce a single
    // element type.
    for (const Case& c : {
             Case{"2400x1080, no margin: pillar boxes", wide, 0, {0.1f, 0, 0.8f, 1}},
             Case{"2400x1080, margin 0.1: narrower, above the margin", wide, 0.1f, {0.14f, 0.1f, 0.72f, 0.9f}},
             Case{"4:3, margin 0.1: centred above the margin", classic, 0.1f, {0, 0.175f, 1, 0.75f}},
             Case{"4:3, no margin: letter boxes", classic, 0, {0, 0.125f, 1, 0.75f}},
             Case{"equal aspects, no margin: the whole screen", hd, 0, {0, 0, 1, 1}},
         })
        ExpectRect(CameraBottomMargin::MarginViewport(c.screenAspect, hd, c.margin), c.expected, c.what);
}

TEST(CameraViewport, CropTable) {
    struct Case {
        const char* what;
        float screenAspect;
        Engine::Rect expected;
    };
    const float hd = 16.0f / 9.0f;
    // The last case has an aspect of 0, from which no box can be derived; the full screen is
    // expected then, not an empty or infinite rect.
    for (const Case& c : {
             Case{"2400x1080: pillar boxes", 2400.0f / 1080.0f, {0.1f, 0, 0.8f, 1}},
             Case{"4:3: letter boxes", 4.0f / 3.0f, {0, 0.125f, 1, 0.75f}},
             Case{"equal aspects", 1920.0f / 1080.0f, {0, 0, 1, 1}},
             Case{"a screen without height", 0, {0, 0, 1, 1}},
         })
        ExpectRect(CameraCrop::CropViewport(c.screenAspect, hd), c.expected, c.what);
}

class CameraShapersTest : public PresentationFixture {
protected:
    // The size is static, so without this the 2400x1080 set by a test would carry over into later
    // tests of the same process.
    ~CameraShapersTest() override { Engine::Screen::SetSize(Engine::kScreenWidth, Engine::kScreenHeight); }
};

TEST_F(CameraShapersTest, ShapersFitTheCameraToTheScreenOnTheirFirstFrame) {
    // Set before the cameras are built, so that their first frame already sees the wide aspect.
    Engine::Screen::SetSize(2400, 1080);
    Engine::Camera* margined = nullptr;
    Engine::Camera* cropped = nullptr;
    CameraBottomMargin* margin = nullptr;
    Build("Margined", [&](Engine::SceneObject& o) {
        margined = o.AddComponent<Engine::Camera>();
        margin = o.AddComponent<CameraBottomMargin>();
    });
    Build("Cropped", [&](Engine::SceneObject& o) {
        cropped = o.AddComponent<Engine::Camera>();
        o.AddComponent<CameraCrop>();
    });
    ExpectRect(margined->viewport, {0, 0, 1, 1}, "before the first frame");
    Step();
    ExpectRect(margined->viewport, {0.1f, 0, 0.8f, 1}, "margin");
    ExpectRect(cropped->viewport, {0.1f, 0, 0.8f, 1}, "crop");

    // No frame is stepped after this call: the setter itself must reshape the viewport.
    margin->SetVerticalOffset(0.1f);
    EXPECT_FLOAT_EQ(margin->VerticalOffset(), 0.1f);
    ExpectRect(margined->viewport, {0.14f, 0.1f, 0.72f, 0.9f}, "margin set");
}

TEST_F(CameraShapersTest, ResolutionManagerUsesTheMobileRectAndAnnouncesIt) {
    std::vector<Engine::Rect> announced;
    // Listening starts before the camera is built, so an announcement made too early, during
    // Build, would be caught by the empty check below.
    Listen<MultiPlatformResolutionManager::Messages::E_OnRectChange>(
        [&](const MultiPlatformResolutionManager::Messages::E_OnRectChange& e) { announced.push_back(e.rect); });
    Engine::Camera* camera = nullptr;
    Build("Camera", [&](Engine::SceneObject& o) {
        camera = o.AddComponent<Engine::Camera>();
        o.AddComponent<MultiPlatformResolutionManager>();
    });
    // The rect is in place once Build returns, while its event waits for the first frame. It
    // starts at 0.3 and is 0.7 high, so it reaches the top edge.
    EXPECT_EQ(camera->viewport, (Engine::Rect{0, 0.3f, 1, 0.7f}));
    EXPECT_TRUE(announced.empty()) << "announced on the first frame";
    Step();
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], camera->viewport);
}

TEST_F(CameraShapersTest, LinkedCameraFollowsItsTargetAndPlaysItsOwnTransition) {
    Engine::Camera* main = nullptr;
    LetterboxController* mainLetterbox = nullptr;
    Build("Main", [&](Engine::SceneObject& o) {
        main = o.AddComponent<Engine::Camera>();
        mainLetterbox = o.AddComponent<LetterboxController>();
    });
    Engine::Camera* linked = nullptr;
    Engine::CameraLetterbox* linkedLetterbox = nullptr;
    Engine::ScreenTransition* linkedTransition = nullptr;
    Build("Linked", [&](Engine::SceneObject& o) {
        linked = o.AddComponent<Engine::Camera>();
        linkedLetterbox = o.AddComponent<Engine::CameraLetterbox>();
        linkedTransition = o.AddComponent<Engine::ScreenTransition>();
        o.AddComponent<LinkedCamera>()->targetCamera = main;
    });
    // Changed after both cameras were built, so the linked values can match only if they are
    // copied during the step.
    main->orthographicSize = 7;
    main->viewport = {0, 0.1f, 1, 0.8f};
    mainLetterbox->amount = 0.2f;
    Step();
    EXPECT_FLOAT_EQ(linked->orthographicSize, 7);
    EXPECT_EQ(linked->viewport, main->viewport);
    EXPECT_FLOAT_EQ(linkedLetterbox->amount, 0.2f);

    int called = 0;
    Raise(E_CameraTransitionEnter{[&] { ++called; }, [&] { ++called; }});
    EXPECT_TRUE(linkedTransition->IsEntering());
    // Gives the entering a second to play before the exit is requested; the second after that is
    // long enough for the exit to end closed.
    StepSeconds(1);
    Raise(E_CameraTransitionExit{[&] { ++called; }, true});
    EXPECT_TRUE(linkedTransition->IsExiting());
    StepSeconds(1);
    EXPECT_TRUE(linkedTransition->IsClosed());
    EXPECT_EQ(called, 0) << "the requests' callbacks are the main camera's to run";
}

TEST_F(CameraShapersTest, LinkedCameraWithoutATargetLetterboxCopiesSizeAndViewport) {
    // This target has no LetterboxController, so there is no amount to copy and the linked
    // letterbox must keep its own 0.3.
    Engine::Camera* main = nullptr;
    Build("Main", [&](Engine::SceneObject& o) { main = o.AddComponent<Engine::Camera>(); });
    Engine::Camera* linked = nullptr;
    Engine::CameraLetterbox* letterbox = nullptr;
    Build("Linked", [&](Engine::SceneObject& o) {
        linked = o.AddComponent<Engine::Camera>();
        letterbox = o.AddComponent<Engine::CameraLetterbox>();
        letterbox->amount = 0.3f;
        o.AddComponent<LinkedCamera>()->targetCamera = main;
    });
    main->orthographicSize = 4;
    Step();
    EXPECT_FLOAT_EQ(linked->orthographicSize, 4);
    EXPECT_FLOAT_EQ(letterbox->amount, 0.3f);
}

TEST_F(CameraShapersTest, SmallCameraComponents) {
    Engine::Camera* main = nullptr;
    Engine::ScreenTransition* transition = nullptr;
    Build("Main", [&](Engine::SceneObject& o) {
        main = o.AddComponent<Engine::Camera>();
        o.AddComponent<Engine::CameraRig>();
        transition = o.AddComponent<Engine::ScreenTransition>();
        o.AddComponent<FadeAtStart>();
    });
    Engine::Camera* follower = nullptr;
    Build("Follower", [&](Engine::SceneObject& o) {
        follower = o.AddComponent<Engine::Camera>();
        o.AddComponent<ScreenRectFollower>();
    });
    Engine::SceneObject* sign = Build("Sign", [&](Engine::SceneObject& o) { o.AddComponent<CameraBillboard>(); });
    sign->GetTransform().SetRotation(30);
    EXPECT_TRUE(transition->IsClosed());
    // Altered after the follower was built; nothing here hands it the main camera, yet one step
    // must bring its viewport into line.
    main->viewport = {0.2f, 0, 0.6f, 1};
    Step();
    EXPECT_TRUE(transition->IsEntering()) << "the scene's screen opens on the first frame";
    EXPECT_EQ(follower->viewport, main->viewport);
    EXPECT_FLOAT_EQ(sign->GetTransform().Rotation(), 0);
}

TEST_F(CameraShapersTest, LetterboxSlidesToItsRangeAndAnnouncesEachSwitch) {
    LetterboxController* letterbox = nullptr;
    Build("Main", [&](Engine::SceneObject& o) {
        o.AddComponent<Engine::Camera>();
        o.AddComponent<Engine::CameraRig>();
        letterbox = o.AddComponent<LetterboxController>();
        // The first number is the amount when switched off, the second the amount when switched
        // on.
        letterbox->letterboxRange = {0.02f, 0.15f};
        letterbox->animationTime = 0.5f;
    });
    EXPECT_EQ(LetterboxController::Instance(), letterbox);
    std::vector<bool> actions;
    // Records one entry per Set call; a callback fired on each frame of the slide would make the
    // list longer than two.
    letterbox->OnLetterboxAction.Add([&](bool on) { actions.push_back(on); });
    letterbox->Set(true);
    // Half of the 0.5 s animation, so the amount must lie strictly between the ends. The next 0.3
    // s bring the total to 0.55 s, past the end, and the way back gets 0.6 s.
    StepSeconds(0.25);
    EXPECT_GT(letterbox->Amount(), 0.02f);
    EXPECT_LT(letterbox->Amount(), 0.15f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(letterbox->Amount(), 0.15f);
    letterbox->Set(false);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(letterbox->Amount(), 0.02f);
    EXPECT_EQ(actions, (std::vector<bool>{true, false}));
}

}  // namespace
