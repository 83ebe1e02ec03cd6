/*
 * Checks how hints reach the player in the gameplay scene: papers to pick up, areas that tell a
 * hint after a wait, and the page that lists what was found. The fixture fixes the random draw
 * before the scene loads, so the same papers are offered each time, and leaves the hero in bed
 * because the hint timing depends on his getting up. Tests listen for events through a scene
 * object of their own and compare what they hear with the progression and localization services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "app/GameSystems.hpp"
#include "character/core/Character.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/text/TextLabel.hpp"
#include "presentation/hints/HintArea.hpp"
#include "presentation/hints/HintElement.hpp"
#include "presentation/hints/HintList.hpp"
#include "presentation/hints/HintPapersManager.hpp"
#include "run/endings/EndingData.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The shipped gameplay scene as the executable runs it, on a new slot, played through the
// keyboard at 60 frames a second.
class GameplayHints : public TestSupport::PlayedGameplay {
protected:
    // The random source is static and its function holds a pointer to this fixture. Resetting it
    // here keeps a later draw from calling into a destroyed object.
    ~GameplayHints() override { HintPapersManager::SetRandomSource({}); }
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        // The same two papers on every run of the test: the first and the last of the level.
        HintPapersManager::SetRandomSource([this](int n) { return draws++ % 2 == 0 ? 0 : n - 1; });
        // The scene is loaded after the random source is set, so the draw of the papers uses it.
        // Even draws give 0 and odd ones n - 1; with four candidates and then three left, that is
        // index 0 followed by index 2.
        ASSERT_TRUE(LoadGameplay());
        Step();
    }

    /// The hero out of bed, as a player gets him up.
    bool GetUp() {
        return AppTests::GetUp(*world, Keys(), [this] { Step(); });
    }
    // Gives the active papers in the order of their parent's children, so index 0 is the first
    // offered paper of the level and not the first one drawn.
    std::vector<SceneObject*> ActivePapers() {
        std::vector<SceneObject*> active;
        SceneObject* papers = world->Find("Hints/Hint Papers");
        for (Transform* child : papers->GetTransform().Children())
            if (child->Owner().ActiveSelf()) active.push_back(&child->Owner());
        return active;
    }
    IProgressionService& Progression() { return *Core::Get<IProgressionService>(); }

    int draws = 0;
};

TEST_F(GameplayHints, ARunOffersTwoPapersAndTheActionKeyPicksOneUp) {
    std::vector<SceneObject*> papers = ActivePapers();
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_EQ(papers[0]->Name(), "Paper 1");
    EXPECT_EQ(papers[1]->Name(), "Paper 4");
    int picked = 0;
    // The subscription belongs to an object in the world, so it needs an owner that lives through
    // the test.
    SceneObject* listener = world->CreateObject("Listener");
    Events::Subscribe<E_HintPicked>(listener, std::function<void()>([&picked] { ++picked; }));

    SceneObject* paper = papers[0];
    ASSERT_TRUE(GetUp());
    // The hero's origin goes 0.6 below the paper's, which brings it into his reach without
    // walking.
    Place(paper->GetTransform().Position2D() - Vec2{0, 0.6f});
    ASSERT_NE(hero->Interactable(), nullptr) << "the paper is in reach";
    Press(KeyCode::X);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(Progression().HintCount(), 1);
    // The first hint collected on a new slot is that of the first ending in the service's list.
    EXPECT_TRUE(Progression().HasHint(Progression().GetAllEndings().front()->endingType));
    // 150 frames are 2.5 seconds, time for the pick-up to play out and hand back the controls.
    Step(150);
    EXPECT_FALSE(paper->ActiveSelf()) << "the hero took the paper";
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
}

TEST_F(GameplayHints, TheHintAreasWaitUntilTheHeroComesOrTheirTimeRunsOut) {
    SceneObject* dig = world->Find("Hints/Hint Areas/Dig Hint");
    SceneObject* cliff = world->Find("Hints/Hint Areas/Cliff Hint");
    ASSERT_NE(dig, nullptr);
    ASSERT_NE(cliff, nullptr);
    ASSERT_TRUE(GetUp());
    Step(60);
    EXPECT_TRUE(dig->ActiveSelf()) << "nothing in the level sets it off";
    EXPECT_TRUE(cliff->ActiveSelf());
    // This jump lands the hero at the cliff's area and far from the other one, so one area must
    // react and the other must not.
    Place({99.5f, 0});
    Step(5);
    EXPECT_FALSE(cliff->ActiveSelf()) << "the hero reached it in time";
    EXPECT_TRUE(dig->ActiveSelf());
}

TEST_F(GameplayHints, TheDigHintIsToldOnceItsTimeHasPassedSinceTheWakeUpText) {
    SceneObject* dig = world->Find("Hints/Hint Areas/Dig Hint");
    ASSERT_NE(dig, nullptr);
    // The level's wait, shortened.
    dig->GetComponent<HintArea>()->maxTimeToDisplayHint = 1;
    std::vector<std::string> told;
    SceneObject* listener = world->CreateObject("Listener");
    Events::Subscribe<E_Narrate>(
        listener, std::function<void(const std::shared_ptr<E_Narrate>&)>(
                      [&told](const std::shared_ptr<E_Narrate>& e) { told.push_back(e->text.value_or("")); }));
    const std::string hint = Core::Get<ILocalizationService>()->GetLocalizedString("hints/digpatch");
    // 90 frames are 1.5 seconds, longer than the shortened wait of one second. A count that began
    // at loading would have told the hint by now.
    Step(90);
    EXPECT_EQ(std::count(told.begin(), told.end(), hint), 0) << "the count waits for the end of the wake-up text";
    // The wake-up text ends when the hero gets up.
    ASSERT_TRUE(GetUp());
    // Lines of the wake-up text are dropped here, so that what is counted below was told after the
    // hero got up.
    told.clear();
    // 55 frames are about 0.92 seconds, just short of the wait, and the ten after them make about
    // 1.08, just past it. The hint has to fall between the two checks.
    Step(55);
    EXPECT_TRUE(told.empty());
    Step(10);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], hint);
    // Comparing with the localized string alone would also pass if the lookup handed back its own
    // key.
    EXPECT_NE(told[0], "hints/digpatch") << "the term has its text";
    EXPECT_FALSE(dig->ActiveSelf());
}

TEST_F(GameplayHints, TheHintsPageListsTheHintsFound) {
    for (int id = 0; id < 2; ++id) Progression().CollectHint(id);
    SceneObject* canvas = Templates::Instantiate("UI/HintsPage");
    ASSERT_NE(canvas, nullptr);
    // The argument true includes inactive objects, so the page is found even if its template
    // starts hidden.
    auto* page = canvas->GetComponentInChildren<HintList>(true);
    ASSERT_NE(page, nullptr);
    // The page is set up before it is shown, and the hints were collected before both, so the list
    // has something to show.
    page->Setup();
    page->ShowHintsMenu();
    // Half a second for the page to slide in; its position is checked below.
    Step(30);
    ASSERT_EQ(page->hints.size(), 2u);
    const auto& all = Progression().GetAllEndings();
    // Rows follow the order of the endings: row 0 reads "1:" with the first ending's hint, row 1
    // reads "2:" with the second's.
    for (size_t i = 0; i < 2; ++i) {
        HintElement* row = page->hints[i].Get();
        EXPECT_TRUE(row->Owner().ActiveSelf());
        EXPECT_EQ(row->number.Get()->text, std::to_string(i + 1) + ":");
        EXPECT_EQ(row->description.Get()->text, all[i]->Hint());
    }
    EXPECT_NEAR(page->GetTransform().LocalPosition().y, 0, 1e-3f) << "the page slid into place";
    systems.render->Render(*world);
    // PIXELRUN_TEST_SHOTS names a folder to keep the picture in, for a look at it.
    if (const char* folder = std::getenv("PIXELRUN_TEST_SHOTS"))
        systems.render->GetFramebuffer().GetImage().SavePng(std::string(folder) + "/hints.png");
    for (const ConsoleEntry& e : console.Entries()) EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
}

}  // namespace
