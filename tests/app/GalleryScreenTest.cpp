#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GameStart.hpp"
#include "app/GalleryMenuStandIn.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "run/endings/EndingData.hpp"
#include "run/gallery/EndingCellController.hpp"
#include "run/gallery/EndingsGridController.hpp"
#include "run/gallery/GalleryController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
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
    // The gallery selects its first cell; the arrows walk down the grid, looked at after each.
    for (int i = 0; i < 40 && EventSystem::Current()->CurrentSelected() != last; ++i) {
        Keys().PressKey(i % 2 ? KeyCode::DownArrow : KeyCode::RightArrow);
        Step();
        Keys().ReleaseKey(i % 2 ? KeyCode::DownArrow : KeyCode::RightArrow);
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
    App::GalleryMenuStandIn::ReplayedEnding() = EndingTypes::None;
    SceneObject* first = EventSystem::Current()->CurrentSelected();
    ASSERT_NE(first, nullptr) << "the gallery selects its first cell";
    Keys().PressKey(KeyCode::RightArrow);
    Step();
    Keys().ReleaseKey(KeyCode::RightArrow);
    Step(5);
    SceneObject* chosen = EventSystem::Current()->CurrentSelected();
    ASSERT_NE(chosen, first);
    const EndingTypes ending = chosen->GetComponent<EndingCellController>()->Ending();
    Keys().PressKey(KeyCode::Return);
    Step();
    Keys().ReleaseKey(KeyCode::Return);
    ASSERT_TRUE(gallery->PlayingEnding()) << "Return replays the chosen ending";
    EXPECT_EQ(App::GalleryMenuStandIn::ReplayedEnding(), ending);

    // The replay comes back to a new gallery.
    world->LoadSceneImmediate("Scenes/Galery");
    Step(3);
    SceneObject* selected = EventSystem::Current()->CurrentSelected();
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(selected->GetComponent<EndingCellController>(), nullptr);
    EXPECT_EQ(selected->GetComponent<EndingCellController>()->Ending(), ending);
    EXPECT_EQ(App::GalleryMenuStandIn::ReplayedEnding(), EndingTypes::None) << "remembered for one return only";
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
