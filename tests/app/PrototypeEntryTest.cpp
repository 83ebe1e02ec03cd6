/*
 * Follows the player into the prototype's scenes by two ways, the gallery's button and the console
 * in the level, and back out through the title's exit or the pause popup's reset. The scene
 * service reports two things that change at different times: its family turns to the prototype
 * first, while the current scene follows once the title has loaded, and the tests wait on each
 * separately. SetUp keeps that service; TakeService must be called later, with a scene loaded,
 * before Popup or proto is used. A static first-visit flag and the time scale outlive single
 * scenes, so both are checked around the transitions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "run/endings/EndingData.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "proto/menus/MainMenuOptions.hpp"
#include "proto/menus/PauseController.hpp"
#include "proto/screen/RoundedCorners.hpp"
#include "proto/services/PrototypeProvider.hpp"
#include "run/gallery/GalleryController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PrototypeServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// Scenes are compared as a pair of family and type, because a type such as Gameplay occurs in both
// families and does not tell them apart by itself.
constexpr SceneData kProtoTitle{SceneFamilies::Prototype, SceneTypes::Title};
constexpr SceneData kGallery{SceneFamilies::Main, SceneTypes::Galery};

// The prototype mini-game as the shipped game enters it, from a fresh data folder, played
// through the keyboard at 60 frames a second.
class PrototypeEntry : public TestSupport::PlayedGameplay {
protected:
    // The flag is static and would keep the value an earlier test in the same process left, so it
    // is set before the game starts. Slot 0 is chosen here so that the first test can check that
    // the trip through the prototype leaves it current.
    void SetUp() override {
        Proto::MainMenuOptions::firstTime = true;
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Get<ISaveSlotService>()->SetCurrentSlot(0);
        scenes = Core::Get<ISceneService>();
    }
    // Looked up once a scene holds the per-frame registry, as the game first asks for it.
    void TakeService() { proto = Core::Get<IPrototypeService>(); }
    // Needs TakeService first, as it dereferences proto. The cast is unchecked and holds only
    // while the registered service is a PrototypeProvider. The result is null when no popup is
    // registered, as after leaving the prototype.
    Proto::PauseController* Popup() const {
        return static_cast<Proto::Services::PrototypeProvider&>(*proto).Pause();
    }
    // A missing camera or transition counts as not open, so this can be polled while scenes are
    // being swapped. It does not look at which scene is loaded; callers that need the title check
    // the current scene as well.
    bool TitleOpen() const {
        SceneObject* camera = world->Find("Main Camera");
        auto* transition = camera ? camera->GetComponent<ScreenTransition>() : nullptr;
        return transition && transition->IsOpen();
    }

    /// Chooses the gallery menu's prototype button with the keys and waits until the game has
    /// gone over to the prototype's scenes.
    void EnterThePrototypeFromTheGallery() {
        // Expects the gallery with its Play button selected. A failed assertion leaves only this
        // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well. It returns when
        // the family has changed, before the title is there, so callers still have to wait for
        // that scene.
        SceneObject* button = world->Find("Canvas/Menu/Prototype");
        ASSERT_NE(button, nullptr);
        Press(KeyCode::RightArrow);
        Step();
        ASSERT_EQ(EventSystem::Current()->CurrentSelected(), button);
        Press(KeyCode::Return);
        EXPECT_EQ(scenes->SceneFamily(), SceneFamilies::Main) << "not before the screen has closed";
        ASSERT_TRUE(StepUntil([&] { return scenes->SceneFamily() == SceneFamilies::Prototype; }, 3));
    }

    /// With PIXELRUN_SHOT_DIR set, keeps the picture of the screen.
    void Shot(const std::string& name) {
        // Without the variable nothing is rendered, so a test's outcome must not depend on a shot.
        // With it, the world is drawn first so that the saved image shows the current frame;
        // "prototype-room" becomes prototype-room.png in that folder.
        const char* dir = std::getenv("PIXELRUN_SHOT_DIR");
        if (!dir) return;
        systems.render->Render(*world);
        systems.render->GetFramebuffer().GetImage().SavePng(std::filesystem::path(dir) / (name + ".png"));
    }

    // Taken in SetUp and kept across scene changes, whereas proto stays empty until TakeService.
    std::shared_ptr<ISceneService> scenes;
    std::shared_ptr<IPrototypeService> proto;
};

TEST_F(PrototypeEntry, FromTheGalleryPausesResumesAndExitsBackToTheSameGalleryAndSlot) {
    auto progression = Core::Get<IProgressionService>();
    const std::shared_ptr<EndingData> first = progression->GetAllEndings().front();
    // One unlocked ending makes the count compared at the end meaningful: a progression emptied on
    // the way through the prototype would show as a difference.
    progression->UnlockEnding(first->endingType);
    scenes->GoToGallery(false);
    // Looks for the controller as well as the canvas, since other scenes, the prototype's title
    // among them, also have an object named Canvas.
    ASSERT_TRUE(StepUntil([&] { return world->Find("Canvas") && world->Find("Canvas")->GetComponent<GalleryController>(); }, 2));
    Step(3);
    TakeService();
    const int endingsBefore = progression->UnlockedEndingsCount();

    // Play is selected; right to the prototype's button, then submit: the screen closes first.
    ASSERT_NO_FATAL_FAILURE(EnterThePrototypeFromTheGallery());
    EXPECT_FALSE(proto->Loaded()) << "the loading scene is still recorded in the main family";
    ASSERT_TRUE(StepUntil([&] { return scenes->CurrentScene() == kProtoTitle; }, 10));
    ASSERT_TRUE(StepUntil([&] { return TitleOpen(); }, 3)) << "the first visit opens with the transition";
    EXPECT_TRUE(proto->Loaded());
    // The popup belongs to the title scene, so this pointer is used only until Exit is submitted;
    // afterwards Popup is asked again.
    Proto::PauseController* popup = Popup();
    ASSERT_NE(popup, nullptr) << "the title's pause popup registered itself";
    EXPECT_TRUE(popup->Active());
    EXPECT_FALSE(popup->Paused());

    Press(KeyCode::Escape);
    Step();
    EXPECT_TRUE(popup->Paused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    // 40 frames are about 0.67 s of real time. With the time scale at 0, a popup animated on
    // scaled time would never reach full size and the next check would fail.
    Step(40);  // the popup grows on unscaled time while the clock stands
    EXPECT_NEAR(popup->popup->GetTransform().LocalScale().x, 1, 1e-3);
    Press(KeyCode::Escape);
    Step();
    EXPECT_FALSE(popup->Paused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    // Closing is animated too: the popup stops counting as paused at once, but its structure is
    // checked only after a third of a second.
    Step(20);
    EXPECT_FALSE(popup->structure->ActiveSelf()) << "the closed popup hides its structure";

    // Play is selected; down to Exit, then submit.
    SceneObject* exit = world->Find("Canvas/Menu/Exit");
    ASSERT_NE(exit, nullptr);
    Press(KeyCode::DownArrow);
    Step();
    ASSERT_EQ(EventSystem::Current()->CurrentSelected(), exit);
    Press(KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return scenes->CurrentScene() == kGallery; }, 5));
    Step(3);
    EXPECT_EQ(scenes->SceneFamily(), SceneFamilies::Main);
    EXPECT_FALSE(scenes->GalleryOnlyView()) << "the full gallery, with its Play";
    SceneObject* canvas = world->Find("Canvas");
    ASSERT_TRUE(canvas && canvas->GetComponent<GalleryController>());
    EXPECT_EQ(Core::Get<ISaveSlotService>()->CurrentSlot(), 0);
    EXPECT_EQ(progression->UnlockedEndingsCount(), endingsBefore);
    EXPECT_TRUE(Proto::MainMenuOptions::firstTime) << "the next entry opens with the transition again";
    EXPECT_EQ(Popup(), nullptr) << "the popup went with its scene";
    Press(KeyCode::Escape);  // nothing left to toggle
    Step(2);
    EXPECT_FALSE(proto->Loaded());
}

TEST_F(PrototypeEntry, PlayLeadsToTheRoomWhosePauseResetsToTheOpenTitleWithTheClockRunning) {
    scenes->GoToGallery(false);
    Step(3);
    TakeService();
    ASSERT_NO_FATAL_FAILURE(EnterThePrototypeFromTheGallery());
    // Both conditions are needed: the gallery's own transition may be open before the title has
    // loaded, and the title is loaded before its transition has opened.
    ASSERT_TRUE(StepUntil([&] { return scenes->CurrentScene() == kProtoTitle && TitleOpen(); }, 10));
    Shot("prototype-title");
    Press(KeyCode::Return);  // Play is selected
    // Drops what was logged up to the title, so the error check below covers only leaving it and
    // loading and starting the room.
    console.Clear();
    // Waits on the type alone so that arriving in the main family's gameplay scene fails the next
    // check with a clear message instead of running into the time limit.
    ASSERT_TRUE(StepUntil([&] { return scenes->CurrentScene().type == SceneTypes::Gameplay; }, 3));
    EXPECT_EQ(scenes->CurrentScene().family, SceneFamilies::Prototype) << "the prototype's own gameplay scene";
    Step(3);
    EXPECT_FALSE(console.Contains(ConsoleLevel::Error, "")) << "the room loads and starts cleanly";

    // The room's stones round the corners that no other stone or the floor touches.
    struct Stone {
        const char* path;
        int mask;
    };
    // Built as a list of path and expected mask, so a failure names the stone. The masks depend on
    // how the stones lie against each other and the floor; moving one in the scene can change a
    // neighbour's value too.
    for (const Stone& s : {Stone{"Steps/Step 1", 1}, Stone{"Steps/Step 2", 0}, Stone{"Steps/Step 3", 5},
                           Stone{"Steps/Lone Stone", 9}}) {
        SceneObject* stone = world->Find(s.path);
        ASSERT_NE(stone, nullptr) << s.path;
        EXPECT_EQ(stone->GetComponent<Proto::RoundedCorners>()->maskID, s.mask) << s.path;
    }

    Shot("prototype-room");
    Press(KeyCode::P);
    Step();
    Proto::PauseController* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->Paused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    Step(40);
    Shot("prototype-pause");
    // Options opens the options menu over the popup; the pause key then only closes the menu.
    auto options = Core::Get<IOptionsService>();
    Press(KeyCode::DownArrow);
    Step();
    ASSERT_EQ(EventSystem::Current()->CurrentSelected(), &popup->optionsButton->Owner());
    Press(KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return options->IsDisplayed(); }, 1));
    EXPECT_FALSE(popup->canvasGroup->interactable) << "the popup rests under the options menu";
    Press(KeyCode::P);
    ASSERT_TRUE(StepUntil([&] { return !options->IsDisplayed(); }, 2));
    // A few frames after the menu has gone let the popup take the focus back before its selection
    // is checked.
    Step(3);
    EXPECT_TRUE(popup->Paused()) << "the popup stays open";
    EXPECT_TRUE(popup->canvasGroup->interactable) << "and takes the keys again";
    ASSERT_EQ(EventSystem::Current()->CurrentSelected(), &popup->optionsButton->Owner());
    // Down to Reset, then submit.
    Press(KeyCode::DownArrow);
    Step();
    ASSERT_EQ(EventSystem::Current()->CurrentSelected(), &popup->resetButton->Owner());
    // Submitted while the time scale is still 0, so the way back to the title cannot depend on
    // scaled time until the reset has set the clock running.
    Press(KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return scenes->CurrentScene() == kProtoTitle; }, 3));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    // Two frames leave no room for an opening animation, unlike the first visit, where up to three
    // seconds are allowed.
    Step(2);
    EXPECT_TRUE(TitleOpen()) << "back from a reset the title shows without the transition";
}

TEST_F(PrototypeEntry, TheConsoleInTheSpringsClosesTheScreenThenUnlocksItsMilestoneAndLoadsThePrototype) {
    // Provided before the level loads, so that objects asking for the ending service during the
    // run get the recording one.
    Core::Provide<IEndingService>([] { return std::make_shared<TestSupport::RecordingEndings>(); });
    ASSERT_TRUE(LoadGameplay());
    Step();
    TakeService();
    ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    auto progression = Core::Get<IProgressionService>();
    ASSERT_FALSE(progression->IsMilestoneUnlocked(MilestoneTypes::GotPrototype));
    // This local hides the fixture's console, the log used in the previous test, for the rest of
    // the body.
    SceneObject* console = world->Find("Level World/Old Console");
    ASSERT_NE(console, nullptr);
    Transform* loaderAt = console->GetTransform().Find("Prototype Loader");
    ASSERT_NE(loaderAt, nullptr);
    SceneObject* loader = &loaderAt->Owner();
    EXPECT_FALSE(loader->ActiveSelf());

    Place({343.5f, 0});
    Hold(KeyCode::RightArrow);
    // The result is stored and asserted only after the key is let go, so the hero stops walking
    // whatever the outcome.
    const bool switchedOn = StepUntil([&] { return loader->ActiveSelf(); }, 3);
    Let(KeyCode::RightArrow);
    ASSERT_TRUE(switchedOn) << "walking up to the console switches it on";
    Step(60);
    Shot("springs-console");

    // With the 60 frames above, about 4.5 s have passed since the console switched on, and the
    // milestone must still be locked. The wait below then allows 5 s more for the delay, the
    // closing screen and the loading scene.
    StepSeconds(3.5f);
    EXPECT_FALSE(progression->IsMilestoneUnlocked(MilestoneTypes::GotPrototype)) << "before the delay";
    EXPECT_EQ(scenes->CurrentScene().family, SceneFamilies::Main);
    // The flags are set inside the condition because it runs between frames: a wrong order that
    // lasted a few frames would no longer be visible once the loading scene has come.
    bool unlockedBeforeClosed = false, familyLeftMainInTheRun = false;
    const bool loading = StepUntil([&] {
        if (world->Find("Level World") && scenes->SceneFamily() != SceneFamilies::Main) familyLeftMainInTheRun = true;
        // The level's presence limits the check to the run itself. If the milestone is unlocked
        // there, the main camera's transition must already be closed; after the level is gone
        // there is no such transition to ask.
        if (progression->IsMilestoneUnlocked(MilestoneTypes::GotPrototype) && world->Find("Level World")) {
            auto* camera = Camera::Main();
            auto* transition = camera ? camera->GetComponent<ScreenTransition>() : nullptr;
            if (transition && !transition->IsClosed()) unlockedBeforeClosed = true;
        }
        return world->Find("Loading Director") != nullptr;
    }, 5);
    ASSERT_TRUE(loading) << "the screen closed and the prototype's loading scene came";
    EXPECT_FALSE(unlockedBeforeClosed) << "the milestone waits for the closed screen";
    EXPECT_FALSE(familyLeftMainInTheRun) << "the loading scene changes the family, not the run";
    EXPECT_TRUE(progression->IsMilestoneUnlocked(MilestoneTypes::GotPrototype));
    ASSERT_TRUE(StepUntil([&] { return scenes->CurrentScene() == kProtoTitle; }, 10));
    EXPECT_TRUE(proto->Loaded());
}

}  // namespace
