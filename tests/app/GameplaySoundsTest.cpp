#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "presentation/audio/FootstepSounds.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

/// Counts the footfalls the hero's animation sends to its body.
class FootfallCounter : public Component {
public:
    int footfalls = 0;
    void PlayFootstep() { ++footfalls; }
};

/// The shipped gameplay scene, its hero up and about, with the footfalls of its body counted and
/// the sounds of its footstep source followed frame by frame.
class GameplaySounds : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        Messages::Register<FootfallCounter>("PlayFootstep", &FootfallCounter::PlayFootstep);
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Provide<IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
        steps = hero->GetComponentInChildren<FootstepSounds>();
        ASSERT_NE(steps, nullptr) << "the hero's body has no footstep sounds";
        source = steps->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        counter = steps->Owner().AddComponent<FootfallCounter>();
    }
    /// From where the hero gets up, holds right for `frames` frames (until the first look at the
    /// level takes him over); how many sounds started on the footstep source.
    int WalkRight(int frames) {
        int sounds = 0;
        bool wasPlaying = source->IsPlaying();
        float lastTime = source->Time();
        Hold(KeyCode::RightArrow);
        for (int i = 0; i < frames; ++i) {
            Step();
            const bool playing = source->IsPlaying();
            const float time = source->Time();
            if (playing && (!wasPlaying || time < lastTime)) ++sounds;
            wasPlaying = playing;
            lastTime = time;
        }
        Let(KeyCode::RightArrow);
        return sounds;
    }

    std::shared_ptr<TestSupport::RecordingEndings> endings = std::make_shared<TestSupport::RecordingEndings>();
    FootstepSounds* steps = nullptr;
    AudioSource* source = nullptr;
    FootfallCounter* counter = nullptr;
};

TEST_F(GameplaySounds, WalkingSoundsOneStepPerFootfall) {
    const int sounds = WalkRight(90);
    EXPECT_GE(counter->footfalls, 1) << "walking puts feet down";
    EXPECT_EQ(sounds, counter->footfalls);
    EXPECT_EQ(source->Clip(), steps->footstepsSound);
    ASSERT_NE(steps->footstepsSound, nullptr);
    EXPECT_EQ(steps->footstepsSound->Name(), "Footstep");
}

TEST_F(GameplaySounds, InTheSuperFormEachStepIsHeavyAndShakesTheCamera) {
    int shakes = 0;
    SceneObject* listener = world->CreateObject("Listener");
    Events::Subscribe<E_CameraShake>(listener, std::function<void(const E_CameraShake&)>([&](const E_CameraShake& e) {
                                         if (e.shakePreset.name == steps->superFootstepShake.name) ++shakes;
                                     }));
    hero->isSuperViri = true;
    const int sounds = WalkRight(90);
    EXPECT_GE(counter->footfalls, 1);
    EXPECT_EQ(sounds, counter->footfalls);
    EXPECT_EQ(shakes, counter->footfalls);
    ASSERT_NE(steps->superFootstepsSound, nullptr);
    EXPECT_EQ(source->Clip(), steps->superFootstepsSound);
}

TEST_F(GameplaySounds, TheMeadowTunePlaysThroughTheRun) {
    MusicDirector* music = MusicDirector::Instance();
    ASSERT_NE(music, nullptr) << "the gameplay scene has no music";
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Meadow");
    StepSeconds(1);  // the switch's fade and silence, on real time
    ASSERT_NE(music->CurrentClip(), nullptr);
    EXPECT_EQ(music->CurrentClip()->Name(), "Meadow");
    EXPECT_TRUE(music->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FLOAT_EQ(music->LoopAt(), 2);
}

TEST_F(GameplaySounds, StandingStillMakesNoStep) {
    Step(60);
    EXPECT_EQ(counter->footfalls, 0);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
