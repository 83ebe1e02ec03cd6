/*
 * Tests the pause menu with its self-destruction button, the progress text and the time
 * formatting, mostly by running frames of game time. The pause tests toggle the menu, let the
 * popup animate and then look at event counters, the run's clock, the popup's scale and the
 * selected control. Both fixtures fill in a component's references while its object is inactive
 * and switch it on last. Services come from Core, which each fixture resets before registering its
 * own and again once its world is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/MenusTypes.hpp"
#include "menus/pause/HaraKiriButton.hpp"
#include "menus/pause/InsideGameTime.hpp"
#include "menus/pause/PauseMenuController.hpp"
#include "menus/pause/ProgressText.hpp"
#include "engine/text/TextLabel.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/NullRunServices.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/util/Chronometer.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

// --- The play-time and day texts ---

struct TimeCase {
    float seconds;
    const char* text;
};

class GetTimeFormatCases : public ::testing::TestWithParam<TimeCase> {};

// 3723.9 s is 1 h, 2 min and 3 s, with the fraction dropped. The longest time is 3599819 s: 999
// hours leave 3419 s, which is 56 min 59 s, and one second more shows the same text. Negative
// input shows zeros.
TEST_P(GetTimeFormatCases, ShowsHoursMinutesAndSecondsClampedToTheLongestTime) {
    EXPECT_EQ(InsideGameTime::GetTimeFormat(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(InsideGameTime, GetTimeFormatCases,
                         ::testing::Values(TimeCase{3723.9f, "001:02:03"}, TimeCase{0, "000:00:00"},
                                           TimeCase{59.99f, "000:00:59"}, TimeCase{-12, "000:00:00"},
                                           TimeCase{3599819, "999:56:59"}, TimeCase{3599820, "999:56:59"},
                                           TimeCase{5.0e7f, "999:56:59"}, TimeCase{360000, "100:00:00"}));

struct DaysCase {
    int days;
    const char* text;
};

class MinimizedDaysCases : public ::testing::TestWithParam<DaysCase> {};

// A unit is used as soon as one whole of it fits, and the rest is dropped: 29 days are 4 weeks
// because a month needs 30, 359 are 11 months, and 725 / 360 gives 2 years. Zero and negative
// counts take the first string, which has no number in it.
TEST_P(MinimizedDaysCases, CountsInTheLargestWholeUnitOf360DayYears) {
    const InsideGameTime::TimeStrings strings{"no time", "{0} d", "{0} w", "{0} m", "{0} y"};
    EXPECT_EQ(InsideGameTime::MinimizedDaysString(GetParam().days, strings), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(InsideGameTime, MinimizedDaysCases,
                         ::testing::Values(DaysCase{0, "no time"}, DaysCase{-4, "no time"}, DaysCase{1, "1 d"},
                                           DaysCase{6, "6 d"}, DaysCase{7, "1 w"}, DaysCase{29, "4 w"},
                                           DaysCase{30, "1 m"}, DaysCase{359, "11 m"}, DaysCase{360, "1 y"},
                                           DaysCase{725, "2 y"}));

// --- The pause menu ---

/// The options menu as far as the pause menu sees it.
class ShownOptions : public IOptionsService {
public:
    bool displayed = false;
    int hides = 0;
    bool IsDisplayed() override { return displayed; }
    PaletteTypes Palette() const override { return PaletteTypes{}; }
    void UnlockAllCharacterCustomization() override {}
    void DisplayOptions() override { displayed = true; }
    // Hide raises no event. The test triggers E_OnOptionsClosed itself, so the state between the
    // hiding and the announcement can be checked.
    void Hide() override {
        ++hides;
        displayed = false;
    }
};

/// Touch controls that can be put into their adjustment mode.
class AdjustableTouch : public DummyUIInputProvider {
public:
    bool adjusting = false;
    bool AdjustmentMode() const override { return adjusting; }
};

/// A pause menu built as the gameplay scene has it: a root with the popup, its canvas group and
/// buttons, a dimming background and the self-destruction button; over a run's chronometer.
class PauseMenuTest : public TestSupport::EngineFixture {
protected:
    PauseMenuTest() {
        // Registrations in Core are static and not tied to a fixture, so those an earlier test
        // left are cleared before new ones go in.
        Core::Reset();
        Engine::RegisterEngineTypes();
        RegisterMenusTypes();
        auto log = std::make_shared<EngineEditorLog>(LogLevel::Debug);
        Core::Provide<ILogService>([log] { return log; });
        Core::Provide<IEventService>([b = bus] { return b; });
        Core::Provide<IOptionsService>([o = options] { return o; });
        Core::Provide<IUIInputService>([t = touch] { return t; });
        Core::Provide<IProgressionService>([] { return std::make_shared<DummyProgressionProvider>(); });

        world->CreateObject("EventController")->AddComponent<SimpleEventController>();
        system = world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
        Engine::SceneObject* canvas = world->CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::RectTransform>();
        Engine::SceneObject* holder = world->CreateObject("PauseMenu");
        // The holder stays inactive until the references are filled in and the event counters
        // subscribed, so the controller is not switched on over a half-built menu.
        holder->SetActive(false);
        holder->GetTransform().SetParent(&canvas->GetTransform(), false);
        menu = holder->AddComponent<PauseMenuController>();

        // The menu root is a sibling of the holder, not its child, so hiding the menu leaves the
        // controller's own object active. The Button on this root takes the clicks on the
        // background; the Background object below carries just the image.
        Engine::SceneObject* root = Child(*canvas, "Menu");
        root->AddComponent<Engine::Button>();
        menu->pauseMenu = root;
        Engine::SceneObject* popupObject = Child(*root, "Popup");
        menu->popup = popupObject->GetComponent<Engine::RectTransform>();
        menu->canvasGroup = popupObject->AddComponent<Engine::CanvasGroup>();
        menu->background = Child(*root, "Background")->AddComponent<Engine::UIImage>();
        menu->continuePlayingButton = Button(*popupObject, "Continue");
        menu->exitButton = Button(*popupObject, "Exit");
        menu->optionsButton = Button(*popupObject, "Options");
        menu->hintsButton = Button(*popupObject, "Hints");
        menu->mapSection = Child(*popupObject, "Map");
        Engine::SceneObject* harakiri = Child(*popupObject, "HaraKiri");
        // An offset other than zero, so that a place lost while the button is switched off and on
        // would show.
        harakiri->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({40, -20});
        harakiri->AddComponent<Engine::Button>();
        harakiri->SetActive(false);
        menu->haraKiriButton = harakiri->AddComponent<HaraKiriButton>();
        menu->haraKiriButton->pauseMenu = menu;

        bus->Subscribe<E_OnGamePaused>(holder, std::function<void()>([this] { ++paused; }));
        bus->Subscribe<E_OnGameUnpaused>(holder, std::function<void()>([this] { ++unpaused; }));
        holder->SetActive(true);
        menu->SetRun(run);
        Step();
    }
    ~PauseMenuTest() override {
        // The world goes first, so components can still find their services in Core while they are
        // destroyed.
        world.reset();
        Core::Reset();
    }

    Engine::SceneObject* Child(Engine::SceneObject& parent, const char* name) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetParent(&parent.GetTransform(), false);
        o->AddComponent<Engine::RectTransform>();
        return o;
    }
    Engine::Button* Button(Engine::SceneObject& parent, const char* name) {
        Engine::SceneObject* o = Child(parent, name);
        o->AddComponent<Engine::UIImage>();
        return o->AddComponent<Engine::Button>();
    }
    /// Runs `seconds` of frames.
    void Run(float seconds) { Step(static_cast<int>(seconds / dt + 0.5f)); }
    bool MenuShown() const { return menu->pauseMenu->ActiveSelf(); }
    // 0 is a closed popup and 1 a fully open one; values between belong to the animation.
    float PopupScale() const { return menu->popup->GetTransform().LocalScale().x; }
    Engine::SceneObject* Selected() const { return system->CurrentSelected(); }

    // These members are initialised before the constructor's body runs, although they are declared
    // below it, so the lambdas there capture live pointers. The test and the menu share the
    // instances, which lets a test set a flag that the menu then sees.
    std::shared_ptr<EventProvider> bus = std::make_shared<EventProvider>();
    std::shared_ptr<ShownOptions> options = std::make_shared<ShownOptions>();
    std::shared_ptr<AdjustableTouch> touch = std::make_shared<AdjustableTouch>();
    std::shared_ptr<Chronometer> run = std::make_shared<Chronometer>(false, true);
    Engine::EventSystem* system = nullptr;
    PauseMenuController* menu = nullptr;
    int paused = 0;
    int unpaused = 0;
};

TEST_F(PauseMenuTest, StartsClosedAndAvailable) {
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(menu->Paused());
    EXPECT_EQ(PopupScale(), 0);
    EXPECT_TRUE(menu->Available());
}

TEST_F(PauseMenuTest, APauseStopsTheRunsClockAndAResumeLetsItGoOn) {
    // A second of play gives the clock a value above zero, so a clock that was reset could not
    // pass for one that stopped.
    Run(1);
    const float before = run->TimeElapsed();
    menu->TogglePause();
    Run(0.6f);
    EXPECT_TRUE(menu->Paused());
    EXPECT_TRUE(MenuShown());
    EXPECT_FLOAT_EQ(PopupScale(), 1);
    EXPECT_TRUE(menu->canvasGroup->interactable);
    EXPECT_EQ(Selected(), &menu->continuePlayingButton->Owner());
    EXPECT_FLOAT_EQ(menu->background->Alpha(), 0.8f);
    EXPECT_NEAR(run->TimeElapsed(), before, 1e-4);
    EXPECT_EQ(paused, 1);

    menu->TogglePause();
    Run(0.4f);
    EXPECT_FALSE(menu->Paused());
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(menu->canvasGroup->interactable);
    EXPECT_EQ(unpaused, 1);
    // The run goes on from the resume, while the popup still closes.
    Run(1);
    // The 0.4 s of closing and the 1 s after it make 1.4; the 0.6 s of pause are left out.
    EXPECT_NEAR(run->TimeElapsed(), before + 1.4f, 0.05);
}

TEST_F(PauseMenuTest, APressWhileThePopupClosesDoesNotResumeASecondTime) {
    menu->TogglePause();
    Run(0.6f);
    menu->TogglePause();
    // Three frames are too few for the popup to close, so the next press arrives in the middle of
    // the closing. It must neither resume a second time nor open the menu again, hence one event
    // of each kind.
    Step(3);
    ASSERT_TRUE(MenuShown()) << "still closing";
    menu->TogglePause();
    Run(0.5f);
    EXPECT_EQ(unpaused, 1);
    EXPECT_EQ(paused, 1);
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(menu->Paused());
}

TEST_F(PauseMenuTest, NothingHappensWhileTheTouchControlsAreAdjusted) {
    touch->adjusting = true;
    menu->TogglePause();
    Run(0.6f);
    EXPECT_FALSE(menu->Paused());
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(paused, 0);
}

TEST_F(PauseMenuTest, WithTheOptionsOpenThePauseButtonClosesOnlyTheOptions) {
    menu->TogglePause();
    Run(0.6f);
    menu->optionsButton->Press();
    EXPECT_TRUE(options->displayed);
    EXPECT_FALSE(menu->canvasGroup->interactable) << "the popup waits under the options";

    // The press goes to the options first: Hide is called once, the game stays paused and the
    // options button is selected again.
    menu->TogglePause();
    Step(2);
    EXPECT_EQ(options->hides, 1);
    EXPECT_TRUE(menu->Paused());
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(Selected(), &menu->optionsButton->Owner());
    EXPECT_EQ(unpaused, 0);

    // The options' closing hands the controls back to the popup.
    bus->Trigger<E_OnOptionsClosed>();
    // The selection must stay on the options button and not move to Continue, where a fresh pause
    // puts it.
    Step(2);
    EXPECT_TRUE(menu->canvasGroup->interactable);
    EXPECT_EQ(Selected(), &menu->optionsButton->Owner());
}

TEST_F(PauseMenuTest, ContinueAndAClickOnTheBackgroundBothResume) {
    // Both passes use the same menu, so the second also shows that a resumed menu can be paused
    // again, and the unpause count adds up to 2.
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "continue");
        menu->TogglePause();
        Run(0.6f);
        if (background) menu->pauseMenu->GetComponent<Engine::Button>()->Press();
        else menu->continuePlayingButton->Press();
        Run(0.5f);
        EXPECT_FALSE(menu->Paused());
        EXPECT_FALSE(MenuShown());
    }
    EXPECT_EQ(unpaused, 2);
}

TEST_F(PauseMenuTest, ToggleMenuFlipsTheMenuAtOnce) {
    // No frame runs before the checks: ToggleMenu sets the scale to 1 or 0 straight away instead
    // of animating it. It also shows the map section without a map item, unlike a pause.
    menu->ToggleMenu();
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(PopupScale(), 1);
    EXPECT_TRUE(menu->mapSection->ActiveSelf());
    EXPECT_FALSE(menu->Paused()) << "only the picture, not the pause";
    menu->ToggleMenu();
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(PopupScale(), 0);
    EXPECT_FALSE(menu->mapSection->ActiveSelf());
}

TEST_F(PauseMenuTest, TheMapShowsOnlyWithTheMapItem) {
    // This world has no hero, and the pause must take that as having no map item instead of
    // failing.
    menu->TogglePause();
    Run(0.6f);
    EXPECT_FALSE(menu->mapSection->ActiveSelf()) << "no hero, no map";
}

// --- The self-destruction button ---

TEST_F(PauseMenuTest, SelfDestructionShowsWithTheSwordAndKeepsItsPlace) {
    HaraKiriButton& button = *menu->haraKiriButton;
    Engine::RectTransform& rect = *button.Owner().GetComponent<Engine::RectTransform>();
    Engine::Button& control = *button.Owner().GetComponent<Engine::Button>();

    button.SetAvailableToDisplay(false);
    EXPECT_FALSE(button.Owner().ActiveSelf());
    EXPECT_FALSE(button.Displayed());

    button.SetAvailableToDisplay(true);
    Step();
    EXPECT_TRUE(button.Owner().ActiveSelf());
    EXPECT_TRUE(control.Interactable());
    EXPECT_EQ(rect.AnchoredPosition().x, 40);
    EXPECT_EQ(rect.AnchoredPosition().y, -20);

    // The sword lost: switched off where it is; carried again: back in the same place.
    button.SetAvailableToDisplay(false);
    EXPECT_FALSE(button.Owner().ActiveSelf());
    button.SetAvailableToDisplay(true);
    Step();
    EXPECT_TRUE(button.Owner().ActiveSelf());
    // Both the rect and the button's own target are checked, so a place shifted by the switch-off
    // would be noticed in either.
    EXPECT_EQ(rect.AnchoredPosition().x, 40);
    EXPECT_EQ(button.TargetPosition().x, 40);
}

TEST_F(PauseMenuTest, APauseWithoutTheSwordKeepsTheSelfDestructionHidden) {
    // Opening the menu must not show the button by itself; availability starts out false and
    // nothing in this world raises it.
    menu->TogglePause();
    Run(0.6f);
    EXPECT_FALSE(menu->haraKiriButton->Owner().ActiveSelf());
    EXPECT_FALSE(menu->haraKiriButton->AvailableToDisplay());
}

// --- The progress percentage ---

/// A slot's progress that the test moves.
class MovingProgress : public DummyProgressionProvider {
public:
    int value = 40;
    MulticastEvent<int> changed;
    int ProgressionValue() const override { return value; }
    EventToken AddOnProgressionValueChanged(std::function<void(int)> l) override { return changed.Add(std::move(l)); }
    bool RemoveOnProgressionValueChanged(EventToken t) override { return changed.Remove(t); }
    // The value is stored before the event goes out, so a listener that reads ProgressionValue
    // gets the same number as its argument.
    void Move(int to) {
        value = to;
        changed.Invoke(to);
    }
};

class ProgressTextTest : public TestSupport::EngineFixture {
protected:
    ProgressTextTest() {
        Core::Reset();
        Engine::RegisterEngineTypes();
        RegisterMenusTypes();
        Core::Provide<IProgressionService>([p = progress] { return p; });
        Engine::SceneObject* o = world->CreateObject("Progress");
        o->SetActive(false);
        o->AddComponent<Engine::RectTransform>();
        total = o->AddComponent<Engine::TextLabel>();
        // A colour other than white, so that both the turn to white on a gain and the return
        // afterwards can be seen.
        total->color = Engine::Color(0.5f, 0.5f, 1, 1);
        Engine::SceneObject* g = world->CreateObject("Gain");
        // As a child of the total, the gain label becomes active together with it. It begins at y
        // 4 and has to rise to the final position of 20 set below.
        g->GetTransform().SetParent(&o->GetTransform(), false);
        g->AddComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 4});
        gain = g->AddComponent<Engine::TextLabel>();
        text = o->AddComponent<ProgressText>();
        text->endingsUnlocked = total;
        text->addPercentajeText = gain;
        text->addPercentajeFinalPosition = 20;
        text->animationTime = 1;
        text->colorStayTime = 0.5f;
        o->SetActive(true);
        Step();
    }
    ~ProgressTextTest() override {
        world.reset();
        Core::Reset();
    }

    std::shared_ptr<MovingProgress> progress = std::make_shared<MovingProgress>();
    Engine::TextLabel* total = nullptr;
    Engine::TextLabel* gain = nullptr;
    ProgressText* text = nullptr;
};

TEST_F(ProgressTextTest, AGainRisesAboveTheNewValueAndTheColourComesBack) {
    EXPECT_EQ(total->text, "40%");
    // The gain is the new value less the last one seen, 45 - 40 = 5. Texts and colour change
    // within the event, before a frame runs.
    progress->Move(45);
    EXPECT_EQ(total->text, "45%");
    EXPECT_EQ(gain->text, "+5%");
    EXPECT_EQ(total->color, Engine::Color::White());
    Step(static_cast<int>(1.0f / dt));
    EXPECT_NEAR(gain->Owner().GetComponent<Engine::RectTransform>()->AnchoredPosition().y, 20, 0.01f);
    EXPECT_NEAR(gain->color.a, 0, 0.01f) << "faded by the end of the rise";
    // By now 1.6 s have passed, more than animationTime and colorStayTime together, 1.5 s, so the
    // first colour is due back.
    Step(static_cast<int>(0.6f / dt));
    EXPECT_EQ(total->color, Engine::Color(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(text->PreviousValue(), 45);
}

TEST_F(ProgressTextTest, ALossOrTheSameValueShowsNothingNew) {
    // The same label takes both steps, first an unchanged 40 and then a loss to 30. The text stays
    // at 40% even after the loss while the remembered value drops to 30, so a later 35 would count
    // as a gain of 5.
    for (int to : {40, 30}) {
        SCOPED_TRACE(to);
        progress->Move(to);
        EXPECT_EQ(total->text, "40%");
        EXPECT_TRUE(gain->text.empty());
        EXPECT_EQ(text->PreviousValue(), to) << "the next gain counts from here";
    }
}

}  // namespace
