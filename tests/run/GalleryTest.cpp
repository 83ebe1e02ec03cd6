/*
 * Builds the endings gallery out of real scene objects and checks what a player would see: cell
 * states, the unlocked count, the falling of new endings, the texts of a selection and replaying.
 * A test first writes unlocks and hints into the progression, then calls Open, which assembles the
 * scene and activates it, and Step, which runs the frames the controllers need. Close followed by
 * Open plays a second visit on the same session, which is how the discovered marks are tested.
 * Scene changes and screen closings go to recording fakes, and starts of a next run are noted with
 * their time since Open.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EndingFakes.hpp"
#include "RunFixture.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "run/endings/EndingProvider.hpp"
#include "run/gallery/EndingCellController.hpp"
#include "run/gallery/EndingGridLayoutScaler.hpp"
#include "run/gallery/EndingsGridController.hpp"
#include "run/gallery/GalleryController.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using RunTests::RunFixture;

// A skin selector that never opens.
class NoSkinSelector : public SkinSelectorService {
public:
    bool Active() override { return false; }
    bool TryDisplay() override { return false; }
    bool TryHide() override { return false; }
};

// The gallery as its scene builds it: an overlay canvas with the gallery, its header and panel
// texts, a viewport holding the grid, and the grid's template cell with its parts.
class GalleryTest : public RunFixture {
protected:
    GalleryTest() {
        // The tolerances of 2.5 / 60 in the timing checks are two and a half frames of this step,
        // about 0.042 s. A longer step would need wider ones.
        dt = 1.0f / 60.0f;
        // Expected texts such as "Coming soon" are English, so the language is fixed before any
        // cell or label is made.
        Core::Get<ILocalizationService>()->SetCurrentLanguage("en");
        // The lambda holds its own shared pointer to the recorder, so the service the gallery
        // calls is the same object the tests read through scenes.
        Core::Provide<ISceneService>([s = scenes] { return s; });
        Core::Provide<ISlotOptionsService>([] { return std::make_shared<RunTests::FixedSlotOptions>(); });
        Core::Provide<IEndingService>([] { return std::make_shared<EndingProvider>(); });
        Core::Provide<IOptionsService>([] { return std::make_shared<RunTests::DefaultOptions>(); });
        Core::Provide<SkinSelectorService>([] { return std::make_shared<NoSkinSelector>(); });
        camera.Listen(listener);
        // The callback is kept outside the fixture and captures this, so the destructor has to
        // take it away again.
        GalleryMenu::SetPlayGame([this] { nextRunAt.push_back(Seconds()); });
        scenes->current = {SceneFamilies::Main, SceneTypes::Galery};
        Session();  // the session of this program: what is unlocked later is new to it
    }
    // An empty function replaces the callback, so that nothing can call into a fixture that is
    // already destroyed.
    ~GalleryTest() override { GalleryMenu::SetPlayGame({}); }

    // Seconds count from the last Open, so a second visit within one test starts again near zero.
    double Seconds() const { return Engine::Time::TimeSinceStart() - openedAt; }

    // Unlocks, hints and changes to the catalogue must be in place before this call, as the tests
    // expect the first frame to show them. The raw pointers in the fixture are replaced here and
    // belong to the scene just built.
    void Open(bool onlyView) {
        scenes->galleryOnlyView = onlyView;
        built.clear();
        // With both offsets at zero the rectangle is exactly the area between its anchors, so a
        // part's size follows from the anchors given here alone.
        auto rect = [&](Engine::SceneObject* o, Engine::Vec2 min, Engine::Vec2 max, Engine::Vec2 pivot) {
            Engine::RectTransform& r = Engine::RectTransform::Require(*o);
            r.SetAnchors(min, max);
            r.SetPivot(pivot);
            r.SetOffsetMin({0, 0});
            r.SetOffsetMax({0, 0});
            return &r;
        };
        auto child = [&](const char* name, Engine::SceneObject* parent) {
            Engine::SceneObject* o = world->CreateObject(name);
            o->GetTransform().SetParent(&parent->GetTransform(), false);
            rect(o, {0, 0}, {1, 1}, {0.5f, 0.5f});
            return o;
        };
        Engine::SceneObject* system = world->CreateObject("EventSystem");
        system->AddComponent<Engine::EventSystem>();
        built.push_back(system);
        root = world->CreateObject("Gallery");
        // The root stays inactive while its parts are added, so nothing under it is active before
        // the references between the controllers are filled in. It is activated at the end of this
        // method.
        root->SetActive(false);
        built.push_back(root);
        rect(root, {0, 0}, {1, 1}, {0.5f, 0.5f});
        root->AddComponent<Engine::Canvas>();
        group = root->AddComponent<Engine::CanvasGroup>();
        header = child("Header", root)->AddComponent<Engine::TextLabel>();
        title = child("Title", root)->AddComponent<Engine::TextLabel>();
        hint = child("Hint", root)->AddComponent<Engine::TextLabel>();
        Engine::SceneObject* viewport = child("Viewport", root);
        rect(viewport, {0, 0}, {0.6f, 0.85f}, {0.5f, 1});
        grid = viewport->AddComponent<EndingsGridController>();
        Engine::SceneObject* gridObject = child("Grid", viewport);
        // Both anchors lie on the top edge of the viewport, so the grid spans its full width but
        // starts with no height of its own.
        rect(gridObject, {0, 1}, {1, 1}, {0.5f, 1});
        layout = gridObject->AddComponent<Engine::GridLayoutGroup>();
        layout->constraint = Engine::GridConstraint::FixedColumnCount;
        layout->constraintCount = 6;
        layout->spacing = {4, 4};
        gridObject->AddComponent<EndingGridLayoutScaler>()->gridLayout =
            Engine::Handle<Engine::GridLayoutGroup>(layout);
        // The controller and the scaler share one layout group, the one whose children the tests
        // later count.
        grid->gridLayout = Engine::Handle<Engine::GridLayoutGroup>(layout);

        // The template hangs under the grid object itself, next to the cells made from it. That is
        // why one inactive child is expected there once the gallery is open.
        Engine::SceneObject* cell = world->CreateObject("CellTemplate");
        cell->GetTransform().SetParent(&gridObject->GetTransform(), false);
        Engine::RectTransform::Require(*cell);
        cell->AddComponent<Engine::UIImage>();
        auto image = [&](const char* name, Engine::SceneObject* parent) {
            return Engine::Handle<Engine::UIImage>(child(name, parent)->AddComponent<Engine::UIImage>());
        };
        auto shadow = image("Shadow", cell);
        auto background = image("Background", cell);
        // Preview, frame, nail and both hint icons are children of the background. Hiding the
        // background hides them too, even while their own active flag stays true.
        auto preview = image("Preview", &background->Owner());
        auto frame = image("Frame", &background->Owner());
        auto nail = image("Nail", &background->Owner());
        auto hintIcon = image("HintIcon", &background->Owner());
        auto hintIconAnimated = image("HintIconAnimated", &background->Owner());
        auto highlighter = image("Highlighter", cell);
        EndingCellController* c = cell->AddComponent<EndingCellController>();
        c->shadow = shadow;
        c->background = background;
        c->preview = preview;
        c->frame = frame;
        c->nail = nail;
        c->hintIcon = hintIcon;
        c->hintIconAnimated = hintIconAnimated;
        c->highlighter = highlighter;

        gallery = root->AddComponent<GalleryController>();
        gallery->endingsUnlockedText = Engine::Handle<Engine::TextLabel>(header);
        gallery->endingTitle = Engine::Handle<Engine::TextLabel>(title);
        gallery->endingHint = Engine::Handle<Engine::TextLabel>(hint);
        gallery->scrollController = Engine::Handle<EndingsGridController>(grid);
        root->SetActive(true);
        // Taken after activation and before the first Step, so the expected times in the tests
        // include the first frame.
        openedAt = Engine::Time::TimeSinceStart();
    }
    // Destroys the two top objects, the event system and the gallery root that carries all other
    // parts. The pointers of the fixture are stale from here until the next Open, and the extra
    // frame separates the two visits.
    void Close() {
        for (Engine::SceneObject* o : built) world->Destroy(o);
        built.clear();
        Step();
    }
    // Use it just for endings that must have a cell. Where a cell may be absent, the tests ask the
    // grid directly and accept null.
    EndingCellController& Cell(EndingTypes ending) {
        EndingCellController* cell = grid->GetCell(ending);
        EXPECT_NE(cell, nullptr) << EnumUtils<EndingTypes>::ToString(ending);
        return *cell;
    }
    // Asks for the whole chain of parents to be active, and says nothing about the image's own
    // Enabled flag. Tests check that flag separately where a part is active but must not be drawn.
    static bool Shown(const Engine::Handle<Engine::UIImage>& image) {
        return image && image->Owner().ActiveInHierarchy();
    }

    std::shared_ptr<RunTests::RecordingScenes> scenes = std::make_shared<RunTests::RecordingScenes>();
    // Holds the requests to close the screen, so a test can look at the state before the closing
    // is completed with Close.
    RunTests::ScreenCloser camera;
    std::vector<double> nextRunAt;
    // Just the top objects go in here, since their children are destroyed along with them.
    std::vector<Engine::SceneObject*> built;
    Engine::SceneObject* root = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::TextLabel* header = nullptr;
    Engine::TextLabel* title = nullptr;
    Engine::TextLabel* hint = nullptr;
    EndingsGridController* grid = nullptr;
    Engine::GridLayoutGroup* layout = nullptr;
    GalleryController* gallery = nullptr;
    double openedAt = 0;
};

TEST_F(GalleryTest, EachEndingGetsTheCellOfItsStateAndTheHeaderCountsTheUnlocked) {
    // Three endings are unlocked in this setup: these two and the disabled one below. The hint
    // adds nothing to the count, hence "3/101".
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    Progression().UnlockEnding(EndingTypes::HugDragon);
    Progression().CollectHint(0);  // reveals the catalogue's first ending, PickupAnvil
    // An ending of the catalogue that is not in this build, unlocked in the slot all the same.
    std::shared_ptr<EndingData> notInBuild = Progression().GetEndingData(EndingTypes::StabElder);
    // The record is shared with the progression, so this switches the ending off for the gallery
    // as well.
    notInBuild->enabled = false;
    Progression().UnlockEnding(EndingTypes::StabElder);
    Open(false);
    Step();

    EXPECT_EQ(header->text, "3/101") << "the unlocked count out of every record, disabled ones too";
    // The background is judged through its parents, preview and frame by their own flag. A
    // coming-soon cell therefore has preview set to true although its background, the parent of
    // the preview, is not shown.
    struct Case {
        EndingTypes ending;
        CellStatus status;
        bool background, preview, frameShown, nailOn;
    };
    const Case cases[] = {
        {EndingTypes::FallIntoLava, CellStatus::Unlocked, true, true, true, true},
        {EndingTypes::PickupAnvil, CellStatus::Hint, true, false, false, false},
        {EndingTypes::StabDragon, CellStatus::Locked, false, false, true, false},
        {EndingTypes::StabElder, CellStatus::ComingSoon, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumUtils<EndingTypes>::ToString(c.ending));
        EndingCellController& cell = Cell(c.ending);
        EXPECT_EQ(cell.Status(), c.status);
        EXPECT_EQ(Shown(cell.background), c.background);
        EXPECT_EQ(cell.preview->Owner().ActiveSelf(), c.preview) << "the picture only of an unlocked ending";
        EXPECT_EQ(cell.frame->Owner().ActiveSelf(), c.frameShown);
        EXPECT_EQ(cell.nail->Enabled(), c.nailOn);
        EXPECT_EQ(cell.shadow->Enabled(), c.status == CellStatus::Unlocked);
        EXPECT_EQ(cell.background->Enabled(), c.status != CellStatus::Hint) << "a hint shows its mark alone";
    }
    EXPECT_EQ(grid->Cells().size(), 100u) << "the 101st ending is locked: no cell";
    EXPECT_FALSE(grid->GetCell(Progression().GetAllEndings().back()->endingType));
    int templates = 0;
    // Adds one for each inactive child. A template left active would give 0, and a cell put away
    // by mistake would give 2.
    for (Engine::Transform* t : layout->GetTransform().Children()) templates += t->Owner().ActiveSelf() ? 0 : 1;
    EXPECT_EQ(templates, 1) << "the template is put away";
}

TEST_F(GalleryTest, TheHundredAndFirstEndingHasACellOnceUnlocked) {
    const EndingTypes last = Progression().GetAllEndings().back()->endingType;
    // Unlocked before Open, so the grid has 100 + 1 cells, against 100 in the test above.
    Progression().UnlockEnding(last);
    Open(false);
    Step();
    EXPECT_EQ(grid->Cells().size(), 101u);
    EXPECT_EQ(Cell(last).Status(), CellStatus::Unlocked);
}

TEST_F(GalleryTest, NewEndingsFallInOneAfterTheOtherAndNotOnTheNextVisit) {
    // The position in this list is also the expected place in the sequence: index 0 falls at about
    // 0.7 s, 1 at 1.7 s and 2 at 2.7 s.
    const std::vector<EndingTypes> fresh = {EndingTypes::FallIntoLava, EndingTypes::HugDragon, EndingTypes::StabElder};
    for (EndingTypes e : fresh) Progression().UnlockEnding(e);
    Open(true);
    Step();
    // After one frame the endings already count as discovered, yet their backgrounds are scaled to
    // zero. Leaving the gallery before they fall would therefore not make them new again.
    for (EndingTypes e : fresh) {
        EXPECT_TRUE(Session().IsDiscovered(e)) << "marked discovered as soon as it waits to fall";
        EXPECT_FLOAT_EQ(Cell(e).background->GetTransform().LocalScale().x, 0);
    }
    EXPECT_EQ(gallery->EndingsUnlockedCounter(), 3);

    // Keeps the first moment at which each background has a size above zero. Later frames do not
    // overwrite it because the key is then present.
    std::map<EndingTypes, double> fellAt;
    // Eight seconds leave room for the last fall at 2.7 s and for the next run, expected at 2 +
    // 0.5 + 1.5 = 4 s.
    while (Seconds() < 8) {
        Step();
        for (EndingTypes e : fresh)
            if (!fellAt.count(e) && Cell(e).background->GetTransform().LocalScale().x > 0) fellAt[e] = Seconds();
    }
    // Stops here if one never fell, since looking up a missing key below would insert a time of 0
    // and blur the cause.
    ASSERT_EQ(fellAt.size(), 3u);
    // Each after its second in the sequence, its half-second wait and the 0.2 s scroll.
    for (size_t i = 0; i < fresh.size(); ++i)
        EXPECT_NEAR(fellAt[fresh[i]], static_cast<double>(i) + 0.7, 2.5 / 60) << i;
    for (EndingTypes e : fresh) {
        EXPECT_TRUE(Cell(e).FallComplete());
        EXPECT_FLOAT_EQ(Cell(e).background->GetTransform().LocalScale().x, 1);
    }
    // The view-only gallery goes on 1.5 s after its sequence, whose last step began at 2 s.
    ASSERT_EQ(nextRunAt.size(), 1u);
    EXPECT_NEAR(nextRunAt[0], 2 + 0.5 + 1.5, 2.5 / 60);

    // The session is kept between the visits, so the three endings are now known and their cells
    // must be at full size after one frame.
    Close();
    nextRunAt.clear();
    Open(true);
    Step();
    EXPECT_EQ(gallery->EndingsUnlockedCounter(), 0) << "nothing new falls";
    for (EndingTypes e : fresh) {
        EXPECT_TRUE(Cell(e).FallComplete());
        EXPECT_FLOAT_EQ(Cell(e).background->GetTransform().LocalScale().x, 1);
    }
    while (Seconds() < 2) Step();
    ASSERT_EQ(nextRunAt.size(), 1u);
    EXPECT_NEAR(nextRunAt[0], 1.5, 2.5 / 60) << "1.5 s after it opened";
}

TEST_F(GalleryTest, TheViewOnlyGalleryTakesNoInputAndTheInteractiveOneStartsNoRun) {
    Open(true);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    Close();
    Open(false);
    EXPECT_TRUE(group->interactable);
    // 300 frames are 5 s, well over the 1.5 s after which a view-only gallery with nothing new
    // goes on.
    Step(300);
    EXPECT_TRUE(nextRunAt.empty());
}

TEST_F(GalleryTest, ASelectionShowsItsNumberTitleAndHintByItsState) {
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    Progression().CollectHint(0);
    std::shared_ptr<EndingData> notInBuild = Progression().GetEndingData(EndingTypes::StabElder);
    // Unlike in the first test this ending is not unlocked, so being disabled is enough for
    // "Coming soon".
    notInBuild->enabled = false;
    Open(false);
    Step();
    // Number, title and hint are read from the progression, so the expectations follow the
    // catalogue if its order or texts change.
    auto number = [&](EndingTypes e) { return std::to_string(Progression().GetEndingNumber(e)); };
    auto data = [&](EndingTypes e) { return Progression().GetEndingData(e); };
    struct Case {
        EndingTypes ending;
        std::string title, hint;
        Engine::Color color;
        EndingTypes replay;
    };
    const Case cases[] = {
        {EndingTypes::FallIntoLava, number(EndingTypes::FallIntoLava) + ". " + data(EndingTypes::FallIntoLava)->Title(),
         data(EndingTypes::FallIntoLava)->Hint(), gallery->unlockedColor, EndingTypes::FallIntoLava},
        {EndingTypes::PickupAnvil, number(EndingTypes::PickupAnvil) + ". ???", data(EndingTypes::PickupAnvil)->Hint(),
         gallery->lockedColor, EndingTypes::None},
        {EndingTypes::StabDragon, number(EndingTypes::StabDragon) + ". ???", "???", gallery->lockedColor,
         EndingTypes::None},
        {EndingTypes::StabElder, number(EndingTypes::StabElder) + ". Coming soon", "???", gallery->soonColor,
         EndingTypes::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumUtils<EndingTypes>::ToString(c.ending));
        // The selection goes through the event system, as a player's would, and the texts are read
        // one frame later.
        Engine::EventSystem::Current()->SetSelected(&Cell(c.ending).Owner());
        Step();
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(hint->text, c.hint);
        EXPECT_EQ(title->color, c.color);
        EXPECT_EQ(gallery->EndingToPlay(), c.replay);
    }
    // A change of language shows the selected ending's texts in the new language at once.
    Engine::EventSystem::Current()->SetSelected(&Cell(EndingTypes::FallIntoLava).Owner());
    Step();
    auto localization = Core::Get<ILocalizationService>();
    localization->SetCurrentLanguage("es");
    // No frame is stepped between this call and the checks, so the labels have to change within
    // it.
    localization->Refresh();
    EXPECT_NE(title->text.find("Pies calientes"), std::string::npos) << title->text;
    EXPECT_NE(hint->text.find("Algunos suelos brillan por algo."), std::string::npos) << hint->text;

    Engine::EventSystem::Current()->ClearSelection();
    Step();
    EXPECT_EQ(gallery->EndingToPlay(), EndingTypes::None) << "deselected";
}

TEST_F(GalleryTest, ReplayingStartsOneEndingForADoubleSubmitAndNoneForALockedOne) {
    Progression().UnlockEnding(EndingTypes::FallIntoLava);
    Open(false);
    Step();
    Engine::EventSystem::Current()->SetSelected(&Cell(EndingTypes::StabDragon).Owner());
    Step();
    // The selected ending is locked, so there is no ending to play and no request to close the
    // screen may be made.
    gallery->PlayEnding();
    EXPECT_TRUE(camera.requests.empty()) << "a locked ending has nothing to replay";

    Engine::EventSystem::Current()->SetSelected(&Cell(EndingTypes::FallIntoLava).Owner());
    Step();
    // Both calls come in the same frame with the same selection. The second has to be dropped
    // while the first is still waiting for the screen to close.
    gallery->PlayEnding();
    gallery->PlayEnding();
    ASSERT_EQ(camera.requests.size(), 1u);
    EXPECT_TRUE(camera.requests[0].blocked);
    // The configuration must already be with the service while the closing is pending, because the
    // ending scene comes after it.
    std::shared_ptr<EndingCinematicConfiguration> replay = Core::Get<IEndingService>()->CinematicConfiguration();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->ending, EndingTypes::FallIntoLava);
    EXPECT_TRUE(replay->skippable);
    EXPECT_FALSE(SessionImpl().LastEndingViewedIsUnlocked()) << "a replay counts as not unlocked";
    // Completes the one held request. A single GoToEnding must be recorded afterwards, although
    // PlayEnding ran twice.
    camera.Close();
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"GoToEnding"}));
}

TEST_F(GalleryTest, AHintSeenForTheFirstTimeShowsItsAnimatedMarkLater) {
    Progression().CollectHint(0);
    Open(false);
    Step();
    EndingCellController& cell = Cell(EndingTypes::PickupAnvil);
    EXPECT_TRUE(Session().IsHintDiscovered(EndingTypes::PickupAnvil)) << "marked at once";
    // While the mark waits, neither version of it is shown, so the cell does not give the plain
    // icon first and then swap it.
    EXPECT_FALSE(Shown(cell.hintIcon));
    EXPECT_FALSE(Shown(cell.hintIconAnimated));
    while (Seconds() < 0.65) Step();
    // Hidden at 0.65 s and shown at 0.75 s, so the mark appears between the two, in line with the
    // 0.7 s after which the first new ending falls.
    EXPECT_FALSE(Shown(cell.hintIconAnimated));
    while (Seconds() < 0.75) Step();
    EXPECT_TRUE(Shown(cell.hintIconAnimated));

    // The first visit marked the hint as discovered in the session, so the second shows the plain
    // icon after one frame, without the wait.
    Close();
    Open(false);
    Step();
    EXPECT_TRUE(Shown(Cell(EndingTypes::PickupAnvil).hintIcon)) << "the next visit shows the known mark";
    EXPECT_FALSE(Shown(Cell(EndingTypes::PickupAnvil).hintIconAnimated));
}

}  // namespace
