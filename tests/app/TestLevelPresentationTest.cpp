#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "HillsCheck.hpp"
#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "character/core/Character.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/text/TextLabel.hpp"
#include "presentation/audio/AmbientManager.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;

// The shipped test level with its camera, room label, letterbox, backgrounds and ambience, run
// as the executable runs it at 60 frames a second, the hero walked by the keyboard. The frames
// looked at are drawn; with PIXELRUN_SHOT_DIR set they are written there as PNG files too.
class TestLevelPresentation : public TestSupport::EngineFixture {
protected:
    TestLevelPresentation() { Brem::Core::Reset(); }
    ~TestLevelPresentation() override {
        world.reset();
        Brem::Core::Reset();
    }
    void SetUp() override {
        // Saves and the log go to the test's own folder, never the player's (tests run side by side).
        Engine::Application::SetPersistentDataPath(TempDir());
        dt = 1.0f / 60.0f;
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        Resources::ClearCache();
        systems = App::AddGameSystems(*world, nullptr, AudioOutput::Silent);
        systems.render->drawWithoutPresenter = true;  // every frame is looked at
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->SetBuildList(JsonSceneSource::LoadBuildList());
        ASSERT_TRUE(Brem::GameInitializer::Load(
            Brem::ProviderList::AddTo, Brem::Services::Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
        world->LoadSceneImmediate("Scenes/TestLevel");
        hero = world->Find("Hero")->GetComponent<Stridekit::Character>();
        label = world->Find("Canvas/Room Label/Text")->GetComponent<TextLabel>();
        letterbox = Brem::LetterboxController::Instance();
        grading = world->Find("Main Camera")->GetComponent<ColorGrading>();
        ASSERT_NE(letterbox, nullptr);
        Brem::Services::Events::Subscribe<Brem::Services::E_CameraOnRoomEnter>(
            world->CreateObject("Listener"),
            [this](const Brem::Services::E_CameraOnRoomEnter& e) { rooms.push_back(e.name); });
    }
    void TearDown() override {
        Engine::Application::SetPersistentDataPath({});
        Resources::ClearCache();
        LayerMask::ResetToDefaults();
    }

    /// Frames that a faster display would replace before showing them: not drawn.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world->Step(dt, false);
    }
    /// Runs one more frame and draws it, as the window would show it.
    void Draw(const std::string& name) {
        world->Step(dt, true);
        if (const char* dir = std::getenv("PIXELRUN_SHOT_DIR"))
            Frame().GetImage().SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
    float X() const { return hero->GetTransform().Position().x; }
    const Framebuffer& Frame() const { return systems.render->GetFramebuffer(); }
    bool Black(int x, int y) const { return Frame().GetPixel(x, y) == Color32(0, 0, 0, 255); }
    /// The white pixels of the room label's corner of the screen.
    std::set<std::pair<int, int>> LabelPixels() const {
        std::set<std::pair<int, int>> out;
        for (int y = Frame().Height() - 18; y < Frame().Height(); ++y)
            for (int x = 0; x < 200; ++x)
                if (Frame().GetPixel(x, y) == Color32(255, 255, 255, 255)) out.emplace(x, y);
        return out;
    }
    /// Walks right until the hero is past `x` (at most `frames` frames).
    bool WalkTo(float x, int frames) {
        for (int i = 0; i < frames && X() < x; ++i) Run(1);
        return X() >= x;
    }

    App::GameSystems systems;
    Stridekit::Character* hero = nullptr;
    TextLabel* label = nullptr;
    Brem::LetterboxController* letterbox = nullptr;
    ColorGrading* grading = nullptr;
    std::vector<std::string> rooms;
};

TEST_F(TestLevelPresentation, WalkingIntoTheCaveChangesTheRoomLabelBarsMusicAndGrading) {
    Run(40);  // the screen has opened
    Draw("0-start");
    EXPECT_EQ(label->text, "Nettle Village");
    EXPECT_EQ(Brem::MusicDirector::CurrentClipName(), "Meadow");
    EXPECT_FALSE(Black(160, 0)) << "no bars";
    const auto village = LabelPixels();
    EXPECT_GT(village.size(), 60u) << "the label is drawn";

    systems.input->State().Script().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(WalkTo(45, 900)) << "at " << X();
    Run(30);  // the bars have slid in (0.4 s)
    Draw("1-letterbox");
    EXPECT_FLOAT_EQ(letterbox->Amount(), 0.1f);
    EXPECT_TRUE(Black(160, 0));
    EXPECT_TRUE(Black(160, 17));
    EXPECT_FALSE(Black(160, 19));
    EXPECT_TRUE(Black(300, 179)) << "the bottom bar";
    EXPECT_EQ(label->text, "Nettle Village");

    ASSERT_TRUE(WalkTo(48.5f, 120)) << "at " << X();
    Run(6);
    Draw("2-room-change");
    EXPECT_EQ(rooms.back(), "cave");
    EXPECT_EQ(label->text, "Drip Cave");
    EXPECT_NE(LabelPixels(), village) << "the new name is drawn";
    EXPECT_TRUE(Black(160, 0)) << "still in the letterbox zone";
    EXPECT_EQ(Brem::MusicDirector::CurrentClipName(), "Cave");
    ASSERT_NE(grading->ActiveVolume(), nullptr);
    EXPECT_EQ(grading->ActiveVolume()->lookupTexture, "Luts/Night.png");

    ASSERT_TRUE(WalkTo(56, 240)) << "at " << X();
    systems.input->State().Script().ReleaseKey(KeyCode::RightArrow);
    Run(40);
    Draw("3-cave");
    EXPECT_FLOAT_EQ(letterbox->Amount(), 0) << "out of the zone, the bars are gone";
    EXPECT_FALSE(Black(160, 0));
    EXPECT_EQ(rooms, (std::vector<std::string>{"village", "cave"}));
    Brem::AmbientManager* ambience = Brem::AmbientManager::Instance();
    ASSERT_NE(ambience, nullptr);
    EXPECT_EQ(ambience->CurrentAmbient()->Owner().Name(), "Ambience cave");
    const AudioSource* music = world->Find("Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip()->Name(), "Cave");
}

TEST_F(TestLevelPresentation, BothRowsOfHillsReachDownToTheGroundWithTheCameraUp) {
    // The village's highest plank takes the camera up to the level's top.
    hero->GetTransform().SetPosition(Vec3(Vec2{24.5f, 7.5f}));
    Run(240);
    Draw("hills-from-the-plank");
    EXPECT_GT(hero->GetTransform().Position().y, 7) << "the hero stands on the plank";
    std::string where;
    EXPECT_EQ(AppTests::SkyBelowTheHills(Frame(), Color32(126, 196, 234, 255),
                                         {Color32(0x9F, 0xD7, 0xB0, 255), Color32(0xAF, 0xDF, 0xBE, 255),
                                          Color32(0x6F, 0xB8, 0x7A, 255), Color32(0x84, 0xC9, 0x8C, 255)},
                                         &where),
              0)
        << "sky under the hills at " << where;
}

}  // namespace
