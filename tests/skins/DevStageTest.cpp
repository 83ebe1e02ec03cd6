/*
 * Runs a cinematic stage of five walking developers through its show, hide and shot, frame by
 * frame. Build() wires the stage, its sound and the developers, then takes one step, after which
 * the stage has put itself away. Each test then calls Show(), Hide() or Shoot(), advances
 * simulated time and reads positions, visibility or the scene service's exit count. Killed
 * developers are reported before Build(), while showAnyway is set between Build() and Show().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "JailFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "skins/cardgame/ShotgunDevAnimation.hpp"
#include "skins/cardgame/ShotgunDevAnimations.hpp"
#include "skins/cardgame/ShotgunDevController.hpp"
#include "skins/cardgame/ShotgunDevsCinematicStageController.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// A stage of the five developers built in code: each walks from x = 10 + i to x = i on its own
/// animation asset; the stage's shot clip lasts one second.
class Stage : public SkinsTests::JailFixture {
protected:
    void Build() {
        Engine::SceneObject* o = world->CreateObject("Stage");
        world->BeginBatch();
        sound = o->AddComponent<Engine::AudioSource>();
        sound->playOnAwake = false;
        // 100 samples on one channel at 100 samples a second make the one second that the shot
        // test counts on.
        sound->SetClip(Engine::AudioClip::FromSamples("shot", std::vector<float>(100, 0.0f), 1, 100));
        stage = o->AddComponent<ShotgunDevsCinematicStageController>();
        for (int i = 0; i < 5; ++i) {
            Engine::SceneObject* d = world->CreateObject("Developer " + std::to_string(i), &o->GetTransform());
            // Matches initialPosition below, so a developer who is never animated still reads x =
            // 10 + i.
            d->GetTransform().SetLocalPosition({10.0f + static_cast<float>(i), 0, 0});
            auto* dev = d->AddComponent<ShotgunDevController>();
            dev->developer = static_cast<Developer>(i);
            auto* poses = d->AddComponent<ShotgunDevAnimations>();
            poses->animation = std::make_shared<ShotgunDevWalkAnimation>();
            poses->initialPosition = {10.0f + static_cast<float>(i), 0};
            poses->finalPosition = {static_cast<float>(i), 0};
            stage->shotgunDevs.emplace_back(dev);
            devs.push_back(dev);
        }
        world->EndBatch();
        Step();
    }
    // Rounds to whole frames of 1/60 s, because truncating a product just under a whole number
    // would lose a frame: 0.45 s becomes 27 steps.
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) Step();
    }
    float X(int i) const { return devs[static_cast<size_t>(i)]->GetTransform().LocalPosition().x; }

    ShotgunDevsCinematicStageController* stage = nullptr;
    Engine::AudioSource* sound = nullptr;
    std::vector<ShotgunDevController*> devs;
};

TEST_F(Stage, ItHidesItselfWhenItStarts) {
    Build();
    EXPECT_FALSE(stage->Owner().ActiveSelf());
    EXPECT_FALSE(stage->Animating());
}

TEST_F(Stage, TheLivingDevelopersWalkToTheirPlacesOneAfterAnother) {
    KilledDevs().Report(Developer::Quessan);
    Build();
    stage->Show();
    EXPECT_TRUE(stage->Owner().ActiveSelf());
    EXPECT_TRUE(stage->Animating());
    EXPECT_FALSE(devs[1]->Visible()) << "the killed developer stays off the stage";
    // Three frames are 0.05 s, too short for a second developer to set off.
    Step(3);
    int moving = 0;
    for (int i : {0, 2, 3, 4}) moving += X(i) < 10.0f + static_cast<float>(i) ? 1 : 0;
    EXPECT_EQ(moving, 1) << "one developer starts at a time";
    // Four developers: at most 4 x 0.6 s of intervals and the last one's 1.3 s.
    StepSeconds(3.8f);
    // The 228 frames of 3.8 s outlast the longest case, 4 x 0.6 + 1.3 = 3.7 s.
    EXPECT_FALSE(stage->Animating());
    for (int i : {0, 2, 3, 4}) EXPECT_NEAR(X(i), static_cast<float>(i), 1e-3) << "developer " << i;
    // Developer 1 was killed, so he keeps the x = 10 + 1 that Build() gave him.
    EXPECT_NEAR(X(1), 11, 1e-6);
}

TEST_F(Stage, WithEveryDeveloperDeadNoOneIsAnimated) {
    for (int i = 0; i < 5; ++i) KilledDevs().Report(static_cast<Developer>(i));
    Build();
    stage->Show();
    // Even an empty show counts as animating until the next frame runs its sequence.
    EXPECT_TRUE(stage->Animating());
    Step();
    EXPECT_FALSE(stage->Animating()) << "done at the sequence's start";
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(devs[static_cast<size_t>(i)]->Visible());
        EXPECT_NEAR(X(i), 10.0f + static_cast<float>(i), 1e-6);
    }
}

TEST_F(Stage, ShowingAnywayKeepsTheDeadOnTheStage) {
    for (int i = 0; i < 5; ++i) KilledDevs().Report(static_cast<Developer>(i));
    Build();
    for (auto* dev : devs) dev->showAnyway = true;
    stage->Show();
    // Five walkers need at most 5 x 0.6 + 1.3 = 4.3 s.
    StepSeconds(5);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(X(i), static_cast<float>(i), 1e-3) << i;
}

TEST_F(Stage, HidingDuringTheShowFinishesTheShowFirst) {
    Build();
    stage->Show();
    StepSeconds(0.2f);
    stage->Hide();
    // Twelve frames in, the walk is still running, so the hide has to wait for it.
    EXPECT_TRUE(stage->Animating());
    StepSeconds(4.5f);
    EXPECT_FALSE(stage->Animating());
    EXPECT_FALSE(stage->Owner().ActiveSelf()) << "the hide's end puts the stage away";
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(X(i), 10.0f + static_cast<float>(i), 1e-3) << "back at the side: " << i;
}

TEST_F(Stage, TheShotEndsTheRunOnceAfterTheClosedScreensDelay) {
    Build();
    stage->Show();
    stage->Shoot();
    stage->Shoot();
    // The screen closes at once here: 0.5 s, the one-second shot, 0.3 s.
    StepSeconds(0.45f);
    EXPECT_FALSE(sound->IsPlaying());
    StepSeconds(0.1f);
    EXPECT_TRUE(sound->IsPlaying()) << "the shot after half a second";
    StepSeconds(1.2f);
    // 1.75 s have passed, just short of 0.5 + 1 + 0.3 = 1.8 s; the next six frames cross that
    // mark.
    EXPECT_EQ(sceneService->exitGameplay, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(sceneService->exitGameplay, 1);
    EXPECT_TRUE(endings->finalized.empty()) << "no ending";
    // Long enough for a second shot to show itself, had it been queued behind the first.
    StepSeconds(3);
    EXPECT_EQ(sceneService->exitGameplay, 1) << "a second shot changes nothing";
}

}  // namespace
