/*
 * Runs the ending scene from hand-over to exit, with the real director, ending provider and
 * progression and with recording fakes around them. Reach hands an ending over, Open builds the
 * scene and wakes the director, and the test then steps frames until the display reaches the state
 * it wants. The director opens the screen with time stopped, waits for the animation, types the
 * narration and shows the prompt; leaving asks the camera to close the screen before the scene
 * changes. Scaled and real time differ here, and many checks depend on which of the two a wait
 * uses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EndingFakes.hpp"
#include "NullHeroSkins.hpp"
#include "RunFixture.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Camera.hpp"
#include "run/endings/EndingProvider.hpp"
#include "run/endingscene/EndingDirector.hpp"
#include "services/contracts/Pending.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using RunTests::RunFixture;

/// Remembers every skin put on the hero.
class RecordingSkins : public RunTests::NullHeroSkins {
public:
    SkinDataInfo current{HeroSkinTypes::Normal};
    std::vector<HeroSkinTypes> set;
    SkinDataInfo Current() const override { return current; }
    // Logs the skin and makes it the current one, so a later Current() sees the change. The
    // promise comes back already resolved, so nothing has to wait for a skin to load.
    Engine::Promise<void> Set(HeroSkinTypes skin) override {
        set.push_back(skin);
        current = SkinDataInfo(skin);
        return Engine::Promise<void>::Resolved();
    }
    // Forwards to the overload above, so either way of setting a skin leaves one entry in the same
    // list.
    Engine::Promise<void> Set(const SkinDataInfo& skin) override { return Set(skin.HeroSkinTypesID()); }
    void Refresh() override {}
};

// Keeps each grant in order, repeats included, so a test can tell a single grant from a double
// one.
class GrantedAchievements : public RunTests::RecordingAchievements {
public:
    std::vector<EndingTypes> granted;
    void UnlockAchievement(EndingTypes ending) override { granted.push_back(ending); }
};

/// Touch controls that the test switches on.
class TouchControls : public DummyUIInputProvider {
public:
    bool available = false;
    bool Available() const override { return available; }
    UIInputMode Mode() const override { return UIInputMode::Bottom; }
};

class ScreamerOption : public IMainDatabaseOptionsService {
public:
    bool allowed = false;
    bool ScreamersAllowed() const override { return allowed; }
};

/// Presses as the engine's raw input has them: any key or controller button.
class RawKeysInput : public Brem::Services::IInputService {
public:
    bool AnyKeyDown() const override { return Engine::Input::AnyKeyDown(); }
    bool AnyDown() const override { return Engine::Input::AnyKeyDown(); }
    bool GetKeyDown(std::string_view key) const override { return Engine::Input::GetKeyDown(key); }
    Brem::Services::KeyboardInputActions KeyboardActions() const override { return {}; }
    Brem::EventToken AddOnKeyboardLayoutChange(std::function<void(const Brem::Services::KeyboardInputActions&)>) override {
        return 0;
    }
    bool RemoveOnKeyboardLayoutChange(Brem::EventToken) override { return false; }
};

// The ending scene as the game builds it: a camera with its rig and screen transition, the
// collection of every ending's object (child v - 1 for ending v), the title, number and narration
// texts, the prompt, and the director; the input is the engine's raw input, fed by script.
class EndingSceneTest : public RunFixture {
protected:
    EndingSceneTest() {
        // Sixty frames a second: the frame counts and the tolerances written as fractions of 60
        // below rest on this value.
        dt = 1.0f / 60.0f;
        world->AddSystem<Engine::InputSystem>();
        Core::Get<ILocalizationService>()->SetCurrentLanguage("en");
        // Each factory captures a shared pointer to a fake that the fixture also holds, so the
        // test inspects the very object the scene uses. The members are built before this body
        // runs, so they exist by the time they are captured.
        Core::Provide<ISceneService>([s = scenes] { return s; });
        Core::Provide<ISlotOptionsService>([o = options] { return o; });
        Core::Provide<IEndingService>([] { return std::make_shared<EndingProvider>(); });
        Core::Provide<IInputService>([] { return std::make_shared<RawKeysInput>(); });
        Core::Provide<IUIInputService>([t = touch] { return t; });
        Core::Provide<IHeroSkinsService>([s = skins] { return s; });
        Core::Provide<IAchievementService>([a = granted] { return a; });
        Core::Provide<IMainDatabaseOptionsService>([o = screamers] { return o; });
        Core::Provide<IAnalyticsService>([a = analytics] { return a; });
        camera.Listen(listener);
        // The screen counts as closed the moment the director asks, so the scene change follows
        // within the same frame as the key press.
        camera.closeAtOnce = true;
    }
    // The time scale is global and the director changes it, so it is put back here lest the next
    // test start slowed, hurried or stopped.
    ~EndingSceneTest() override { Engine::Time::SetTimeScale(1); }

    /// Hands the ending over as a run's end does (the ending was unlocked before when `again`).
    void Reach(EndingTypes ending, bool again) {
        // A repeated ending is unlocked before LoadEnding and a new one after it, so at the
        // hand-over the progression already holds the first and still lacks the second.
        if (again) Progression().UnlockEnding(ending);
        EndingCinematicConfiguration configuration;
        configuration.ending = ending;
        configuration.skippable = again;
        Core::Get<IEndingService>()->LoadEnding(configuration, false, [] {});
        if (!again) Progression().UnlockEnding(ending);
    }

    /// Builds the scene; the director wakes last, with its fields set.
    void Open(std::function<void(EndingDirector&)> configure = {}) {
        // Root objects go into `built` so that Close can destroy them; children go with their
        // parents. The pointers to the title, prompt, director and the rest are set anew on each
        // call, so a test can open the scene several times.
        Engine::SceneObject* cameraObject = world->CreateObject("Main Camera");
        built.push_back(cameraObject);
        cameraObject->AddComponent<Engine::Camera>();
        cameraObject->AddComponent<Engine::CameraRig>();
        transition = cameraObject->AddComponent<Engine::ScreenTransition>();

        Engine::SceneObject* collection = world->CreateObject("Endings");
        built.push_back(collection);
        for (int value = 1; value <= EndingDirector::TotalEndings(); ++value) {
            Engine::SceneObject* o = world->CreateObject("Ending" + std::to_string(value));
            o->GetTransform().SetParent(&collection->GetTransform(), false);
            o->GetTransform().SetLocalPosition({25.0f * static_cast<float>(value), 0, 0});
            EndingBehaviour* b = o->AddComponent<EndingBehaviour>();
            if (auto record = Progression().GetEndingData(static_cast<EndingTypes>(value))) b->endingData = *record;
            // Set even when a record was copied in: an ending without a record still needs its
            // type to match its place in the collection.
            b->endingData.endingType = static_cast<EndingTypes>(value);
        }
        Engine::SceneObject* panel = world->CreateObject("TitlePanel");
        built.push_back(panel);
        panel->GetTransform().SetLocalPosition({0, 40, 0});
        auto label = [&](const char* name, Engine::SceneObject* parent) {
            Engine::SceneObject* o = world->CreateObject(name);
            if (parent) o->GetTransform().SetParent(&parent->GetTransform(), false);
            else built.push_back(o);
            return o->AddComponent<Engine::TextLabel>();
        };
        title = label("Title", panel);
        number = label("Number", nullptr);
        narration = label("Narration", nullptr);
        prompt = world->CreateObject("PressAnyKey");
        built.push_back(prompt);

        Engine::SceneObject* d = world->CreateObject("EndingDirector");
        built.push_back(d);
        // The director is attached to an inactive object, so its waking waits until the handles
        // and the test's own settings are in place. Added to an active object, it would wake with
        // empty fields.
        d->SetActive(false);
        director = d->AddComponent<EndingDirector>();
        director->endingsCollection = Engine::Handle<Engine::SceneObject>(collection);
        director->gameOverText = Engine::Handle<Engine::TextLabel>(title);
        director->endIndexText = Engine::Handle<Engine::TextLabel>(number);
        director->endHaikuText = Engine::Handle<Engine::TextLabel>(narration);
        director->gameOverTextPanel = Engine::Handle<Engine::SceneObject>(panel);
        director->pressAnyKey = Engine::Handle<Engine::SceneObject>(prompt);
        if (configure) configure(*director);
        d->SetActive(true);
        // Taken right after the director wakes: RealSeconds counts from here, unaffected by the
        // time scale.
        openedAt = Engine::Time::UnscaledTimeSinceStart();
    }

    /// Takes the scene down again (as leaving it does).
    void Close() {
        // The director takes the shown ending out of the collection, so destroying the collection
        // does not reach it. It has to be looked up first, while the director still exists. After
        // this call the scene pointers must not be used until Open runs again.
        if (EndingBehaviour* shown = director->CurrentEndingBehaviour()) world->Destroy(&shown->Owner());
        for (Engine::SceneObject* o : built) world->Destroy(o);
        built.clear();
        Step();
    }

    double RealSeconds() const { return Engine::Time::UnscaledTimeSinceStart() - openedAt; }
    int Exits() const {
        int n = 0;
        // Adds a comparison, 0 or 1, for each recorded call. The total runs since the list was
        // last cleared, so a test with several cases clears it between them.
        for (const std::string& call : scenes->calls) n += call == "ExitEnding";
        return n;
    }
    /// Runs frames until `done` holds (false when `seconds` of real time pass first).
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double until = RealSeconds() + seconds;
        // The condition is tested before the first step and then once after each, so one that
        // already holds costs no frame. It may also act on the scene, as the animation test does.
        // The limit is in real time, so a stopped time scale cannot make the loop endless.
        while (!done()) {
            if (RealSeconds() > until) return false;
            Step();
        }
        return true;
    }
    void PressKey() {
        // The tap is queued first and the step then delivers it, so on return the director has had
        // one frame to react.
        Engine::Input::Script().TapKey(Engine::KeyCode::Space);
        Step();
    }

    std::shared_ptr<RunTests::RecordingScenes> scenes = std::make_shared<RunTests::RecordingScenes>();
    std::shared_ptr<RunTests::FixedSlotOptions> options = std::make_shared<RunTests::FixedSlotOptions>();
    std::shared_ptr<RecordingSkins> skins = std::make_shared<RecordingSkins>();
    std::shared_ptr<GrantedAchievements> granted = std::make_shared<GrantedAchievements>();
    std::shared_ptr<ScreamerOption> screamers = std::make_shared<ScreamerOption>();
    std::shared_ptr<RunTests::RecordingAnalytics> analytics = std::make_shared<RunTests::RecordingAnalytics>();
    std::shared_ptr<TouchControls> touch = std::make_shared<TouchControls>();
    RunTests::ScreenCloser camera;
    EndingDirector* director = nullptr;
    Engine::ScreenTransition* transition = nullptr;
    Engine::TextLabel* title = nullptr;
    Engine::TextLabel* number = nullptr;
    Engine::TextLabel* narration = nullptr;
    Engine::SceneObject* prompt = nullptr;
    double openedAt = 0;
    // The root objects of the open scene, for Close to destroy. The test's own roots can be added
    // too, as the continue button's container is.
    std::vector<Engine::SceneObject*> built;
};

TEST_F(EndingSceneTest, ShowsTheEndingsObjectTitleAndNumberAndTypesItsNarration) {
    Reach(EndingTypes::FallIntoLava, false);
    Open();
    EndingBehaviour* shown = director->CurrentEndingBehaviour();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->endingData.endingType, EndingTypes::FallIntoLava);
    EXPECT_EQ(shown->GetTransform().Parent(), nullptr) << "taken out of the collection";
    Step();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0) << "the scene stands still while the screen opens";
    EXPECT_TRUE(transition->IsEntering());
    const EndingData& data = *Progression().GetEndingData(EndingTypes::FallIntoLava);
    EXPECT_EQ(title->text, data.Title());
    EXPECT_EQ(number->text, std::to_string(Progression().GetEndingNumber(EndingTypes::FallIntoLava)) + "/101");
    EXPECT_FLOAT_EQ(number->color.a, 0) << "the number fades in later";
    EXPECT_FALSE(prompt->ActiveSelf());

    // The whole narration is assigned at once and revealed by raising maxVisibleCharacters, so
    // this wait ends when typing begins, not when it is done.
    ASSERT_TRUE(RunUntil([&] { return narration->text == data.Narration(); }, 20));
    // Once the opening is over, the display runs at the slot's text speed, 1.2 by default in this
    // fake.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), options->textSpeedScale);
    ASSERT_TRUE(RunUntil([&] { return director->ContinueState(); }, 60));
    EXPECT_EQ(narration->maxVisibleCharacters, narration->VisibleCharacterCount()) << "typed to the end";
    EXPECT_FLOAT_EQ(number->color.a, 1);
    EXPECT_TRUE(prompt->ActiveSelf());
    // The shown ending is the camera's single target, though the collection holds an object for
    // each ending.
    EXPECT_EQ(Engine::CameraRig::Instance()->Targets().size(), 1u);
    EXPECT_EQ(Engine::CameraRig::Instance()->Targets()[0]->TargetTransform(), &shown->GetTransform());
}

TEST_F(EndingSceneTest, ANewEndingCannotBeLeftBeforeThePrompt) {
    Reach(EndingTypes::FallIntoLava, false);
    Open();
    int presses = 0;
    while (!director->ContinueState()) {
        // Fails the test if the prompt never comes, where the loop would otherwise run for ever.
        ASSERT_LT(RealSeconds(), 60);
        PressKey();
        ++presses;
    }
    // At 60 frames a second, 400 presses are more than 6.6 s of display during which each key was
    // ignored.
    EXPECT_GT(presses, 400) << "a key every frame, for the whole display";
    EXPECT_TRUE(camera.requests.empty());
    EXPECT_EQ(Exits(), 0);

    PressKey();
    ASSERT_EQ(camera.requests.size(), 1u);
    EXPECT_FALSE(camera.requests[0].blocked) << "the next scene's camera may close its screen again";
    EXPECT_EQ(Exits(), 1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    // The achievement is granted on leaving at the prompt; a repeat left early grants none, as the
    // next test shows.
    EXPECT_EQ(granted->granted, (std::vector<EndingTypes>{EndingTypes::FallIntoLava})) << "the ending is unlocked";
    // Thirty more presses after leaving must not send a second request to the camera.
    for (int i = 0; i < 30; ++i) PressKey();
    EXPECT_EQ(camera.requests.size(), 1u) << "left once";
}

TEST_F(EndingSceneTest, AnEndingUnlockedBeforeCanBeLeftWithAKeyAfterTwoSecondsOfRealTime) {
    struct Case {
        double pressAt;  // real seconds after the scene opened
        bool leaves;
    };
    // The two presses lie just before and just after the 2 s limit. With the text speed at 3, a
    // scaled delay starting after the half-second opening would end near 1.17 s, and the press at
    // 1.9 s would then leave.
    for (const Case c : {Case{1.9, false}, Case{2.1, true}}) {
        SCOPED_TRACE(c.pressAt);
        scenes->calls.clear();
        camera.requests.clear();
        Reach(EndingTypes::HugDragon, true);
        options->textSpeedScale = 3;  // the delay is real time whatever the text speed
        Open();
        ASSERT_TRUE(RunUntil([&] { return RealSeconds() >= c.pressAt; }, 5));
        PressKey();
        EXPECT_EQ(Exits(), c.leaves ? 1 : 0);
        if (c.leaves) {
            EXPECT_FALSE(EndingDirector::CinematicConfiguration()->skippable) << "a skin put on stays on";
            EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
            // The display was stopped: nothing of it goes on, and no second leave comes.
            for (int i = 0; i < 60 * 40; ++i) {
                // A tap every 20 frames over 2400 frames, 40 s in all. That outlasts the 30 s
                // after which a display goes on by itself, so anything left running would have
                // time to show.
                if (i % 20 == 0) Engine::Input::Script().TapKey(Engine::KeyCode::Space);
                Step();
            }
            EXPECT_FALSE(director->ContinueState());
            EXPECT_EQ(camera.requests.size(), 1u);
            EXPECT_EQ(Exits(), 1);
            EXPECT_TRUE(granted->granted.empty()) << "an early leave grants nothing";
        }
        Close();
    }
}

TEST_F(EndingSceneTest, TheDisplayGoesOnWhenTheAnimationEndsOrThirtySecondsAfterItBegan) {
    struct Case {
        const char* name;
        double completeAt;  // scaled seconds after the display began; < 0: never
        double goesOnAt;
    };
    // At a scale of 1, scaled and real seconds pass alike once the screen has opened, so the
    // expected times can be read straight from the table.
    options->textSpeedScale = 1;
    for (const Case c : {Case{"completed", 15, 15}, Case{"never completed", -1, 30}}) {
        SCOPED_TRACE(c.name);
        Reach(EndingTypes::FallIntoLava, false);
        Open();
        Step();
        // Scaled time stands still during the opening, so starting the count here leaves the
        // opening's half second out of it.
        const double began = Engine::Time::TimeSinceStart();
        EndingBehaviour* shown = director->CurrentEndingBehaviour();
        ASSERT_TRUE(RunUntil(
            [&] {
                // Stays true once the time is reached, so AnimationCompleted is called again on
                // each frame until the number begins to show; repeated calls must do no harm.
                if (c.completeAt >= 0 && Engine::Time::TimeSinceStart() - began >= c.completeAt)
                    shown->AnimationCompleted();
                // The number begins to fade in when the display goes on, so its first visible
                // frame marks the end of the wait.
                return number->color.a > 0;
            },
            60));
        // Allows two and a half frames, about 0.04 s, for steps that fall on either side of the
        // exact moment.
        EXPECT_NEAR(Engine::Time::TimeSinceStart() - began, c.goesOnAt, 2.5 / 60);
        Close();
    }
}

TEST_F(EndingSceneTest, AtTwiceTheTextSpeedScaledWaitsHalveAndTheOpeningKeepsItsRealTime) {
    options->textSpeedScale = 2;
    Reach(EndingTypes::FallIntoLava, false);
    Open();
    const float delay = director->CurrentEndingBehaviour()->endingData.animationDelay;
    ASSERT_TRUE(RunUntil([&] { return !narration->text.empty(); }, 20));
    // The opening is not divided by the text speed, the delay is: an animationDelay of 5 would
    // give 0.5 + 2.5 = 3 s.
    EXPECT_NEAR(RealSeconds(), 0.5 + delay / 2, 2.5 / 60) << "0.5 s of real time, then the delay at twice the speed";
    const double typingFrom = RealSeconds();
    // The small margin absorbs rounding: thirty steps of 1/60 s may add up to slightly less than
    // 0.5.
    ASSERT_TRUE(RunUntil([&] { return RealSeconds() - typingFrom >= 0.5 - 1e-6; }, 1));
    // "The Lake of Embers is warm," has no pause for its first 26 characters.
    EXPECT_NEAR(director->Writer()->Position(), 30 * 0.5, 1.01) << "30 characters a real second";
}

TEST_F(EndingSceneTest, AnEndingsSkinIsPutOnBeforeItAndBackOnlyWhenAnEndingSeenBeforeEndsAtThePrompt) {
    struct Case {
        const char* name;
        bool again;
        bool touch;
        std::vector<HeroSkinTypes> skins;
        // The opening text that follows this ending was shown in this session already.
        bool followUpShown = false;
    };
    // Each row lists the whole sequence of skins expected by the time the scene is left. Normal as
    // a last entry means the hero's own skin was put back; its absence means the ending's skin
    // stays on.
    const Case cases[] = {
        {"new ending", false, false, {HeroSkinTypes::Zubra}},
        // A key after the skipping delay leaves early, which keeps the skin on.
        {"seen before, key", true, false, {HeroSkinTypes::Zubra}},
        // The on-screen continue button holds the early leave back: the prompt's end puts the
        // hero's skin back.
        {"seen before, touch", true, true, {HeroSkinTypes::Zubra, HeroSkinTypes::Normal}},
        // The skin came with the ending's first showing; a repeat in the same session shows the
        // hero as it is.
        {"seen before, its follow-up shown, key", true, false, {}, true},
        {"seen before, its follow-up shown, touch", true, true, {HeroSkinTypes::Normal}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skins->set.clear();
        // The previous case may have left Zubra as the current skin, which would then be taken for
        // the hero's own.
        skins->current = SkinDataInfo(HeroSkinTypes::Normal);
        touch->available = c.touch;
        Reach(EndingTypes::StabElder, c.again);
        // The mark stays set for the rest of the session and is not undone here, so the cases that
        // need it come last in the table.
        if (c.followUpShown) Session().SetCinematicTextReaded(EndingTypes::StabElder);
        Engine::SceneObject* container = world->CreateObject("ContinueContainer");
        built.push_back(container);
        Engine::SceneObject* button = world->CreateObject("ContinueButton");
        button->GetTransform().SetParent(&container->GetTransform(), false);
        Open([&](EndingDirector& d) { d.mobileContinueButton = Engine::Handle<Engine::SceneObject>(button); });
        EndingData& data = director->CurrentEndingBehaviour()->endingData;
        // Changed after Open yet still in time: the director puts the skin on during the first
        // step, not while waking.
        data.changeSkinMode = ChangeSkinModes::BeforeEnding;
        data.skinToChange = HeroSkinTypes::Zubra;
        Step();
        EXPECT_EQ(skins->set,
                  c.followUpShown ? std::vector<HeroSkinTypes>{} : std::vector<HeroSkinTypes>{HeroSkinTypes::Zubra});
        // The container shows from the start when touch is available, while the button inside it
        // waits for the prompt. Without touch the ordinary prompt takes its place.
        EXPECT_EQ(container->ActiveSelf(), c.touch);
        EXPECT_FALSE(button->ActiveInHierarchy());
        ASSERT_TRUE(RunUntil([&] { return director->ContinueState(); }, 60));
        EXPECT_EQ(button->ActiveInHierarchy(), c.touch);
        EXPECT_EQ(prompt->ActiveSelf(), !c.touch);
        PressKey();
        EXPECT_EQ(Exits(), 1);
        EXPECT_EQ(skins->set, c.skins);
        // Exits() counts from the last clear, so each case has to start with an empty list to
        // expect exactly one.
        scenes->calls.clear();
        Close();
    }
}

// Open without Reach: no ending has been handed over. The director logs the error and stays idle
// for another 120 frames, with no title and no request to leave.
TEST_F(EndingSceneTest, WithoutAnEndingNothingIsShownAndTheErrorIsLogged) {
    Open();
    Step();
    EXPECT_TRUE(console.Contains("Couldn't find ending behaviour"));
    EXPECT_EQ(director->CurrentEndingBehaviour(), nullptr);
    Step(120);
    EXPECT_TRUE(title->text.empty());
    EXPECT_TRUE(camera.requests.empty());
}

TEST_F(EndingSceneTest, ADebugDirectorShowsItsEndingAndLeavesWithoutAKeyOrAnAchievement) {
    // Another ending is handed over on purpose, to show that debugEnding takes precedence over it.
    Reach(EndingTypes::FallIntoLava, false);
    options->textSpeedScale = 4;
    Open([](EndingDirector& d) {
        d.debugMode = true;
        d.debugEnding = EndingTypes::HugDragon;
    });
    Step();
    EXPECT_EQ(director->CurrentEndingBehaviour()->endingData.endingType, EndingTypes::HugDragon);
    EXPECT_FLOAT_EQ(EndingDirector::CinematicConfiguration()->timeScale, 1);
    // No key is pressed in this test, so the exit has to come from the director itself.
    ASSERT_TRUE(RunUntil([&] { return Exits() == 1; }, 60));
    EXPECT_TRUE(granted->granted.empty());
}

TEST_F(EndingSceneTest, ScreamsAreSilencedUnlessTheOptionsAllowThem) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        screamers->allowed = allowed;
        Engine::SceneObject* ending = world->CreateObject("Ending");
        // Inactive until both sources are attached and have their clips, so the ending wakes with
        // the sounds it has to sort out already there.
        ending->SetActive(false);
        ending->AddComponent<EndingBehaviour>();
        Engine::SceneObject* hidden = world->CreateObject("Hidden");
        hidden->GetTransform().SetParent(&ending->GetTransform(), false);
        // The source sits on an inactive child, which a search of active objects alone would miss.
        hidden->SetActive(false);
        Engine::AudioSource* scream = hidden->AddComponent<Engine::AudioSource>();
        scream->SetClip(Engine::AudioClip::Tone("Scream", 440, 0.1f));
        Engine::AudioSource* music = ending->AddComponent<Engine::AudioSource>();
        music->SetClip(Engine::AudioClip::Tone("Tune", 220, 0.1f));
        ending->SetActive(true);
        Step();
        // Silencing takes the clip away and leaves the source itself in place; the tune on the
        // same ending keeps its clip either way.
        EXPECT_EQ(scream->Clip() != nullptr, allowed);
        EXPECT_NE(music->Clip(), nullptr);
    }
}

}  // namespace

TEST_F(EndingSceneTest, LeavingTheLastOfTheHundredEndingsShowsTheThankYouEndingNext) {
    // Unlocks the endings below the thank-you one except HugMinion, straight through the
    // progression, so one remains to complete the set.
    for (int value = 1; value < static_cast<int>(EndingTypes::ThankYouForPlaying); ++value)
        if (value != static_cast<int>(EndingTypes::HugMinion)) Progression().UnlockEnding(static_cast<EndingTypes>(value));
    auto leaveAtThePrompt = [&] {
        // An assertion inside a lambda returns from the lambda only, so after a timeout the test
        // goes on and the checks that follow it fail as well.
        ASSERT_TRUE(RunUntil([&] { return director->ContinueState(); }, 90));
        PressKey();
    };

    // One ending short of the hundred: an ending seen again leaves as any does.
    Reach(EndingTypes::FallIntoLava, true);
    Open();
    leaveAtThePrompt();
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"ExitEnding"}));
    EXPECT_FALSE(Progression().IsEndingUnlocked(EndingTypes::ThankYouForPlaying));
    Close();

    // The hundredth: the thank-you ending is unlocked and shown next, instead of leaving.
    scenes->calls.clear();
    Reach(EndingTypes::HugMinion, false);
    Open();
    leaveAtThePrompt();
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"GoToEnding"}));
    EXPECT_TRUE(Progression().IsEndingUnlocked(EndingTypes::ThankYouForPlaying));
    // The next ending's configuration already waits in the ending service, which is why the scene
    // can be opened again below without a call to Reach.
    const auto next = Core::Get<IEndingService>()->CinematicConfiguration();
    EXPECT_EQ(next->ending, EndingTypes::ThankYouForPlaying);
    EXPECT_FALSE(next->skippable) << "shown whole, as a new ending";
    // The unlocks made directly through the progression sent no event, so the single one recorded
    // comes from leaving the hundredth ending.
    ASSERT_EQ(analytics->endings.size(), 1u);
    EXPECT_EQ(analytics->endings[0].endingType, EndingTypes::ThankYouForPlaying);
    Close();

    // The thank-you ending itself leaves as any ending does, and it comes only once.
    scenes->calls.clear();
    Open();
    EXPECT_EQ(director->CurrentEndingBehaviour()->endingData.endingType, EndingTypes::ThankYouForPlaying);
    leaveAtThePrompt();
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"ExitEnding"}));
    Close();
    scenes->calls.clear();
    // The set is still complete here, but the thank-you ending is now unlocked, so leaving
    // HugMinion again goes out the ordinary way.
    Reach(EndingTypes::HugMinion, true);
    Open();
    leaveAtThePrompt();
    EXPECT_EQ(scenes->calls, (std::vector<std::string>{"ExitEnding"}));
}
