#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GameStart.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "run/endings/EndingData.hpp"
#include "run/gallery/EndingCellController.hpp"
#include "run/gallery/EndingsGridController.hpp"
#include "menus/frontend/MainMenuDirector.hpp"
#include "run/gallery/GalleryController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// A rectangle of the picture in framebuffer pixels (origin top left), from an element of the
// overlay canvas (whose world units are the picture's pixels, origin bottom left).
struct PixelRect {
    int left, top, right, bottom;  // right and bottom excluded
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

PixelRect PixelsOf(const RectTransform& rect, int pictureHeight) {
    const auto corners = rect.WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {static_cast<int>(std::lround(minX)), pictureHeight - static_cast<int>(std::lround(maxY)),
            static_cast<int>(std::lround(maxX)), pictureHeight - static_cast<int>(std::lround(minY))};
}

// The shipped gallery of a slot with every ending unlocked and seen, as the game opens it.
class GalleryScreen : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Get<ISaveSlotService>()->SetCurrentSlot(0);
        auto progression = Core::Get<IProgressionService>();
        auto session = Core::Get<ISessionService>();
        for (const std::shared_ptr<EndingData>& ending : progression->GetAllEndings()) {
            progression->UnlockEnding(ending->endingType);
            session->SetDiscovered(ending->endingType);
        }
        GalleryController::ReplayedEnding() = EndingTypes::None;
        world->LoadSceneImmediate("Scenes/Galery");
        Step(3);
        SceneObject* canvas = world->Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        gallery = canvas->GetComponent<GalleryController>();
        ASSERT_NE(gallery, nullptr);
        ASSERT_TRUE(gallery->scrollController && gallery->endingTitle && gallery->endingHint);
        help = world->Find("Canvas/Panel/Help");
        panel = world->Find("Canvas/Panel");
        ASSERT_NE(help, nullptr);
        ASSERT_NE(panel, nullptr);
    }
    /// Presses a key for a frame and lets the game take it.
    void Tap(KeyCode key, int after = 2) {
        Keys().PressKey(key);
        Step();
        Keys().ReleaseKey(key);
        Step(after);
    }
    SceneObject* Selected() const { return EventSystem::Current()->CurrentSelected(); }
    /// From the menu's Play (selected as the gallery opens) left into the grid; the cell reached.
    EndingCellController* IntoTheGrid() {
        EXPECT_EQ(Selected(), world->Find("Canvas/Menu/Play")) << "the gallery opens on Play";
        Tap(KeyCode::LeftArrow);
        SceneObject* selected = Selected();
        return selected ? selected->GetComponent<EndingCellController>() : nullptr;
    }
    Image Picture() {
        systems.render->Render(*world);
        return systems.render->GetFramebuffer().GetImage();
    }

    GalleryController* gallery = nullptr;
    SceneObject* help = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(GalleryScreen, EveryEndingsTitleAndHintShowWholeInsideThePanelFrameAndClearOfTheKeys) {
    constexpr Color32 frame = Color32::Hex(0xE9D8B4);
    const auto& cells = gallery->scrollController->Cells();
    ASSERT_EQ(cells.size(), Core::Get<IProgressionService>()->GetAllEndings().size());
    for (const auto& [ending, handle] : cells) {
        EndingCellController* cell = handle.Get();
        ASSERT_NE(cell, nullptr);
        EventSystem::Current()->SetSelected(&cell->Owner());
        Step(2);
        TextLabel& title = *gallery->endingTitle.Get();
        TextLabel& hint = *gallery->endingHint.Get();
        const std::string name = title.text;
        ASSERT_FALSE(name.empty()) << "an unlocked ending shows its title";
        const Image shown = Picture();
        const int height = shown.Height();
        // The hint ends above the bottom of the room the panel gives the texts: nothing is cut.
        const PixelRect room =
            PixelsOf(*hint.Owner().GetTransform().Parent()->Owner().GetComponent<RectTransform>(), height);
        const PixelRect hintRect = PixelsOf(*hint.Owner().GetComponent<RectTransform>(), height);
        EXPECT_LE(hintRect.bottom, room.bottom) << name << ": the hint is cut off";

        title.SetText("");
        hint.SetText("");
        const Image bare = Picture();
        const PixelRect panelRect = PixelsOf(*panel->GetComponent<RectTransform>(), height);
        const PixelRect helpRect = PixelsOf(*help->GetComponent<RectTransform>(), height);
        int onFrame = 0, onKeys = 0, outside = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < shown.Width(); ++x) {
                if (shown.GetPixel(x, y) == bare.GetPixel(x, y)) continue;
                if (!panelRect.Contains(x, y)) ++outside;
                else if (bare.GetPixel(x, y) == frame) ++onFrame;
                else if (helpRect.Contains(x, y)) ++onKeys;
            }
        EXPECT_EQ(onFrame, 0) << name << ": text drawn over the panel's frame";
        EXPECT_EQ(onKeys, 0) << name << ": text drawn over the keys' help";
        EXPECT_EQ(outside, 0) << name << ": text drawn outside the panel";
    }
}

}  // namespace
namespace {

constexpr int GalleryColumns = 5;

// The grid scrolls by whole rows: no row shows cut at the grid's top or bottom edge.
TEST_F(GalleryScreen, TheGridScrollsToTheEndingsChosenWithTheArrowsDownToTheLastShowingWholeRows) {
    const int height = Picture().Height();
    const PixelRect viewport = PixelsOf(*world->Find("Canvas/Grid/Viewport")->GetComponent<RectTransform>(), height);
    const size_t count = gallery->scrollController->Cells().size();
    auto cutRows = [&] {
        std::string cut;
        for (const auto& [ending, handle] : gallery->scrollController->Cells()) {
            const PixelRect r = PixelsOf(*handle->Owner().GetComponent<RectTransform>(), height);
            const bool overlaps = r.bottom > viewport.top && r.top < viewport.bottom;
            const bool inside = r.top >= viewport.top && r.bottom <= viewport.bottom;
            if (overlaps && !inside) cut += handle->Owner().Name() + " ";
        }
        return cut;
    };
    Step(20);
    Picture();
    EXPECT_EQ(cutRows(), "") << "once the gallery has opened";
    SceneObject* last = nullptr;
    for (const auto& [ending, cell] : gallery->scrollController->Cells())
        if (cell->Owner().Name() == "Cell" + std::to_string(count)) last = &cell->Owner();
    ASSERT_NE(last, nullptr);
    ASSERT_NE(IntoTheGrid(), nullptr) << "left of the menu lies the grid";
    // The arrows walk down the grid to the last row, then along it (right of the last column
    // lies the menu), looked at after each.
    const int lastRow = static_cast<int>(count - 1) / GalleryColumns;
    for (int i = 0; i < 40 && EventSystem::Current()->CurrentSelected() != last; ++i) {
        const int at = std::stoi(EventSystem::Current()->CurrentSelected()->Name().substr(4));
        const KeyCode key = (at - 1) / GalleryColumns < lastRow       ? KeyCode::DownArrow
                            : at < static_cast<int>(count) ? KeyCode::RightArrow
                                                           : KeyCode::LeftArrow;
        Keys().PressKey(key);
        Step();
        Keys().ReleaseKey(key);
        Step(20);
        Picture();
        SceneObject* selected = EventSystem::Current()->CurrentSelected();
        ASSERT_NE(selected, nullptr);
        const PixelRect cell = PixelsOf(*selected->GetComponent<RectTransform>(), height);
        EXPECT_TRUE(cell.top >= viewport.top && cell.bottom <= viewport.bottom)
            << selected->Name() << " at rows " << cell.top << ".." << cell.bottom << " of the grid's " << viewport.top
            << ".." << viewport.bottom;
        EXPECT_EQ(cutRows(), "") << "with " << selected->Name() << " chosen";
    }
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), last) << "the arrows reach the last ending";
}

TEST_F(GalleryScreen, BackFromAReplayTheReplayedEndingIsSelectedAgain) {
    EndingCellController* cell = IntoTheGrid();
    ASSERT_NE(cell, nullptr);
    Tap(KeyCode::DownArrow, 5);
    SceneObject* chosen = Selected();
    ASSERT_NE(chosen, &cell->Owner());
    ASSERT_NE(chosen->GetComponent<EndingCellController>(), nullptr);
    const EndingTypes ending = chosen->GetComponent<EndingCellController>()->Ending();
    Keys().PressKey(KeyCode::Return);
    Step();
    Keys().ReleaseKey(KeyCode::Return);
    ASSERT_TRUE(gallery->PlayingEnding()) << "Return replays the chosen ending";
    EXPECT_EQ(GalleryController::ReplayedEnding(), ending);

    // The replay comes back to a new gallery.
    world->LoadSceneImmediate("Scenes/Galery");
    Step(3);
    ASSERT_NE(Selected(), nullptr);
    ASSERT_NE(Selected()->GetComponent<EndingCellController>(), nullptr);
    EXPECT_EQ(Selected()->GetComponent<EndingCellController>()->Ending(), ending);

    // Remembered for one return only: the next visit opens on Play.
    world->LoadSceneImmediate("Scenes/Galery");
    Step(3);
    EXPECT_EQ(Selected(), world->Find("Canvas/Menu/Play"));
}

// The menu's buttons as the player reaches them: Play is selected as the gallery opens and the
// row goes Play, Prototype, Skins, Options, Exit.
class GalleryMenuKeys : public GalleryScreen {
protected:
    void SetUp() override {
        GalleryScreen::SetUp();
        if (HasFatalFailure()) return;
        menu = MainMenuDirector::Instance();
        ASSERT_NE(menu, nullptr);
        options = Core::Get<IOptionsService>();
        skins = Core::Get<SkinSelectorService>();
        scenes = Core::Get<ISceneService>();
        Events::Subscribe<E_CameraTransitionExit>(world->Find("Canvas"), std::function<void()>([this] { ++closings; }));
    }
    /// Moves right along the row from Play to the named button and submits it.
    void Choose(const std::string& name, int rightOfPlay) {
        ASSERT_EQ(Selected(), world->Find("Canvas/Menu/Play"));
        for (int i = 0; i < rightOfPlay; ++i) Tap(KeyCode::RightArrow);
        ASSERT_EQ(Selected(), world->Find("Canvas/Menu/" + name));
        Tap(KeyCode::Return);
    }

    MainMenuDirector* menu = nullptr;
    std::shared_ptr<IOptionsService> options;
    std::shared_ptr<SkinSelectorService> skins;
    std::shared_ptr<ISceneService> scenes;
    int closings = 0;
};

TEST_F(GalleryMenuKeys, CancelClosesTheOptionsThenTheSkinSelectorAndOnlyThenLeavesForTheTitle) {
    ASSERT_NO_FATAL_FAILURE(Choose("Options", 3));
    ASSERT_TRUE(options->IsDisplayed());
    Tap(KeyCode::Escape, 3);
    EXPECT_FALSE(options->IsDisplayed());
    EXPECT_EQ(Selected(), world->Find("Canvas/Menu/Options")) << "the focus comes back to Options";
    EXPECT_EQ(closings, 0) << "the gallery stays";

    Tap(KeyCode::LeftArrow);
    ASSERT_EQ(Selected(), world->Find("Canvas/Menu/Skins"));
    Tap(KeyCode::Return, 30);
    ASSERT_TRUE(skins->Active());
    Tap(KeyCode::Escape, 30);
    EXPECT_FALSE(skins->Active());
    EXPECT_EQ(closings, 0) << "the gallery stays";

    Tap(KeyCode::Escape);
    EXPECT_EQ(closings, 1);
    ASSERT_TRUE(StepUntil([&] { return scenes->CurrentScene().type == SceneTypes::Title; }, 3));
}

TEST_F(GalleryMenuKeys, PlayChosenTwiceClosesTheScreenOnceAndLeavesForOneRun) {
    ASSERT_EQ(Selected(), world->Find("Canvas/Menu/Play"));
    // Chosen again (and the prototype too) in the same frame, before the screen has closed.
    menu->Play();
    EXPECT_TRUE(menu->Transitioning());
    menu->Play();
    menu->PlayProto();
    EXPECT_EQ(closings, 1) << "the other choices wait for the scene to change";
    // And with the key (the menu goes with its scene from here on).
    Tap(KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return scenes->CurrentScene().type == SceneTypes::Gameplay; }, 5));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(scenes->SceneFamily(), SceneFamilies::Main) << "not the prototype";
}

// The options menu and the skin selector take the submit key while they are shown: the ending
// last chosen in the grid is not replayed behind them.
TEST_F(GalleryMenuKeys, SubmitInsideTheOptionsOrTheSkinSelectorReplaysNothing) {
    ASSERT_NE(IntoTheGrid(), nullptr);
    ASSERT_NE(gallery->EndingToPlay(), EndingTypes::None) << "an unlocked ending is chosen";
    Tap(KeyCode::RightArrow);
    ASSERT_EQ(Selected(), world->Find("Canvas/Menu/Play")) << "right of the grid lies the menu";
    for (int i = 0; i < 3; ++i) Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return, 5);
    ASSERT_TRUE(options->IsDisplayed());
    for (int i = 0; i < 4; ++i) Tap(KeyCode::Return, 5);
    EXPECT_FALSE(gallery->PlayingEnding());
    if (options->IsDisplayed()) Tap(KeyCode::Escape, 3);
    ASSERT_FALSE(options->IsDisplayed());

    Tap(KeyCode::LeftArrow);
    ASSERT_EQ(Selected(), world->Find("Canvas/Menu/Skins"));
    Tap(KeyCode::Return, 30);
    ASSERT_TRUE(skins->Active());
    for (int i = 0; i < 3; ++i) Tap(KeyCode::Return, 5);
    EXPECT_FALSE(gallery->PlayingEnding());
    EXPECT_EQ(closings, 0);
}

// After a run's ending the gallery is only looked at: no menu, and cancel does not leave it.
TEST_F(GalleryMenuKeys, TheGalleryOnlyLookedAtShowsNoMenuAndIgnoresCancel) {
    scenes->GoToGallery(true);
    ASSERT_TRUE(StepUntil(
        [&] {
            SceneObject* margin = world->Find("Canvas/RightMargin");
            return margin && margin->ActiveSelf();
        },
        2));
    MainMenuDirector* lookingMenu = MainMenuDirector::Instance();
    ASSERT_NE(lookingMenu, nullptr);
    EXPECT_FALSE(lookingMenu->Interactable());
    ASSERT_TRUE(lookingMenu->rightPanel && lookingMenu->leftMargin && lookingMenu->exitButton);
    EXPECT_FALSE(lookingMenu->rightPanel->ActiveSelf()) << "no buttons";
    EXPECT_FALSE(lookingMenu->exitButton->Owner().ActiveSelf());
    EXPECT_TRUE(lookingMenu->leftMargin->ActiveSelf());
    Tap(KeyCode::Escape, 3);
    Tap(KeyCode::Escape, 3);
    // The gallery goes on by itself to the next run, never to the title.
    ASSERT_TRUE(StepUntil([&] { return scenes->CurrentScene().type != SceneTypes::Galery; }, 10));
    EXPECT_NE(scenes->CurrentScene().type, SceneTypes::Title);
}

}  // namespace
namespace {

// After a run's ending the game shows the gallery that only looks on: the new ending falls into
// its cell while the panel tells which ending it is (it used to stay empty without a selection).
class GalleryAfterAnEnding : public TestSupport::PlayedGameplay {};

TEST_F(GalleryAfterAnEnding, ThePanelNamesTheNewEndingWhileItFallsIntoPlace) {
    ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
    Core::Get<ISaveSlotService>()->SetCurrentSlot(0);
    // The session is there from the run's start, before its ending is unlocked.
    auto session = Core::Get<ISessionService>();
    Core::Get<IProgressionService>()->UnlockEnding(EndingTypes::FallIntoSpikes);
    EXPECT_FALSE(session->IsDiscovered(EndingTypes::FallIntoSpikes)) << "unlocked in this session";
    Core::Get<ISceneService>()->GoToGallery(true);
    ASSERT_TRUE(StepUntil([&] { return world->ActiveScene().name == "Scenes/Galery"; }, 5)) << world->ActiveScene().name;
    SceneObject* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Handle<GalleryController> gallery(canvas->GetComponent<GalleryController>());
    ASSERT_TRUE(gallery);
    ASSERT_TRUE(gallery->endingTitle && gallery->endingHint);
    EXPECT_EQ(gallery->endingTitle->text, "") << "nothing named before the ending's turn";
    std::string title, hint;
    StepUntil(
        [&] {
            if (!gallery) return true;
            title = gallery->endingTitle->text;
            hint = gallery->endingHint->text;
            return !title.empty();
        },
        3);
    EXPECT_EQ(title.rfind("22. ", 0), 0u) << "the panel's title: " << title;
    EXPECT_FALSE(hint.empty());
}

}  // namespace
