#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "character/input/EngineInput.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/frontend/LanguageSelectable.hpp"
#include "menus/options/ControllerButtonLayoutView.hpp"
#include "menus/options/ControlsOptionReceiver.hpp"
#include "menus/options/ControlsOptionsController.hpp"
#include "engine/ui/InputField.hpp"
#include "menus/options/OptionInputParam.hpp"
#include "menus/options/OptionNumberLevels.hpp"
#include "menus/options/OptionSelectable.hpp"
#include "menus/options/OptionTabs.hpp"
#include "menus/options/OptionUtils.hpp"
#include "menus/options/OptionsController.hpp"
#include "menus/options/OptionsMenuOpener.hpp"
#include "menus/options/StandaloneOptionsProvider.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/scenes/ISceneService.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// Scene flow that only reports scene changes.
class SceneChanges : public ISceneService {
public:
    // Tests invoke this directly to play a scene change; the menu's own listener arrives through
    // AddOnSceneChanged.
    MulticastEvent<SceneData> changed;
    EventToken AddOnSceneChanged(std::function<void(SceneData)> a) override { return changed.Add(std::move(a)); }
    bool RemoveOnSceneChanged(EventToken t) override { return changed.Remove(t); }
    bool GalleryOnlyView() const override { return false; }
    SceneFamilies SceneFamily() const override { return SceneFamilies::Main; }
    void SetSceneFamily(SceneFamilies) override {}
    SceneData PreviousScene() const override { return SceneData::Undefined(); }
    SceneData CurrentScene() const override { return SceneData::Undefined(); }
    std::shared_ptr<SceneAsyncLoader> GetAsyncLoader(SceneTypes) override { return nullptr; }
    void GoTo(SceneTypes) override {}
    void GoToInitialScreen() override {}
    void GoToTitle() override {}
    void GoToGallery(bool) override {}
    void GoToGameplayAsync() override {}
    void GoToGameplay() override {}
    void GoToEnding() override {}
    void GoToWhistleOfTime() override {}
    void GoToPrototype() override {}
    void ExitGallery() override {}
    void ExitEnding() override {}
    void ExitGameplay() override {}
    void StartGame() override {}
    void TryShowGallery() override {}
};

/// The player input with gamepads that come and go, a gamepad layout that can change and the
/// control options it was handed.
class GamepadInput : public IInputService {
public:
    // The fields are the state behind the getters and setters below, so a test can set a value
    // before the menu opens or read what the menu handed over. The setters raise no event.
    bool connected = false;
    bool invertX = false, invertY = false;
    KeyboardTypes keyboard = KeyboardTypes::ZX;
    JoystickTypes joystick = JoystickTypes::TypeA;
    ButtonLayout layout{"Jump", "Action", "Jump", "Action"};
    MulticastEvent<bool> availability;
    MulticastEvent<const ButtonLayout&> layoutChange;

    bool AnyKeyDown() const override { return false; }
    bool AnyDown() const override { return false; }
    bool GetKeyDown(std::string_view) const override { return false; }
    KeyboardInputActions KeyboardActions() const override { return {}; }
    // Keyboard layout listeners are dropped and get the token 0. Code under test must not wait for
    // this event; the renaming of keys is driven by the menu closing instead.
    EventToken AddOnKeyboardLayoutChange(std::function<void(const KeyboardInputActions&)>) override { return 0; }
    bool RemoveOnKeyboardLayoutChange(EventToken) override { return false; }
    KeyboardTypes KeyboardType() const override { return keyboard; }
    void SetKeyboardType(KeyboardTypes t) override { keyboard = t; }
    JoystickTypes JoystickType() const override { return joystick; }
    void SetJoystickType(JoystickTypes t) override { joystick = t; }
    bool IsXInverted() const override { return invertX; }
    void SetXInverted(bool on) override { invertX = on; }
    bool IsYInverted() const override { return invertY; }
    void SetYInverted(bool on) override { invertY = on; }
    bool ControllersConnected() const override { return connected; }
    EventToken AddOnControllersAvailabilityChange(std::function<void(bool)> l) override { return availability.Add(std::move(l)); }
    bool RemoveOnControllersAvailabilityChange(EventToken t) override { return availability.Remove(t); }
    ButtonLayout CurrentJoystickLayout() const override { return layout; }
    EventToken AddOnJoystickLayoutChange(std::function<void(const ButtonLayout&)> l) override {
        return layoutChange.Add(std::move(l));
    }
    bool RemoveOnJoystickLayoutChange(EventToken t) override { return layoutChange.Remove(t); }
    // The flag is set before the event goes out, so a listener that asks ControllersConnected sees
    // the same state as its argument.
    void Connect(bool on) {
        connected = on;
        availability.Invoke(on);
    }
};

/// An edition with or without on-screen touch controls.
class TouchControls : public DummyUIInputProvider {
public:
    bool available = false;
    bool Available() const override { return available; }
};

/// A streaming chat that can be used, keeping the settings the menu hands it.
class ReachableStreamer : public DummyStreamerService {
public:
    // These record the last value received. They start out unrelated to the options record, so the
    // service's own values are the ones to compare against when a row steps.
    bool on = false, subscribers = false, repeat = false;
    RaffleMode raffle = RaffleMode::Random;
    std::string channel, hero;
    // Being available is what makes the streamer tab show. The null service of the other streamer
    // test leaves that tab hidden.
    bool Available() const override { return true; }
    bool enabled() const override { return on; }
    void SetEnabled(bool v) override { on = v; }
    void SetAllowOnlySuscribers(bool v) override { subscribers = v; }
    void SetHeroRepeat(bool v) override { repeat = v; }
    RaffleMode GetRaffleMode() const override { return raffle; }
    void SetRaffleMode(RaffleMode v) override { raffle = v; }
    void SetChannelName(const std::string& v) override { channel = v; }
    void SetChatHero(const std::string& v) override { hero = v; }
};

/// The shipped options menu, built by the options service on the global canvas of a scene with
/// its event listeners and an event system.
class OptionsMenuTest : public MenusTest::MenusFixture {
protected:
    OptionsMenuTest() {
        // At 60 frames a second, the Step(30) used throughout covers half a second, enough for the
        // panel to finish moving in or out.
        dt = 1.0f / 60;
        world->CreateObject("Events")->AddComponent<SimpleEventController>();
        system = world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
        Core::Provide<IInputService>([in = gamepad] { return in; });
        Core::Provide<ISceneService>([s = scenes] { return s; });
        Core::Provide<IUIInputService>([t = touch] { return t; });
        service = std::make_shared<StandaloneOptionsProvider>();
        Core::Provide<IOptionsService>([s = service] { return s; });
        listener = world->CreateObject("Listener");
        // The count is copied at the moment of the announcement. Comparing it later proves that
        // the options were persisted before the listeners heard of the closing, which a check
        // after Hide could not tell.
        Events::Subscribe<E_OnOptionsClosed>(listener, std::function<void()>([this] {
            ++closings;
            persistsAtClosing = options->persists;
        }));
        Events::Subscribe<E_OnOptionsOpened>(listener, std::function<void()>([this] { ++openings; }));
        Step();
    }

    OptionsController& Menu() {
        if (!loaded) {
            service->LoadData();
            loaded = true;
        }
        return OptionUtils::Controller();
    }
    OptionsController& Open() {
        OptionsController& menu = Menu();
        service->DisplayOptions();
        Step(30);
        return menu;
    }
    /// A move on the row, which gets the focus first as a player's moves give it.
    void Move(Engine::Selectable* row, Engine::MoveDirection dir) {
        // A fatal assertion in a helper returns from the helper alone, so the test goes on after
        // it; the null row is not used, though.
        ASSERT_NE(row, nullptr);
        // A row that already has the focus is not selected again, so repeated moves do not bring
        // extra focus events into tests that depend on them.
        if (system->CurrentSelected() != &row->Owner()) system->SetSelected(&row->Owner());
        Engine::AxisEventData e(system);
        e.moveDir = dir;
        row->OnMove(e);
    }
    // The positions are those of the shipped menu: 0 general, 1 game, 2 controls and 3 streamer.
    // Hidden tabs keep their position.
    OptionTabElement* Tab(OptionsController& menu, int i) {
        return menu.tabs->Tabs()[static_cast<size_t>(i)].Get();
    }

    std::shared_ptr<GamepadInput> gamepad = std::make_shared<GamepadInput>();
    std::shared_ptr<SceneChanges> scenes = std::make_shared<SceneChanges>();
    std::shared_ptr<TouchControls> touch = std::make_shared<TouchControls>();
    std::shared_ptr<StandaloneOptionsProvider> service;
    Engine::EventSystem* system = nullptr;
    Engine::SceneObject* listener = nullptr;
    bool loaded = false;
    int closings = 0;
    int openings = 0;
    // -1 is a value that no real count of persists can have, so it shows that the closing has not
    // been announced.
    int persistsAtClosing = -1;
};

// The menu's objects have not gone through an update yet when DisplayOptions is called, and their
// start-up must not hide the menu again or drop the request to show it.
TEST_F(OptionsMenuTest, TheFirstOpeningShowsTheMenuEvenInTheFrameItWasBuilt) {
    OptionsController& menu = Menu();
    service->DisplayOptions();  // no frame between building and showing
    Step(30);
    EXPECT_TRUE(menu.Owner().ActiveSelf());
    EXPECT_TRUE(service->IsDisplayed());
    EXPECT_EQ(openings, 1);
    EXPECT_NEAR(menu.optionsPanel->GetTransform().LocalPosition().y, 0, 0.01f) << "the panel rose into place";
    EXPECT_EQ(system->CurrentSelected(), &Tab(menu, 0)->Owner()) << "the first tab has the focus";
}

// Hide writes both databases, then announces the closing, all within the call. Only the
// disappearance of the menu takes frames.
TEST_F(OptionsMenuTest, ClosingPersistsEveryDatabaseThenAnnouncesItOnce) {
    OptionsController& menu = Open();
    const int mainBefore = main->persists, optionsBefore = options->persists;
    service->Hide();
    EXPECT_EQ(main->persists, mainBefore + 1);
    EXPECT_EQ(options->persists, optionsBefore + 1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(persistsAtClosing, optionsBefore + 1) << "the databases were written before the announcement";
    Step(30);
    EXPECT_FALSE(menu.Owner().ActiveSelf());

    service->Hide();
    // Hiding again is tried through the service and on the menu itself. Either one could otherwise
    // announce a second closing or write the databases again.
    menu.Hide();
    Step(30);
    EXPECT_EQ(closings, 1) << "a hidden menu closes no more";
    EXPECT_EQ(options->persists, optionsBefore + 1);
    EXPECT_EQ(main->persists, mainBefore + 1);
}

// Both ways out must go through the same closing, which is seen in the count rising by one for
// each. The flag returned by IsDisplayed falls at once, before the panel has moved away.
TEST_F(OptionsMenuTest, TheApplyButtonAndASceneChangeCloseTheMenu) {
    OptionsController& menu = Open();
    menu.applyButton->Press();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(service->IsDisplayed());
    // The closing movement is left to finish here before the menu is opened for the second time.
    Step(30);

    Open();
    scenes->changed.Invoke(SceneData::Undefined());
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(service->IsDisplayed());
    scenes->changed.Invoke(SceneData::Undefined());
    EXPECT_EQ(closings, 2) << "a scene change with the menu hidden leaves it alone";
}

TEST_F(OptionsMenuTest, TheMenuOpensAndClosesWhileTheGameIsPaused) {
    // With a time scale of 0, a movement driven by scaled time would never advance. The panel
    // reaches its place and leaves it only if the menu uses unscaled time.
    Engine::Time::SetTimeScale(0);
    OptionsController& menu = Open();
    EXPECT_NEAR(menu.optionsPanel->GetTransform().LocalPosition().y, 0, 0.01f);
    service->Hide();
    Step(30);
    EXPECT_FALSE(menu.Owner().ActiveSelf());
    // The scale is set through a static call and is not tied to this world, so it is put back to 1
    // for whatever runs next.
    Engine::Time::SetTimeScale(1);
}

TEST_F(OptionsMenuTest, TheRowsShowTheStoredOptionsAndPassChangesOnAtOnce) {
    // Has to come before Open, which loads the options. The text names only three members, and the
    // others take their defaults.
    options->Store("options", "{\"resolutionIndex\":0,\"musicVolumeLevel\":3,\"controlType\":3}");
    OptionsController& menu = Open();
    EXPECT_EQ(menu.musicVolume->optionSelectedText->text, "3");
    EXPECT_EQ(menu.keyboardControlType->CurrentElement()->intValue, 3);
    Move(menu.musicVolume.Get(), Engine::MoveDirection::Right);
    EXPECT_EQ(service->GetVolume(AudioGroups::Music), 4);
    // The new level is already in the database text while the menu is still open: a change is
    // stored right away, and closing adds only the persist.
    EXPECT_NE(options->Text("options").find("\"musicVolumeLevel\":4"), std::string::npos);
    // Fullscreen is missing from the stored text and so starts as false; one step to the right
    // turns it on.
    Move(menu.fullScreen.Get(), Engine::MoveDirection::Right);
    EXPECT_TRUE(service->Fullscreen());
    EXPECT_EQ(menu.fullScreen->optionSelectedText->text, "On");
}

// The two rows differ in when they act. X waits until its row loses the focus, while Y passes each
// step on, so a change to one must not be assumed to hold for the other.
TEST_F(OptionsMenuTest, TheXInversionReachesTheInputWhenTheRowIsLeftAndTheYInversionAtOnce) {
    OptionsController& menu = Open();
    menu.tabs->DisplayTab(2);
    system->SetSelected(&menu.invertXAxis->Owner());
    Move(menu.invertXAxis.Get(), Engine::MoveDirection::Right);
    EXPECT_EQ(menu.invertXAxis->CurrentElement()->boolValue, true);
    EXPECT_FALSE(gamepad->IsXInverted()) << "not while the row has the focus";
    // Selecting another row is what takes the focus from the X row and applies its value; no frame
    // has to pass.
    system->SetSelected(&menu.invertYAxis->Owner());
    EXPECT_TRUE(gamepad->IsXInverted()) << "leaving the row applies it";
    EXPECT_TRUE(service->InvertXAxis());

    Move(menu.invertYAxis.Get(), Engine::MoveDirection::Right);
    EXPECT_TRUE(gamepad->IsYInverted());
    // With two elements in the row, left undoes the step to the right, and the input follows back
    // to false.
    Move(menu.invertYAxis.Get(), Engine::MoveDirection::Left);
    EXPECT_FALSE(gamepad->IsYInverted());
}

// The receiver builds a button name from the keyboard layout and its own suffix: ZX and "J" give
// "ZX.J". A new layout goes into the options at once, but the names in use change only on closing,
// so keys keep their meaning while the menu is open.
TEST_F(OptionsMenuTest, ANewKeyboardLayoutRenamesTheJumpButtonWhenTheMenuCloses) {
    Engine::SceneObject* hero = world->CreateObject("Hero");
    auto* keys = hero->AddComponent<Stridekit::EngineInput>();
    auto* receiver = hero->AddComponent<ControlsOptionReceiver>();
    receiver->jumpButton = "J";
    receiver->runButton = "R";
    OptionsController& menu = Open();
    // Gives the input its first names, so that the check after the change has an old name to
    // compare with.
    receiver->AssignNames();
    EXPECT_EQ(keys->jumpButtonName, "ZX.J");
    // Passing false lets the row raise its change event, as a player's move would. With true the
    // service would not hear of the new layout.
    menu.keyboardControlType->SetElement<int>(static_cast<int>(KeyboardTypes::WASD), false);
    EXPECT_EQ(service->KeyboardControlType(), KeyboardTypes::WASD);
    EXPECT_EQ(keys->jumpButtonName, "ZX.J") << "not before the menu closes";
    service->Hide();
    EXPECT_EQ(keys->jumpButtonName, "WASD.J");
    EXPECT_EQ(keys->runButtonName, "WASD.R");
}

// Here the tab does not depend on a gamepad at all, and even the event that reports none connected
// must leave it shown.
TEST_F(OptionsMenuTest, WithoutTouchControlsTheControlsTabAlwaysShows) {
    OptionsController& menu = Open();
    EXPECT_TRUE(Tab(menu, 2)->Owner().ActiveSelf());
    gamepad->Connect(false);
    EXPECT_TRUE(Tab(menu, 2)->Owner().ActiveSelf());
}

TEST_F(OptionsMenuTest, WithTouchControlsTheControlsTabFollowsTheGamepad) {
    // Set before the menu is built, as the choice between a fixed controls tab and one that
    // follows the gamepad depends on it.
    touch->available = true;
    OptionsController& menu = Open();
    OptionTabElement* controls = Tab(menu, 2);
    EXPECT_FALSE(controls->Owner().ActiveSelf()) << "no gamepad, no controls tab";
    gamepad->Connect(true);
    EXPECT_TRUE(controls->Owner().ActiveSelf());

    // The focus is put on the controls tab on purpose. Hiding a tab that has the focus would
    // otherwise leave the player with nothing selected to move from.
    system->SetSelected(&controls->Owner());
    EXPECT_EQ(menu.tabs->CurrentSeletedTab(), 2);
    gamepad->Connect(false);
    EXPECT_FALSE(controls->Owner().ActiveSelf());
    // The tab is hidden inside the event, but the focus is moved in later updates, so a few frames
    // pass before it is checked.
    Step(3);
    EXPECT_EQ(system->CurrentSelected(), &Tab(menu, 0)->Owner()) << "the focus went to a shown tab first";
    EXPECT_TRUE(menu.tabs->Tabs()[0]->Owner().ActiveSelf());
}

TEST_F(OptionsMenuTest, TheGamepadPictureLabelsEachFaceButtonWithItsAction) {
    gamepad->layout = {"Jump", "Action", "Action", "Jump"};
    OptionsController& menu = Open();
    menu.tabs->DisplayTab(2);
    Step();
    auto* view = menu.Owner().GetComponentInChildren<ControllerButtonLayoutView>(true);
    ASSERT_NE(view, nullptr);
    // The picture stores a localization term for each button, made from the action's name; the
    // visible text is that term's translation.
    EXPECT_EQ(view->bottomButton->term, "ui/options/controls/jump");
    EXPECT_EQ(view->leftButton->term, "ui/options/controls/action");
    EXPECT_EQ(view->bottomButton->Target()->text, "Jump");
    gamepad->layoutChange.Invoke(ButtonLayout{"Action", "Jump", "Jump", "Action"});
    EXPECT_EQ(view->bottomButton->term, "ui/options/controls/action");
    EXPECT_EQ(view->topButton->term, "ui/options/controls/action");
    EXPECT_EQ(view->leftButton->term, "ui/options/controls/jump");
}

TEST_F(OptionsMenuTest, TheLanguageRowSwitchesTheGamesLanguage) {
    OptionsController& menu = Open();
    ASSERT_NE(menu.language.Get(), nullptr);
    EXPECT_EQ(menu.language->elements.size(), 2u);
    // The row holds two languages, so one step to the right is enough to reach the other one.
    Move(menu.language.Get(), Engine::MoveDirection::Right);
    EXPECT_EQ(service->Language(), "es");
    // The service has the new language at once, while the row's text is read a frame later.
    Step();
    EXPECT_EQ(menu.language->optionSelectedText->text, "Español");
}

TEST_F(OptionsMenuTest, TheStreamerTabStaysHiddenWithTheNullStreamerServiceAndTheTabsWrapPastIt) {
    // Provided before the menu is built, which is when a null service leaves the streamer tab
    // hidden. The tab still exists and counts among the four.
    Core::Provide<IStreamerService>([] { return std::make_shared<DummyStreamerService>(); });
    OptionsController& menu = Open();
    ASSERT_EQ(menu.tabs->Tabs().size(), 4u) << "general, game, controls, streamer";
    EXPECT_FALSE(Tab(menu, 3)->Owner().ActiveSelf());
    EXPECT_EQ(Tab(menu, 2)->FindSelectableOnRight(), Tab(menu, 0));
    EXPECT_EQ(Tab(menu, 0)->FindSelectableOnLeft(), Tab(menu, 2));
    // A player stepping right from the first tab goes round the three shown ones.
    system->SetSelected(&Tab(menu, 0)->Owner());
    // Each move starts from the tab selected by the one before it, so the three steps go 0 to 1, 1
    // to 2 and 2 back to 0, past the hidden tab 3.
    for (int expected : {1, 2, 0}) {
        Move(static_cast<Engine::Selectable*>(system->CurrentSelected()->GetComponent<OptionTabElement>()),
             Engine::MoveDirection::Right);
        EXPECT_EQ(system->CurrentSelected(), &Tab(menu, expected)->Owner());
    }
}

TEST_F(OptionsMenuTest, WithAReachableStreamingChatTheStreamerTabShowsAndItsRowsReachTheService) {
    auto streamer = std::make_shared<ReachableStreamer>();
    // The menu and the options service share this one object, so the test can read from it what
    // the rows have handed over.
    Core::Provide<IStreamerService>([streamer] { return streamer; });
    OptionsController& menu = Open();
    OptionTabElement* tab = Tab(menu, 3);
    ASSERT_TRUE(tab->Owner().ActiveSelf());
    EXPECT_EQ(Tab(menu, 2)->FindSelectableOnRight(), tab);
    // The shown streamer tab now closes the ring of four: right from 3 goes to 0, and left from 0
    // goes to 3.
    EXPECT_EQ(tab->FindSelectableOnRight(), Tab(menu, 0));
    EXPECT_EQ(Tab(menu, 0)->FindSelectableOnLeft(), tab);
    // Left from the first tab, then down into the streamer rows.
    system->SetSelected(&Tab(menu, 0)->Owner());
    Move(Tab(menu, 0), Engine::MoveDirection::Left);
    ASSERT_EQ(system->CurrentSelected(), &tab->Owner());
    EXPECT_EQ(menu.tabs->CurrentSeletedTab(), 3);
    // Fetches the object that holds the rows of a tab. It is separate from the tab's own object,
    // which stays active while its rows are hidden.
    const auto rows = [&](int i) { return Tab(menu, i)->Owner().GetComponent<OptionTabContent>()->TabContent(); };
    EXPECT_TRUE(rows(3)->ActiveSelf()) << "its rows show";
    EXPECT_FALSE(rows(0)->ActiveSelf());
    EXPECT_EQ(tab->FindSelectableOnDown(), menu.twitchEnabled.Get()) << "the only row while streamer mode is off";
    EXPECT_FALSE(menu.twitchChannel->Owner().ActiveSelf());

    // Switching the mode on only asks the service for it. The other streamer rows wait for the
    // connection event, since turning the mode on may still fail.
    Move(menu.twitchEnabled.Get(), Engine::MoveDirection::Right);
    EXPECT_TRUE(streamer->on);
    // The service reports the connection: the other rows show.
    Events::Trigger<E_StreamerModeConnection>(E_StreamerModeConnection{true});
    EXPECT_TRUE(menu.raffleMode->Owner().ActiveSelf());
    // Each row steps from the stored value to the next one and hands that on.
    const bool subscribers = service->TwitchOnlySuscribers(), repeat = service->TwitchHeroRepeat();
    // The values are read before the moves, so the checks below hold whatever the defaults are.
    const bool skin = service->TwitchRandomSkin(), layout = service->TwitchSwitchUI();
    Move(menu.subscribersOnly.Get(), Engine::MoveDirection::Right);
    EXPECT_EQ(streamer->subscribers, !subscribers);
    Move(menu.heroRepeat.Get(), Engine::MoveDirection::Right);
    EXPECT_EQ(streamer->repeat, !repeat);
    // The row steps through Random, First and Currency. From Currency, right wraps to Random, and
    // the second step reaches First.
    ASSERT_EQ(service->TwitchRaffleMode(), RaffleMode::Currency) << "the last mode: right wraps to the first";
    Move(menu.raffleMode.Get(), Engine::MoveDirection::Right);
    EXPECT_EQ(streamer->raffle, RaffleMode::Random);
    Move(menu.raffleMode.Get(), Engine::MoveDirection::Right);
    EXPECT_EQ(streamer->raffle, RaffleMode::First);
    // The skin and the layout belong to the options.
    Move(menu.randomSkin.Get(), Engine::MoveDirection::Right);
    EXPECT_EQ(service->TwitchRandomSkin(), !skin);
    Move(menu.switchUI.Get(), Engine::MoveDirection::Right);
    EXPECT_EQ(service->TwitchSwitchUI(), !layout);
    // The text goes through the same simplification as SimplifyName, so the streamer gets the last
    // part of the link in lower case.
    menu.twitchChannel->OnEndEdit("https://www.example.tv/Streams/MyChannel");
    EXPECT_EQ(streamer->channel, "mychannel");
    // With a reachable streamer the channel is handed to it and the options record stays empty.
    // Without one the record takes the name, as the next test shows.
    EXPECT_EQ(service->TwitchChannelName(), "") << "the service keeps it";
    menu.chatHero->OnEndEdit("Some/Viewer");
    EXPECT_EQ(streamer->hero, "viewer");
    // A lost connection hides them again, and says why on the log line.
    Events::Trigger<E_StreamerModeError>(E_StreamerModeError{nullptr, "refused", "ui/options/streamer/channel"});
    // The menu keeps the term of the last message and not its text; the label at the end of this
    // test shows the translation, "Channel".
    EXPECT_EQ(menu.StreamerLog(), "ui/options/streamer/channel");
    Events::Trigger<E_StreamerModeConnection>(E_StreamerModeConnection{false});
    EXPECT_FALSE(menu.raffleMode->Owner().ActiveSelf());
    EXPECT_EQ(menu._streamerLog->Owner().GetComponent<Engine::TextLabel>()->text, "Channel");
}

// Here no reachable streamer takes the names, so the typed texts end up in the options service,
// after the same simplification.
TEST_F(OptionsMenuTest, AChannelTypedAsALinkIsKeptAsItsLastPartInLowerCase) {
    // Only for its load of the options: OnEndEdit on the menu built below needs a service that is
    // ready to take the values.
    Menu();
    // A menu that holds streamer rows (the shipped one has none: this edition's streamer
    // service is a null one).
    Engine::SceneObject* o = world->CreateObject("Streamer Menu");
    auto* menu = o->AddComponent<OptionsController>();
    // Builds one text row: an OptionInputParam whose input field sits on a child object, parented
    // to the menu under test.
    auto field = [&](const char* name) {
        Engine::SceneObject* row = world->CreateObject(name, &o->GetTransform());
        Engine::SceneObject* input = world->CreateObject("Field", &row->GetTransform());
        auto* param = row->AddComponent<OptionInputParam>();
        param->input = input->AddComponent<Engine::InputField>();
        return param;
    };
    menu->twitchChannel = field("Channel");
    menu->chatHero = field("Chat Hero");
    // Comes after both fields are assigned, as Setup is where the menu connects to its rows.
    menu->Setup();
    menu->twitchChannel->OnEndEdit("https://www.example.tv/Streams/MyChannel");
    EXPECT_EQ(service->TwitchChannelName(), "mychannel");
    menu->chatHero->OnEndEdit("Some/Viewer");
    EXPECT_EQ(service->TwitchChatHero(), "viewer");
    EXPECT_FALSE(menu->twitchChannel->Owner().ActiveSelf()) << "streamer rows show only with the streamer mode on";
}

// The callback belongs to one opening. It is called when that opening ends and then forgotten.
TEST_F(OptionsMenuTest, OpeningFromAScreenCallsItBackOnceWhenTheMenuCloses) {
    Menu();
    int calledBack = 0;
    OptionsMenuOpener::Open([&] { ++calledBack; });
    Step(30);
    EXPECT_TRUE(OptionsMenuOpener::IsOpen());
    // A second request that replaced or joined the first would leave calledBack at 10 or 11
    // instead of 1.
    OptionsMenuOpener::Open([&] { calledBack += 10; });  // already open: nothing
    service->Hide();
    EXPECT_EQ(calledBack, 1);
    Step(30);
    // Opened through the service this time, without a callback. The count must stay at 1, which
    // fails if the earlier callback is still held.
    service->DisplayOptions();
    Step(30);
    service->Hide();
    EXPECT_EQ(calledBack, 1);
}

TEST_F(OptionsMenuTest, OptionsOpenedOverAScreenCloseWhenTheScreenGoesAway) {
    Menu();
    Engine::SceneObject* pause = world->CreateObject("Pause Screen");
    auto* opener = world->CreateObject("Opener")->AddComponent<OptionsMenuOpener>();
    // Set before the options open, because the opener watches this object afterwards and closes
    // the menu once it is no longer active.
    opener->screen = pause;
    // Opens through the message name, the way a button in a scene reaches the opener, so the name
    // OpenOptions has to stay.
    opener->Owner().SendMessage("OpenOptions");
    Step(30);
    ASSERT_TRUE(service->IsDisplayed());
    Step(5);
    EXPECT_TRUE(service->IsDisplayed()) << "it stays while the screen is there";
    pause->SetActive(false);
    // The opener looks at its screen once per update, so the menu closes one frame after the
    // screen is hidden.
    Step();
    EXPECT_FALSE(service->IsDisplayed());
    EXPECT_EQ(closings, 1);
    // The screen stays hidden during these frames. The opener must act on its disappearance once
    // and not close the menu again in each update.
    Step(5);
    EXPECT_EQ(closings, 1);
}

}  // namespace
