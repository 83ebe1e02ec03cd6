/*
 * Checks the smaller parts of the menus' interface, each in a small world with a canvas, a log and
 * an event bus: the countdown ring, the transition panels, link buttons, the white flash, image
 * fitting and the gallery's menu. Most tests build a component under the canvas, trigger an event
 * or press a button, let frames pass and compare the fill, anchors, colour or calls that result.
 * The gallery's menu talks to scenes, input and options through Core, so its fixture registers
 * simple recording services there before the menu is built. Leaving the gallery takes two stages:
 * a request to close the screen, then the callback that changes the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/MenusTypes.hpp"
#include "menus/frontend/MainMenuDirector.hpp"
#include "menus/ui/CanvasFlash.hpp"
#include "menus/ui/FitImageToSpriteSize.hpp"
#include "menus/ui/TransitionalImage.hpp"
#include "menus/ui/UITimer.hpp"
#include "menus/ui/UITransitionFX.hpp"
#include "menus/ui/UrlButton.hpp"
#include "services/container/Core.hpp"
#include "run/endings/EndingData.hpp"
#include "services/contracts/NullRunServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/scenes/ISceneService.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// A world with the log and the event bus.
class InterfaceFixture : public TestSupport::EngineFixture {
protected:
    // Core is shared by the whole process, so it is emptied before the services are provided;
    // otherwise those of an earlier test could answer. The bus is a member with an initializer and
    // exists before this body runs, so the capture gives Core and the fixture the same one.
    InterfaceFixture() {
        Core::Reset();
        Engine::RegisterEngineTypes();
        RegisterMenusTypes();
        auto log = std::make_shared<EngineEditorLog>(LogLevel::Debug);
        Core::Provide<ILogService>([log] { return log; });
        Core::Provide<IEventService>([b = bus] { return b; });
        world->CreateObject("EventController")->AddComponent<SimpleEventController>();
        canvas = world->CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::RectTransform>();
    }
    // The world goes first, so that components can still reach the log and the bus while they are
    // being destroyed. Resetting Core first would take both away from them.
    ~InterfaceFixture() override {
        world.reset();
        Core::Reset();
    }
    // The child starts out active. Tests whose component needs its fields when it wakes switch the
    // object off, fill them in and switch it on again.
    Engine::SceneObject* Child(const char* name) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetParent(&canvas->GetTransform(), false);
        o->AddComponent<Engine::RectTransform>();
        return o;
    }
    // Adding a half rounds to the nearest whole frame. With a dt of 1/60, 0.18 seconds is 10.8
    // frames and runs 11; plain truncation would run 10.
    void Run(float seconds) { Step(static_cast<int>(seconds / dt + 0.5f)); }

    std::shared_ptr<EventProvider> bus = std::make_shared<EventProvider>();
    Engine::SceneObject* canvas = nullptr;
};

// --- The countdown ring ---

class UITimerTest : public InterfaceFixture {
protected:
    // The image is assigned before the first frame runs, so the timer never updates without it.
    // After that frame it has hidden its own object.
    UITimerTest() {
        Engine::SceneObject* o = Child("Timer");
        ring = o->AddComponent<Engine::UIImage>();
        timer = o->AddComponent<UITimer>();
        timer->timerImage = ring;
        Step();
    }
    Engine::UIImage* ring = nullptr;
    UITimer* timer = nullptr;
};

// The object is inactive but has to go on hearing the bus, because in the tests below an event is
// what brings it back.
TEST_F(UITimerTest, HiddenUntilATimeIsSet) { EXPECT_FALSE(timer->Owner().ActiveSelf()); }

// The fill is the time left over the whole time: after 15 of 60 seconds 45/60 = 0.75, after 30
// seconds 0.5. The tolerance of 0.01 equals 0.6 seconds of the minute and absorbs the odd frame.
TEST_F(UITimerTest, ANegativeTimeCountsTheDefaultMinuteDownLinearlyAndStaysEmpty) {
    Events::Trigger<E_UITimer_SetTime>(E_UITimer_SetTime{-1});
    EXPECT_TRUE(timer->Owner().ActiveSelf());
    EXPECT_EQ(timer->Timeout(), 60);
    Step();
    EXPECT_NEAR(ring->FillAmount(), 1, 0.01);
    Run(15);
    EXPECT_NEAR(ring->FillAmount(), 0.75, 0.01);
    Run(15);
    EXPECT_NEAR(ring->FillAmount(), 0.5, 0.01);
    // One second more than is left, so the count has surely ended and the fill can be compared
    // with exactly 0.
    Run(31);
    EXPECT_EQ(ring->FillAmount(), 0);
    EXPECT_FALSE(timer->Started());
    // Time running on must neither restart the count nor hide the ring.
    Run(5);
    EXPECT_EQ(ring->FillAmount(), 0);
    EXPECT_TRUE(timer->Owner().ActiveSelf()) << "the empty ring stays until it is hidden";
}

TEST_F(UITimerTest, AGivenTimeIsUsedAsItIsAndHideTakesTheRingAway) {
    Events::Trigger<E_UITimer_SetTime>(E_UITimer_SetTime{10});
    EXPECT_EQ(timer->Timeout(), 10);
    Run(5);
    EXPECT_NEAR(ring->FillAmount(), 0.5, 0.01);
    Events::Trigger<E_UITimer_Hide>();
    EXPECT_FALSE(timer->Owner().ActiveSelf());
    // A new time starts full again.
    Events::Trigger<E_UITimer_SetTime>(E_UITimer_SetTime{10});
    // The ring was hidden at about 0.5, so a fill near 1 shows that the count began anew and did
    // not resume.
    Step();
    EXPECT_NEAR(ring->FillAmount(), 1, 0.01);
}

// --- The interface half of the screen transition ---

TEST_F(InterfaceFixture, TransitionPanelsFollowTheCameraEffectsTimings) {
    // The panels get their timings from this effect when they are activated, so the camera has to
    // be complete before that.
    Engine::SceneObject* camera = world->CreateObject("Camera");
    camera->AddComponent<Engine::Camera>();
    auto* effect = camera->AddComponent<Engine::ScreenTransition>();
    effect->durationEnter = 0.4f;
    effect->delayEnter = 0.2f;
    effect->delayExit = 0.1f;
    effect->time = Engine::TimeDomain::Scaled;
    camera->AddComponent<Engine::CameraRig>();

    Engine::SceneObject* fxObject = Child("TransitionFX");
    // Kept inactive while the two panels are wired. Switching it on is what copies the camera's
    // timings, which are then checked without a frame in between.
    fxObject->SetActive(false);
    auto* fx = fxObject->AddComponent<UITransitionFX>();
    Engine::RectTransform* upper = Child("Upper")->GetComponent<Engine::RectTransform>();
    Engine::RectTransform* lower = Child("Lower")->GetComponent<Engine::RectTransform>();
    // The panels start open: the upper one lies flat on the top edge, the lower one on the bottom
    // edge. The x anchors of 0.25 and 0.75 are there to show that closing changes y alone.
    upper->SetAnchors({0.25f, 1}, {1, 1});
    lower->SetAnchors({0, 0}, {0.75f, 0});
    fx->upper = upper;
    fx->lower = lower;
    fxObject->SetActive(true);
    EXPECT_FLOAT_EQ(fx->duration, 0.4f);
    EXPECT_FLOAT_EQ(fx->delayEnter, 0.2f);
    EXPECT_FLOAT_EQ(fx->delayExit, 0.1f);

    // The close waits the enter delay, then meets in the middle; x stays.
    Events::Trigger<E_CameraTransitionExit>(E_CameraTransitionExit{});
    // 0.18 seconds is still inside the delay of 0.2, so nothing has moved. The next run brings the
    // total to 0.68, past 0.2 + 0.4 = 0.6, and the panels have met at 0.5.
    Run(0.18f);
    EXPECT_FLOAT_EQ(upper->AnchorMin().y, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(upper->AnchorMin().y, 0.5f);
    EXPECT_FLOAT_EQ(lower->AnchorMax().y, 0.5f);
    EXPECT_FLOAT_EQ(upper->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(lower->AnchorMax().x, 0.75f);

    // The events take the camera's point of view: Exit closes the panels and Enter opens them
    // again.
    Events::Trigger<E_CameraTransitionEnter>(E_CameraTransitionEnter{});
    Run(0.6f);
    EXPECT_FLOAT_EQ(upper->AnchorMin().y, 1);
    EXPECT_FLOAT_EQ(lower->AnchorMax().y, 0);
}

// --- Link buttons ---

struct LinkCase {
    const char* url;
    // Whether the address is expected to reach the opener.
    bool opened;
};

// Joins the world fixture to a parameter, so each address is a test of its own with a fresh world.
class LinkCases : public InterfaceFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkCases, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    // Records the address instead of starting a browser, and reports success to the caller.
    WebLink::SetOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    Engine::SceneObject* o = Child("Link");
    // Off until the address is filled in, so that the component wakes with it.
    o->SetActive(false);
    auto* button = o->AddComponent<Engine::Button>();
    auto* link = o->AddComponent<UrlButton>();
    link->url = GetParam().url;
    o->SetActive(true);
    button->Press();
    // The opener outlives the test while its lambda refers to the local vector, so it is removed
    // here, before the checks and before the vector is gone.
    WebLink::SetOpener({});
    // An accepted address has to arrive unchanged, capitals included.
    if (GetParam().opened) EXPECT_EQ(opened, std::vector<std::string>{GetParam().url});
    else EXPECT_TRUE(opened.empty());
}

// Both http and https pass, and the case of the scheme does not matter. Other schemes and an empty
// address are refused, and so is a valid start followed by a line break: the scheme alone does not
// decide.
INSTANTIATE_TEST_SUITE_P(UrlButton, LinkCases,
                         ::testing::Values(LinkCase{"https://example.org/game", true}, LinkCase{"http://example.org", true},
                                           LinkCase{"HTTPS://EXAMPLE.ORG", true}, LinkCase{"file:///etc/passwd", false},
                                           LinkCase{"javascript:alert(1)", false}, LinkCase{"", false},
                                           LinkCase{"https://example.org/\nrm", false}));

// --- The flash of the world's destruction ---

TEST_F(InterfaceFixture, TheWorldsDestructionFadesTheScreenToWhiteAfterASecond) {
    // Counted from the event, the image waits one second and then fades for five. At 0.9 seconds
    // it is still clear, at 3.5 it has done 2.5 of 5 and stands at 0.5, and at 6.5 the fade is
    // over.
    Engine::SceneObject* o = Child("Flash");
    auto* image = o->AddComponent<Engine::UIImage>();
    // Starts disabled, so that Enabled() below proves that the event switched it on.
    image->SetEnabled(false);
    o->AddComponent<CanvasFlash>();
    Step();
    Events::Trigger<E_DestroyGame>();
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetColor(), Engine::Color(1, 1, 1, 0));
    Run(0.9f);
    EXPECT_EQ(image->Alpha(), 0);
    Run(2.6f);
    EXPECT_NEAR(image->Alpha(), 0.5f, 0.02f) << "half way through the five seconds";
    Run(3);
    EXPECT_FLOAT_EQ(image->Alpha(), 1);
}

// --- Image fitting ---

TEST_F(InterfaceFixture, AnImageTakesItsSizeFromItsSpritesPixels) {
    Engine::SceneObject* o = Child("Picture");
    auto* image = o->AddComponent<Engine::UIImage>();
    image->sprite = Engine::Sprites::Solid(20, 10, Engine::Color32{255, 255, 255, 255});
    o->AddComponent<FitImageToSpriteSize>();
    Step();
    // The size is ten units for each pixel here: 20 by 10 pixels become 200 by 100.
    const Engine::Vec2 size = o->GetComponent<Engine::RectTransform>()->SizeDelta();
    EXPECT_EQ(size.x, 200);
    EXPECT_EQ(size.y, 100);
}

// Each image draws with a material of its own that takes the shared one's settings and its own
// amount. So two images on one asset can show different parts, 0.5 and 0.2, while the asset keeps
// its 1.
TEST_F(InterfaceFixture, ATransitionalImageDrawsThroughItsOwnAmountOfASharedMaterial) {
    auto shared = std::make_shared<Engine::Material>();
    shared->shader = Engine::MaterialShader::Reveal;
    shared->SetFloat("_Ammount", 1);
    auto* first = Child("First")->AddComponent<TransitionalImage>();
    auto* second = Child("Second")->AddComponent<TransitionalImage>();
    first->material = second->material = shared;
    second->amount = 0.2f;
    EXPECT_FLOAT_EQ(first->RenderMaterial()->GetFloat("_Ammount"), 0.5f) << "the default amount";
    EXPECT_FLOAT_EQ(second->RenderMaterial()->RevealedPart(), 0.2f);
    first->amount = 0.75f;
    EXPECT_FLOAT_EQ(first->RenderMaterial()->RevealedPart(), 0.75f) << "the next drawing takes the new amount";
    EXPECT_FLOAT_EQ(shared->GetFloat("_Ammount"), 1) << "the shared asset is left as it is";
    // Without a source material the result is null, and not the copy used for the drawing before.
    first->material = nullptr;
    EXPECT_EQ(first->RenderMaterial(), nullptr);
}

// --- The gallery's menu ---

/// The scene flow as the gallery's menu uses it.
class GalleryScenes : public ISceneService {
public:
    // To be set before Build, because the menu arranges its panels while it starts up.
    bool onlyView = false;
    // Counts instead of flags, so that a test can tell one call from two.
    int toTitle = 0;
    int exitGallery = 0;
    MulticastEvent<SceneData> changed;
    EventToken AddOnSceneChanged(std::function<void(SceneData)> a) override { return changed.Add(std::move(a)); }
    bool RemoveOnSceneChanged(EventToken t) override { return changed.Remove(t); }
    bool GalleryOnlyView() const override { return onlyView; }
    // The members without a counter do nothing or give a neutral answer; they are here to satisfy
    // the interface.
    SceneFamilies SceneFamily() const override { return SceneFamilies::Main; }
    void SetSceneFamily(SceneFamilies) override {}
    SceneData PreviousScene() const override { return SceneData::Undefined(); }
    SceneData CurrentScene() const override { return SceneData::Undefined(); }
    std::shared_ptr<SceneAsyncLoader> GetAsyncLoader(SceneTypes) override { return nullptr; }
    void GoTo(SceneTypes) override {}
    void GoToInitialScreen() override {}
    void GoToTitle() override { ++toTitle; }
    void GoToGallery(bool) override {}
    void GoToGameplayAsync() override {}
    void GoToGameplay() override {}
    void GoToEnding() override {}
    void GoToWhistleOfTime() override {}
    void GoToPrototype() override {}
    void ExitGallery() override { ++exitGallery; }
    void ExitEnding() override {}
    void ExitGameplay() override {}
    void StartGame() override {}
    void TryShowGallery() override {}
};

/// The menus' submit and cancel, pressed by the test for one frame.
class MenuKeys : public IInputService {
public:
    // The flags stay as they are set. Nothing here clears them after a frame, so the test has to,
    // as Press does.
    bool submit = false;
    bool cancel = false;
    bool AnyKeyDown() const override { return false; }
    bool AnyDown() const override { return false; }
    bool GetKeyDown(std::string_view) const override { return false; }
    KeyboardInputActions KeyboardActions() const override { return {}; }
    EventToken AddOnKeyboardLayoutChange(std::function<void(const KeyboardInputActions&)>) override { return 0; }
    bool RemoveOnKeyboardLayoutChange(EventToken) override { return false; }
    bool SubmitDown() const override { return submit; }
    bool CancelDown() const override { return cancel; }
};

// An options screen reduced to open or closed. Hide really closes it, so a second cancel finds
// nothing open and moves on to the next meaning of the key.
class GalleryOptions : public IOptionsService {
public:
    bool displayed = false;
    int hides = 0;
    bool IsDisplayed() override { return displayed; }
    PaletteTypes Palette() const override { return PaletteTypes::Default; }
    void UnlockAllCharacterCustomization() override {}
    void DisplayOptions() override { displayed = true; }
    void Hide() override {
        ++hides;
        displayed = false;
    }
};

/// A slot whose last run unlocked no ending.
class NoLastEnding : public DummyProgressionProvider {
public:
    const EndingData& EndingUnlockedInLastRun() const override { return none; }
    // Handed out by reference, so it is a member and lives as long as the provider. Left as
    // constructed, it is the record of no ending.
    EndingData none;
};

/// A skin selector that stays closed.
class ClosedSkinSelector : public SkinSelectorService {
public:
    bool Active() override { return false; }
    bool TryDisplay() override { return false; }
    bool TryHide() override { return false; }
};

// The constructor registers the services but does not make the menu. That is left to Build, so
// that a test can change the recording services first.
class MainMenuDirectorTest : public InterfaceFixture {
protected:
    MainMenuDirectorTest() {
        // The captures share the fixture's own objects, so what a test sets on scenes, keys or
        // options is what the menu sees. The last three services are created inside their lambdas
        // because no test looks into them.
        Core::Provide<ISceneService>([s = scenes] { return s; });
        Core::Provide<IInputService>([k = keys] { return k; });
        Core::Provide<IOptionsService>([o = options] { return o; });
        Core::Provide<IProgressionService>([] { return std::make_shared<NoLastEnding>(); });
        Core::Provide<ISessionService>([] { return std::make_shared<DummySessionProvider>(); });
        Core::Provide<SkinSelectorService>([] { return std::make_shared<ClosedSkinSelector>(); });
        Engine::SceneObject* watcher = world->CreateObject("Watcher");
        // Takes the camera's part: the request to close is counted and its callback kept, but not
        // run. A test thereby decides when the screen counts as closed.
        Events::Subscribe<E_CameraTransitionExit>(watcher, [this](const E_CameraTransitionExit& e) {
            ++closes;
            lastClose = e.OnTransitionExitEnded;
            blocked = e.blocked;
        });
    }
    void Build() {
        Engine::SceneObject* o = Child("GalleryMenu");
        // Inactive until the last field is wired, so that the menu does not wake with null buttons
        // or panels. Activation and the Step then let it settle into its starting state.
        o->SetActive(false);
        menu = o->AddComponent<MainMenuDirector>();
        menu->canvasGroup = o->AddComponent<Engine::CanvasGroup>();
        menu->playButton = Child("Play")->AddComponent<Engine::Button>();
        menu->playProtoButton = Child("Prototype")->AddComponent<Engine::Button>();
        menu->exitButton = Child("Exit")->AddComponent<Engine::Button>();
        menu->rightPanel = Child("RightPanel");
        menu->leftMargin = Child("LeftMargin");
        menu->rightMargin = Child("RightMargin");
        o->SetActive(true);
        Step();
    }
    /// Holds the key for one frame.
    void Press(bool MenuKeys::*key) {
        keys.get()->*key = true;
        Step();
        // Lowered without another Step, so the menu sees the key in one frame only.
        keys.get()->*key = false;
    }
    /// The screen has closed: the chosen change goes on.
    void FinishClose() {
        // Empty until a close has been requested. It is not cleared afterwards, so calling this
        // twice would run the same change twice.
        if (lastClose) lastClose();
    }

    std::shared_ptr<GalleryScenes> scenes = std::make_shared<GalleryScenes>();
    std::shared_ptr<MenuKeys> keys = std::make_shared<MenuKeys>();
    std::shared_ptr<GalleryOptions> options = std::make_shared<GalleryOptions>();
    // Adds a condition to each test of this fixture: no error may have been logged. It runs before
    // the destructors, while the console and the world still exist.
    void TearDown() override {
        for (const Engine::ConsoleEntry& e : console.Entries()) EXPECT_NE(e.level, Engine::ConsoleLevel::Error) << e.text;
    }

    MainMenuDirector* menu = nullptr;
    int closes = 0;
    // Starts as true, so that a false read after a close must have come from the event.
    bool blocked = true;
    std::function<void()> lastClose;
};

// One key with two meanings: while the options are open, cancel only hides them; once they are
// closed, it starts the way out. The title is reached through the callback, not by the key press
// itself.
TEST_F(MainMenuDirectorTest, CancelClosesTheOptionsFirstAndThenLeavesForTheTitle) {
    Build();
    options->displayed = true;
    Press(&MenuKeys::cancel);
    EXPECT_EQ(options->hides, 1);
    EXPECT_EQ(closes, 0);
    Press(&MenuKeys::cancel);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(blocked);
    // The menu is locked as soon as the close begins, before its callback has run.
    EXPECT_FALSE(menu->canvasGroup->interactable);
    FinishClose();
    EXPECT_EQ(scenes->toTitle, 1);
    // Locked once leaving.
    Press(&MenuKeys::cancel);
    menu->Play();
    // Neither the key nor a direct call to Play may begin a second transition, so the count stays
    // at 1.
    EXPECT_EQ(closes, 1);
}

// No frame passes between the two presses, so the first one has to set the lock itself; a lock set
// by a later update would let both through.
TEST_F(MainMenuDirectorTest, PlayTwiceStartsOneTransitionToTheNextRun) {
    Build();
    menu->playButton->Press();
    menu->playButton->Press();
    EXPECT_EQ(closes, 1);
    FinishClose();
    EXPECT_EQ(scenes->exitGallery, 1);
    EXPECT_EQ(scenes->toTitle, 0);
}

TEST_F(MainMenuDirectorTest, TheGalleryOnlyViewHidesTheSidePanelAndIgnoresCancel) {
    scenes->onlyView = true;
    Build();
    EXPECT_FALSE(menu->Interactable());
    EXPECT_FALSE(menu->rightPanel->ActiveSelf());
    EXPECT_FALSE(menu->exitButton->Owner().ActiveSelf());
    EXPECT_TRUE(menu->leftMargin->ActiveSelf());
    EXPECT_TRUE(menu->rightMargin->ActiveSelf());
    Press(&MenuKeys::cancel);
    // The count of 0 also prepares the next check: the close seen after PlayGame is its own.
    EXPECT_EQ(closes, 0);
    // The gallery itself still continues to the next run through the menu.
    MainMenuDirector::PlayGame();
    EXPECT_EQ(closes, 1);
    FinishClose();
    EXPECT_EQ(scenes->exitGallery, 1);
}

// The counterpart of the test above: with onlyView left false, each of the same five expectations
// is reversed.
TEST_F(MainMenuDirectorTest, TheFullGalleryShowsTheSidePanelAndTheExit) {
    Build();
    EXPECT_TRUE(menu->Interactable());
    EXPECT_TRUE(menu->rightPanel->ActiveSelf());
    EXPECT_TRUE(menu->exitButton->Owner().ActiveSelf());
    EXPECT_FALSE(menu->leftMargin->ActiveSelf());
    EXPECT_FALSE(menu->rightMargin->ActiveSelf());
}

// The static entry points have to follow the life of the menu. Once it is destroyed, Loaded gives
// false, Instance gives null and PlayGame asks for no transition.
TEST_F(MainMenuDirectorTest, TheGalleryHookReachesTheLoadedMenuOnly) {
    Build();
    EXPECT_TRUE(GalleryMenu::Loaded());
    // From the next frame on the fixture's menu pointer is stale, so the rest of the test uses
    // static calls alone.
    world->Destroy(&menu->Owner());
    Step();
    EXPECT_FALSE(GalleryMenu::Loaded());
    EXPECT_EQ(MainMenuDirector::Instance(), nullptr);
    MainMenuDirector::PlayGame();
    EXPECT_EQ(closes, 0);
}

}  // namespace
