/*
 * Writes one JSON scene into a temporary content folder, loads it through the engine's scene
 * source and checks that the camera components carry the values given in the text. The fields are
 * read straight after the load, before a frame has run. One Step at the end then shows the target,
 * its offset and the boundary working together in the camera's position. The content path and the
 * resource caches outlive a single test, so SetUp points them at the folder and TearDown clears
 * them again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraLetterbox.hpp"
#include "engine/camera/CameraLink.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/effects/Bloom.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "engine/effects/ScreenFlash.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// The rig and the effects as a scene file gives them: every setting by its field name, enum
// values by their names.
constexpr const char* kScene = R"({
  "objects": [
    {"name": "Hero", "position": [12, 4]},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"type": "Camera"},
      {"type": "CameraRig", "initialTargets": [{"target": "Hero", "verticalInfluence": 0.5, "offset": [0, 2]}],
       "horizontalSmoothness": 0, "verticalSmoothness": 0, "snapToPixels": true, "time": "Unscaled"},
      {"type": "CameraRooms", "automaticActivation": false,
       "rooms": [{"id": "Cave", "rect": [0, 0, 80, 30], "transitionDuration": 0.75}]},
      {"type": "CameraBoundaries", "useLeftBoundary": true, "leftBoundary": -3},
      {"type": "CameraShaker", "presets": [{"name": "Thud", "strength": [0.2, 0.5], "duration": 0.4,
        "vibrato": 30, "randomness": 45, "smoothness": 0.25, "time": "Unscaled"}]},
      {"type": "ScreenTransition", "style": "Shutter", "durationEnter": 0.8, "delayExit": 0.1, "startClosed": false},
      {"type": "CameraLetterbox", "amount": 0.1},
      {"type": "ColorGrading", "defaultLut": "Luts/Dusk.png", "blendAmount": 0.75},
      {"type": "Bloom", "intensity": 2, "threshold": 0.6},
      {"type": "ScreenFlash", "color": [1, 0, 0], "time": "Unscaled"}
    ]},
    {"name": "Overlay Camera", "components": [{"type": "Camera", "depth": 1},
      {"type": "CameraLink", "targetCamera": "Main Camera"}]}
  ]
})";

class CameraSceneData : public TestSupport::EngineFixture {
protected:
    // The order matters: Dusk.png is copied from wherever ContentPath() points at that moment, so
    // the copy must come before SetContentPath, or source and destination would be the same file.
    // The cache is emptied after the switch so that nothing loaded earlier under the same name
    // stands in for the files in this folder.
    void SetUp() override {
        RegisterEngineTypes();
        std::filesystem::create_directories(TempDir() / "Scenes");
        std::filesystem::create_directories(TempDir() / "Luts");
        std::filesystem::copy_file(Application::ContentPath() / "Luts" / "Dusk.png", TempDir() / "Luts" / "Dusk.png");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the scene is loaded.
        std::ofstream(TempDir() / "Scenes" / "Rig.json") << kScene;
        Application::SetContentPath(TempDir());
        Resources::ClearCache();
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
    }
    // Drops the look-up table and the resources read from the temporary folder, so that a later
    // test cannot pick them up by name.
    void TearDown() override {
        Lut::ClearCache();
        Resources::ClearCache();
        Application::SetContentPath({});
    }
};

TEST_F(CameraSceneData, TheRigAndTheEffectsReadEverySettingFromASceneFile) {
    world->LoadSceneImmediate("Scenes/Rig");
    SceneObject* cam = world->Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    auto* rig = cam->GetComponent<CameraRig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(CameraRig::Instance(), rig);
    // The load alone has turned initialTargets into followed targets; no Step is needed. The size
    // is asserted because the next lines index element 0.
    ASSERT_EQ(rig->Targets().size(), 1u);
    EXPECT_EQ(rig->Targets()[0]->target.Get(), world->Find("Hero"));
    EXPECT_FLOAT_EQ(rig->Targets()[0]->verticalInfluence, 0.5f);
    EXPECT_TRUE(rig->snapToPixels);
    EXPECT_EQ(rig->time, TimeDomain::Unscaled);

    auto* rooms = cam->GetComponent<CameraRooms>();
    ASSERT_EQ(rooms->rooms.size(), 1u);
    EXPECT_EQ(rooms->rooms[0].id, "Cave");
    // A rect is given as x, y, width, height.
    EXPECT_EQ(rooms->rooms[0].rect, (Rect{0, 0, 80, 30}));
    EXPECT_FLOAT_EQ(rooms->rooms[0].transitionDuration, 0.75f);
    EXPECT_FALSE(rooms->automaticActivation);
    EXPECT_TRUE(cam->GetComponent<CameraBoundaries>()->useLeftBoundary);
    EXPECT_FLOAT_EQ(cam->GetComponent<CameraBoundaries>()->leftBoundary, -3.0f);

    // at() throws when the list came back empty, which fails the test instead of reading past the
    // end.
    const ShakePreset& thud = cam->GetComponent<CameraShaker>()->presets.at(0);
    EXPECT_EQ(thud.name, "Thud");
    EXPECT_EQ(thud.strength, Vec2(0.2f, 0.5f));
    EXPECT_FLOAT_EQ(thud.duration, 0.4f);
    EXPECT_FLOAT_EQ(thud.vibrato, 30.0f);
    EXPECT_FLOAT_EQ(thud.randomness, 45.0f);
    EXPECT_FLOAT_EQ(thud.smoothness, 0.25f);
    EXPECT_EQ(thud.time, TimeDomain::Unscaled);

    auto* transition = cam->GetComponent<ScreenTransition>();
    EXPECT_EQ(transition->style, ScreenTransitionStyle::Shutter);
    EXPECT_FLOAT_EQ(transition->durationEnter, 0.8f);
    EXPECT_FLOAT_EQ(transition->delayExit, 0.1f);
    EXPECT_TRUE(transition->IsOpen());  // woke open, as the file says
    EXPECT_FLOAT_EQ(cam->GetComponent<CameraLetterbox>()->amount, 0.1f);

    auto* grading = cam->GetComponent<ColorGrading>();
    EXPECT_FLOAT_EQ(grading->blendAmount, 0.75f);
    Vec3 white = grading->Grade({1, 1, 1});  // the default look from the file, at three quarters
    Vec3 dusk = Lut::Load("Luts/Dusk.png")->Sample({1, 1, 1});
    // Three quarters of the way from the ungraded white to the look: if the table gave 0.6 for
    // blue, the result would be 1 - 0.4 * 0.75 = 0.7.
    EXPECT_NEAR(white.z, 1 + (dusk.z - 1) * 0.75f, 0.005f);
    EXPECT_FLOAT_EQ(cam->GetComponent<Bloom>()->intensity, 2.0f);
    EXPECT_FLOAT_EQ(cam->GetComponent<Bloom>()->threshold, 0.6f);
    // The file gives three components; the missing alpha reads as 1.
    EXPECT_EQ(cam->GetComponent<ScreenFlash>()->color, (Color{1, 0, 0, 1}));

    auto* link = world->Find("Overlay Camera")->GetComponent<CameraLink>();
    // The file names only the object; the reference resolves to the Camera component on it.
    EXPECT_EQ(link->targetCamera.Get(), cam->GetComponent<Camera>());

    Step();  // the rig starts on its target, offset included, within its boundary
    // The hero at x 12 would put the left edge of the 40-unit view at -8, so the boundary wins.
    // The Cave room would allow no x below 20, but automatic activation is off and no room was
    // entered, so it has no say.
    EXPECT_NEAR(cam->GetTransform().Position().x, 17.0f, 1e-4f);  // left boundary -3 + 20
    // Hero 4 plus offset 2. The influence of 0.5 does not halve this, because a lone target's
    // weight cancels out: 6 * 0.5 / 0.5.
    EXPECT_NEAR(cam->GetTransform().Position().y, 6.0f, 1e-4f);
}

}  // namespace
