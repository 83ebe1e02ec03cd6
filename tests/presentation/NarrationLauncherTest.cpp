/*
 * Checks the ways a narration is asked for (option launchers, trigger areas, hits, bound option
 * calls and cinematic steps) against the shipped narration box. The base test class brings the box
 * up and then records the E_Narrate events of the bus in `requests`, so a test can compare what
 * was asked with what the box does about it. The cinematic tests add a screen that answers
 * transitions at once, and helpers that build a cinematic and choose an option. Waits are counted
 * in frames, 60 to a second of game time.
 */
#include <gtest/gtest.h>

#include <string>

#include "NarrationFixture.hpp"
#include "character/core/Character.hpp"
#include "engine/Messages.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/narration/NarrationCinematicSteps.hpp"
#include "presentation/narration/NarrationInteractionBehaviours.hpp"
#include "presentation/narration/NarrationOptionLauncher.hpp"
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"
#include "presentation/narration/OptionNarrationArea.hpp"
#include "run/NullHeroSkins.hpp"
#include "run/finale/CameraEndingPath.hpp"
#include "services/contracts/Pending.hpp"

namespace {

using namespace NarrationTests;
using Brem::Services::E_Narrate;
using Brem::Services::Events;

/// Counts the by-name calls an option binds to it.
class ChoiceProbe : public Engine::Component {
public:
    void Climb() { ++climbed; }
    int climbed = 0;
};

class NarrationLauncherTest : public NarrationFixture {
protected:
    // The box is built before the recorder subscribes, and Box() steps one frame, so it is running
    // when a test sends its first request. The name has to be registered before an option bound to
    // "Climb" is submitted.
    NarrationLauncherTest() {
        Engine::Messages::Register<ChoiceProbe>("Climb", &ChoiceProbe::Climb);
        Box();
        Events::Subscribe<E_Narrate>(world->CreateObject("Requests"),
                                     std::function<void(const std::shared_ptr<E_Narrate>&)>(
                                         [this](const std::shared_ptr<E_Narrate>& e) { requests.push_back(e); }));
    }
    std::vector<std::shared_ptr<E_Narrate>> requests;
};

TEST_F(NarrationLauncherTest, AnOptionLauncherAsksInTheBoxAndAChoiceRunsTheBoundCall) {
    auto* probe = world->CreateObject("Rope")->AddComponent<ChoiceProbe>();
    auto* launcher = world->CreateObject("Question")->AddComponent<Brem::NarrationOptionLauncher>();
    launcher->narrationText = "narration/testlevel/question";
    // A new launcher already has at least two option slots (Launcher() below fills two without
    // resizing), so the list is cut to one to show that forceOptions makes a list even of a single
    // entry.
    launcher->options.resize(1);
    launcher->options[0].textKey = "ui/narration/yes";
    launcher->options[0].onSubmit.calls.push_back({&probe->Owner(), "Climb"});

    launcher->TriggerOptions();
    ASSERT_EQ(requests.size(), 1u);
    const E_Narrate& request = *requests[0];
    EXPECT_EQ(request.text.value_or(""), "A rope hangs here. Climb it, Tarn?");
    EXPECT_TRUE(request.forceOptions);
    EXPECT_TRUE(request.hideMapZone);
    EXPECT_TRUE(request.useLetterBox);
    EXPECT_EQ(request.behaviour, Brem::Services::NarrationBehaviour::Secuential);
    EXPECT_FALSE(request.interactionVisible);

    auto& list = *Footer().options.Get();
    EXPECT_TRUE(list.Owner().ActiveSelf()) << "a single option is still a list";
    EXPECT_FALSE(Footer().Visible());
    // The list is set up while the request is handled, but its footer stays hidden through the 0.5
    // s delay and the 34 characters at 36 a second. The 60 frames after that let it fade in, as an
    // option is usable only then.
    StepUntil([this] { return Footer().Visible(); });
    Step(60);
    auto& option = *list.options.at(0).Get();
    EXPECT_EQ(option.localizeComponent.Get()->Target()->text, "Yes");
    Engine::BaseEventData submit;
    option.OnSubmit(submit);
    EXPECT_EQ(probe->climbed, 1);

    launcher->TriggerOptions();
    // Counted from here on, because the choice above vanishes the box too and would be counted
    // with it. The second TriggerOptions() gives Hide() a question to take away.
    int& vanished = Count<Brem::Services::E_VanishNarration>("vanish");
    launcher->Hide();
    EXPECT_EQ(vanished, 1);
}

TEST_F(NarrationLauncherTest, AnOptionAreaAsksOnceWhenTheHeroWalksIn) {
    // Layer names are shared by the whole process, so the test names layer 12 here and puts the
    // defaults back at its end for the tests that follow.
    Engine::LayerMask::SetLayerName(12, "Player");
    // Both out of the area: only the calls below walk them in.
    Engine::SceneObject* hero = world->CreateObject("Hero");
    hero->GetTransform().SetPosition({50, 0, 0});
    hero->SetLayer(12);
    hero->AddComponent<Stridekit::Character>();
    auto* heroBody = hero->AddComponent<Engine::BoxCollider2D>();
    auto* passer = world->CreateObject("Passer-by")->AddComponent<Engine::BoxCollider2D>();
    passer->GetTransform().SetPosition({-50, 0, 0});
    Engine::SceneObject* sign = world->CreateObject("Sign");
    sign->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* area = sign->AddComponent<Brem::OptionNarrationArea>();
    auto* launcher = sign->AddComponent<Brem::NarrationOptionLauncher>();
    launcher->narrationText = "narration/testlevel/question";
    Step();

    // The area is called directly and not through the physics, so the result depends on the
    // collider handed in: the passer-by was given neither the Player layer nor a Character, the
    // hero has both.
    area->OnTriggerEnter2D(*passer);
    EXPECT_TRUE(requests.empty()) << "only the hero is asked";
    area->OnTriggerEnter2D(*heroBody);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0]->forceOptions);
    EXPECT_FALSE(sign->ActiveSelf()) << "it asks once";
    area->OnTriggerEnter2D(*heroBody);  // another of the hero's colliders in the same step
    EXPECT_EQ(requests.size(), 1u);
    Engine::LayerMask::ResetToDefaults();
}

// The first OnDamage sets `killed` and sends the request; the second finds it set and sends
// nothing. The payload plays no part, so 42 and an empty value are both accepted.
TEST_F(NarrationLauncherTest, AHitNarratesOnlyTheFirstTime) {
    auto* dummy = world->CreateObject("Dummy")->AddComponent<Brem::OnKillNarration>();
    dummy->narration = "narration/testlevel/dummy";
    Engine::Messages::Deliver(*dummy, "OnDamage", std::any(42));
    Engine::Messages::Deliver(*dummy, "OnDamage", std::any());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(dummy->killed);
    EXPECT_EQ(requests[0]->text.value_or(""), "The dummy felt that one. It will not say so.");
    EXPECT_EQ(requests[0]->behaviour, Brem::Services::NarrationBehaviour::Secuential);
}

// The wait of 2 s is 120 frames. 60 pass, then 600 with the clock stopped that must not count,
// then 58 more make 118, still short; another 4 make 122 and the event is out. The two frames on
// each side leave room for rounding in the summed frame times.
TEST_F(NarrationLauncherTest, TheFinalSequenceStartsTwoSecondsOfGameTimeAfterTheChoice) {
    auto* behaviours = world->CreateObject("Behaviours")->AddComponent<Brem::NarrationInteractionBehaviours>();
    int& started = Count<Brem::Services::E_StartFinalCinematic>("final");
    std::vector<Brem::Services::E_CameraPrepareForCredits> credits;
    Events::Subscribe<Brem::Services::E_CameraPrepareForCredits>(
        world->CreateObject("Camera"), std::function<void(const Brem::Services::E_CameraPrepareForCredits&)>(
                                           [&](const Brem::Services::E_CameraPrepareForCredits& e) {
                                               credits.push_back(e);
                                               order.push_back("credits");
                                           }));
    Brem::Core::Provide<Brem::Services::IHeroSkinsService>([] { return std::make_shared<RunTests::NullHeroSkins>(); });
    auto* path = world->CreateObject("Path")->AddComponent<Brem::CameraEndingPath>();
    path->endingSequenceSteps.resize(1);
    path->endingSequenceSteps[0].seqTime = 100;
    behaviours->cameraEndingPath = path;
    behaviours->StartToPlayPiano();
    Step(60);
    world->GetTime().timeScale = 0;
    Step(600);
    EXPECT_EQ(started, 0) << "a paused game waits";
    world->GetTime().timeScale = 1;
    Step(58);
    EXPECT_EQ(started, 0);
    Step(4);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"final", "credits"}));
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_FLOAT_EQ(credits[0].timeToMove, 2);
    EXPECT_EQ(credits[0].target, (Engine::Rect{0, 0.2f, 1, 1}));
    EXPECT_FALSE(path->running) << "the journey waits for the viewport change";
    behaviours->DoNothing();
    // 300 frames are 5 s, more than the 2 s the camera was given to move, so the viewport change
    // is over and the journey has begun. `started` staying at 1 shows that DoNothing() starts no
    // second sequence.
    Step(300);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(path->running) << "the character plays as the final journey starts";
}

// --- the narration steps of a cinematic ---

class NarrationStepsTest : public NarrationLauncherTest {
protected:
    // A skip asks for a transition and goes on from its callback. This world has no real screen,
    // so the listener has to make that call for the skip to reach its end. The callback can be
    // empty, hence the check.
    NarrationStepsTest() {
        // The screen closes at once for a skip.
        Events::Subscribe<Brem::Services::E_CameraTransitionExit>(
            world->CreateObject("Screen"), std::function<void(const Brem::Services::E_CameraTransitionExit&)>(
                                               [](const Brem::Services::E_CameraTransitionExit& e) {
                                                   if (e.OnTransitionExitEnded) e.OnTransitionExitEnded();
                                               }));
    }
    // The manager gets its steps while its object is switched off, so that it wakes with the list
    // in place; the frame after the switch lets it start before Play(). Steps are shared, so a
    // test can play the same one again.
    Brem::CinematicManager& Cinematic(std::vector<std::shared_ptr<Brem::CinematicStepBase>> steps) {
        Engine::SceneObject* o = world->CreateObject("Cinematic");
        o->SetActive(false);
        auto* m = o->AddComponent<Brem::CinematicManager>();
        m->cinematicStepList = std::move(steps);
        o->SetActive(true);
        Step();
        return *m;
    }
    Brem::NarrationOptionLauncher* Launcher() {
        auto* launcher = world->CreateObject("Question")->AddComponent<Brem::NarrationOptionLauncher>();
        launcher->narrationText = "narration/testlevel/question";
        launcher->options[0].textKey = "ui/narration/yes";
        launcher->options[1].textKey = "ui/narration/no";
        return launcher;
    }
    /// Chooses option i of the box's list once it is up, as a submit does.
    void Choose(size_t i) {
        // The wait tests the size first because the list may not hold option i yet. StepUntil()
        // returns its limit of 3000 when the condition is not met, so a smaller count means the
        // option is usable. A failed assertion leaves this helper, not the calling test.
        auto& list = *Footer().options.Get();
        // Usable once the footer has faded in.
        ASSERT_LT(StepUntil([&] {
                      return list.options.size() > i && list.options[i].Get()->IsActiveAndEnabled() &&
                             list.options[i].Get()->IsInteractable();
                  }),
                  3000);
        Engine::BaseEventData submit;
        list.options[i].Get()->OnSubmit(submit);
    }
};

TEST_F(NarrationStepsTest, ANarrationStepWaitsUntilTheBoxHasNarratedItsText) {
    auto step = std::make_shared<Brem::NarrativeCinematiStep>();
    step->text = "The bridge is out.";
    int& finished = Count<Brem::Services::E_NarrationFinished>("finished");
    auto& cinematic = Cinematic({step});
    cinematic.Play();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->text.value_or(""), "The bridge is out.");
    EXPECT_EQ(requests[0]->behaviour, Brem::Services::NarrationBehaviour::Secuential);
    EXPECT_FALSE(requests[0]->interactionVisible);
    // 0.5 s, 18 characters at 36 a second, 1 s: the cinematic holds until the box is done.
    StepSeconds(1.9);
    EXPECT_TRUE(cinematic.Playing());
    EXPECT_EQ(finished, 0);
    StepUntil([&] { return !cinematic.Playing(); }, 120);
    EXPECT_FALSE(cinematic.Playing());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Text().text, "The bridge is out.");
    EXPECT_GE(Text().maxVisibleCharacters, Text().VisibleCharacterCount());
}

TEST_F(NarrationStepsTest, AnyNarrationFinishedAfterTheStepRanEndsIt) {
    auto step = std::make_shared<Brem::NarrativeCinematiStep>();
    step->text = "A long, long text that the box takes its time to type out.";
    auto& cinematic = Cinematic({step});
    cinematic.Play();
    Step(5);
    EXPECT_TRUE(cinematic.Playing());
    // Only 5 frames in, the box is still in its 0.5 s start delay and cannot have finished by
    // itself. The event does not say whose narration ended, so the step takes it as its own.
    Events::Trigger<Brem::Services::E_NarrationFinished>();  // another narration's
    Step();
    EXPECT_FALSE(cinematic.Playing());
}

TEST_F(NarrationStepsTest, ASkippedNarrationStepStopsTheBoxAtOnce) {
    auto step = std::make_shared<Brem::NarrativeCinematiStep>();
    step->text = "A long, long text that the box takes its time to type out.";
    int& finished = Count<Brem::Services::E_NarrationFinished>("finished");
    int& stopped = Count<Brem::Services::E_StopNarration>("stop");
    auto& cinematic = Cinematic({step});
    cinematic.Play();
    StepSeconds(1);
    ASSERT_TRUE(Box().Narrating());
    const int typed = Text().maxVisibleCharacters;
    ASSERT_LT(typed, Text().VisibleCharacterCount());
    cinematic.SkipCinematic();
    StepUntil([&] { return !cinematic.Playing(); }, 60);
    ASSERT_FALSE(cinematic.Playing());
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(Box().Narrating()) << "the typing stops";
    StepSeconds(5);
    // Two characters of slack cover the frames the skip itself needs, at 0.6 characters a frame.
    // The 5 s outlast what was left of the narration, so a routine still running would have typed
    // more or reported its end.
    EXPECT_LE(Text().maxVisibleCharacters, typed + 2) << "no more characters are typed";
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Box().moveAnimation.Get()->IsPlaying()) << "the panel is back where it hides";
}

TEST_F(NarrationStepsTest, AnOptionsStepAsksAndWaitsForTheChoiceWhenTold) {
    struct Case {
        bool waitForOption;
        bool playingUntilChosen;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.waitForOption);
        requests.clear();
        auto step = std::make_shared<Brem::NarrationOptionsCinematicStep>();
        step->launcher = Launcher();
        step->waitForOption = c.waitForOption;
        auto& cinematic = Cinematic({step});
        cinematic.Play();
        ASSERT_EQ(requests.size(), 1u) << "the launcher's question";
        EXPECT_TRUE(requests[0]->forceOptions);
        StepSeconds(3);
        EXPECT_EQ(cinematic.Playing(), c.playingUntilChosen);
        // The choice is made in both cases. When the step does not wait, the cinematic is over but
        // the question is still in the box, and it must be answered, with 2 s to vanish, before
        // the next case asks again.
        Choose(1);
        Step();
        EXPECT_FALSE(cinematic.Playing());
        StepSeconds(2);
    }
}

TEST_F(NarrationStepsTest, AnOptionsStepThatHeardItsChoiceDoesNotWaitInALaterPlay) {
    auto step = std::make_shared<Brem::NarrationOptionsCinematicStep>();
    step->launcher = Launcher();
    step->waitForOption = true;
    auto& cinematic = Cinematic({step});
    cinematic.Play();
    Choose(0);
    Step();
    ASSERT_FALSE(cinematic.Playing());
    StepSeconds(2);
    // The same step object is played again. It remembers that its choice was heard, so it sends
    // the question but is done a frame later, though nobody has answered this time.
    cinematic.Play();
    EXPECT_EQ(requests.size(), 2u) << "the question is asked again";
    Step();
    EXPECT_FALSE(cinematic.Playing());
}

// Without a launcher the step has nothing to ask or wait for, so it ends within a frame and does
// not hold the cinematic up, even with its other settings left as they are.
TEST_F(NarrationStepsTest, AnOptionsStepWithoutALauncherAsksNothing) {
    auto step = std::make_shared<Brem::NarrationOptionsCinematicStep>();
    auto& cinematic = Cinematic({step});
    cinematic.Play();
    Step();
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(cinematic.Playing());
}

TEST_F(NarrationStepsTest, TheTransformationOptionPlaysItsCinematic) {
    auto* behaviours = world->CreateObject("Behaviours")->AddComponent<Brem::NarrationInteractionBehaviours>();
    behaviours->TransformIntoDarkLord();  // none set: nothing happens
    auto step = std::make_shared<Brem::NarrativeCinematiStep>();
    step->text = "Darkness.";
    auto& cinematic = Cinematic({step});
    behaviours->transformIntoDarkLordCinematic = &cinematic;
    // Delivered by name, as an option's bound call is. The cinematic and its first step start
    // inside the call, so both are checked without stepping a frame.
    Engine::Messages::Deliver(*behaviours, "TransformIntoDarkLord", std::any());
    EXPECT_TRUE(cinematic.Playing());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->text.value_or(""), "Darkness.");
}

}  // namespace
