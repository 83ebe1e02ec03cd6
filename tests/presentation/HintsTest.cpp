/*
 * Checks how a run hands out hints: papers lying in the level, areas that narrate when the hero
 * stays away too long, the page that lists collected hints, and the button that depends on it.
 * What is collected and unlocked lives in Progression(), which the tests change directly; the page
 * and the button catch up when E_HintPicked is raised. The fixture records narrations and newly
 * marked ending places as they are raised. Its helpers build their objects under an inactive
 * parent, so that nothing wakes half finished.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/hints/HintArea.hpp"
#include "presentation/hints/HintElement.hpp"
#include "presentation/hints/HintList.hpp"
#include "presentation/hints/HintPaper.hpp"
#include "presentation/hints/HintPapersManager.hpp"
#include "presentation/hints/HintsButtonActivator.hpp"
#include "run/GameplayFixture.hpp"
#include "run/endings/EndingData.hpp"
#include "run/endings/EndingPointsManager.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "run/items/CharacterItem_Compass.hpp"
#include "run/items/CharacterItem_Map.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

class HintsTest : public RunTests::GameplayFixture {
protected:
    HintsTest() {
        RegisterPresentationTypes();
        // The hero's body, which the papers and the areas feel.
        addToHero = [](Engine::SceneObject& o) {
            auto* body = o.AddComponent<Engine::BoxCollider2D>();
            body->SetSize({0.8f, 1.8f});
            // The offset is half the height of 1.8, so the box reaches from the hero's origin up
            // to 1.8 above it.
            body->SetOffset({0, 0.9f});
        };
        // Comes after addToHero is filled in, so that the hero has his collider when the scene is
        // built.
        BuildScene();
        // Every mark raised is appended, repeats included, so the tests can check the order and
        // also that nothing new was raised.
        Listen<E_NewEndingMark>([this](const E_NewEndingMark& e) { marks.push_back(e.marker.Get()); });
        Events::Subscribe<E_Narrate>(listener,
                                     std::function<void(const std::shared_ptr<E_Narrate>&)>(
                                         [this](const std::shared_ptr<E_Narrate>& e) { narrations.push_back(e); }));
    }
    // The random source is static and outlives a test, while the lambdas set below hold references
    // to locals of the test body. Clearing it here keeps the next test from calling into a dead
    // variable.
    ~HintsTest() override { HintPapersManager::SetRandomSource({}); }

    // Rounds up to whole frames. The small subtraction stops a quotient a hair above a whole
    // number from costing an extra frame: 150.0000001 still gives 150.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / dt - 1e-6))); }

    /// The catalogue's ending at a number (1-based).
    EndingTypes Ending(int number) {
        // The number has to lie between 1 and the size of the catalogue. Nothing checks it, and 0
        // would wrap around to a huge index.
        return Progression().GetAllEndings()[static_cast<size_t>(number - 1)]->endingType;
    }

    /// Unlocks every enabled ending but the first `left` of them.
    void UnlockAllBut(int left) {
        // Disabled endings are passed over before the count, so they are neither unlocked nor
        // taken as kept. With left at 2, the first two enabled endings stay locked and the later
        // ones are unlocked; with 0 all enabled ones are; with a number beyond the catalogue none
        // is.
        int kept = 0;
        for (const auto& e : Progression().GetAllEndings()) {
            if (!e->enabled) continue;
            if (kept < left) {
                ++kept;
                continue;
            }
            Progression().UnlockEnding(e->endingType);
        }
    }

    /// A manager with `count` papers under it, woken on the next frame.
    HintPapersManager* Papers(int count, int maxVisible) {
        // The manager picks its papers when it wakes, so the papers, the limit, the random source
        // and the progression all have to be ready before the parent is switched on. Callers set
        // the last two before they call this.
        Engine::SceneObject* parent = world->CreateObject("Hint Papers");
        parent->SetActive(false);
        for (int i = 0; i < count; ++i) {
            // A paper's place under the parent serves as its hint id, so the order of creation
            // matters.
            Engine::SceneObject* paper = world->CreateObject("Paper " + std::to_string(i), &parent->GetTransform());
            paper->AddComponent<HintPaper>();
        }
        auto* manager = parent->AddComponent<HintPapersManager>();
        manager->maxVisiblePapers = maxVisible;
        parent->SetActive(true);
        Step();
        return manager;
    }
    static std::vector<int> ActivePapers(const HintPapersManager& manager) {
        // The numbers are places among the present children. They match the hint ids only while no
        // paper has left the parent, and a paper that is picked up does leave it.
        std::vector<int> active;
        const auto& children = manager.GetTransform().Children();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->Owner().ActiveSelf()) active.push_back(static_cast<int>(i));
        return active;
    }

    /// The hints page: a content list whose first child is the row template, with its labels,
    /// its mark and its search button.
    HintList* Page() {
        Engine::SceneObject* page = world->CreateObject("Hints Page");
        page->SetActive(false);
        page->AddComponent<Engine::RectTransform>();
        Engine::SceneObject* view = world->CreateObject("Viewport", &page->GetTransform());
        auto* viewRect = view->AddComponent<Engine::RectTransform>();
        Engine::SceneObject* list = world->CreateObject("Content", &view->GetTransform());
        auto* contentRect = list->AddComponent<Engine::RectTransform>();
        Engine::SceneObject* row = world->CreateObject("Row", &list->GetTransform());
        // The template stays inactive, so that it does not appear as a row of its own.
        row->SetActive(false);
        Engine::SceneObject* mark = world->CreateObject("Mark", &row->GetTransform());
        mark->SetActive(false);
        Engine::SceneObject* number = world->CreateObject("Number", &row->GetTransform());
        Engine::SceneObject* text = world->CreateObject("Text", &row->GetTransform());
        Engine::SceneObject* search = world->CreateObject("Search", &row->GetTransform());
        auto* element = row->AddComponent<HintElement>();
        element->mark = mark;
        element->number = number->AddComponent<Engine::TextLabel>();
        element->description = text->AddComponent<Engine::TextLabel>();
        element->hintSearchButton = search->AddComponent<Engine::Button>();
        Engine::SceneObject* back = world->CreateObject("Back", &page->GetTransform());
        // Added once the parts below the page exist, and given its references before Setup runs.
        auto* hints = page->AddComponent<HintList>();
        hints->hintElementBase = element;
        hints->backButton = back->AddComponent<Engine::Button>();
        hints->viewport = viewRect;
        hints->content = contentRect;
        // The pause menu sets the page up while it is hidden.
        hints->Setup();
        // Still hidden when it is returned. Tests of what the player sees call ShowHintsMenu
        // first, while the map tests rely on the hidden page following events as well.
        return hints;
    }
    static std::vector<EndingTypes> Rows(const HintList& page) {
        std::vector<EndingTypes> rows;
        // A row without an element or data reads as None, so it fails the comparison with a
        // readable list and does not crash the test.
        for (const auto& h : page.hints)
            rows.push_back(h.Get() && h.Get()->Data ? h.Get()->Data->endingType : EndingTypes::None);
        return rows;
    }
    static std::vector<bool> MarksShown(const HintList& page) {
        std::vector<bool> shown;
        // Unlike Rows this does not look for missing elements, so each row has to hold one.
        for (const auto& h : page.hints) shown.push_back(h.Get()->MarkActive());
        return shown;
    }
    static bool SearchButtonsShown(const HintList& page) {
        // One hidden button is enough for false, and a page without rows gives true. A true result
        // therefore means something only when the rows are known to exist.
        for (const auto& h : page.hints)
            if (!h.Get()->hintSearchButton.Get()->Owner().ActiveSelf()) return false;
        return true;
    }

    /// The level's ending places: one marker for each of the first `count` endings.
    std::vector<EndingPositionMarker*> EndingPlaces(int count) {
        Engine::SceneObject* points = world->CreateObject("Ending Points");
        // Inactive until all the markers and the manager are in place, so that the manager wakes
        // with the full set below it.
        points->SetActive(false);
        std::vector<EndingPositionMarker*> markers;
        for (int n = 1; n <= count; ++n) {
            Engine::SceneObject* o = world->CreateObject("Marker", &points->GetTransform());
            // Ten units apart, so no two places coincide: ending 3 lies at x = 30. In the returned
            // list it has index 2, one less than its number.
            o->GetTransform().SetPosition({static_cast<float>(10 * n), 0, 0});
            auto* m = o->AddComponent<EndingPositionMarker>();
            m->endingType = Ending(n);
            markers.push_back(m);
        }
        points->AddComponent<EndingPointsManager>();
        points->SetActive(true);
        return markers;
    }

    std::vector<Engine::Component*> marks;
    std::vector<std::shared_ptr<E_Narrate>> narrations;
};

// --- papers ---

struct PaperCase {
    // The expected count is the smallest of three limits: papers not yet collected, papers allowed
    // at once, and endings left. With 5 papers, 2 collected, 5 allowed and 2 endings left, that is
    // the smallest of 3, 5 and 2, so 2.
    const char* what;
    int papers, collected, maxVisible, endingsLeft;
    size_t expectedActive;
};

class HintPapersTest : public HintsTest, public testing::WithParamInterface<PaperCase> {};

TEST_P(HintPapersTest, AtTheStartOfARunTheLevelOffersNoMorePapersThanHintsOrEndingsAreLeft) {
    const PaperCase& c = GetParam();
    // Ids are collected from 0 upwards, so the papers still free are those from c.collected on.
    // The last check of this test rests on that.
    for (int id = 0; id < c.collected; ++id) Progression().CollectHint(id);
    UnlockAllBut(c.endingsLeft);
    // A fixed seed repeats the same draws in every run on a given standard library. The checks
    // hold whichever papers are drawn.
    std::mt19937 seeded(17);
    // The source is asked for a number from 0 to n - 1. The distribution includes both of its
    // ends, hence the n - 1.
    HintPapersManager::SetRandomSource(
        [&seeded](int n) { return std::uniform_int_distribution<int>(0, n - 1)(seeded); });
    HintPapersManager* manager = Papers(c.papers, c.maxVisible);
    const std::vector<int> active = ActivePapers(*manager);
    EXPECT_EQ(active.size(), c.expectedActive);
    for (int id : active) EXPECT_GE(id, c.collected) << "a collected paper never lies again";
}

INSTANTIATE_TEST_SUITE_P(Runs, HintPapersTest,
                         testing::Values(PaperCase{"every ending unlocked: no paper at all", 6, 0, 5, 0, 0},
                                         PaperCase{"the paper count limits", 6, 0, 2, 50, 2},
                                         PaperCase{"three ids left, five allowed, two endings left", 5, 2, 5, 2, 2},
                                         PaperCase{"the hints left limit", 5, 3, 5, 50, 2}),
                         [](const testing::TestParamInfo<PaperCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // descriptions in the cases cannot be used and the index takes their
                             // place.
                             return "Case" + std::to_string(info.index);
                         });

TEST_F(HintsTest, APickThatDrawsOnlyChosenPapersTenTimesIsDropped) {
    int draws = 0;
    HintPapersManager::SetRandomSource([&draws](int) {
        ++draws;
        // Draws the same paper for ever, so each pick after the first can only fail.
        return 0;
    });
    HintPapersManager* manager = Papers(4, 3);
    EXPECT_EQ(ActivePapers(*manager), std::vector<int>{0}) << "only the first draw found a new paper";
    // The first pick takes paper 0 with one draw. The second and the third each draw it ten times
    // more and give up, which makes 21 draws and leaves one paper of the three allowed.
    EXPECT_EQ(draws, 1 + 10 + 10);
}

TEST_F(HintsTest, PickingUpAPaperCollectsItsHintAndTheHeroHoldsItUp) {
    // The highest number on offer, so with three papers the only pick is paper 2.
    HintPapersManager::SetRandomSource([](int n) { return n - 1; });
    HintPapersManager* manager = Papers(3, 1);
    ASSERT_EQ(ActivePapers(*manager), std::vector<int>{2});
    Engine::SceneObject* paper = manager->GetPaper(2);
    // Off the ground layer, since the paper is there to be touched and not to be stood on.
    paper->SetLayer(GroundLayer + 1);
    paper->GetTransform().SetPosition(hero->GetTransform().Position());
    paper->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    int picked = 0;
    Listen<E_HintPicked>([&picked](const E_HintPicked&) { ++picked; });
    // Gives the physics time to notice that the paper's trigger overlaps the hero's body.
    Step(2);
    ASSERT_EQ(hero->Interactable(), paper->GetComponent<HintPaper>()) << "the paper is in reach";

    Tap(&RunTests::ScriptInput::action);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(Progression().HintCount(), 1);
    // Of the ids 0 to 2 the paper took 2, so the other two are still to be found.
    EXPECT_EQ(Progression().GetAvailableHints(3), (std::vector<int>{0, 1}));
    // Waits out the time for which the hero holds the paper up. Only then are its state and its
    // parent checked.
    StepSeconds(2.5);
    EXPECT_FALSE(paper->ActiveSelf()) << "the hero took it";
    EXPECT_EQ(paper->GetTransform().Parent(), nullptr);
    EXPECT_EQ(hero->Interactable(), nullptr);
}

// --- areas ---

TEST_F(HintsTest, AHintAreaNarratesOnceWhenItsTimeRunsOutUnreached) {
    struct Case {
        const char* what;
        HintArea::HintAreaStartingAt mode;
        bool wakeUpTextEnds;
        bool heroInside;
        size_t narrations;
    };
    using Mode = HintArea::HintAreaStartingAt;
    for (const Case& c : {Case{"counting from its first frame", Mode::OnStart, false, false, 1},
                          Case{"counting from the end of the wake-up text", Mode::OnEndInitalCinematic, true, false, 1},
                          Case{"the wake-up text never ended", Mode::OnEndInitalCinematic, false, false, 0},
                          Case{"never started by the scene", Mode::Deactivated, false, false, 0},
                          Case{"reached early", Mode::OnStart, false, true, 0}}) {
        SCOPED_TRACE(c.what);
        narrations.clear();
        Engine::SceneObject* o = world->CreateObject("Hint Area");
        o->SetActive(false);
        o->SetLayer(GroundLayer + 1);
        // At 20 units to the side the area is out of the hero's reach. With no sideways offset,
        // its centre 1 unit up falls within his body, which spans 0 to 1.8.
        o->GetTransform().SetPosition(hero->GetTransform().Position() +
                                      Engine::Vec3{c.heroInside ? 0.0f : 20.0f, 1, 0});
        o->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
        auto* area = o->AddComponent<HintArea>();
        area->maxTimeToDisplayHint = 1;
        area->startCountingAt = c.mode;
        area->text = "hints/test";
        o->SetActive(true);
        // The area has to be awake before the event below is raised, or it would miss the start of
        // its count.
        Step();
        if (c.wakeUpTextEnds) Events::Trigger<E_InitialCinematicEnded>();
        // The limit is 1 s, so 0.9 s is still too early in every case. The 1.2 s that follow bring
        // the total to 2.1 s, well past it.
        StepSeconds(0.9);
        EXPECT_TRUE(narrations.empty()) << "not before its time";
        StepSeconds(1.2);
        EXPECT_EQ(narrations.size(), c.narrations);
        // The two cases that never start counting are left out, as nothing is claimed about
        // whether their area stays active.
        if (c.narrations > 0 || c.heroInside) {
            EXPECT_FALSE(o->ActiveSelf()) << "a hint shown or the area reached switches it off";
        }
        // One more second shows that a hint already given is not narrated again.
        StepSeconds(1);
        EXPECT_EQ(narrations.size(), c.narrations);
        // An area that is still active could otherwise narrate into the count of the next case.
        world->Destroy(o);
        Step();
    }
}

// --- the page ---

TEST_F(HintsTest, ThePageListsCollectedHintsOfEndingsNotUnlockedInCatalogueOrder) {
    // The order of these calls decides the rows. Ending 2 is unlocked before any hint is
    // collected, so the three hints pass it over and reveal 1, 3 and 4. Ending 3 is unlocked only
    // after it was revealed, so its row drops out and no other ending takes over its hint: 1 and 4
    // remain.
    Progression().UnlockEnding(Ending(2));
    for (int id = 0; id < 3; ++id) Progression().CollectHint(id);  // reveals 1, 3 and 4
    Progression().UnlockEnding(Ending(3));
    HintList* page = Page();
    EXPECT_FALSE(page->Filled()) << "nothing is made before the page shows";

    page->ShowHintsMenu();
    Step();
    EXPECT_TRUE(page->Owner().ActiveSelf());
    ASSERT_EQ(Rows(*page), (std::vector<EndingTypes>{Ending(1), Ending(4)}));
    // The label shows the number in the catalogue, not the place in the list, where this row is
    // the second.
    EXPECT_EQ(page->hints[1].Get()->number.Get()->text, "4:");
    EXPECT_EQ(page->hints[1].Get()->description.Get()->text, Progression().GetEndingData(Ending(4))->Hint());
    EXPECT_FALSE(SearchButtonsShown(*page)) << "no map, no compass";

    // A paper picked later adds the next revealed ending after the last row, one row only.
    Progression().CollectHint(3);
    // Collecting changes only the progression. The page adds its row while the event is handled,
    // as no frame passes before the check.
    Events::Trigger<E_HintPicked>();
    EXPECT_EQ(Rows(*page), (std::vector<EndingTypes>{Ending(1), Ending(4), Ending(5)}));
}

TEST_F(HintsTest, TheMapMarksTheNextEndingAndLosingItKeepsTheMark) {
    std::vector<EndingPositionMarker*> places = EndingPlaces(4);
    // With nothing unlocked, two hints reveal endings 1 and 2. Their markers are places[0] and
    // places[1].
    for (int id = 0; id < 2; ++id) Progression().CollectHint(id);
    HintList* page = Page();

    CharacterItem* map = Give(ItemTypes::Map);
    ASSERT_NE(map, nullptr);
    Step();
    EXPECT_TRUE(page->Filled()) << "the map fills the rows";
    EXPECT_TRUE(SearchButtonsShown(*page));
    EXPECT_EQ(MarksShown(*page), (std::vector<bool>{true, false}));
    ASSERT_EQ(marks, (std::vector<Engine::Component*>{places[0]}));
    EXPECT_EQ(page->CurrentMarker(), places[0]);

    // Marking a row takes the mark off the one that had it, so a single row is marked at a time.
    page->hints[1].Get()->MarkHint();
    EXPECT_EQ(MarksShown(*page), (std::vector<bool>{false, true}));
    EXPECT_EQ(marks.back(), places[1]);
    // The count is kept because a second mark of the same place would not show in marks.back().
    const size_t raised = marks.size();
    page->hints[1].Get()->MarkHint();
    EXPECT_EQ(marks.size(), raised) << "a marked row is not marked again";

    // The compass arriving marks the first row again, and points where it is marked.
    auto* compass = static_cast<CharacterItem_Compass*>(Give(ItemTypes::Compass));
    Step();
    EXPECT_EQ(MarksShown(*page), (std::vector<bool>{true, false}));
    EXPECT_EQ(marks.back(), places[0]);
    EXPECT_EQ(compass->CurrentTarget(), places[0]);

    // The map is taken away: the rows cannot be marked any more, but the mark stays.
    map->PrepareToSacrifice();
    EXPECT_FALSE(page->markHints);
    EXPECT_FALSE(SearchButtonsShown(*page));
    EXPECT_EQ(MarksShown(*page), (std::vector<bool>{true, false}));
    EXPECT_EQ(page->CurrentMarker(), places[0]);
    // The flags alone would not reveal a stray event, so the number of marks raised is compared as
    // well.
    const size_t before = marks.size();
    page->hints[1].Get()->MarkHint();
    EXPECT_EQ(marks.size(), before) << "nothing is marked without the map or the compass";
}

TEST_F(HintsTest, TheFirstHintFoundWhileCarryingTheMapIsMarkedAtOnce) {
    std::vector<EndingPositionMarker*> places = EndingPlaces(2);
    HintList* page = Page();
    Give(ItemTypes::Map);
    Step();
    // Filled tells that the page has made its rows, not that there are any: here it is true with
    // an empty list.
    EXPECT_TRUE(page->Filled());
    EXPECT_TRUE(page->hints.empty());
    EXPECT_TRUE(marks.empty());

    Progression().CollectHint(0);
    // The map had nothing to mark when it arrived, so the first row to appear gets the mark while
    // this event is handled.
    Events::Trigger<E_HintPicked>();
    EXPECT_EQ(Rows(*page), (std::vector<EndingTypes>{Ending(1)}));
    EXPECT_EQ(MarksShown(*page), (std::vector<bool>{true}));
    EXPECT_EQ(marks, (std::vector<Engine::Component*>{places[0]}));
}

TEST_F(HintsTest, TheHintsButtonIsUsableOnlyWhileThePageWouldHaveARow) {
    Engine::SceneObject* o = world->CreateObject("Hints Button");
    auto* button = o->AddComponent<Engine::Button>();
    o->AddComponent<HintsButtonActivator>()->button = button;
    Step();
    EXPECT_FALSE(button->Interactable()) << "no hint yet";
    Progression().CollectHint(0);
    Events::Trigger<E_HintPicked>();
    EXPECT_TRUE(button->Interactable());
    Progression().UnlockEnding(Ending(1));
    // No paper was picked this time. The event is raised only because it makes the button look at
    // the progression again.
    Events::Trigger<E_HintPicked>();
    EXPECT_FALSE(button->Interactable()) << "the only hinted ending is unlocked";
}

}  // namespace
