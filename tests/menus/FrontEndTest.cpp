#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/ChineseHealthAndSafety.hpp"
#include "menus/frontend/InitialScreenDirector.hpp"
#include "menus/frontend/LoadingDirector.hpp"
#include "menus/frontend/LoadingInformationController.hpp"
#include "menus/frontend/LoadingScreen.hpp"
#include "menus/frontend/SavePanelController.hpp"
#include "menus/frontend/SaveSlotController.hpp"
#include "menus/pause/InsideGameTime.hpp"
#include "menus/frontend/StoreLogoShow.hpp"
#include "menus/frontend/TitleDirector.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/NullRunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/scenes/SceneAsyncLoader.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// Scene flow that counts where it was sent and hands out loaders of one code-built scene.
class FrontEndScenes : public ISceneService {
public:
    int toTitle = 0;
    int toInitialScreen = 0;
    int startGame = 0;
    // The name must be one that was registered with AddScene. The fixture registers "Scenes/Next",
    // and the loading tests recognise the arrival by that same name.
    std::string loadedScene = "Scenes/Next";
    EventToken AddOnSceneChanged(std::function<void(SceneData)>) override { return 0; }
    bool RemoveOnSceneChanged(EventToken) override { return false; }
    bool GalleryOnlyView() const override { return false; }
    SceneFamilies SceneFamily() const override { return SceneFamilies::Main; }
    void SetSceneFamily(SceneFamilies) override {}
    SceneData PreviousScene() const override { return SceneData::Undefined(); }
    SceneData CurrentScene() const override { return SceneData::Undefined(); }
    std::shared_ptr<SceneAsyncLoader> GetAsyncLoader(SceneTypes) override {
        return std::make_shared<SceneAsyncLoader>(loadedScene);
    }
    void GoTo(SceneTypes) override {}
    void GoToInitialScreen() override { ++toInitialScreen; }
    void GoToTitle() override { ++toTitle; }
    void GoToGallery(bool) override {}
    void GoToGameplayAsync() override {}
    void GoToGameplay() override {}
    void GoToEnding() override {}
    void GoToWhistleOfTime() override {}
    void GoToPrototype() override {}
    void ExitGallery() override {}
    void ExitEnding() override {}
    void ExitGameplay() override {}
    void StartGame() override { ++startGame; }
    void TryShowGallery() override {}
};

/// The player's front-end actions, set by the test for the frames it wants them on, and the pad's
/// vibration as it was asked for.
class FrontEndInput : public IInputService {
public:
    // These are plain levels, not edges: while a flag is true, every frame sees the action. A test
    // that wants a single press must clear the flag again after one frame, as Title::Press does,
    // whereas holding to erase a slot simply leaves `deleting` on.
    bool submit = false, cancel = false, deleting = false;
    std::vector<float> vibrations;
    int stops = 0;
    // Holding the erase action does not count as a key here, so `deleting` cannot trigger code
    // that waits for any key.
    bool AnyKeyDown() const override { return submit || cancel; }
    bool AnyDown() const override { return submit || cancel; }
    bool GetKeyDown(std::string_view) const override { return false; }
    KeyboardInputActions KeyboardActions() const override { return {}; }
    EventToken AddOnKeyboardLayoutChange(std::function<void(const KeyboardInputActions&)>) override { return 0; }
    bool RemoveOnKeyboardLayoutChange(EventToken) override { return false; }
    bool SubmitDown() const override { return submit; }
    bool CancelDown() const override { return cancel; }
    bool DeleteSlotPressed() const override { return deleting; }
    void Vibrate(float level) override { vibrations.push_back(level); }
    void StopVibration() override { ++stops; }
};

/// An options menu that is only open or closed.
class OpenableOptions : public IOptionsService {
public:
    bool displayed = false;
    // Counted apart from `displayed`, so that a test can tell one call of Hide from several, which
    // would leave the same closed state.
    int hides = 0;
    bool IsDisplayed() override { return displayed; }
    PaletteTypes Palette() const override { return PaletteTypes{}; }
    void UnlockAllCharacterCustomization() override {}
    void DisplayOptions() override { displayed = true; }
    void Hide() override {
        ++hides;
        displayed = false;
    }
};

class CountingProgression : public DummyProgressionProvider {
public:
    int progression = 0;
    // One entry per call, in order, so a test checks both the value and that it was set just once.
    std::vector<bool> timeAttack;
    int ProgressionValue() const override { return progression; }
    void SetTimeAttack(bool on) override { timeAttack.push_back(on); }
};

/// A panel of the first-screen queue that writes its name down when shown and is done at once
/// when the test says so.
class RecordingPanel : public Engine::Component, public IFirstScreenQueuablePanel {
public:
    // Not owned, and it must be set before Activate, which writes through it without a check. The
    // panels of one test share the same vector, so it records the order across panels.
    std::vector<std::string>* shown = nullptr;
    std::string name;
    void Activate() override { shown->push_back(name); }
};

class FrontEndTest : public MenusTest::MenusFixture {
protected:
    // The shared pointers declared below are already filled when this body runs, since member
    // initializers come first. Each provider captures a copy of its pointer, so the code under
    // test and the test work on one and the same object.
    FrontEndTest() {
        dt = 1.0f / 60;
        world->SetSceneSource(scenes);
        AddScene("Scenes/Next", [](Engine::World& w) { w.CreateObject("Next"); });
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
        world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
        Core::Provide<IInputService>([i = frontInput] { return i; });
        Core::Provide<ISceneService>([s = sceneFlow] { return s; });
        Core::Provide<IOptionsService>([o = optionsMenu] { return o; });
        Core::Provide<IProgressionService>([p = progression] { return p; });
    }

    /// An inactive object, so that its components wake once the test has set them up.
    Engine::SceneObject* Inactive(const std::string& name, Engine::SceneObject* parent = nullptr) {
        // A null parent puts the object at the root. It is switched off before it is returned, so
        // whatever the caller adds to it is added while it is inactive.
        Engine::SceneObject* o = world->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        o->SetActive(false);
        return o;
    }

    std::shared_ptr<FrontEndScenes> sceneFlow = std::make_shared<FrontEndScenes>();
    std::shared_ptr<FrontEndInput> frontInput = std::make_shared<FrontEndInput>();
    std::shared_ptr<OpenableOptions> optionsMenu = std::make_shared<OpenableOptions>();
    std::shared_ptr<CountingProgression> progression = std::make_shared<CountingProgression>();
};

// --- first screens -------------------------------------------------------------------------------

class FirstScreens : public FrontEndTest {
protected:
    /// The director with a screen transition on a camera and a recording panel for each of
    /// `withPanels`.
    void Build(const std::vector<InitialScreenState>& withPanels) {
        Engine::SceneObject* camera = world->CreateObject("Camera");
        camera->AddComponent<Engine::Camera>();
        transition = camera->AddComponent<Engine::ScreenTransition>();
        // The screen begins covered. That lets the tests tell an opening the director asked for
        // from a screen that was never closed.
        transition->startClosed = true;
        // Stays inactive until the loop has filled `panels`, because the director picks what to
        // show when it starts, and a panel added later would miss the queue.
        Engine::SceneObject* d = Inactive("Director");
        director = d->AddComponent<InitialScreenDirector>();
        director->transition = transition;
        for (InitialScreenState state : withPanels) {
            // The object takes the name of its state, and the panel copies it, so `shown` reads as
            // a list of state names.
            Engine::SceneObject* p = world->CreateObject(std::string(Engine::EnumUtils<decltype(state)>::Name(state)));
            auto* panel = p->AddComponent<RecordingPanel>();
            panel->shown = &shown;
            panel->name = p->Name();
            director->panels.push_back({state, Engine::Handle<Engine::SceneObject>(p)});
        }
        // Waking the director and running one frame is enough for the first due panel to be shown.
        // Saved settings that decide what is due must therefore be in place before Build is
        // called.
        d->SetActive(true);
        Step();
    }
    std::vector<std::string> shown;
    InitialScreenDirector* director = nullptr;
    Engine::ScreenTransition* transition = nullptr;
};

// The panels are given with the notice first, yet it is shown last: the order belongs to the
// director and not to its list of panels.
TEST_F(FirstScreens, AFirstStartAsksTheLanguageThenTheJumpScaresThenTheNoticeThenGoesToTheTitle) {
    Build({InitialScreenState::SavingWarning, InitialScreenState::LangSelect,
           InitialScreenState::ScreamersPreventSelection});
    EXPECT_EQ(shown, (std::vector<std::string>{"LangSelect"})) << "the first panel shows at once";
    // 40 frames are 0.67 seconds, just past the half second. The transition may still be moving or
    // may have finished by then, so both states are accepted.
    Step(40);
    EXPECT_TRUE(transition->IsEntering() || transition->IsOpen()) << "half a second later the screen opens";

    // The call is static and needs no pointer to the director, so a panel can report that it is
    // done without knowing who queued it.
    InitialScreenDirector::TryShowNextPanel();
    InitialScreenDirector::TryShowNextPanel();
    EXPECT_EQ(shown, (std::vector<std::string>{"LangSelect", "ScreamersPreventSelection", "SavingWarning"}));
    EXPECT_EQ(sceneFlow->toTitle, 0);

    InitialScreenDirector::TryShowNextPanel();
    EXPECT_TRUE(transition->IsExiting()) << "an empty queue closes the screen";
    // Two seconds leave room for the closing to finish. The title is requested at its end, which
    // is why the count was still zero before the last call.
    Step(120);
    EXPECT_EQ(sceneFlow->toTitle, 1) << "and goes to the title once it is closed";
}

// The language panel is still the one on show, so a true value can only come from queuing. The key
// is spelled here as it is stored, and a corrected spelling would read another entry. The callback
// must have run by the time `viewed` is checked, so this also relies on the load answering at
// once.
TEST_F(FirstScreens, TheNoticeIsMarkedSeenWhenItIsQueuedBeforeItIsShown) {
    Build({InitialScreenState::LangSelect, InitialScreenState::SavingWarning});
    ASSERT_EQ(shown, (std::vector<std::string>{"LangSelect"}));
    bool viewed = false;
    main->Load<bool>("savingWaringViewed", false).Then([&](bool v) { viewed = v; });
    EXPECT_TRUE(viewed);
    EXPECT_EQ(main->persists, 0) << "it reaches the file with the next persist";
}

TEST_F(FirstScreens, WithNothingDueTheTitleComesAtOnceWithoutOpeningTheScreen) {
    // Each of these three settings answers one question, so nothing is left to queue. They come
    // before Build because the director looks at them as it starts.
    Core::Get<ILocalizationService>()->SetCurrentLanguage("en");
    main->Set<bool>("screamersAllowed", true);
    main->Set<bool>("savingWaringViewed", true);
    Build({InitialScreenState::LangSelect, InitialScreenState::ScreamersPreventSelection,
           InitialScreenState::SavingWarning});
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(sceneFlow->toTitle, 1);
    // A full second is allowed to pass so that a late opening, such as the one that normally
    // follows after half a second, would be noticed.
    Step(60);
    EXPECT_TRUE(transition->IsClosed()) << "no opening";
    EXPECT_FALSE(transition->IsPlaying()) << "and no closing";
}

// The jump scare question has no saved answer, so it is due and ContainsState reports it, but no
// panel was given for it. The queue must step over it in the same call rather than stop there, or
// the player would be stuck on a screen with nothing to answer.
TEST_F(FirstScreens, AQuestionDueWithoutAPanelIsSkipped) {
    Build({InitialScreenState::LangSelect, InitialScreenState::SavingWarning});
    EXPECT_TRUE(director->ContainsState(InitialScreenState::ScreamersPreventSelection));
    InitialScreenDirector::TryShowNextPanel();
    EXPECT_EQ(shown, (std::vector<std::string>{"LangSelect", "SavingWarning"}));
}

// --- splash screens ------------------------------------------------------------------------------

TEST_F(FrontEndTest, TheHealthNoticeFadesInStaysAndFadesOutThenTheFirstScreensCome) {
    Engine::SceneObject* o = Inactive("Notice");
    o->AddComponent<Engine::RectTransform>();
    auto* image = o->AddComponent<Engine::UIImage>();
    o->AddComponent<ChineseHealthAndSafety>()->text = image;
    o->SetActive(true);
    // Two frames are 0.033 seconds of a half-second fade, which gives an alpha near 0.07. The
    // limit of 0.2 leaves room for a frame more or less.
    Step(2);
    EXPECT_LT(image->color.a, 0.2f) << "it starts transparent";
    Step(60);
    EXPECT_FLOAT_EQ(image->color.a, 1) << "shown after half a second";
    // That makes 292 frames, or 4.87 seconds, of a run of 0.5 + 4 + 0.5 = 5 seconds. The next 20
    // frames pass the end at frame 300, so the change of scene is pinned between the two checks.
    Step(230);
    EXPECT_EQ(sceneFlow->toInitialScreen, 0) << "it stays four seconds and fades out over half a second";
    Step(20);
    EXPECT_EQ(sceneFlow->toInitialScreen, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(FrontEndTest, TheStoreLogoLeavesForTheSecondSceneOfTheBuildListWhenItsBackdropIsDone) {
    // The fixture has already added "Scenes/Next" as the first entry, so this one lands at index
    // 1. The assertion guards that premise, since the logo leaves by position in the list and not
    // by name.
    AddScene("Scenes/Second", [](Engine::World& w) { w.CreateObject("Second"); });
    ASSERT_EQ(world->BuildList().at(1), "Scenes/Second");
    Engine::SceneObject* o = Inactive("Store");
    o->AddComponent<Engine::RectTransform>();
    auto* backdrop = o->AddComponent<StoreLogoShow>();
    Engine::SceneObject* bg = world->CreateObject("BG", &o->GetTransform());
    backdrop->BG = bg->AddComponent<Engine::UIImage>();
    Engine::SceneObject* logo = world->CreateObject("Logo", &o->GetTransform());
    backdrop->Logo = logo->AddComponent<Engine::UIImage>();
    o->SetActive(true);
    // Three seconds are short of the four that the backdrop takes. The further 70 frames bring the
    // total to 250, ten past the 240 at which it ends.
    Step(3 * 60);
    EXPECT_NE(world->ActiveScene().name, "Scenes/Second");
    // 1.4 + 1.2 + 1.4 seconds.
    Step(60 + 10);
    EXPECT_EQ(world->ActiveScene().name, "Scenes/Second");
}

// --- title ---------------------------------------------------------------------------------------

class Title : public FrontEndTest {
protected:
    Title() {
        Engine::SceneObject* canvas = world->CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        // The controls stay inactive while the slots, the prompt and the director are wired to one
        // another. They are then woken from the outside in: controls, slots, and the director
        // last, so that it finds its slots awake.
        Engine::SceneObject* controls = Inactive("Controls", canvas);
        controls->AddComponent<Engine::RectTransform>();
        group = controls->AddComponent<Engine::CanvasGroup>();
        prompt = Inactive("Prompt", controls);
        Engine::SceneObject* p = world->CreateObject("PressStart", &controls->GetTransform());
        p->AddComponent<Engine::RectTransform>();
        promptButton = p->AddComponent<Engine::Button>();
        for (int i = 0; i < 2; ++i) {
            Engine::SceneObject* s = Inactive("Slot " + std::to_string(i + 1), controls);
            s->AddComponent<Engine::RectTransform>();
            auto* b = s->AddComponent<Engine::Button>();
            // The slot gets its button by hand, and ChooseSlot later clicks through that same
            // reference.
            auto* slot = s->AddComponent<SaveSlotController>();
            slot->button = b;
            slots.push_back(slot);
        }
        Engine::SceneObject* t = Inactive("Title");
        title = t->AddComponent<TitleDirector>();
        title->canvasGroup = group;
        title->pressStart = prompt;
        title->PressStartButton = promptButton;
        for (SaveSlotController* s : slots) title->saveSlots.emplace_back(s);
        // Requests to close the screen are kept rather than played. A test ends the closing itself
        // by calling OnTransitionExitEnded on the kept event, which makes the moment between
        // choosing a slot and starting the game visible.
        Events::Subscribe<E_CameraTransitionExit>(t, [this](const E_CameraTransitionExit& e) { closes.push_back(e); });
        controls->SetActive(true);
        for (SaveSlotController* s : slots) s->Owner().SetActive(true);
        t->SetActive(true);
        // Indices count from zero while the player sees numbers from one, so index 0 is the slot
        // of display number one.
        slots[0]->Setup(0);
        slots[1]->Setup(1);
    }
    /// One frame with submit or cancel down.
    void Press(bool& action) {
        // Takes a reference to one of the flags in `frontInput`. The second frame, with the flag
        // down again, keeps two presses in a row apart. A press therefore costs two frames, or
        // 0.033 seconds, which counts against the first quarter second.
        action = true;
        Step();
        action = false;
        Step();
    }
    /// Past the first quarter second of the application.
    void PastTheStart() { Step(20); }
    // Raises the click on the button directly, without the input service or the current selection,
    // so a slot can be chosen even when it does not have the focus.
    void ChooseSlot(int index) { slots[static_cast<size_t>(index)]->button->onClick.Invoke(); }

    TitleDirector* title = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::SceneObject* prompt = nullptr;
    Engine::Button* promptButton = nullptr;
    std::vector<SaveSlotController*> slots;
    std::vector<E_CameraTransitionExit> closes;
};

// One frame and two presses make five frames, about 0.08 seconds, well inside the quarter second.
// The same submit is repeated after the wait to show that time was the reason it was ignored.
TEST_F(Title, SubmitOrCancelInTheFirstQuarterSecondIsIgnored) {
    Step();
    Press(frontInput->submit);
    Press(frontInput->cancel);
    EXPECT_EQ(title->State(), TitleStates::WaitForPlayerStart);
    PastTheStart();
    Press(frontInput->submit);
    EXPECT_EQ(title->State(), TitleStates::SelectSaveFile);
}

TEST_F(Title, TheSlotOfDisplayNumberOneHasTheFocusAndASecondChoiceDoesNothing) {
    PastTheStart();
    Press(frontInput->submit);
    // Half a second for the slots to come up and take the focus. The state changes with the press,
    // but the selection is checked after this wait.
    Step(30);
    ASSERT_NE(Engine::EventSystem::Current(), nullptr);
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelected(), &slots[0]->Owner());
    EXPECT_FALSE(promptButton->Enabled()) << "the prompt's button is off outside the prompt";

    // The second slot is chosen on purpose, because a current slot of 1 cannot be mistaken for a
    // default of zero.
    ChooseSlot(1);
    EXPECT_EQ(title->State(), TitleStates::LoadingSaveFile);
    EXPECT_EQ(Core::Get<ISaveSlotService>()->CurrentSlot(), 1);
    EXPECT_FALSE(group->interactable);
    ASSERT_EQ(closes.size(), 1u);
    // Plays the end of the closing. The game start hangs on this callback, so a request whose
    // callback is never called would leave the player on a closed screen.
    closes[0].OnTransitionExitEnded();
    EXPECT_EQ(sceneFlow->startGame, 1);

    // The button is clicked although the group is no longer interactable, so it is the title's
    // state that has to refuse the choice, and not merely the blocked controls.
    ChooseSlot(0);
    EXPECT_EQ(closes.size(), 1u) << "no second start";
    EXPECT_EQ(title->State(), TitleStates::LoadingSaveFile);
}

TEST_F(Title, WithTheOptionsOpenCancelClosesOnlyTheOptionsAndSubmitStartsNothing) {
    PastTheStart();
    // The order of the states matters. The first round ends with the options closed and the title
    // still on the prompt, and only then can the submit at the top of the second round carry it to
    // the slots.
    for (TitleStates state : {TitleStates::WaitForPlayerStart, TitleStates::SelectSaveFile}) {
        SCOPED_TRACE(Engine::EnumUtils<decltype(state)>::Name(state));
        if (state == TitleStates::SelectSaveFile) Press(frontInput->submit);
        ASSERT_EQ(title->State(), state);
        optionsMenu->displayed = true;
        Press(frontInput->submit);
        EXPECT_EQ(title->State(), state) << "submit belongs to the options menu";
        // Taken afresh in each round, because the counter keeps running across both states.
        const int hides = optionsMenu->hides;
        Press(frontInput->cancel);
        EXPECT_EQ(optionsMenu->hides, hides + 1);
        EXPECT_EQ(title->State(), state) << "the screen behind stays";
        EXPECT_FALSE(optionsMenu->displayed);
    }
}

// The same action means two things depending on the state, so cancel is pressed twice: once from
// the slots, and once from the prompt it led back to.
TEST_F(Title, CancelOnThePromptAsksToQuitAndCancelOnTheSlotsGoesBackToThePrompt) {
    PastTheStart();
    Press(frontInput->submit);
    Press(frontInput->cancel);
    EXPECT_EQ(title->State(), TitleStates::WaitForPlayerStart);
    EXPECT_TRUE(promptButton->Enabled());
    Press(frontInput->cancel);
    EXPECT_EQ(title->State(), TitleStates::Quit);
}

// --- save slots ----------------------------------------------------------------------------------

TEST(SaveSlotTexts, ANameShorterThanTheLimitIsWholeAndOneAsLongOrLongerIsCutWithDots) {
    struct Case {
        std::string name, shown;
    };
    // With a limit of 10, nine characters stay whole, while exactly ten already get the dots
    // although no letter is lost. Eleven lose the last one. "Peñarrubia" has ten characters in
    // eleven bytes, so a cut by bytes would drop its final "a".
    for (const Case& c : std::vector<Case>{{"Ninechars", "Ninechars"},
                                           {"Tencharsss", "Tencharsss..."},
                                           {"Elevenchars", "Elevenchar..."},
                                           {"", ""},
                                           // Characters, not bytes: "ñ" is two bytes.
                                           {"Peñarrubia", "Peñarrubia..."},
                                           {"Ñandú", "Ñandú"}})
        EXPECT_EQ(SaveSlotController::AdaptName(c.name, 10), c.shown) << c.name;
}

TEST(SaveSlotTexts, PlayTimeHasThreeDigitsOfHoursAndTheDateSplitsAtTheSpace) {
    // 3723.9 seconds are one hour, two minutes and 3.9 seconds; the fraction is dropped, not
    // rounded. Negative time reads as zero.
    EXPECT_EQ(InsideGameTime::GetTimeFormat(3723.9f), "001:02:03");
    EXPECT_EQ(InsideGameTime::GetTimeFormat(0), "000:00:00");
    EXPECT_EQ(InsideGameTime::GetTimeFormat(-5), "000:00:00");
    EXPECT_EQ(InsideGameTime::GetTimeFormat(4e6f), "999:56:59");
    using namespace std::chrono;
    // Built as local time, so the expected text does not depend on the time zone of the machine.
    // Month 12 and day 28 cannot be swapped unnoticed, and the minute and second show the leading
    // zeros.
    const auto time = local_days{year{2026} / December / 28} + hours{16} + minutes{5} + seconds{9};
    EXPECT_EQ(SaveSlotController::DateText(time), "12/28/2026\n16:05:09");
}

class SaveSlot : public FrontEndTest {
protected:
    SaveSlot() {
        auto slots = Core::Get<ISaveSlotService>();
        // Saved before Setup is called below, so that the slot finds data when it fills in its
        // texts.
        slots->Save<std::string>(0, "hero", "Tarn");
        Engine::SceneObject* s = Inactive("Slot");
        s->AddComponent<Engine::RectTransform>();
        Engine::SceneObject* content = world->CreateObject("Content", &s->GetTransform());
        // This is the child that moves while the slot is held, not the slot's own rectangle. It is
        // not handed to the controller; the tests read its position to see the shaking.
        shake = content->AddComponent<Engine::RectTransform>();
        number = world->CreateObject("Number", &content->GetTransform())->AddComponent<Engine::TextLabel>();
        date = world->CreateObject("Date", &content->GetTransform())->AddComponent<Engine::TextLabel>();
        button = s->AddComponent<Engine::Button>();
        slot = s->AddComponent<SaveSlotController>();
        slot->button = button;
        slot->slotNumberText = number;
        slot->dateText = date;
        // The curve rises from 0 to 1, so the vibration grows with the share of the ten seconds
        // already held.
        slot->vibrationIntensityCurve = Engine::AnimationCurve(std::vector<Engine::Keyframe>{{0, 0}, {1, 1}});
        s->SetActive(true);
        slot->Setup(0);
        // Holding the erase action works on the selected slot, so without this the timer would not
        // move.
        Engine::EventSystem::Current()->SetSelected(s);
    }
    bool SlotHasData() {
        // Starts as empty, so a query that never answered would read as a slot without data. The
        // result is returned right after the call, which needs the callback to run at once.
        bool empty = true;
        Core::Get<ISaveSlotService>()->IsSlotEmpty(0).Then([&](bool e) { empty = e; });
        return !empty;
    }
    Engine::RectTransform* shake = nullptr;
    Engine::TextLabel* number = nullptr;
    Engine::TextLabel* date = nullptr;
    Engine::Button* button = nullptr;
    SaveSlotController* slot = nullptr;
};

TEST_F(SaveSlot, AFilledSlotShowsItsNumberAndNameAndIsErasedAfterTenSecondsOfHolding) {
    EXPECT_EQ(number->text, "#1: Tarn");
    EXPECT_NE(date->text.find('\n'), std::string::npos) << "the last save's date, over two lines";
    frontInput->deleting = true;
    // Nine of the ten seconds leave the data in place, with the vibration near its peak. The 61
    // frames that follow cross the limit by a single frame.
    Step(9 * 60);
    EXPECT_TRUE(SlotHasData());
    const Engine::Vec2 shaken = shake->AnchoredPosition();
    // The squared length is compared because the shake may push in any direction, and one
    // coordinate alone could be negative or zero.
    EXPECT_GT(shaken.x * shaken.x + shaken.y * shaken.y, 0.f) << "the slot shakes while it is held";
    EXPECT_GT(frontInput->vibrations.back(), 0.8f);
    Step(61);
    EXPECT_FALSE(SlotHasData()) << "ten seconds erase the slot";
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_GE(frontInput->stops, 1);
    EXPECT_EQ(shake->AnchoredPosition().x, 0) << "at rest once erased";
}

// The timer goes 6 - 2 = 4, then 4 + 5 = 9, and 62 more frames bring it just past 10. If releasing
// merely paused it, 6 + 5 would erase the slot too early; if releasing reset it, the last 62
// frames would end near 6 and erase nothing.
TEST_F(SaveSlot, ReleasedEarlyTheHoldRunsBackAtTheSameRateAndGoesOnFromThere) {
    frontInput->deleting = true;
    Step(6 * 60);
    frontInput->deleting = false;
    Step(2 * 60);
    EXPECT_NEAR(slot->DeleteTimer(), 4, 0.05);
    frontInput->deleting = true;
    Step(5 * 60);
    EXPECT_TRUE(SlotHasData()) << "4 + 5 seconds are not ten";
    Step(62);
    EXPECT_FALSE(SlotHasData());
}

TEST_F(SaveSlot, MovingTheSelectionAwayStopsTheVibrationAndHoldsTheTimer) {
    frontInput->deleting = true;
    Step(60);
    // Read after a second of holding, so that the check counts the stops caused by losing the
    // selection. Exactly one is expected over the next 60 frames, not one per frame.
    const int stops = frontInput->stops;
    // The erase action stays down throughout. It is the lost selection that freezes the timer,
    // unlike a release, which would run it back.
    Engine::EventSystem::Current()->SetSelected(nullptr);
    Step(60);
    EXPECT_EQ(frontInput->stops, stops + 1) << "the pad stops shaking";
    EXPECT_NEAR(slot->DeleteTimer(), 1, 0.05) << "the timer neither grows nor shrinks";
}

TEST_F(SaveSlot, TheSlotThatNeverSavesCannotBeErased) {
    // Eleven seconds would erase an ordinary slot. The timer must stay at zero as well, so the
    // player sees no progress towards something that cannot happen.
    slot->isSaveableSlot = false;
    frontInput->deleting = true;
    Step(11 * 60);
    EXPECT_TRUE(SlotHasData());
    EXPECT_EQ(slot->DeleteTimer(), 0);
}

TEST_F(SaveSlot, ChoosingAnEmptySlotStartsANewGameThatCountsItsPlayTime) {
    // Called directly, which empties the slot without the ten seconds of holding.
    slot->DeleteSlot(0);
    button->onClick.Invoke();
    EXPECT_EQ(progression->timeAttack, (std::vector<bool>{true}));
}

TEST_F(FrontEndTest, AnErasedCurrentSlotIsNotBroughtBackByAnOptionsWriteAndAnotherSlotStaysCurrent) {
    auto slots = Core::Get<ISaveSlotService>();
    for (int n : {0, 1}) slots->Save<std::string>(n, "hero", "Tarn");
    // Inactive until both slots hang under it and the extra one is assigned, so the panel finds
    // its full set when it wakes. No Setup is called here by the test.
    Engine::SceneObject* panelObject = Inactive("Panel");
    auto* panel = panelObject->AddComponent<SavePanelController>();
    std::vector<SaveSlotController*> buttons;
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* s = world->CreateObject("Slot", &panelObject->GetTransform());
        s->AddComponent<Engine::RectTransform>();
        buttons.push_back(s->AddComponent<SaveSlotController>());
    }
    // Stands outside the panel and is reached through `slotWithoutSave`. It is where the current
    // slot moves when the one in use is erased.
    Engine::SceneObject* extraObject = world->CreateObject("No Save");
    auto* extra = extraObject->AddComponent<SaveSlotController>();
    extra->isSaveableSlot = false;
    panel->slotWithoutSave = extra;
    panelObject->SetActive(true);
    Step();
    auto empty = [&](int slot) {
        bool e = false;
        slots->IsSlotEmpty(slot).Then([&](bool v) { e = v; });
        return e;
    };
    struct Case {
        int current, erased;
        bool currentMoves;
    };
    // In the first case slot 1 is current and slot 0 is erased, so the current one must not move.
    // In the second, slot 0 is both, and the current slot goes to the extra one.
    for (const Case& c : std::vector<Case>{{1, 0, false}, {0, 0, true}}) {
        SCOPED_TRACE(c.current);
        // The first case leaves slot 0 erased, so it is filled again here; otherwise the second
        // case would erase nothing.
        slots->Save<std::string>(c.erased, "hero", "Tarn");
        slots->SetCurrentSlot(c.current);
        buttons[static_cast<size_t>(c.erased)]->DeleteSlot(c.erased);
        EXPECT_TRUE(empty(c.erased));
        EXPECT_EQ(slots->CurrentSlot(), c.currentMoves ? extra->Slot() : c.current);
        // What the options menu does when the text speed changes.
        slots->Save<float>(slots->CurrentSlot(), "textSpeedScale", 2.0f);
        EXPECT_TRUE(empty(c.erased)) << "the erased slot stays empty";
        Step(70);  // the slot's grow-back ends
    }
}

// --- loading -------------------------------------------------------------------------------------

TEST(LoadingDelay, ProgressBelowAHundredReadsTheCurveAtZeroAndAHundredAtOne) {
    // The progression is divided by 100 without a remainder, the curve is read at that whole
    // number, and the value is multiplied by the base of 5. So 99 gives 0.4 * 5 = 2, 199 gives 1 *
    // 5 = 5, and 200 gives 1.5 * 5 = 7.5.
    const Engine::AnimationCurve curve(std::vector<Engine::Keyframe>{{0, 0.4f}, {1, 1}, {2, 1.5f}});
    struct Case {
        int progression;
        float delay;
    };
    for (const Case& c : std::vector<Case>{{0, 2}, {99, 2}, {100, 5}, {199, 5}, {200, 7.5f}})
        EXPECT_FLOAT_EQ(LoadingDirector::DelayFor(curve, c.progression, 5), c.delay) << c.progression;
}

TEST(LoadingPercentage, IsRoundedToTwoDecimalsHalfToEvenWithAPointInEveryLocale) {
    // A locale whose decimal separator is a comma, whatever the machine has installed.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale takes ownership of the facet, so it needs no delete. The call returns the
    // locale that was in force, which is kept for the restore below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    struct Case {
        float value;
        std::string shown;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties: one goes down to 0.12 and the
    // other up to 0.38, each to the even digit. Trailing zeros are dropped, so 50 has no decimals.
    for (const Case& c : std::vector<Case>{{12.5f, "12.5"}, {33.333f, "33.33"}, {50, "50"}, {0, "0"},
                                           {0.125f, "0.12"}, {0.375f, "0.38"}, {100, "100"}})
        EXPECT_EQ(LoadingInformationController::FormatPercentage(c.value), c.shown) << c.value;
    // The locale is global to the process, and tests that run later would print decimal commas
    // without this.
    std::locale::global(previous);
    // Half green is 127.5 of 255 and rounds up to 128, written as 80. Alpha is left out of the
    // tag.
    EXPECT_EQ(LoadingInformationController::WrapPercentage("12.5", Engine::Color{1, 0.5f, 0, 1}),
              "<color=#FF8000>12.5%</color>");
}

TEST(LoadingTimeText, TheTimeSinceTheLastEndingIsInTheLargestUnitThatFits) {
    struct Case {
        int days;
        std::string text;
    };
    // Whole units are counted and the rest is dropped: 29 days are 4 weeks, 359 are 11 months of
    // 30 days, and 800 are 2 years of 360 days. The values on both sides of 7, 30 and 360 fix
    // where the unit changes.
    for (const Case& c : std::vector<Case>{
             {0, "none"}, {-3, "none"}, {1, "1 d"}, {6, "6 d"}, {7, "1 w"}, {29, "4 w"}, {30, "1 m"}, {359, "11 m"},
             {360, "1 y"}, {800, "2 y"}})
        EXPECT_EQ(InsideGameTime::MinimizedDaysString(c.days, {"none", "{0} d", "{0} w", "{0} m", "{0} y"}),
                  c.text)
            << c.days;
}

class Loading : public FrontEndTest {
protected:
    Loading() {
        // The screen is fully set up before it wakes, and then does nothing until a test calls
        // StartLoading.
        Engine::SceneObject* o = Inactive("Loading");
        fader = o->AddComponent<Engine::CanvasGroup>();
        screen = o->AddComponent<LoadingScreen>();
        screen->fader = fader;
        screen->fadeDuration = 0.5f;
        screen->baseDelay = 2;
        screen->onComplete.AddListener([this] { ++completed; });
        o->SetActive(true);
        Step();
    }
    bool NextSceneShown() const { return world->ActiveScene().name == "Scenes/Next"; }
    /// Frames until the loaded scene replaced the loading one, at most `limit`.
    int FramesUntilShown(int limit) {
        // The count starts at one, so a result above zero means the scene arrived, and -1 fails
        // both that check and a lower bound.
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (NextSceneShown()) return i;
        }
        return -1;
    }
    Engine::CanvasGroup* fader = nullptr;
    LoadingScreen* screen = nullptr;
    int completed = 0;
};

TEST_F(Loading, TheScreenStaysItsBaseDelayAfterTheFadeInThenFadesOutAndShowsTheScene) {
    EXPECT_EQ(fader->Alpha(), 0);
    screen->StartLoading();
    // The fade-in lasts 30 frames. After 20 it is still running, and after 40 it is over.
    Step(20);
    EXPECT_EQ(screen->State(), LoadingScreen::SceneState::FadeIn) << "a quick load waits for the fade-in";
    Step(20);
    // The state already reads FadeOut while the delay runs, with the screen still fully opaque.
    // The fade itself comes after the delay.
    EXPECT_EQ(screen->State(), LoadingScreen::SceneState::FadeOut);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1);
    const int frames = FramesUntilShown(400);
    // 2 s of delay counted from the end of the fade-in, then 0.5 s of fade-out.
    EXPECT_GE(frames, 2 * 60 + 30 - 25);
    // The whole run is 30 + 120 + 30 = 180 frames, of which 40 have passed, so about 140 remain.
    // The bounds are 125 and 155.
    EXPECT_LE(frames, 2 * 60 + 30 + 5);
    EXPECT_EQ(completed, 1);
}

TEST_F(Loading, WhenAskedTheLoadedSceneWaitsForShowScene) {
    // Must be set before the loading starts. Four seconds then cover the three that the fades and
    // the delay take, so the scene is held back by the setting and not by time.
    screen->changeSceneWhenLoaded = false;
    screen->StartLoading();
    Step(4 * 60);
    EXPECT_EQ(completed, 1) << "the screen faded out";
    EXPECT_EQ(screen->State(), LoadingScreen::SceneState::Hidden);
    EXPECT_FALSE(NextSceneShown());
    screen->ShowScene();
    EXPECT_GT(FramesUntilShown(10), 0);
}

}  // namespace
