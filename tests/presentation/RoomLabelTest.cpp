#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "PresentationFixture.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/render/Camera.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "presentation/camera/CameraZoneController.hpp"
#include "presentation/camera/CameraZoneText.hpp"
#include "presentation/camera/LetterBoxPanel.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "services/database/IDataBase.hpp"
#include "services/database/MemoryDatabase.hpp"
#include "services/events/EventRecords.hpp"
#include "services/localization/LocalizationLexProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using namespace PresentationTests;

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

/// The room label on an overlay canvas, over English and Spanish tables of our own.
class RoomLabelTest : public PresentationFixture {
protected:
    RoomLabelTest() {
        const std::filesystem::path folder = TempDir() / "Localization";
        std::filesystem::create_directories(folder);
        Write(folder / "languages.txt", "en = English\nes = Español\n");
        Write(folder / "en.txt", "rooms/ = Somewhere\nrooms/b = Bell Tower\n");
        Write(folder / "es.txt", "rooms/ = En algún lugar\nrooms/b = Campanario\n");
        tables.SetSourceFolder(folder);
        Core::Provide<IDataBase>([db = std::make_shared<MemoryDatabase>()] { return db; });
        localization = std::make_shared<LocalizationLexProvider>(tables);
        Core::Provide<ILocalizationService>([l = localization] { return l; });
    }
    ~RoomLabelTest() override {
        world.reset();
        Core::Reset();
    }

    void BuildLabel(bool hideAtStart) {
        Engine::SceneObject* canvas = Build("Canvas", [](Engine::SceneObject& o) {
            Engine::RectTransform::Require(o);
            o.AddComponent<Engine::Canvas>();
        });
        Engine::SceneObject* holder = Build(
            "Room Label",
            [&](Engine::SceneObject& o) {
                Engine::RectTransform& rect = Engine::RectTransform::Require(o);
                rect.SetAnchors({0, 0}, {0, 0});
                rect.SetPivot({0, 0});
                rect.SetSizeDelta({160, 16});
                group = o.AddComponent<Engine::CanvasGroup>();
                label = o.AddComponent<Engine::TextLabel>();
                text = o.AddComponent<CameraZoneText>();
                controller = o.AddComponent<CameraZoneController>();
                controller->cameraZoneText = text;
                controller->hideAtStart = hideAtStart;
            },
            &canvas->GetTransform());
        rect = Engine::RectTransform::Of(*holder);
    }

    Engine::Localization tables{std::filesystem::path{}};
    std::shared_ptr<LocalizationLexProvider> localization;
    Engine::CanvasGroup* group = nullptr;
    Engine::TextLabel* label = nullptr;
    Engine::RectTransform* rect = nullptr;
    CameraZoneText* text = nullptr;
    CameraZoneController* controller = nullptr;
};

TEST_F(RoomLabelTest, ShowsTheTranslatedRoomAndFollowsTheLanguage) {
    BuildLabel(true);
    Step();
    Raise(E_CameraOnRoomEnter{-1, ""});
    EXPECT_EQ(label->text, "Somewhere") << "the translation of \"rooms/\" alone";
    Raise(E_CameraOnRoomEnter{1, "b"});
    EXPECT_EQ(label->text, "Bell Tower");
    EXPECT_EQ(text->CurrentZone(), "b");
    localization->SetCurrentLanguage("es");
    EXPECT_EQ(label->text, "Campanario") << "translated again at once";
    label->SetText("stale");
    Raise(E_OnOptionsClosed{});
    EXPECT_EQ(label->text, "Campanario");
}

TEST_F(RoomLabelTest, StartsHiddenAtOnce) {
    BuildLabel(true);
    EXPECT_FLOAT_EQ(text->Displacement(), -16) << "minus its height, noted when it wakes";
    Step();
    EXPECT_FALSE(controller->Visible());
    EXPECT_EQ(CameraZoneController::Instance(), controller);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -16);
}

TEST_F(RoomLabelTest, HidingFadesInHalfTheTimeAndSlidesInTheWholeTime) {
    BuildLabel(false);
    Step();
    ASSERT_TRUE(controller->Visible());
    ASSERT_FLOAT_EQ(group->alpha, 1);
    Raise(E_VisibleCameraZone{false});
    EXPECT_FALSE(controller->Visible());
    StepSeconds(0.1);
    EXPECT_GT(group->alpha, 0);
    StepSeconds(0.07);  // 0.15 s after the tweens started
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_GT(rect->AnchoredPosition().y, -16);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -16);

    Raise(E_VisibleCameraZone{true});
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0);
    controller->SetVisible(false);
    controller->SetVisible(true, 0);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "a later request takes over";
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0);
}

TEST_F(RoomLabelTest, LetterboxPanelFollowsTheBarsAndSettlesOnTheLastSwitch) {
    LetterboxController* letterbox = nullptr;
    Build("Main Camera", [&](Engine::SceneObject& o) {
        o.AddComponent<Engine::Camera>();
        o.AddComponent<Engine::CameraRig>();
        letterbox = o.AddComponent<LetterboxController>();
        letterbox->letterboxRange = {0, 0.2f};
        letterbox->animationTime = 0.5f;
    });
    Engine::SceneObject* canvas = Build("Canvas", [](Engine::SceneObject& o) {
        Engine::RectTransform::Require(o);
        o.AddComponent<Engine::Canvas>();
    });
    LetterBoxPanel* panel = nullptr;
    Engine::RectTransform* panelRect = nullptr;
    Build(
        "Panel",
        [&](Engine::SceneObject& o) {
            panelRect = &Engine::RectTransform::Require(o);
            panel = o.AddComponent<LetterBoxPanel>();
        },
        &canvas->GetTransform());
    Step();
    letterbox->Activate();
    EXPECT_TRUE(panel->Changed());
    StepSeconds(0.2);
    letterbox->Deactivate();  // within the animation time
    EXPECT_FLOAT_EQ(panel->Target(), 0);
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        EXPECT_FLOAT_EQ(panelRect->AnchorMin().y, letterbox->Amount()) << "frame " << frame;
        EXPECT_FLOAT_EQ(panelRect->AnchorMax().y, 1 - letterbox->Amount()) << "frame " << frame;
    }
    EXPECT_TRUE(panel->Changed());
    StepSeconds(0.25);
    EXPECT_FALSE(panel->Changed()) << "the time has passed since the last switch";
    EXPECT_EQ(panelRect->AnchorMin(), (Engine::Vec2{0, 0}));
    EXPECT_EQ(panelRect->AnchorMax(), (Engine::Vec2{1, 1}));
}

}  // namespace
