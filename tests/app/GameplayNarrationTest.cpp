#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "presentation/narration/FooterController.hpp"
#include "presentation/narration/NarrationInteractionBehaviours.hpp"
#include "presentation/narration/NarrativeController.hpp"
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "run/hero/InputManipulator.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The narration box of the shipped gameplay scene, on a new slot, with the hero out of bed and
// the player at the keyboard: what a narration asks of the run (the hero's input, the pause, the
// jump key, leaving the run) reaches the run's director and hero.
class GameplayNarration : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        ASSERT_TRUE(LoadGameplay());
        listener = world->CreateObject("Listener");
        Events::Subscribe<E_NarrationFinished>(listener, std::function<void()>([this] { ++finished; }));
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
        director = GameplayDirector::Instance();
        ASSERT_NE(director, nullptr);
        Step(30);
        ASSERT_FALSE(director->PauseDisabled());
        ASSERT_EQ(hero->InputState(), HeroInputState::Enabled);
    }
    static std::shared_ptr<E_Narrate> Request(const std::string& text) {
        auto request = std::make_shared<E_Narrate>();
        request->text = text;
        return request;
    }
    static void Narrate(const std::shared_ptr<E_Narrate>& request) { Events::Trigger<E_Narrate>(request); }
    /// How far the hero goes in half a second of the right arrow held.
    float WalkRight() {
        const float x = At().x;
        Hold(KeyCode::RightArrow);
        Step(30);
        Let(KeyCode::RightArrow);
        Step(10);
        return At().x - x;
    }

    GameplayDirector* director = nullptr;
    SceneObject* listener = nullptr;
    int finished = 0;
};

TEST_F(GameplayNarration, AChoiceHoldsTheHeroAndThePauseUntilItIsTaken) {
    std::vector<std::string> chosen;
    NarrationInteractionData yes, no;
    yes.textKey = "ui/narration/yes";
    yes.onSubmit.AddListener([&] { chosen.push_back("yes"); });
    no.textKey = "ui/narration/no";
    no.onSubmit.AddListener([&] { chosen.push_back("no"); });
    auto request = Request("Climb?");
    request->narrationInteraction = std::make_shared<OptionInteraction>(std::vector{yes, no});
    Narrate(request);
    Step();
    EXPECT_TRUE(director->PauseDisabled()) << "no pause while the box narrates";

    ASSERT_TRUE(StepUntil([&] { return hero->InputState() == HeroInputState::Disabled; }, 10))
        << "the options hold the hero";
    Step(60);  // the footer fades in
    EXPECT_LT(std::fabs(WalkRight()), 0.01f) << "the arrows do not move the hero while he chooses";
    EXPECT_TRUE(director->PauseDisabled());

    // The first option taken (as the box's list takes a submit): control comes back half a
    // second later, and the pause once the box is gone.
    auto* list = world->FindObjectOfType<NarrativeInteractionOptionsController>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->options.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return list->options[0].Get()->IsInteractable(); }, 3));
    list->options[0].Get()->Choose();
    EXPECT_EQ(chosen, std::vector<std::string>{"yes"});
    Step(15);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    Step(30);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    ASSERT_TRUE(StepUntil([&] { return !director->PauseDisabled(); }, 3));
    EXPECT_GT(WalkRight(), 0.5f);
}

TEST_F(GameplayNarration, AnEndOnInputNarrationWaitsForTheJumpKey) {
    auto request = Request("Press jump.");
    request->behaviour = NarrationBehaviour::EndOnInput;
    const int before = finished;  // the run's opening narration
    Narrate(request);
    StepSeconds(8);
    EXPECT_EQ(finished, before) << "typed out long ago, it waits for the jump key";
    EXPECT_TRUE(director->PauseDisabled());
    Press(KeyCode::Z, 2);
    ASSERT_TRUE(StepUntil([&] { return finished == before + 1; }, 3));
    EXPECT_TRUE(StepUntil([&] { return !director->PauseDisabled(); }, 3));
}

TEST_F(GameplayNarration, GoingToTheMainMenuFromANarrationLeavesTheRun) {
    // The option entry of the scene's box that names it.
    auto* behaviours = world->FindObjectOfType<NarrationInteractionBehaviours>(true);
    ASSERT_NE(behaviours, nullptr);
    behaviours->GoToMainMenu();
    EXPECT_TRUE(director->Leaving());
    EXPECT_TRUE(director->PauseDisabled());
}

// The sign near the end of the road asks whether to go home, as a player meets it: walking into
// it, then choosing with the arrows and Return.
class WayHome : public GameplayNarration {
protected:
    static constexpr float SignX = 217.5f;  // the sign's place in the level, with open floor around it


    /// Walks right from just before the sign until its question holds the hero.
    ::testing::AssertionResult WalkIntoTheSign() {
        Place({SignX - 3, 0});
        Hold(KeyCode::RightArrow);
        const bool asked = StepUntil([&] { return hero->InputState() == HeroInputState::Disabled; }, 4);
        Let(KeyCode::RightArrow);
        if (!asked) return ::testing::AssertionFailure() << "no question at x " << At().x;
        return ::testing::AssertionSuccess();
    }
    NarrativeInteractionOptionsController& List() {
        return *world->FindObjectOfType<NarrativeInteractionOptionsController>(true);
    }
    /// Waits until the options are up and one of them has the selection.
    ::testing::AssertionResult OptionsUp() {
        auto* ui = EventSystem::Current();
        if (!ui) return ::testing::AssertionFailure() << "the scene has no UI event system";
        if (!StepUntil(
                [&] {
                    return List().options.size() == 2 && List().options[0].Get()->IsActiveAndEnabled() &&
                           List().options[0].Get()->IsInteractable();
                },
                10))
            return ::testing::AssertionFailure() << "the options never came up";
        return ::testing::AssertionSuccess();
    }
    SceneObject* Selected() const { return EventSystem::Current()->CurrentSelected(); }
    SceneObject* Option(size_t i) { return &List().options.at(i).Get()->Owner(); }
};

TEST_F(WayHome, TheSignAsksOnceAndTheArrowsAndReturnAnswerNo) {
    ASSERT_TRUE(WalkIntoTheSign());
    auto* box = world->FindObjectOfType<NarrativeController>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CurrentNarrationParameters()->text.value_or(""), "The road ends here. Go home for today, Tarn?");
    ASSERT_TRUE(OptionsUp());
    EXPECT_EQ(Selected(), Option(0)) << "the first option takes the keys";

    Press(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), Option(1)) << "the right arrow moves to No";
    EXPECT_LT(At().x, SignX + 1.5f) << "the hero stays put while the player answers";
    Press(KeyCode::Return);
    EXPECT_FALSE(director->Leaving()) << "No keeps the run going";
    ASSERT_TRUE(StepUntil([&] { return hero->InputState() == HeroInputState::Enabled; }, 1));
    ASSERT_TRUE(StepUntil([&] { return !director->PauseDisabled(); }, 3)) << "the box has gone";

    // Back and in again: the sign has said its piece.
    Hold(KeyCode::LeftArrow);
    StepSeconds(0.6f);
    Let(KeyCode::LeftArrow);
    Hold(KeyCode::RightArrow);
    StepSeconds(1.0f);  // past the sign, short of the shotgun beyond it
    Let(KeyCode::RightArrow);
    Step(5);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled) << "at " << At().x;
    EXPECT_FALSE(director->PauseDisabled()) << "no second question";
    EXPECT_FALSE(director->Leaving());
}

TEST_F(WayHome, ReturnOnYesLeavesTheRun) {
    ASSERT_TRUE(WalkIntoTheSign());
    ASSERT_TRUE(OptionsUp());
    const std::string gameplay = world->ActiveScene().name;
    Press(KeyCode::Return);
    // The director goes with the gameplay scene.
    director = nullptr;
    EXPECT_TRUE(StepUntil([&] { return world->ActiveScene().name != gameplay; }, 5))
        << "the run is left, in " << world->ActiveScene().name;
    EXPECT_EQ(GameplayDirector::Instance(), nullptr);
}

}  // namespace
