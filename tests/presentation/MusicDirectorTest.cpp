/*
 * Drives the music through the static calls of MusicDirector and checks the audio source and the
 * low-pass filter it controls. A switch fades the old clip out, keeps a short silence and then
 * starts the new one, while the clip name changes at once. Switches and the filter run on real
 * time and go on while the game is paused, whereas a stop waits for game time. The waits in the
 * tests are therefore chosen to fall just before or just after the end of a phase. A negative time
 * asks for the default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PresentationFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "presentation/audio/MusicDirector.hpp"

namespace {

using namespace Brem;
using namespace PresentationTests;

/// A silent clip of `seconds` (100 samples a second keeps it small).
Engine::AudioClipRef Clip(const std::string& name, float seconds) {
    // One channel at 100 samples a second, so a clip of 4 s takes 400 zeros.
    std::vector<float> samples(static_cast<size_t>(seconds * 100), 0.0f);
    return Engine::AudioClip::FromSamples(name, samples, 1, 100);
}

/// The scene's director on an object with the music source (made first, so the source has
/// moved for the frame when the director looks at it) and the low-pass filter.
class MusicDirectorTest : public PresentationFixture {
protected:
    void SetUp() override {
        Build("Music", [&](Engine::SceneObject& o) {
            source = o.AddComponent<Engine::AudioSource>();
            // Off, so that a playing source is always the director's work.
            source->playOnAwake = false;
            filter = o.AddComponent<Engine::AudioLowPassFilter>();
            // Differs from the open value of 22000, so the first test can tell that the director
            // set it on waking.
            filter->cutoffFrequency = 5000;
            director = o.AddComponent<MusicDirector>();
        });
        Step();
    }
    Engine::AudioSource* source = nullptr;
    Engine::AudioLowPassFilter* filter = nullptr;
    MusicDirector* director = nullptr;
};

TEST_F(MusicDirectorTest, WakesAsTheSceneInstanceWithTheFilterOpen) {
    EXPECT_EQ(MusicDirector::Instance(), director);
    EXPECT_FLOAT_EQ(filter->cutoffFrequency, 22000);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "");
    world->DestroyImmediate(&director->Owner());
    EXPECT_EQ(MusicDirector::Instance(), nullptr);
    // Without an instance the static calls have to do nothing, so code may call them in a scene
    // that has no director.
    EXPECT_NO_THROW(MusicDirector::SwitchMusic(Clip("a", 1), 0, -1));
    EXPECT_NO_THROW(MusicDirector::StopMusic(-1));
    EXPECT_NO_THROW(MusicDirector::LowPassFilter(true));
    EXPECT_NO_THROW(MusicDirector::StuckMusic());
}

TEST_F(MusicDirectorTest, SwitchFadesOutWaitsAndStartsTheNewClip) {
    Engine::AudioClipRef first = Clip("first", 4), second = Clip("second", 4);
    MusicDirector::SwitchMusic(first, 0, -1);
    // Even the first switch, with nothing to fade, takes the full 0.35 s before its clip starts.
    StepSeconds(0.4);
    ASSERT_EQ(source->Clip(), first);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->volume, 1);
    EXPECT_TRUE(source->loop);

    MusicDirector::SwitchMusic(second, -1, -1);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "second") << "named at once";
    // 0.71 of 0.35 s is 0.2485 s, so the fade is just over and about 0.1 s of silence remains.
    StepSeconds(0.25);  // the default fade-out: 0.71 of 0.35 s
    EXPECT_EQ(source->Clip(), first);
    EXPECT_NEAR(source->volume, 0, 1e-4);
    StepSeconds(0.05);
    EXPECT_EQ(source->Clip(), first) << "0.1 s of silence before the new clip";
    // Now 0.4 s after the switch, past the 0.35 s it takes.
    StepSeconds(0.1);
    EXPECT_EQ(source->Clip(), second);
    EXPECT_FLOAT_EQ(source->volume, 1);
    EXPECT_FALSE(source->loop) << "a negative loop point plays the clip once";
    EXPECT_FLOAT_EQ(director->LoopAt(), 0);
    // Longer than the 4 s clip, which would still be playing if it looped.
    StepSeconds(4.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(MusicDirectorTest, AfterTheFirstPassTheIntroIsSkipped) {
    // A 2 s clip with its loop at 0.5 s: 0 -> 2 once, then 0.5 -> 2 over and over.
    MusicDirector::SwitchMusic(Clip("intro", 2), 0.5f, -1);
    StepSeconds(0.36);
    ASSERT_TRUE(director->FirstLoop());
    // The clip has now played for about 0.6 s, which is beyond its loop point at 0.5 s but short
    // of its end.
    StepSeconds(0.6);
    EXPECT_FALSE(director->FirstLoop()) << "past the loop point";
    // Higher than any position in the 2 s clip, so the first frame replaces it.
    float lowest = 10;
    // 300 frames are 5 s, enough for several passes of 1.5 s each.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        lowest = std::min(lowest, source->Time());
    }
    EXPECT_GE(lowest, 0.5f) << "a wrap is caught in the frame it happens";
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MusicDirectorTest, LoopPointZeroLoopsTheWholeClip) {
    MusicDirector::SwitchMusic(Clip("whole", 1), 0, -1);
    StepSeconds(0.36);
    float lowest = 10;
    // Two seconds of a 1 s clip, so it has to wrap, and the lowest position shows that it went
    // back to the start.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        lowest = std::min(lowest, source->Time());
    }
    EXPECT_LT(lowest, 0.1f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MusicDirectorTest, TwoSwitchesInOneFrame) {
    Engine::AudioClipRef a = Clip("a", 4), b = Clip("b", 4);
    MusicDirector::SwitchMusic(Clip("before", 4), 0, -1);
    StepSeconds(1);
    MusicDirector::SwitchMusic(a, 0, -1);
    MusicDirector::SwitchMusic(b, 0, -1);
    // The first completed at once: its clip is on, from its start at full volume.
    EXPECT_EQ(source->Clip(), a);
    EXPECT_FLOAT_EQ(source->volume, 1);
    EXPECT_FLOAT_EQ(source->Time(), 0);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "b");
    // About half of the 0.25 s fade, so the volume is on its way down.
    StepSeconds(0.12);
    EXPECT_LT(source->volume, 1) << "the second fades the first's clip out";
    // 0.37 s after the switch in all, just past its 0.35 s.
    StepSeconds(0.25);
    EXPECT_EQ(source->Clip(), b);
}

TEST_F(MusicDirectorTest, SwitchToNoClipStopsTheSource) {
    MusicDirector::SwitchMusic(Clip("a", 4), 0, -1);
    StepSeconds(0.4);
    MusicDirector::SwitchMusic(nullptr, 0, 0.1f);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "");
    StepSeconds(0.25);
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(MusicDirectorTest, SwitchWhilePausedCompletesOnRealTime) {
    Engine::Time::SetTimeScale(0);
    Engine::AudioClipRef clip = Clip("paused", 4);
    MusicDirector::SwitchMusic(clip, 0, -1);
    // 0.3 s falls short of the 0.35 s a switch takes, and the next 0.06 s go past it. The time
    // scale is 0, so game time would not have moved at all.
    StepSeconds(0.3);
    EXPECT_EQ(source->Clip(), nullptr);
    StepSeconds(0.06);
    EXPECT_EQ(source->Clip(), clip) << "0.35 s of real time";
}

TEST_F(MusicDirectorTest, StopWhilePausedHoldsUntilTheGameRuns) {
    MusicDirector::SwitchMusic(Clip("a", 10), 0, -1);
    StepSeconds(0.4);
    Engine::Time::SetTimeScale(0);
    MusicDirector::StopMusic(-1);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "");
    // A whole real second without any game time, so the fade must not have begun.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(source->volume, 1);
    Engine::Time::SetTimeScale(1);
    // Longer than the default fade, which now runs because the game does.
    StepSeconds(0.3);
    EXPECT_NEAR(source->volume, 0, 1e-4);
    EXPECT_TRUE(source->IsPlaying()) << "the clip plays on silently";
}

TEST_F(MusicDirectorTest, PauseMenuOpenedAndClosedQuickly) {
    Engine::Time::SetTimeScale(0);  // the pause menu stops the game
    MusicDirector::LowPassFilter(true);
    StepSeconds(0.1);
    EXPECT_LT(filter->cutoffFrequency, 22000);
    EXPECT_GT(filter->cutoffFrequency, 600);
    MusicDirector::LowPassFilter(false);
    // Closing finishes the first tween at its end value of 600 and then opens the filter from
    // there, so the sweep does not start from a value halfway.
    EXPECT_FLOAT_EQ(filter->cutoffFrequency, 600) << "the open's tween completes first";
    StepSeconds(0.1);
    EXPECT_GT(filter->cutoffFrequency, 600);
    EXPECT_LT(filter->cutoffFrequency, 22000);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(filter->cutoffFrequency, 22000);
}

TEST_F(MusicDirectorTest, StuckMusicFreezesThePlayPosition) {
    MusicDirector::SwitchMusic(Clip("a", 10), 0, -1);
    StepSeconds(1);
    MusicDirector::StuckMusic();
    const float frozen = source->Time();
    StepSeconds(1);
    // One frame of play is allowed between reading the position and the freeze taking hold.
    EXPECT_NEAR(source->Time(), frozen, 1.0f / 60 + 1e-4);
    EXPECT_TRUE(director->stuck);
}

TEST_F(MusicDirectorTest, FadeoutMusicStopsOverItsTime) {
    MusicDirector::SwitchMusic(Clip("a", 10), 0, -1);
    StepSeconds(0.4);
    FadeoutMusic* fade = nullptr;
    Build("Fade", [&](Engine::SceneObject& o) { fade = o.AddComponent<FadeoutMusic>(); });
    // The message finds its method by name, so this text has to match the name in the component.
    fade->Owner().SendMessage("Activate_");
    StepSeconds(1.5);
    // The two checks bracket the length of the fade: still audible after 1.5 s and silent after
    // 3.1 s.
    EXPECT_GT(source->volume, 0.2f);
    StepSeconds(1.6);
    EXPECT_NEAR(source->volume, 0, 1e-4);
}

TEST_F(MusicDirectorTest, ANewSceneStartsFromItsOwnSourcesClipName) {
    MusicDirector::SwitchMusic(Clip("earlier scene", 4), 0, -1);
    ASSERT_EQ(MusicDirector::CurrentClipName(), "earlier scene");
    // The old name was set through static calls, so this shows that it does not carry over into
    // the next scene.
    world->DestroyImmediate(&director->Owner());
    Build("Music", [&](Engine::SceneObject& o) {
        auto* s = o.AddComponent<Engine::AudioSource>();
        // The clip is set before the director is added, as the director takes its first name from
        // it.
        s->SetClip(Clip("theme", 4));
        o.AddComponent<MusicDirector>();
    });
    EXPECT_EQ(MusicDirector::CurrentClipName(), "theme");
}

}  // namespace
