/*
 * Runs the general cinematic steps one or a few at a time through a manager and checks when each
 * lets the cinematic go on. A test configures its steps, passes them to Cinematic and calls Play;
 * steps that do not wait finish inside that call, while the others hold the manager in Playing
 * until time passes, an event arrives, a key is pressed or a sound ends. Timed steps are checked
 * shortly before and after their expected end. Skips are tested too, since a speech balloon
 * outlives one and music does not.
 */
#include <gtest/gtest.h>

#include "CinematicFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/cinematics/CinematicHooks.hpp"
#include "presentation/cinematics/GeneralCinematicSteps.hpp"
#include "presentation/dialogue/Dialogue.hpp"
#include "presentation/narration/NarrationTypes.hpp"
#include "services/contracts/MenuServices.hpp"

namespace CinematicTests {
namespace {

using namespace Brem;
using namespace Brem::Services;

/// A platform that records its activation.
class FakePlatform : public Engine::Component, public IDeployablePlatform {
public:
    float deployTime = 2;
    int activations = 0;
    float DeployTime() const override { return deployTime; }
    void Activate() override { ++activations; }
};

using GeneralSteps = CinematicFixture;

TEST_F(GeneralSteps, ASwitchStepSwapsActiveAndInactiveObjects) {
    Engine::SceneObject* on = world->CreateObject("On");
    Engine::SceneObject* off = world->CreateObject("Off");
    off->SetActive(false);
    auto swap = Make<SwitchCinematicStep>();
    swap->itemsToSwitch = {on, off};
    // No step of the world follows, so the swap must be complete when Play returns. Each object's
    // own active flag is reversed, whichever way it stood.
    Cinematic({swap})->Play();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
}

// Undefined is tried from both starting states, because a single one could not tell "leaves alone"
// from "sets to that value".
TEST_F(GeneralSteps, AComponentStepEnablesDisablesOrLeavesAlone) {
    struct Case {
        ComponentAction action;
        bool startEnabled;
        bool expected;
    };
    for (const Case& c :
         {Case{ComponentAction::Enable, false, true}, Case{ComponentAction::Disable, true, false},
          Case{ComponentAction::Undefined, true, true}, Case{ComponentAction::Undefined, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        auto* sprite = world->CreateObject("Sprite")->AddComponent<Engine::SpriteRenderer>();
        sprite->SetEnabled(c.startEnabled);
        auto toggle = Make<EnableComponentCinematicStep>();
        toggle->action = c.action;
        toggle->componentsToToggle = {Engine::Handle<Engine::Component>(sprite)};
        Cinematic({toggle})->Play();
        EXPECT_EQ(sprite->Enabled(), c.expected);
    }
}

TEST_F(GeneralSteps, APunchRepeatedFiveTimesTakesFiveOfItsDurationsOfGameTime) {
    Engine::SceneObject* sign = world->CreateObject("Sign");
    auto punch = Make<PunchScaleCinematicStep>();
    punch->target = sign;
    CinematicManager* m = Cinematic({punch});
    m->Play();
    // The checks at 2.4 s and 2.6 s enclose the expected end: five punches of half a second take
    // 2.5 s.
    StepSeconds(2.4);
    EXPECT_TRUE(m->Playing());
    StepSeconds(0.2);
    EXPECT_FALSE(m->Playing());
    EXPECT_NEAR(sign->GetTransform().LocalScale().x, 1, 1e-3f) << "settled where it started";
}

TEST_F(GeneralSteps, AShakeStepWaitsForTheShakeToComplete) {
    int shakes = 0;
    // The test plays the part of the camera: it counts the request and later raises the completion
    // event itself. Without that event the step goes on waiting.
    Events::Subscribe<E_CameraShake>(world->CreateObject("Shaker"), std::function<void()>([&] { ++shakes; }));
    auto shake = Make<ScreenShakeCinematicStep>();
    CinematicManager* m = Cinematic({shake});
    m->Play();
    EXPECT_EQ(shakes, 1);
    Step(5);
    EXPECT_TRUE(m->Playing());
    Events::Trigger<E_CameraShakeComplete>();
    Step();
    EXPECT_FALSE(m->Playing());
}

TEST_F(GeneralSteps, APlatformStepGoesOnAfterItsShareOfTheDeployTime) {
    auto* platform = world->CreateObject("Platform")->AddComponent<FakePlatform>();
    auto move = Make<MovePlatformCinematicStep>();
    move->platform = Engine::Handle<Engine::Component>(platform);
    // The share must be set before Cinematic is called, since the waiting time is worked out
    // there: 2 s of deploying * 0.5 = 1 s. The checks at 0.95 s and 1.05 s enclose it.
    move->timePortionToCompleteStep = 0.5f;
    CinematicManager* m = Cinematic({move});
    EXPECT_FLOAT_EQ(move->calculatedTime, 1) << "fixed when the steps woke";
    m->Play();
    EXPECT_EQ(platform->activations, 1);
    StepSeconds(0.95);
    EXPECT_TRUE(m->Playing());
    StepSeconds(0.1);
    EXPECT_FALSE(m->Playing());
}

TEST_F(GeneralSteps, AWaitForInputEndsOnlyOnAPressAfterItsStart) {
    auto keys = std::make_shared<PressedKeys>();
    // The lambda holds a shared pointer to the same keys the test changes, so setting down below
    // is what the input service reports.
    Core::Provide<IInputService>([keys] { return keys; });
    int waiting = 0;
    Events::Subscribe<E_WaitingInput>(world->CreateObject("Idle"), std::function<void()>([&] { ++waiting; }));
    auto wait = Make<WaitInputCinematicStep>();
    CinematicManager* m = Cinematic({wait});
    m->Play();
    EXPECT_EQ(waiting, 1);
    Step(10);
    EXPECT_TRUE(m->Playing());
    // The key is held for a single step, which must be enough to end the wait after ten steps
    // without a press.
    keys->down = true;
    Step();
    keys->down = false;
    EXPECT_FALSE(m->Playing());
}

/// A cinematic of one speech-balloon step of a second, with the scene's balloon.
class BalloonStep : public CinematicFixture {
protected:
    void SetUp() override {
        CinematicFixture::SetUp();
        RegisterNarrationTypes();
        // A fatal failure in SetUp keeps the test body from running, so the tests never start with
        // a half-built scene.
        ASSERT_NE(Engine::Templates::Instantiate("UI/SpeechBalloon"), nullptr);
        talk = Make<DisplayChatCinematicStep>();
        talk->time = 1;
        talk->message = "balloons/npc/oldman";
        m = Cinematic({talk});
        // This may still be null, so the first balloon test asserts it before use.
        balloon = ChatManager::Instance();
    }
    std::shared_ptr<DisplayChatCinematicStep> talk;
    CinematicManager* m = nullptr;
    ChatManager* balloon = nullptr;
};

TEST_F(BalloonStep, ABalloonWithoutASpeakerTalksOverTheHeroForItsGameTime) {
    ASSERT_NE(balloon, nullptr);
    m->Play();
    // The step's sequence shows the balloon on its first update, and the balloon fills in on its own.
    Step(2);
    ASSERT_TRUE(balloon->Displaying());
    ASSERT_NE(balloon->CurrentChat(), nullptr);
    EXPECT_EQ(balloon->CurrentChat()->Requester(), &hero->Owner()) << "no requester: the hero speaks";
    // With no reading time the balloon cannot hold itself open, so the step's own second decides
    // when it hides.
    EXPECT_EQ(balloon->CurrentChat()->TimeReading(), 0) << "a balloon without reading time";
    // Two steps and 0.9 s stay within the one second of the balloon, and 0.2 s more goes past it.
    StepSeconds(0.9);
    EXPECT_TRUE(m->Playing());
    EXPECT_TRUE(balloon->Displaying());
    StepSeconds(0.2);
    EXPECT_TRUE(talk->done);
    EXPECT_FALSE(m->Playing());
    EXPECT_FALSE(balloon->Displaying()) << "hidden at once after its time";
}

// Only the manager stops at the skip. The step's sequence keeps running, hides the balloon when
// its second is over and sets done then, although the cinematic has already ended.
TEST_F(BalloonStep, ASkipLeavesTheBalloonUpForItsTime) {
    closeAtOnce = true;
    m->Play();
    Step(5);
    Events::Trigger<E_SkipCinematic>();
    Step();
    EXPECT_FALSE(m->Playing());
    EXPECT_TRUE(balloon->Displaying()) << "a skip stops nothing";
    StepSeconds(1);
    EXPECT_FALSE(balloon->Displaying());
    EXPECT_TRUE(talk->done);
}

TEST_F(GeneralSteps, NarrationAndGoalStepsRaiseTheirRequestsAndGoOn) {
    int vanished = 0, footers = 0;
    Events::Subscribe<E_VanishNarration>(screen, std::function<void()>([&] { ++vanished; }));
    Events::Subscribe<E_ShowInteraction>(screen, std::function<void()>([&] { ++footers; }));
    auto unlock = Make<UnlockOptionalProgressionCinematicStep>();
    unlock->id = "TOWER_LIBRARY";
    // Checked beforehand, so that the unlocked state at the end can only come from the step.
    ASSERT_FALSE(Optional().IsUnlocked("TOWER_LIBRARY"));
    CinematicManager* m = Cinematic({Make<VanishTextCinematicStep>(), Make<ShowInteractionCinematicStep>(), unlock});
    m->Play();
    EXPECT_FALSE(m->Playing()) << "none of them waits";
    EXPECT_EQ(vanished, 1);
    EXPECT_EQ(footers, 1);
    EXPECT_TRUE(Optional().IsUnlocked("TOWER_LIBRARY"));
}

TEST_F(GeneralSteps, ADialogueStepKeepsTheRoomLabelAndEndsAtTheFirstFinish) {
    // The events are kept as shared pointers, so their fields can be read after Play has returned.
    std::vector<std::shared_ptr<E_Dialogue>> asked;
    Events::Subscribe<E_Dialogue>(screen, std::function<void(const std::shared_ptr<E_Dialogue>&)>(
                                              [&](const std::shared_ptr<E_Dialogue>& e) { asked.push_back(e); }));
    auto talk = Make<CardGameDevDialogueCinematicStep>();
    talk->dialogue = std::make_shared<Dialogue>();
    CinematicManager* m = Cinematic({talk});
    m->Play();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->dialogue, talk->dialogue);
    EXPECT_FALSE(asked[0]->hideMapZone);
    Step(30);
    EXPECT_TRUE(m->Playing()) << "waits for the dialogue";
    // Nothing in this test plays the dialogue, so its end is announced by hand; the 30 steps
    // before show that time alone does not end the step.
    Events::Trigger<E_DialogueFinished>();
    Step();
    EXPECT_FALSE(m->Playing());
}

// Listeners run in the order they were added, and the second step begins after both calls of the
// first, which gives 1, 2, 3 within Play itself.
TEST_F(GeneralSteps, ScriptedCallsRunInOrder) {
    std::vector<int> calls;
    auto actions = Make<ActionDelegateCinematicStep>();
    actions->actionList.AddListener([&] { calls.push_back(1); });
    actions->actionList.AddListener([&] { calls.push_back(2); });
    auto events = Make<EngineEventCinematicStep>();
    events->events.AddListener([&] { calls.push_back(3); });
    Cinematic({actions, events})->Play();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace CinematicTests

namespace CinematicTests {
namespace {

using namespace Brem;
using namespace Brem::Services;

class MusicStep : public CinematicFixture {
protected:
    MusicStep() { world->AddSystem<Engine::AudioSystem>(Engine::AudioOutput::Silent); }
    Engine::AudioSource* Source(float seconds) {
        // The clip is mono at 8000 samples a second, so the sample count sets its length: 0.5 s
        // needs 4000 samples.
        std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.1f);
        auto* source = world->CreateObject("Music")->AddComponent<Engine::AudioSource>();
        source->SetClip(Engine::AudioClip::FromSamples("tune", samples, 1, 8000));
        // Looping is on at first, so that the music test can see its step switch it off; a looping
        // source would never fall silent and the step would not end.
        source->loop = true;
        return source;
    }
};

TEST_F(MusicStep, AMusicStepPlaysItsSourceOnceAndWaitsForItToFallSilent) {
    Engine::AudioSource* source = Source(0.5f);
    auto music = Make<PlayMusicCinematicStep>();
    music->audioSource = source;
    CinematicManager* m = Cinematic({music});
    m->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->loop) << "played once";
    // The clip lasts 0.5 s, so the step must still wait at 0.4 s and be over at 0.6 s.
    StepSeconds(0.4);
    EXPECT_TRUE(m->Playing());
    StepSeconds(0.2);
    EXPECT_FALSE(m->Playing());
}

TEST_F(MusicStep, ASoundStepPlaysItsSourceAndGoesOnAtOnce) {
    // The two seconds of sound are far from over when Play returns, so an ended cinematic shows
    // that the step did not wait for them.
    Engine::AudioSource* source = Source(2);
    auto sound = Make<PlaySoundCinematicStep>();
    sound->sound = source;
    CinematicManager* m = Cinematic({sound});
    m->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(m->Playing());
}

TEST_F(MusicStep, ASkipStopsTheMusicStepsSource) {
    // Ten seconds of clip cannot run out in the few steps of this test, so silence at the end must
    // come from the skip.
    Engine::AudioSource* source = Source(10);
    auto music = Make<PlayMusicCinematicStep>();
    music->audioSource = source;
    CinematicManager* m = Cinematic({music});
    closeAtOnce = true;
    m->Play();
    Step(5);
    Events::Trigger<E_SkipCinematic>();
    Step();
    EXPECT_FALSE(m->Playing());
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace CinematicTests
