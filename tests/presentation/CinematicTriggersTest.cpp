#include <gtest/gtest.h>

#include <algorithm>

#include "CinematicFixture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "presentation/cinematics/CinematicArea.hpp"
#include "presentation/cinematics/InteractableCinematic.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "presentation/cinematics/SkipCinematicButton.hpp"
#include "run/endings/ActionableEnding.hpp"
#include "run/endings/EndLauncher.hpp"

namespace CinematicTests {
namespace {

using namespace Brem;
using namespace Brem::Services;

class CinematicTriggers : public CinematicFixture {
protected:
    CinematicTriggers() {
        // The hero's body as the areas see it.
        world->BeginBatch();
        auto* body = heroObject->AddComponent<Engine::BoxCollider2D>();
        body->SetIsTrigger(true);
        body->SetSize({0.8f, 1.8f});
        body->SetOffset({0, 0.9f});
        world->EndBatch();
        Step();
    }
    /// An area two units to the right of the hero, with a cinematic of one short delay.
    template <class Area> Area* AreaWithCinematic(const std::function<void(Area&)>& setup = {}) {
        Engine::SceneObject* o = world->CreateObject("Area");
        o->SetActive(false);
        o->GetTransform().SetPosition({hero->GetTransform().Position().x + 2, 1, 0});
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1, 2});
        auto* cinematic = o->AddComponent<CinematicManager>();
        auto delay = std::make_shared<RecordingStep>(journal, "area", 3);
        cinematic->cinematicStepList = {delay};
        Area* area = o->AddComponent<Area>();
        if (setup) setup(*area);
        o->SetActive(true);
        Step();
        return area;
    }
    void Walk(int direction, int frames) {
        input->horizontalDigital = direction;
        Step(frames);
        input->horizontalDigital = 0;
    }
    int Plays() const { return static_cast<int>(std::count(journal->begin(), journal->end(), "area Run")); }
};

TEST_F(CinematicTriggers, AnAreaPlaysWhenTheHeroEntersAndOnceWithDeactivation) {
    CinematicArea* area =
        AreaWithCinematic<CinematicArea>([](CinematicArea& a) { a.deactivateObjectOnComplete = true; });
    Walk(1, 30);
    EXPECT_EQ(Plays(), 1);
    Step(10);
    EXPECT_FALSE(area->GetComponent<Engine::BoxCollider2D>()->Enabled()) << "its collider is off after the play";
    EXPECT_TRUE(area->Owner().ActiveSelf()) << "the object itself stays";
    Walk(-1, 30);
    Walk(1, 30);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(CinematicTriggers, AnAreaThatPlaysOnExitWaitsForTheHeroToLeave) {
    AreaWithCinematic<CinematicArea>([](CinematicArea& a) { a.activateOnExit = true; });
    Walk(1, 24);  // into the area
    EXPECT_EQ(Plays(), 0);
    Walk(1, 30);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(CinematicTriggers, AnInteractableCinematicPlaysOnceWhenUsed) {
    InteractableCinematic* interactable = AreaWithCinematic<InteractableCinematic>();
    EXPECT_EQ(hero->Interactable(), nullptr);
    Walk(1, 24);
    ASSERT_EQ(hero->Interactable(), interactable);
    EXPECT_EQ(Plays(), 0) << "only on use";
    interactable->Interact();
    EXPECT_EQ(Plays(), 1);
    EXPECT_EQ(hero->Interactable(), nullptr);
    EXPECT_FALSE(interactable->Enabled());
    Step(10);
    Walk(-1, 40);
    Walk(1, 40);
    EXPECT_EQ(hero->Interactable(), nullptr);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(CinematicTriggers, TheSkipButtonFollowsSkippablePlaysAndAClickDisablesItAtOnce) {
    Engine::SceneObject* o = world->CreateObject("Skip");
    o->SetActive(false);
    auto* look = o->AddComponent<Engine::CanvasGroup>();
    auto* button = o->AddComponent<SkipCinematicButton>();
    o->SetActive(true);
    Step();
    EXPECT_FALSE(button->Visible());
    EXPECT_EQ(look->Alpha(), 0.0f) << "not drawn while no cinematic can be skipped";
    CinematicManager* m = Cinematic({Recorder("a", -1)});
    m->Play();
    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(look->Alpha(), 1.0f);
    button->Press();
    EXPECT_EQ(closeRequests, 1);
    EXPECT_FALSE(button->Interactable()) << "before the cinematic has ended";
    EXPECT_TRUE(m->Playing());
    ScreenClosed();
    Step();
    EXPECT_FALSE(m->Playing());
    EXPECT_FALSE(button->Visible());
    EXPECT_EQ(look->Alpha(), 0.0f);
}

TEST_F(CinematicTriggers, AnActionableEndingPlaysItsLaunchersCinematicAndEndsTheRunAfterIt) {
    Engine::SceneObject* o = world->CreateObject("Altar");
    o->SetActive(false);
    o->GetTransform().SetPosition({hero->GetTransform().Position().x + 2, 1, 0});
    auto* box = o->AddComponent<Engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({1, 2});
    Engine::SceneObject* child = world->CreateObject("Cinematic", &o->GetTransform());
    auto* cinematic = child->AddComponent<CinematicManager>();
    cinematic->skippable = false;
    cinematic->cinematicStepList = {Recorder("altar", 30)};
    auto* launcher = o->AddComponent<EndLauncher>();
    launcher->ending = EndingTypes::DarkStoneToAltar;
    launcher->overrideDelay = 0;
    auto* area = o->AddComponent<ActionableEnding>();
    o->SetActive(true);
    Step();
    ASSERT_EQ(launcher->Cinematic(), cinematic);

    Walk(1, 24);
    ASSERT_EQ(hero->Interactable(), area);
    Tap(&RunTests::ScriptInput::action);
    EXPECT_TRUE(cinematic->Playing());
    EXPECT_EQ(console.Count("Running cinematic ending: DarkStoneToAltar"), 1u);
    Step(20);
    EXPECT_TRUE(endings->finalized.empty()) << "the run goes on while the cinematic plays";
    Step(20);
    EXPECT_FALSE(cinematic->Playing());
    ASSERT_EQ(endings->finalized.size(), 1u);
    EXPECT_EQ(endings->finalized[0].configuration.ending, EndingTypes::DarkStoneToAltar);
}

}  // namespace
}  // namespace CinematicTests
