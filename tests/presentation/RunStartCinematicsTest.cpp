/*
 * Plays the start of a run in a gameplay scene and checks what the opening cinematic, its skip
 * key, the idle ending and the respawn do to it. Open prepares the session and the listeners,
 * builds the scene and steps its first frame, in which the director asks for the opening. From
 * there a test passes time with StepSeconds, presses the key through the shared input object or
 * raises events itself. It then reads the counters, the finalized endings and the state of the
 * cinematics. Whether the opening text was read in an earlier run decides between the two main
 * paths: a key may skip, or the idle timer runs on to an ending.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/cinematics/CinematicTypes.hpp"
#include "presentation/cinematics/GeneralCinematicSteps.hpp"
#include "presentation/cinematics/HeroCinematicSteps.hpp"
#include "presentation/runstart/InitialCinematicReferences.hpp"
#include "presentation/runstart/RespawnCinematicBehaviour.hpp"
#include "presentation/runstart/ViriAwakenCinematicStep.hpp"
#include "CinematicFixture.hpp"
#include "run/GameplayFixture.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

using CinematicTests::PressedKeys;

/// The run's gameplay scene (run director, camera stand-in that closes and opens at once, hero)
/// with a wake-up cinematic made of the test's steps, whose references start before the director
/// as in the shipped level, and a respawn cinematic.
class RunStart : public RunTests::GameplayFixture {
protected:
    // The presentation and cinematic types are registered and the input is provided here, before a
    // test calls Open and the scene is built.
    RunStart() {
        // StepSeconds divides by this and rounds to whole frames. The float 1/60 is slightly too
        // large, so 0.2 s comes out just under 12, and cutting off the fraction instead of
        // rounding would lose a frame.
        dt = 1.0f / 60.0f;
        RegisterPresentationTypes();
        RegisterCinematicTypes();
        // The provider hands out the fixture's own object, so a change to its down flag is what
        // the scene reads on its next frame.
        Core::Provide<IInputService>([k = keys] { return k; });
    }

    /// Builds the scene and steps its first frame; `textRead` marks the opening text of this
    /// run (the one after the slot's last ending) as read in an earlier run.
    void Open(bool textRead, std::vector<std::shared_ptr<CinematicStepBase>> steps,
              std::vector<std::shared_ptr<CinematicStepBase>> respawnSteps = {}) {
        // The session is marked before the scene exists, because the first frame already decides
        // whether a key may skip.
        if (textRead) Session().SetCinematicTextReaded(Progression().EndingUnlockedInLastRun().endingType);
        // Both counters listen before the scene is built, so events of the first frame are counted
        // too.
        Listen<E_SkipCinematic>([this](const E_SkipCinematic&) { ++skips; });
        Listen<E_CameraTransitionExit>([this](const E_CameraTransitionExit&) { ++closes; });
        BuildScene([&] {
            bed = world->CreateObject("Full Bed");
            // The bed starts hidden and the ambient collider enabled, the opposite of what the
            // opening leaves behind, so a test can see that both were changed.
            bed->SetActive(false);
            ambient = world->CreateObject("Kingdom")->AddComponent<Engine::BoxCollider2D>();
            Engine::SceneObject* o = world->CreateObject("Wake Up");
            world->BeginBatch();
            wakeUp = o->AddComponent<CinematicManager>();
            // Only the list is moved. The steps are shared pointers, so a test that kept one can
            // still change it after Open, for instance to add a listener.
            wakeUp->cinematicStepList = std::move(steps);
            references = o->AddComponent<InitialCinematicReferences>();
            references->fullBed = Engine::Handle<Engine::SceneObject>(bed);
            references->kingdomAmbient = Engine::Handle<Engine::Collider2D>(ambient);
            world->EndBatch();
            Engine::SceneObject* r = world->CreateObject("Respawn");
            world->BeginBatch();
            respawn = r->AddComponent<CinematicManager>();
            respawn->skippable = false;
            respawn->cinematicStepList = std::move(respawnSteps);
            r->AddComponent<RespawnCinematicBehaviour>();
            world->EndBatch();
        });
    }

    /// Steps until `seconds` of frame time have passed since now.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / dt))); }
    // Holds the key for exactly one frame. The press therefore takes a frame of its own on top of
    // the times passed to StepSeconds, and the release is first seen on the next step.
    void PressKey() {
        keys->down = true;
        Step();
        keys->down = false;
    }
    // Reduces the recorded calls to their ending types in call order. An empty list means that no
    // ending was reached, and a second ending would show as a second entry.
    std::vector<EndingTypes> Finalized() const {
        std::vector<EndingTypes> out;
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }
    bool HeroShown() const { return art->GetComponent<Engine::SpriteRenderer>()->Enabled(); }

    // Created before the constructor body runs, which is why the provider there can capture it.
    std::shared_ptr<PressedKeys> keys = std::make_shared<PressedKeys>();
    Engine::SceneObject* bed = nullptr;
    Engine::BoxCollider2D* ambient = nullptr;
    CinematicManager* wakeUp = nullptr;
    CinematicManager* respawn = nullptr;
    InitialCinematicReferences* references = nullptr;
    // Counts the skip events themselves, whoever raises them and whether or not a cinematic obeys.
    int skips = 0;
    int closes = 0;
};

template <class T> std::shared_ptr<T> Make() { return std::make_shared<T>(); }

std::shared_ptr<DelayCinematicStep> Delay(float seconds) {
    auto d = Make<DelayCinematicStep>();
    d->delay = seconds;
    return d;
}

// --- the opening narration ------------------------------------------------------------------------

TEST_F(RunStart, TheHeaderCountsYearsOf360DaysFromYear1Day1) {
    Open(false, {});
    ViriAwakenCinematicStep step;
    step.timePassedKey = "runstart/timepassed";
    struct Case {
        int days;
        int year;
        int day;
    };
    // The year is days / 360 + 1 and the day is days % 360 + 1. For 1000 days that is 2 full years
    // with 280 days over, hence year 3, day 281; 359 and 360 sit on either side of a new year.
    for (const Case& c : {Case{0, 1, 1}, Case{359, 1, 360}, Case{360, 2, 1}, Case{1000, 3, 281}})
        EXPECT_EQ(step.Header(c.days), "Year " + std::to_string(c.year) + ", day " + std::to_string(c.day))
            << c.days << " days";
    // Plain integer arithmetic would give day -4 here, so negative counts have to be raised to the
    // first day.
    EXPECT_EQ(step.Header(-5), "Year 1, day 1") << "no calendar before the first day";
}

// The parameter tells whether the opening text was read in an earlier run; both values run through
// the same test.
class Opening : public RunStart, public ::testing::WithParamInterface<bool> {};

TEST_P(Opening, NarratesTheCalendarAndTheRunsTextAndEndsWhenTheBoxHasTypedIt) {
    const bool textRead = GetParam();
    std::shared_ptr<E_Narrate> asked;
    // Subscribed before Open, since the request goes out during the frame that Open steps. Taking
    // the event as a shared pointer keeps it alive for the checks after its dispatch.
    Events::Subscribe<E_Narrate>(listener, std::function<void(const std::shared_ptr<E_Narrate>&)>(
                                               [&](const std::shared_ptr<E_Narrate>& e) { asked = e; }));
    auto awaken = Make<ViriAwakenCinematicStep>();
    awaken->timePassedKey = "runstart/timepassed";
    awaken->pressAnyKey = "runstart/pressanykey";
    Open(textRead, {awaken});
    ASSERT_NE(asked, nullptr) << "asked for on the director's first frame";
    EXPECT_EQ(asked->behaviour, NarrationBehaviour::WithEvents);
    EXPECT_EQ(asked->header, "Year 1, day 1");
    ASSERT_TRUE(asked->text.has_value());
    EXPECT_EQ(*asked->text, Session().GetCinematicText());
    EXPECT_FALSE(asked->text->empty()) << "the first run has an opening text of its own";
    EXPECT_FALSE(asked->hideMapZone);
    EXPECT_EQ(asked->interactionVisible, textRead) << "the prompt shows only where a key may skip";
    const auto prompt = asked->narrationInteraction->GetInteractions();
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(prompt[0].textKey, "runstart/pressanykey");
    EXPECT_EQ(prompt[0].prefix, "[");
    EXPECT_EQ(prompt[0].suffix, "]");

    Step(5);
    EXPECT_TRUE(wakeUp->Playing()) << "waits for the box";
    // The test answers in place of the narration box. The step ends on this event and not on a
    // time of its own, and the cinematic notices on the following frame.
    Events::Trigger<E_NarrationFinished>();
    Step();
    EXPECT_FALSE(wakeUp->Playing());
}

INSTANTIATE_TEST_SUITE_P(TextReadOrNot, Opening, ::testing::Bool());

TEST_F(RunStart, ASkippedOpeningStopsTheBoxAtOnce) {
    auto awaken = Make<ViriAwakenCinematicStep>();
    awaken->timePassedKey = "runstart/timepassed";
    Open(true, {awaken});
    int stops = 0;
    // Subscribed after Open, so only a stop caused by the skip is counted.
    Listen<E_StopNarration>([&](const E_StopNarration&) { ++stops; });
    // Half a second gets past the first moment of the scene, in which a key is ignored.
    StepSeconds(0.5);
    ASSERT_TRUE(wakeUp->Playing());
    PressKey();
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(wakeUp->Playing()) << "the stand-in closed the screen at once";
    EXPECT_EQ(stops, 1);
}

// --- skipping and the idle ending -----------------------------------------------------------------

TEST_F(RunStart, TheOpeningShowsTheFullBedQuietsTheKingdomAndStartsTheIdleTimer) {
    Open(false, {Delay(10)});
    EXPECT_TRUE(wakeUp->Playing()) << "the director asked for the opening on its first frame";
    EXPECT_TRUE(bed->ActiveSelf());
    EXPECT_FALSE(ambient->Enabled());
    EXPECT_TRUE(references->EndingCounterRunning()) << "the first-frame decision came before the opening";
}

TEST_F(RunStart, TextReadAKeyInTheFirstMomentIsIgnoredOneAfterSkipsAndEndsTheIdleTimer) {
    Open(true, {Delay(60)});
    ASSERT_TRUE(references->SkipByKey());
    // Twelve frames and the press's own are still too early, while the same again below is late
    // enough. The limit lies somewhere between the two presses.
    StepSeconds(0.2);
    PressKey();
    EXPECT_EQ(skips, 0) << "0.2 s after the scene woke";
    EXPECT_TRUE(wakeUp->Playing());
    EXPECT_TRUE(references->Enabled());

    StepSeconds(0.2);
    PressKey();
    EXPECT_EQ(skips, 1) << "0.4 s after the scene woke";
    EXPECT_EQ(closes, 1) << "the skip closed the screen";
    EXPECT_FALSE(wakeUp->Playing());
    EXPECT_FALSE(references->EndingCounterRunning());
    EXPECT_FALSE(references->Enabled());

    // The component switched itself off with the first skip, so later keys no longer reach it.
    PressKey();
    EXPECT_EQ(skips, 1) << "one skip per run";
    // Longer than the 300 s of the idle timer, so a timer that was still running would show up as
    // an ending.
    StepSeconds(301);
    EXPECT_TRUE(Finalized().empty()) << "no idle ending after a skip";
}

TEST_F(RunStart, TextReadAWaitForInputEndsTheIdleTimerWithoutAKey) {
    // The delay holds the wait back for a second, which lets the test see the timer running before
    // the wait is reached and stopped after it.
    Open(true, {Delay(1), Make<WaitInputCinematicStep>()});
    StepSeconds(0.5);
    EXPECT_TRUE(references->EndingCounterRunning());
    StepSeconds(1);
    EXPECT_FALSE(references->EndingCounterRunning()) << "the cinematic reached its wait for input";
    EXPECT_FALSE(references->Enabled());
    EXPECT_TRUE(wakeUp->Playing());
    // The references are disabled by now, so this key only completes the wait, and with it the
    // cinematic.
    PressKey();
    EXPECT_EQ(skips, 0) << "the key is the wait's, not a skip";
    EXPECT_FALSE(wakeUp->Playing());
}

TEST_F(RunStart, TextNotReadKeysNeverSkipAndTheHeroTakesTheDayOffAfter300Seconds) {
    // The first key passes the wait and the second falls into the delay, so keys are tried against
    // both. The delay of 1000 s keeps the opening playing past the 300 s mark.
    Open(false, {Make<WaitInputCinematicStep>(), Delay(1000)});
    EXPECT_FALSE(references->SkipByKey());
    EXPECT_FALSE(references->Enabled());
    StepSeconds(1);
    PressKey();
    StepSeconds(1);
    PressKey();
    EXPECT_EQ(skips, 0);
    EXPECT_TRUE(wakeUp->Playing());
    EXPECT_TRUE(references->EndingCounterRunning()) << "a wait for input does not end it either";
    // Nor does the skip button, which a key reaches through the selection.
    EXPECT_FALSE(wakeUp->skippable);
    // This event raises the skip counter as well, which is why the counter was checked before it.
    Events::Trigger<E_SkipCinematic>();
    Step(2);
    EXPECT_TRUE(wakeUp->Playing());

    // A little over 2 s have passed so far, so this ends near 299 s and the next 2 s cross the 300
    // s mark.
    StepSeconds(297);
    EXPECT_TRUE(Finalized().empty()) << "just short of 300 s";
    StepSeconds(2);
    EXPECT_EQ(Finalized(), (std::vector<EndingTypes>{EndingTypes::TakeTheDayOff}));
}

TEST_F(RunStart, TheIdleTimerRunsOnGameTime) {
    Open(false, {Delay(1000)});
    Engine::Time::SetTimeScale(0.5f);
    // StepSeconds counts frame time: 590 s at half speed are 295 s of game time. The 7 s at full
    // speed below bring it to 302 s.
    StepSeconds(590);
    EXPECT_TRUE(Finalized().empty()) << "295 s of game time";
    Engine::Time::SetTimeScale(1);
    StepSeconds(7);
    EXPECT_EQ(Finalized(), (std::vector<EndingTypes>{EndingTypes::TakeTheDayOff}));
}

TEST_F(RunStart, TextNotReadTheSceneCancelsTheIdleEndingOnceTheHeroGetsUp) {
    auto getUp = Make<EngineEventCinematicStep>();
    Open(false, {Make<WaitInputCinematicStep>(), getUp});
    // The listener can be added after Open has stepped a frame, because the wait in front holds
    // this step back until a key comes.
    getUp->events.AddListener([this] { references->CancelEndingCounter(); });
    StepSeconds(2);
    // One press carries the cinematic through the wait and the event step behind it, whose
    // listener cancels the counter.
    PressKey();
    EXPECT_FALSE(wakeUp->Playing());
    EXPECT_FALSE(references->EndingCounterRunning());
    StepSeconds(301);
    EXPECT_TRUE(Finalized().empty());
}

TEST_F(RunStart, AnEndingReachedFirstWinsOverTheIdleEnding) {
    Open(false, {Delay(1000)});
    StepSeconds(10);
    GameplayDirector::LoadEnding(EndingTypes::FallIntoSpikes, 0.5f);
    // Runs to 310 s, past the moment of the idle ending. The list must still hold the first ending
    // alone.
    StepSeconds(300);
    EXPECT_EQ(Finalized(), (std::vector<EndingTypes>{EndingTypes::FallIntoSpikes}));
}

TEST_F(RunStart, TheIdleTimerGoesWithTheComponent) {
    Open(false, {Delay(1000)});
    // The opening's manager sits on the same object, so neither it nor the references may be used
    // after this.
    world->Destroy(&references->Owner());
    Step();
    StepSeconds(301);
    EXPECT_TRUE(Finalized().empty());
}

// --- the respawn ------------------------------------------------------------------------------------

TEST_F(RunStart, TheRespawnHidesTheHeroUntilItsCinematicShowsHimAgain) {
    auto show = Make<HideHeroCinematicStep>();
    show->hide = false;
    // The delay keeps the hero hidden for half a second before the step with hide set to false
    // shows him; the checks at 0.4 s and 0.6 s lie on either side.
    Open(false, {}, {Delay(0.5f), show});
    ASSERT_TRUE(HeroShown());
    // No frame is stepped before the next checks, so the hero must be hidden and the cinematic
    // started while the event is being handled.
    Events::Trigger<E_TriggerRespawnCinematic>();
    EXPECT_FALSE(HeroShown());
    EXPECT_TRUE(respawn->Playing());
    StepSeconds(0.4);
    EXPECT_FALSE(HeroShown());
    StepSeconds(0.2);
    EXPECT_TRUE(HeroShown());
    EXPECT_FALSE(respawn->Playing());
}

}  // namespace
