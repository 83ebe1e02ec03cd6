/*
 * Checks the state an audio source keeps for itself: its position, its playing and paused flags,
 * its one-shots, and the volume and filter gain it works out. The world runs the audio system on
 * its silent output, so results are read from the source's own methods and not from sound. A test
 * builds a source, calls it, and runs frames with Step; the expected times rest on 0.02 seconds a
 * frame. Calls such as Play, Stop and SetTime show in the source's state at once, while movement
 * through a clip and the system's voice count are checked after a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// A clip of `seconds` at 100 samples a second, so lengths are exact.
AudioClipRef Clip(const std::string& name, float seconds) {
    // Rounding to the nearest count keeps a product that lands just under a whole number from
    // losing a sample. At 0.1 seconds this gives 10 samples, which is five frames of playback at
    // pitch 1.
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * 100)), 0.25f);
    return AudioClip::FromSamples(name, samples, 1, 100);
}

class AudioSourceTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override { world->AddSystem<AudioSystem>(AudioOutput::Silent); }

    // The flag and the clip are set inside the batch, before it closes. The play-on-awake test
    // depends on this: it expects the source to be playing as soon as this helper returns, which
    // needs both values in place when the component wakes.
    AudioSource* MakeSource(AudioClipRef clip, bool playOnAwake = false) {
        SceneObject* o = world->CreateObject("Speaker");
        world->BeginBatch();
        AudioSource* s = o->AddComponent<AudioSource>();
        s->playOnAwake = playOnAwake;
        s->SetClip(std::move(clip));
        world->EndBatch();
        return s;
    }
};

TEST_F(AudioSourceTest, TheSilentDeviceIsUsedWhenAsked) {
    AudioSystem* audio = world->GetSystem<AudioSystem>();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsSilent());
    AudioSource* s = MakeSource(Clip("Hum", 1));
    s->Play();
    // A frame has to run before each voice count, because the system brings its voices into line
    // with the sources while the world steps, not inside Play or Stop.
    Step();
    EXPECT_EQ(audio->VoiceCount(), 1u);
    s->Stop();
    Step();
    EXPECT_EQ(audio->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlaybackMovesWithRealTimeAndPitch) {
    // Each row is one run from a fresh source. Expected time is frames * 0.02 * pitch, so pitch 2
    // over 10 frames gives 0.4 seconds. Zero and negative pitches hold the position at 0 yet still
    // count as playing, and a time scale of 0 leaves the result at 0.2.
    struct Case {
        const char* what;
        float pitch;
        float timeScale;
        int frames;      // after the frame it was started in
        float expected;  // seconds into a 10-second clip
    };
    const Case cases[] = {
        {"pitch 1", 1, 1, 10, 0.2f},
        {"pitch 2 plays twice as fast", 2, 1, 10, 0.4f},
        {"pitch 0.5", 0.5f, 1, 10, 0.1f},
        {"pitch 0 holds", 0, 1, 10, 0},
        {"a negative pitch holds", -1, 1, 10, 0},
        {"a pitch above the fastest plays at the fastest", 12, 1, 10, 0.2f * kMaxPitch},
        {"the time scale does not slow sound", 1, 0, 10, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* s = MakeSource(Clip("Long", 10));
        s->pitch = c.pitch;
        world->GetTime().timeScale = c.timeScale;
        s->Play();
        Step(c.frames);
        EXPECT_NEAR(s->Time(), c.expected, 1e-4f);
        EXPECT_TRUE(s->IsPlaying());
        // The cases share one world, so the time scale has to go back to 1 and the source has to
        // go, or the next row would start from this row's leftovers.
        world->GetTime().timeScale = 1;
        world->DestroyImmediate(&s->Owner());
    }
}

TEST_F(AudioSourceTest, AClipEndsOrLoops) {
    AudioSource* once = MakeSource(Clip("Blip", 0.1f));
    AudioSource* looped = MakeSource(Clip("Loop", 0.1f));
    looped->loop = true;
    once->Play();
    looped->Play();
    // Four frames reach 0.08 of the 0.1 seconds, so both clips are still running. The fifth
    // reaches the end, where the clip that does not loop stops and its position returns to 0.
    Step(4);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->Time(), 0.08f, 1e-4f);
    Step(1);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_FLOAT_EQ(once->Time(), 0);
    // Seven frames in all make 0.14 seconds, which the looping clip wraps by its length of 0.1 to
    // 0.04.
    Step(2);
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.04f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsStopRewindsPlayRestarts) {
    AudioSource* s = MakeSource(Clip("Song", 10));
    s->Play();
    Step(5);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->IsPaused());
    // The five frames spent paused add nothing: the position stays at 0.1, and the five after
    // UnPause bring it to 0.2 instead of starting over.
    Step(5);
    EXPECT_NEAR(s->Time(), 0.1f, 1e-4f);
    s->UnPause();
    Step(5);
    EXPECT_NEAR(s->Time(), 0.2f, 1e-4f);
    s->Play();  // while playing: from the start
    EXPECT_FLOAT_EQ(s->Time(), 0);
    Step(5);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Time(), 0);
}

TEST_F(AudioSourceTest, SeekingMovesAPlayingClipOrWhereAStoppedOneStarts) {
    AudioSource* s = MakeSource(Clip("Song", 2));
    s->SetTime(1.5f);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Time(), 1.5f);
    // Play on a stopped source keeps the position set beforehand. This differs from Play on a
    // source that is already playing, which goes back to 0.
    s->Play();
    EXPECT_FLOAT_EQ(s->Time(), 1.5f);
    s->SetTime(0.25f);
    EXPECT_FLOAT_EQ(s->Time(), 0.25f);
    struct Case {
        float seek;
        float expected;
    };
    // Seeks are held to the clip's range of 0 to 2 seconds, and NaN counts as 0. No frame runs in
    // between, so the source still reports that it is playing even after the seek to the very end.
    for (Case c : {Case{-3, 0}, Case{5, 2}, Case{NAN, 0}}) {
        s->SetTime(c.seek);
        EXPECT_NEAR(s->Time(), c.expected, 1e-5f) << c.seek;
    }
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
    AudioSource* s = MakeSource(Clip("Music", 10));
    auto blip = Clip("Blip", 0.05f);
    s->PlayOneShot(blip);
    EXPECT_TRUE(s->IsPlaying());  // a one-shot alone counts as playing
    EXPECT_FLOAT_EQ(s->Time(), 0);
    s->Play();
    s->PlayOneShot(blip, 0.5f);
    EXPECT_EQ(s->OneShotCount(), 2u);
    // Three frames cover 0.06 seconds, just past the 0.05 of the blips, so both one-shots are gone
    // while the 10-second main clip plays on.
    Step(3);
    EXPECT_EQ(s->OneShotCount(), 0u);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.06f, 1e-4f);  // the one-shots did not move the main clip

    // Asking for three more than the limit leaves the count at the limit. The check does not
    // settle which of the sounds are given up. Stop then clears the one-shots together with the
    // main clip.
    for (size_t i = 0; i < AudioSource::kMaxOneShots + 3; ++i) s->PlayOneShot(blip);
    EXPECT_EQ(s->OneShotCount(), AudioSource::kMaxOneShots);
    s->Stop();
    EXPECT_EQ(s->OneShotCount(), 0u);
    EXPECT_FALSE(s->IsPlaying());

    s->PlayOneShot(nullptr);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "was given no clip"));
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsTheMainClip) {
    AudioSource* s = MakeSource(Clip("A", 10));
    s->Play();
    s->PlayOneShot(Clip("Blip", 1));
    Step(3);
    // Changing the clip stops and rewinds the main sound but leaves the one-shot, which has 0.94
    // of its 1 second left. Play is needed again before the new clip moves.
    s->SetClip(Clip("B", 10));
    EXPECT_FLOAT_EQ(s->Time(), 0);
    EXPECT_EQ(s->OneShotCount(), 1u);
    s->SetClip(s->Clip());  // the same clip changes nothing
    s->Play();
    Step(2);
    EXPECT_EQ(s->Clip()->Name(), "B");
    EXPECT_NEAR(s->Time(), 0.04f, 1e-4f);
    // Play without a clip has to be harmless: the position just stays at 0.
    s->SetClip(nullptr);
    s->Play();
    EXPECT_FLOAT_EQ(s->Time(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    AudioSource* s = MakeSource(Clip("Ambience", 10), true);
    EXPECT_TRUE(s->IsPlaying());
    Step(3);
    // Disabling stops the sound and does not pause it. Enabling again therefore plays from 0, not
    // from the 0.06 seconds reached before.
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
    s->SetEnabled(true);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Time(), 0);
    AudioSource* quiet = MakeSource(nullptr, true);
    EXPECT_FALSE(quiet->IsPlaying());
}

// A sound asked for during a frame begins to move in the next one whether the asking
// component runs before or after the source.
class Starter : public Component {
public:
    AudioSource* target = nullptr;
    bool started = false;

protected:
    // Calls Play once, from inside a frame, so that the moment of the call relative to the
    // source's own update depends on the execution order of the derived class.
    void Update() override {
        if (!started && target) {
            target->Play();
            started = true;
        }
    }
};
class EarlyStarter : public Starter {
public:
    // Runs ahead of components with a higher order, so Play comes before the source's update in
    // the same frame.
    static constexpr int ExecutionOrder = -50;
};
class LateStarter : public Starter {
public:
    // The opposite case: the source has already had its update when Play is called.
    static constexpr int ExecutionOrder = 50;
};

TEST_F(AudioSourceTest, TheOrderOfComponentsDoesNotChangeWhereASoundIs) {
    AudioSource* a = MakeSource(Clip("A", 10));
    AudioSource* b = MakeSource(Clip("B", 10));
    world->CreateObject("E")->AddComponent<EarlyStarter>()->target = a;
    world->CreateObject("L")->AddComponent<LateStarter>()->target = b;
    // The first of the six frames is spent on starting the sound and the other five move it, which
    // gives 5 * 0.02 = 0.1 seconds for both sources. If the starting frame counted for one of
    // them, they would be 0.02 apart.
    Step(6);
    EXPECT_NEAR(a->Time(), 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(a->Time(), b->Time());
}

TEST_F(AudioSourceTest, VolumeGoesThroughMuteAndTheMixerGroups) {
    auto mixer = std::make_shared<AudioMixer>();
    auto fx = mixer->AddGroup("FX");
    // The group sits inside FX, which sits under the master, so its sound passes through three
    // levels.
    auto steps = mixer->AddGroup("Steps", fx);
    AudioSource* s = MakeSource(Clip("Step", 1));
    struct Case {
        const char* what;
        float volume;
        bool mute;
        AudioMixerGroupRef group;
        float masterDb, fxDb;
        float expected;
    };
    // Decibels turn into a factor of 10^(dB / 20), so -6.0206 dB is 0.5. Factors multiply along
    // the chain: volume 0.5 with the master and FX both at 0.5 gives 0.125 for the nested group.
    // The volume is clamped to 1 before that, and -80 dB counts as silence.
    const Case cases[] = {
        {"own volume", 0.5f, false, nullptr, 0, 0, 0.5f},
        {"clamped", 3, false, nullptr, 0, 0, 1},
        {"muted", 1, true, nullptr, 0, 0, 0},
        {"group at 0 dB", 1, false, fx, 0, 0, 1},
        {"group -6.0206 dB", 1, false, fx, 0, -6.0206f, 0.5f},
        {"master over a nested group", 0.5f, false, steps, -6.0206f, -6.0206f, 0.125f},
        {"silenced master", 1, false, steps, -80, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->volume = c.volume;
        s->mute = c.mute;
        s->outputAudioMixerGroup = c.group;
        mixer->Master()->SetVolumeDecibels(c.masterDb);
        fx->SetVolumeDecibels(c.fxDb);
        EXPECT_NEAR(s->EffectiveVolume(), c.expected, 1e-4f);
    }
}

// Scene data names a group of the game's mixer; a group given in code wins, and a name the mixer
// lacks (or no mixer at all) falls back to the default group rather than to no group.
TEST_F(AudioSourceTest, AGroupNamedInSceneDataIsFoundInTheGamesMixer) {
    auto mixer = std::make_shared<AudioMixer>();
    auto fx = mixer->AddGroup("FX");
    auto music = mixer->AddGroup("Music");
    fx->SetVolumeDecibels(-6.0206f);        // 0.5
    music->SetVolumeDecibels(-12.0412f);    // 0.25
    AudioSource* s = MakeSource(Clip("Tune", 1));
    struct Case {
        const char* what;
        AudioMixerRef gameMixer;
        std::string name;
        AudioMixerGroupRef inCode;
        float expected;
    };
    const Case cases[] = {
        {"named group", mixer, "Music", nullptr, 0.25f},
        {"the group given in code wins", mixer, "Music", fx, 0.5f},
        {"unknown name: the default group", mixer, "Choir", nullptr, 0.5f},
        {"no name: the default group", mixer, "", nullptr, 0.5f},
        {"no mixer yet: the default group", nullptr, "Music", nullptr, 0.5f},
    };
    // The defaults are set again for each row, and FX at 0.5 is the fallback. A result of 0.25 can
    // therefore come from the Music group alone, which tells a found name from a fallback.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource::SetDefaultMixer(c.gameMixer);
        AudioSource::SetDefaultOutputGroup(fx);
        s->outputGroup = c.name;
        s->outputAudioMixerGroup = c.inCode;
        EXPECT_NEAR(s->EffectiveVolume(), c.expected, 1e-4f);
    }
    // These defaults belong to the class and not to a source or the world, so they would otherwise
    // carry over into later tests.
    AudioSource::SetDefaultMixer(nullptr);
    AudioSource::SetDefaultOutputGroup(nullptr);
}

TEST_F(AudioSourceTest, TheLowPassFilterOnTheObjectMuffles) {
    AudioSource* s = MakeSource(Clip("Music", 1));
    EXPECT_FLOAT_EQ(s->HighFrequencyGain(), 1);
    auto* filter = s->Owner().AddComponent<AudioLowPassFilter>();
    EXPECT_FLOAT_EQ(s->HighFrequencyGain(), 1);  // open by default
    filter->cutoffFrequency = 600;
    EXPECT_NEAR(s->HighFrequencyGain(), 0.122f, 0.002f);
    // A disabled filter counts as no filter, although its cutoff is still 600.
    filter->SetEnabled(false);
    EXPECT_FLOAT_EQ(s->HighFrequencyGain(), 1);
}

TEST(AudioLowPassFilterTest, HighFrequenciesFallWithTheCutoff) {
    EXPECT_FLOAT_EQ(AudioLowPassFilter::HighFrequencyGain(22000), 1);
    EXPECT_FLOAT_EQ(AudioLowPassFilter::HighFrequencyGain(48000), 1);
    EXPECT_FLOAT_EQ(AudioLowPassFilter::HighFrequencyGain(NAN), 1);
    float previous = 1;
    // The cutoffs go downward, so comparing each gain with the previous one proves that it never
    // rises along the list. Zero and negative cutoffs are included to show that the gain does not
    // drop below 0.
    for (float hz : {15000.0f, 5000.0f, 2000.0f, 600.0f, 100.0f, 10.0f, 0.0f, -5.0f}) {
        float g = AudioLowPassFilter::HighFrequencyGain(hz);
        EXPECT_LE(g, previous) << hz;
        EXPECT_GE(g, 0) << hz;
        previous = g;
    }
    EXPECT_LT(AudioLowPassFilter::HighFrequencyGain(100), 0.03f);
}

}  // namespace
