/*
 * Opens and closes the pause popup through direct calls, the request event, its buttons and the
 * touch button, and checks the clock, the panel and the selection. Opening sets the time scale to
 * 0 and closing sets it back to 1 at once, while the panel's animation goes on over the following
 * frames. The fixture's listeners write to `heard`, which shows how often and in what order the
 * notifications came.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtoFixture.hpp"
#include "engine/Time.hpp"
#include "proto/menus/PauseActivator.hpp"
#include "services/events/EventRecords.hpp"

namespace {

using namespace ProtoTest;

// The mini-game's pause popup inside a prototype scene, with listeners of its notifications.
class PausePopup : public ProtoFixture {
protected:
    PausePopup() {
        scenes->family = SceneFamilies::Prototype;
        EnterPrototype(SceneTypes::Gameplay);
        popup = MakePopup();
        Service().AddOnPause([this] { heard.push_back("pause"); });
        Service().AddOnUnpause([this] { heard.push_back("unpause"); });
        // Gives the popup its first frame, so the tests begin from its settled, hidden state.
        Step();
    }
    float PanelScale() const { return popup->popup->GetTransform().LocalScale().x; }
    float BackgroundAlpha() const { return popup->background->color.a; }
    Engine::SceneObject* Selected() const { return Engine::EventSystem::Current()->CurrentSelected(); }

    Proto::PauseController* popup = nullptr;
    std::vector<std::string> heard;
};

TEST_F(PausePopup, StartsHiddenWithItsBackgroundClear) {
    // The controller stays active while its structure is hidden, so it can still answer a request
    // to open.
    EXPECT_TRUE(popup->Active());
    EXPECT_FALSE(popup->structure->ActiveSelf());
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0);
    EXPECT_EQ(popup->background->color.r, 0) << "only the alpha is cleared";
}

TEST_F(PausePopup, OpeningStopsTheClockAndAnimatesOnUnscaledTime) {
    popup->SetPause();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(popup->structure->ActiveSelf());
    EXPECT_TRUE(popup->canvasGroup->interactable);
    EXPECT_TRUE(popup->canvasGroup->blocksRaycasts);
    EXPECT_EQ(Selected(), &popup->continueButton->Owner());
    EXPECT_EQ(heard, (std::vector<std::string>{"pause"}));
    // At 60 frames a second, 31 steps are about 0.517 s, just past the half second.
    Step(31);  // half a second of real time while the game clock stands
    EXPECT_NEAR(PanelScale(), 1, 1e-3);
    EXPECT_NEAR(BackgroundAlpha(), 0.8f, 1e-3) << "faded in over half the enter time";
}

TEST_F(PausePopup, ClosingRestartsTheClockAndHidesTheStructureOnceThePanelShrank) {
    popup->SetPause();
    // Lets the panel reach its full size, so that the shrinking below starts from a scale of 1.
    Step(31);
    popup->Continue();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(popup->canvasGroup->interactable);
    EXPECT_FALSE(popup->canvasGroup->blocksRaycasts);
    // The selection moves to a stand-by object, so no button of the closing popup stays selected.
    EXPECT_EQ(Selected(), popup->dummySelectable.Get());
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "unpause"}));
    EXPECT_TRUE(popup->structure->ActiveSelf()) << "the panel still shrinks";
    // Seven steps are about 0.117 s.
    Step(7);  // a little over the exit time of 0.1 s
    EXPECT_NEAR(PanelScale(), 0, 1e-3);
    EXPECT_FALSE(popup->structure->ActiveSelf());
}

TEST_F(PausePopup, ThePausedPropertyChangesOnlyOnADifferentValue) {
    popup->SetPaused(false);
    EXPECT_TRUE(heard.empty()) << "already closed";
    popup->SetPaused(true);
    // Repeating the value adds no second "pause". The touch button goes another way in, without
    // this comparison, and is heard twice in its test below.
    popup->SetPaused(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause"}));
    popup->Toggle();
    EXPECT_FALSE(popup->Paused());
}

TEST_F(PausePopup, ThePauseRequestEventSetsThePause) {
    // The event carries the wanted state rather than asking for a switch, so the same event opens
    // with true and closes with false.
    Brem::Services::Events::Trigger<Brem::Services::E_PauseProto>({true});
    EXPECT_TRUE(popup->Paused());
    Brem::Services::Events::Trigger<Brem::Services::E_PauseProto>({false});
    EXPECT_FALSE(popup->Paused());
}

TEST_F(PausePopup, TheButtonsContinueOpenTheOptionsAndReset) {
    popup->SetPause();
    popup->optionsButton->onClick.Invoke();
    EXPECT_TRUE(options->displayed);
    EXPECT_FALSE(popup->canvasGroup->interactable) << "locked while the options show";
    // The options are a fake here, so the test plays their closing by hand: it clears the flag and
    // sends the event that tells the popup.
    options->displayed = false;
    Brem::Services::Events::Trigger<Brem::Services::E_OnOptionsClosed>();
    EXPECT_TRUE(popup->canvasGroup->interactable);
    EXPECT_EQ(Selected(), &popup->optionsButton->Owner());

    // The backdrop's button sits on the same object as its image, so it is reached through
    // `background`.
    popup->background->Owner().GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(popup->Paused()) << "a click on the backdrop goes on";
    popup->SetPause();
    popup->continueButton->onClick.Invoke();
    EXPECT_FALSE(popup->Paused());
}

TEST_F(PausePopup, ResetGoesToTheTitleWithTheClockRunning) {
    popup->SetPause();
    popup->resetButton->onClick.Invoke();
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"GoToTitle in Prototype"}));
    EXPECT_FALSE(popup->Paused());
    // The time scale is global, so a 0 left behind would freeze the title scene as well.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PausePopup, TheTouchPauseButtonOnlyOpensAndOpensAgainWhileOpen) {
    world->CreateObject("Pause Button")->AddComponent<Proto::PauseActivator>();
    Step();
    // Holds the button down for a single frame, so one call counts as one press.
    auto press = [&] {
        touch->pauseDown = true;
        Step();
        touch->pauseDown = false;
    };
    press();
    EXPECT_TRUE(popup->Paused());
    // Lets the opening run to its end, so the second press meets a fully open popup.
    Step(31);
    press();
    EXPECT_TRUE(popup->Paused()) << "never closes";
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "pause"})) << "the opening runs again";
}

TEST_F(PausePopup, TheTouchPauseButtonRestsInEditionsWithoutTouchControls) {
    // Set before the activator is created, so its first frame already finds no touch controls.
    touch->available = false;
    auto* activator = world->CreateObject("Pause Button")->AddComponent<Proto::PauseActivator>();
    Step();
    EXPECT_FALSE(activator->Enabled());
    // Even with the button reported as down, the disabled activator must not open the popup.
    touch->pauseDown = true;
    Step();
    EXPECT_FALSE(popup->Paused());
}

}  // namespace
