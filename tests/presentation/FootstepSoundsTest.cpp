/*
 * Checks which sounds and dust the footstep component produces, both when walking animations
 * trigger it and when its methods are called directly. The fixture installs an audio device that
 * writes every started sound into a log shared with the test, so a sound can be counted by clip
 * name and its gain and pitch inspected without real output. Sounds pass from the component
 * through its audio source to that device as the world steps, which is why the log is read after a
 * step, while dust is checked directly on the particle system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PresentationFixture.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/serialization/Resources.hpp"
#include "presentation/audio/AudioSourceExtensions.hpp"
#include "presentation/audio/FootstepSounds.hpp"

namespace {

using namespace Brem;
using namespace PresentationTests;

/// What reached the output: one entry per sound started.
struct Started {
    std::string clip;
    Engine::VoiceSettings settings;
};

/// An output that notes every sound started on it and makes no sound.
class NotingDevice : public Engine::AudioDevice {
public:
    // The log is shared because the device itself is handed over to the audio system, while the
    // test goes on reading the entries.
    explicit NotingDevice(std::shared_ptr<std::vector<Started>> log) : log_(std::move(log)) {}
    bool IsSilent() const override { return true; }
    const std::string& Name() const override { return name_; }
    VoiceId Start(const Engine::AudioClipRef& clip, double, const Engine::VoiceSettings& s) override {
        // A null clip is noted under an empty name, so it still adds to the number of sounds
        // started.
        log_->push_back({clip ? clip->Name() : "", s});
        ++live_;
        // Raising the counter first makes the ids start at 1, so 0 is never handed out.
        return ++next_;
    }
    void Update(VoiceId, const Engine::VoiceSettings&) override {}
    void Seek(VoiceId, double) override {}
    void Stop(VoiceId) override {
        // The count is unsigned, so a stop with no live voice must not lower it: 0 - 1 would wrap
        // to a huge number.
        if (live_) --live_;
    }
    size_t VoiceCount() const override { return live_; }

private:
    std::shared_ptr<std::vector<Started>> log_;
    std::string name_ = "Noting";
    VoiceId next_ = 0;
    size_t live_ = 0;
};

Engine::AudioClipRef ShortClip(const std::string& name) {
    // 5 samples at 100 per second last 0.05 s, shorter than the closest footfalls in these tests,
    // about 0.14 s apart when running.
    return Engine::AudioClip::FromSamples(name, std::vector<float>(5, 0.0f), 1, 100);  // 0.05 s
}

/// The hero's body as the shipped hero has it: the hero's animator (its shipped controller and
/// clips, whose walking clips call PlayFootstep), an audio source and the footstep sounds with
/// their dust.
class FootstepSoundsTest : public PresentationFixture {
protected:
    void SetUp() override {
        world->AddSystem<Engine::AudioSystem>(std::make_unique<NotingDevice>(started));
        dust = Build("Dust", [&](Engine::SceneObject& o) {
                   auto* ps = o.AddComponent<Engine::ParticleSystem>();
                   // With playOnAwake off, dust that is playing can only have been started by a
                   // step.
                   ps->playOnAwake = false;
               })->GetComponent<Engine::ParticleSystem>();
        body = Build("Art", [&](Engine::SceneObject& o) {
            animator = o.AddComponent<Engine::Animator>();
            animator->SetRuntimeController(
                Engine::Resources::Load<Engine::RuntimeAnimatorController>("Characters/Hero/HeroAnimator"));
            source = o.AddComponent<Engine::AudioSource>();
            source->playOnAwake = false;
            // The three clips have different names, so the log shows which of them was chosen. The
            // dust is built before the body because the handle set here needs it.
            steps = o.AddComponent<FootstepSounds>();
            steps->footstepsSound = ShortClip("Step");
            steps->superFootstepsSound = ShortClip("SuperStep");
            steps->swimSound = ShortClip("Stroke");
            steps->footStepParticles = Engine::Handle<Engine::ParticleSystem>(dust);
        });
    }
    int Count(const std::string& clip) const {
        int n = 0;
        for (const Started& s : *started) n += s.clip == clip;
        return n;
    }

    std::shared_ptr<std::vector<Started>> started = std::make_shared<std::vector<Started>>();
    Engine::SceneObject* body = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::AudioSource* source = nullptr;
    Engine::ParticleSystem* dust = nullptr;
    FootstepSounds* steps = nullptr;
};

// The clips' own events call PlayFootstep; the test only plays states and counts. In one second
// WALK has footfalls at 0.1, 0.3, 0.5, 0.7 and 0.9, which makes 5, and RUN fits 3.5 passes of two,
// which makes 7.
TEST_F(FootstepSoundsTest, EachFootfallOfTheWalkingClipsSoundsOneStep) {
    struct Case {
        const char* state;
        float seconds;
        int steps;
    } cases[] = {
        {"IDLE", 1, 0},  // standing still: no step
        {"WALK", 1, 5},  // footfalls at 0.1 and 0.3 of each 0.4 s pass
        {"RUN", 1, 7},   // two footfalls in each 2/7 s pass
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        started->clear();
        // The 0 starts the state from its beginning, which the footfall times in the table are
        // counted from.
        animator->Play(c.state, -1, 0);
        StepSeconds(c.seconds);
        EXPECT_EQ(Count("Step"), c.steps);
        EXPECT_EQ(static_cast<int>(started->size()), c.steps);  // nothing else sounded
        for (const Started& s : *started) {
            EXPECT_FLOAT_EQ(s.settings.gain, 1);
            // The random source is not set in this test, so the pitch is checked against the whole
            // range, with a small margin for float rounding.
            EXPECT_GE(s.settings.pitch, 1.4f - 1e-5f);
            EXPECT_LE(s.settings.pitch, 1.6f + 1e-5f);
        }
    }
}

// Pitch is the low end plus the random value times the width of the range: a stroke at 0.5 gives
// 1.0 + 0.5 * 0.4 = 1.2, and a step at 1 gives 1.4 + 0.2 = 1.6.
TEST_F(FootstepSoundsTest, StepsAndStrokesSoundAtTheirVolumesAndPitchRanges) {
    struct Case {
        const char* what;
        bool swim;     // a stroke, else a step
        float random;  // the random source's value in [0, 1]
        const char* clip;
        float volume, pitch;
    } cases[] = {
        {"lowest step", false, 0, "Step", 1, 1.4f},        {"highest step", false, 1, "Step", 1, 1.6f},
        {"lowest stroke", true, 0, "Stroke", 0.5f, 1.0f},  {"middle stroke", true, 0.5f, "Stroke", 0.5f, 1.2f},
        {"highest stroke", true, 1, "Stroke", 0.5f, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        started->clear();
        const float value = c.random;
        // The source is installed through a static call, so the lambda keeps its own copy of the
        // value and does not depend on this loop's variables.
        AudioSourceExtensions::SetRandomSource([value] { return value; });
        if (c.swim) steps->PlaySwimming();
        else steps->PlayFootstep();
        Step();
        EXPECT_EQ(source->Clip()->Name(), c.clip);
        EXPECT_FLOAT_EQ(source->volume, c.volume);
        EXPECT_NEAR(source->pitch, c.pitch, 1e-5f);
        EXPECT_EQ(Count(c.clip), 1);
    }
}

TEST_F(FootstepSoundsTest, AStepRaisesDustAndAStrokeDoesNot) {
    // The stroke has to come first: after a step the dust would already be playing and the check
    // would prove nothing.
    steps->PlaySwimming();
    EXPECT_FALSE(dust->IsPlaying());
    steps->PlayFootstep();
    EXPECT_TRUE(dust->IsPlaying());
}

TEST_F(FootstepSoundsTest, ABodyWithoutAnAudioSourceStillRaisesDust) {
    Engine::SceneObject* mute = Build("Mute Art", [&](Engine::SceneObject& o) {
        auto* s = o.AddComponent<FootstepSounds>();
        s->footstepsSound = ShortClip("Step");
        s->footStepParticles = Engine::Handle<Engine::ParticleSystem>(dust);
    });
    mute->GetComponent<FootstepSounds>()->PlayFootstep();
    // Neither call may fail for want of a source, and the stroke must not stop the dust raised by
    // the step before it.
    mute->GetComponent<FootstepSounds>()->PlaySwimming();
    Step();
    EXPECT_TRUE(dust->IsPlaying());
    EXPECT_EQ(Count("Step"), 0);
}

}  // namespace
