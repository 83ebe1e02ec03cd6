#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "CinematicFixture.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/camera/CameraZoneController.hpp"
#include "presentation/cinematics/GeneralCinematicSteps.hpp"

namespace CinematicTests {
namespace {

using namespace Brem;
using namespace Brem::Services;

class CinematicManagerTest : public CinematicFixture {
protected:
    /// Writes the cinematic events to the journal.
    void JournalEvents() {
        Engine::SceneObject* o = world->CreateObject("Event journal");
        Events::Subscribe<E_CinematicTriggered>(o, std::function<void()>([this] { journal->push_back("triggered"); }));
        Events::Subscribe<E_CinematicEnded>(o, std::function<void()>([this] { journal->push_back("ended"); }));
        Events::Subscribe<E_SetSkipButton>(
            o, std::function<void(const E_SetSkipButton&)>([this](const E_SetSkipButton& e) {
                journal->push_back(std::string("skip button ") + (e.visible ? "on" : "off") +
                                   (ManualInput() ? " (player input)" : ""));
            }));
        letterbox->OnLetterboxAction.Add([this](bool on) {
            journal->push_back(std::string("letterbox ") + (on ? "on" : "off") +
                               (ManualInput() ? " (player input)" : ""));
        });
    }
};

TEST_F(CinematicManagerTest, ARecordedStepRunsIsUpdatedAndCheckedEachFrameThenEnds) {
    auto step = Recorder("a", 3);
    CinematicManager* m = Cinematic({step});
    EXPECT_EQ(*journal, (Journal{"a Awake"})) << "woken on the manager's first frame, before any play";
    journal->clear();
    m->Play();
    EXPECT_EQ(*journal, (Journal{"a Run", "a Update", "a IsDone"})) << "the first update comes with the start";
    Step();
    Step();
    EXPECT_EQ(*journal,
              (Journal{"a Run", "a Update", "a IsDone", "a Update", "a IsDone", "a Update", "a IsDone", "a End"}));
    EXPECT_FALSE(m->Playing());
    EXPECT_EQ(step->awakes, 1);
}

TEST_F(CinematicManagerTest, APlayBeforeTheManagersFirstFrameWakesItsStepsFirstAndOnce) {
    auto step = Recorder("a", 1);
    Engine::SceneObject* o = world->CreateObject("Early Cinematic");
    auto* m = o->AddComponent<CinematicManager>();
    m->cinematicStepList = {step};
    m->Play();
    Step(2);
    EXPECT_EQ(*journal, (Journal{"a Awake", "a Run", "a Update", "a IsDone", "a End"}));
    EXPECT_EQ(step->awakes, 1) << "its first frame does not wake the steps again";
}

TEST_F(CinematicManagerTest, ATriggerOnlyStepGetsOneUpdateAndTheNextStartsInTheSameFrame) {
    auto first = Recorder("a", -1);
    first->triggerOnly = true;
    auto second = Recorder("b", 1);
    CinematicManager* m = Cinematic({first, second});
    journal->clear();
    m->Play();
    EXPECT_EQ(*journal, (Journal{"a Run", "a Update", "a End", "b Run", "b Update", "b IsDone", "b End"}));
    EXPECT_FALSE(m->Playing()) << "steps that need no time all run in the frame of the play";
}

TEST_F(CinematicManagerTest, AnEmptyCinematicGoesThroughTheWholeEndInOrder) {
    CinematicManager* m = Cinematic({});
    JournalEvents();
    m->OnCinematicComplete.Add([this] { journal->push_back("complete"); });
    m->PlayCinematic(
        [this] { journal->push_back(std::string("callback") + (ManualInput() ? " (player input)" : "")); });
    EXPECT_EQ(*journal, (Journal{"skip button on (player input)", "triggered", "letterbox on", "skip button off",
                                 "letterbox off (player input)", "callback (player input)", "ended", "complete"}));
    EXPECT_FALSE(PauseDisabled());
    EXPECT_EQ(openRequests, 0) << "no skip, no opening";
}

TEST_F(CinematicManagerTest, TheLetterboxIsTakenAwayAtTheEndOnlyWhenTheCinematicAsks) {
    Journal bars;
    letterbox->OnLetterboxAction.Add([&bars](bool on) { bars.push_back(on ? "on" : "off"); });
    struct Case {
        bool use, restore;
        Journal expected;
    };
    // The kept letterbox comes last: it stays drawn after its play.
    const Case cases[] = {
        {false, true, {}},
        {true, true, {"on", "off"}},
        {true, false, {"on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "use " << c.use << ", restore " << c.restore);
        CinematicManager* m = Cinematic({Make<DelayCinematicStep>()}, [&c](CinematicManager& x) {
            x.useLetterbox = c.use;
            x.restoreLetterbox = c.restore;
        });
        bars.clear();
        m->Play();
        StepSeconds(1.1);
        EXPECT_FALSE(m->Playing());
        EXPECT_EQ(bars, c.expected);
    }
}

TEST_F(CinematicManagerTest, TheRoomLabelHidesForTheCinematicAndEndsAsItAsks) {
    auto* label = world->CreateObject("Room Label")->AddComponent<CameraZoneController>();
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back);
        auto delay = Make<DelayCinematicStep>();
        delay->delay = 0.5f;
        CinematicManager* m = Cinematic({delay}, [&](CinematicManager& x) {
            x.cameraZone = label;
            x.returnCameraZone = back;
        });
        label->SetVisible(true, 0);
        m->Play();
        Step();
        EXPECT_FALSE(label->Visible()) << "hidden while it plays";
        StepSeconds(0.6);
        ASSERT_FALSE(m->Playing());
        EXPECT_EQ(label->Visible(), back);
    }
}

TEST_F(CinematicManagerTest, ASkipWaitsForTheClosedScreenThenRunsTheRestAtOnce) {
    auto running = Recorder("a", -1);
    auto second = Recorder("b", -1);
    auto third = Recorder("c", -1);
    CinematicManager* m = Cinematic({running, second, third});
    m->Play();
    Step(3);
    Events::Trigger<E_SkipCinematic>();
    EXPECT_EQ(closeRequests, 1);
    Step(2);
    EXPECT_FALSE(m->Skipped()) << "the current step plays on until the screen is closed";
    EXPECT_EQ(running->ends, 0);
    journal->clear();
    ScreenClosed();
    EXPECT_TRUE(m->Skipped());
    Step();
    EXPECT_EQ(*journal, (Journal{"a Update", "a IsDone", "a End skipped", "b Run", "b Update", "b IsDone",
                                 "b End skipped", "c Run", "c Update", "c IsDone", "c End skipped", "screen opens"}));
    EXPECT_FALSE(m->Playing());
    EXPECT_EQ(openRequests, 1);
}

TEST_F(CinematicManagerTest, EverySkipRequestClosesTheScreenOnceAlsoOnASecondPlay) {
    CinematicManager* m = Cinematic({Recorder("a", -1)});
    closeAtOnce = true;
    m->Play();
    Events::Trigger<E_SkipCinematic>();
    Step();
    ASSERT_FALSE(m->Playing());
    EXPECT_EQ(closeRequests, 1);
    m->Play();
    EXPECT_FALSE(m->Skipped()) << "a new play starts unskipped";
    Events::Trigger<E_SkipCinematic>();
    EXPECT_EQ(closeRequests, 2) << "one close request for the second skip, not one per play so far";
    Step();
    EXPECT_FALSE(m->Playing());
    Events::Trigger<E_SkipCinematic>();
    EXPECT_EQ(closeRequests, 2) << "no play runs: the request has no effect";
}

TEST_F(CinematicManagerTest, ANonSkippableCinematicIgnoresSkipsAndStillHidesTheButton) {
    auto delay = Make<DelayCinematicStep>();
    delay->delay = 0.5f;
    CinematicManager* m = Cinematic({delay}, [](CinematicManager& c) { c.skippable = false; });
    JournalEvents();
    closeAtOnce = true;
    m->Play();
    Events::Trigger<E_SkipCinematic>();
    EXPECT_EQ(closeRequests, 0);
    StepSeconds(0.6);
    EXPECT_FALSE(m->Playing());
    EXPECT_EQ(*journal,
              (Journal{"triggered", "letterbox on", "skip button off", "letterbox off (player input)", "ended"}));
}

TEST_F(CinematicManagerTest, ACameraThatIgnoresTheCloseLetsTheCinematicPlayToItsEnd) {
    auto a = Recorder("a", 30);
    auto b = Recorder("b", 1);
    CinematicManager* m = Cinematic({a, b});
    ignoreCloses = true;
    m->Play();
    Events::Trigger<E_SkipCinematic>();
    EXPECT_EQ(closeRequests, 1);
    Step(29);
    EXPECT_FALSE(m->Playing());
    EXPECT_FALSE(a->endedSkipped);
    EXPECT_FALSE(b->endedSkipped);
    EXPECT_EQ(openRequests, 0);
}

TEST_F(CinematicManagerTest, AScreenClosedAfterThePlayEndedOpensAgain) {
    auto a = Recorder("a", 2);
    CinematicManager* m = Cinematic({a});
    m->Play();
    Events::Trigger<E_SkipCinematic>();
    Step();
    ASSERT_FALSE(m->Playing()) << "the play ended while the screen was still closing";
    ScreenClosed();
    EXPECT_EQ(openRequests, 1) << "nothing else would open the screen";
    EXPECT_FALSE(m->Skipped());
}

TEST_F(CinematicManagerTest, PauseStaysUnavailableEveryFrameOfThePlay) {
    auto delay = Make<DelayCinematicStep>();
    CinematicManager* m = Cinematic({delay});
    m->Play();
    EXPECT_TRUE(PauseDisabled());
    director->SetPauseDisabled(false);
    Step();
    EXPECT_TRUE(PauseDisabled()) << "asserted again in the next frame";
    StepSeconds(1.1);
    EXPECT_FALSE(m->Playing());
    EXPECT_FALSE(PauseDisabled());
}

TEST_F(CinematicManagerTest, AOneSecondDelayEndsAfterOneUnscaledSecondEvenWhenTimeStands) {
    auto delay = Make<DelayCinematicStep>();
    CinematicManager* m = Cinematic({delay});
    Engine::Time::SetTimeScale(0);
    m->Play();
    int frames = 0;
    while (m->Playing() && frames < 200) {
        Step();
        ++frames;
    }
    Engine::Time::SetTimeScale(1);
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61) << "ended at the first check after more than a second";
}

TEST_F(CinematicManagerTest, TheStepListIsReadAgainBeforeEveryStep) {
    auto last = Recorder("late", 1);
    auto adder = Make<ActionDelegateCinematicStep>();
    CinematicManager* m = Cinematic({adder});
    adder->actionList.AddListener([m, last] { m->cinematicStepList.push_back(last); });
    m->Play();
    EXPECT_EQ(last->ends, 1);
}

/// A step whose data it cannot play: the named call throws.
class FaultyStep : public CinematicStepBase {
public:
    explicit FaultyStep(std::string failingCall) : failingCall_(std::move(failingCall)) {}
    bool IsDone() override {
        Fail("IsDone");
        return updates_ >= 2;
    }
    void RunStep(CinematicManager&) override { Fail("RunStep"); }
    void UpdateStep(CinematicManager&) override {
        // Fails on its second update: the play has already waited a frame for it.
        if (++updates_ == 2) Fail("UpdateStep");
    }
    void EndStep(CinematicManager&) override { Fail("EndStep"); }
    std::string ToString() const override { return "FaultyStep"; }

private:
    void Fail(const std::string& call) {
        if (call == failingCall_ && (call != "UpdateStep" || updates_ == 2))
            throw std::runtime_error("no target named Nowhere");
    }
    std::string failingCall_;
    int updates_ = 0;
};

TEST_F(CinematicManagerTest, AStepThatThrowsEndsItsCinematicCleanlyNamingTheStep) {
    for (const char* call : {"RunStep", "UpdateStep", "IsDone", "EndStep"}) {
        SCOPED_TRACE(call);
        console.Clear();
        auto before = Recorder("before", 1);
        auto after = Recorder("after", 1);
        bool finished = false;
        CinematicManager* m = Cinematic({before, std::make_shared<FaultyStep>(call), after});
        JournalEvents();
        journal->clear();
        m->PlayCinematic([&finished] { finished = true; });
        Step(3);
        EXPECT_FALSE(m->Playing()) << "the play has ended";
        EXPECT_TRUE(finished) << "its end ran, callback included";
        EXPECT_EQ(after->runs, 0) << "the steps after the failing one are not played";
        EXPECT_TRUE(ManualInput()) << "the hero is the player's again";
        EXPECT_FALSE(PauseDisabled()) << "pause is available again";
        ASSERT_FALSE(journal->empty());
        EXPECT_NE(std::find(journal->begin(), journal->end(), "letterbox off (player input)"), journal->end())
            << "the bars go";
        EXPECT_NE(std::find(journal->begin(), journal->end(), "skip button off"), journal->end());
        EXPECT_TRUE(Logged(std::string("Cinematic Cinematic: step 1 (FaultyStep) failed in ") + call +
                           ": no target named Nowhere; the cinematic ends"));
    }
}

// Every step kind is a record of the type registry: a cinematic's list of steps is written in
// scene data by type name, with the fields of each kind.
TEST_F(CinematicManagerTest, EveryStepKindLoadsFromSceneDataByItsName) {
    const std::vector<std::string> kinds = {
        // composite
        "ConditionalCinematicStep", "IterativeCinematicStep", "ParallelCinematicStep",
        // general
        "DisplayChatCinematicStep", "ActionDelegateCinematicStep", "DelayCinematicStep", "WaitInputCinematicStep",
        "EnableComponentCinematicStep", "SwitchCinematicStep", "EngineEventCinematicStep", "PlaySoundCinematicStep",
        "PlayMusicCinematicStep", "SwitchMusicCinematicStep", "ScreenShakeCinematicStep", "PunchScaleCinematicStep",
        "VanishTextCinematicStep", "ShowInteractionCinematicStep", "UnlockOptionalProgressionCinematicStep",
        "MovePlatformCinematicStep", "CardGameDevDialogueCinematicStep",
        // narration
        "NarrationOptionsCinematicStep", "NarrativeCinematiStep",
        // camera
        "CameraMovementCinematicStep", "EnableCameraBehavioursCinematicStep", "SetHeroCameraTargetCinematicStep",
        "HeroToTransforCameraPoint", "ReturnCameraToHeroCameraPoint", "EndCinematicStep",
        // hero
        "WalkTowardsCinematicStep", "InputCinematicStep", "MoveHorizontallyToCinematicStep",
        "TeleportHeroCinematicStep", "HideHeroCinematicStep", "WaitToGroundCinematicStep", "SurpriseHeroCinematicStep",
        "ViriTripOnCinematicStep", "RemoveItemCinematicStep", "GivePizzaCinematicStep", "SetSkinCinematicStep",
        // story set pieces
        "MixDarkstoneWithTetragemCinematicStep", "PutTetraGemInEmblemCinematicStep",
        "ViravEdavaDummyGoBackToHeroCinematicStep", "HommingBombCinematicStep", "DarkestMinionExplosionCinematicStep",
        "TransformIntoDarkestMinionCinematicStep", "TornadoOfTimeCinematicStep", "PickTreasureCinematicStep",
        "ShotgunDevsStageCinematicStep",
        // the run's opening
        "ViriAwakenCinematicStep"};
    size_t registered = 0;
    for (const Engine::TypeInfo* type : Engine::TypeRegistry::All())
        if (type->CanCreate() && type->IsA(typeid(CinematicStepBase))) ++registered;
    EXPECT_EQ(registered, kinds.size()) << "every step kind, and nothing else, derives from the step base";
    std::string json = "[";
    for (const std::string& kind : kinds)
        json += (json.size() > 1 ? "," : "") + ("{\"type\": \"" + kind + "\", \"triggerOnly\": true}");
    json += "]";
    CinematicManager* m = Cinematic({});
    Engine::FieldAccess::SetJson(*Engine::TypeRegistry::TypeOf(*m), m, "cinematicStepList", json);
    ASSERT_EQ(m->cinematicStepList.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        ASSERT_NE(m->cinematicStepList[i], nullptr);
        EXPECT_EQ(Engine::TypeRegistry::TypeOf(*m->cinematicStepList[i])->Name(), kinds[i]);
        EXPECT_TRUE(m->cinematicStepList[i]->triggerOnly) << kinds[i] << " takes the base's fields";
    }
    EXPECT_THROW(Engine::FieldAccess::SetJson(*Engine::TypeRegistry::TypeOf(*m), m, "cinematicStepList",
                                              "[{\"type\": \"DelayCinematicStep\", \"seconds\": 2}]"),
                 std::exception)
        << "an unknown field is an error";
}

}  // namespace
}  // namespace CinematicTests
