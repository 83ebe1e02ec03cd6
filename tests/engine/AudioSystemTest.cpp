/*
 * Checks what the audio system asks of its output device. A recording device stands in for a real
 * one and writes each start, settings update, seek and stop into a shared record, which the tests
 * read after running frames. Sources are changed first, then Step lets the system compare them
 * with its voices and pass the differences on. Stopped voices stay in the record, so a test can
 * tell a voice that carried on from one that was replaced.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Adding a half before the cast rounds to the nearest sample count, so 0.1 seconds becomes exactly
// 10 samples.
AudioClipRef Clip(const std::string& name, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 100 + 0.5f), 0.25f);
    return AudioClip::FromSamples(name, samples, 1, 100);
}

// Keeps what the audio system asked of the output, voice by voice.
struct Recording {
    struct Voice {
        std::string clip;
        double startOffset = 0;
        std::vector<double> seeks;
        VoiceSettings settings;
        bool stopped = false;
    };
    std::map<AudioDevice::VoiceId, Voice> voices;
    // Ids come out in ascending order because the map is sorted, and the device hands them out
    // counting up. Position 0 is therefore the voice that was started first, which the tests with
    // several voices rely on.
    std::vector<AudioDevice::VoiceId> Live() const {
        std::vector<AudioDevice::VoiceId> ids;
        for (auto& [id, v] : voices)
            if (!v.stopped) ids.push_back(id);
        return ids;
    }
    // Expects exactly one live voice. With none, it looks up id 0, which the device never hands
    // out, so the lookup throws and ends the test instead of returning a made-up voice.
    const Voice& Only() const {
        auto live = Live();
        EXPECT_EQ(live.size(), 1u);
        return voices.at(live.empty() ? 0 : live.front());
    }
};

class RecordingDevice : public AudioDevice {
public:
    explicit RecordingDevice(std::shared_ptr<Recording> r) : keep_(r), r_(*r) {}
    bool IsSilent() const override { return true; }
    const std::string& Name() const override { return name_; }
    VoiceId Start(const AudioClipRef& clip, double offset, const VoiceSettings& s) override {
        // Counting starts at 1, which keeps 0 free to mean no voice in the record's lookup.
        const VoiceId id = ++next_;
        r_.voices[id] = {clip ? clip->Name() : "", offset, {}, s, false};
        return id;
    }
    // Looking the voice up with at() makes an update, seek or stop for an id that was never
    // started throw, where operator[] would quietly add a voice.
    void Update(VoiceId id, const VoiceSettings& s) override { r_.voices.at(id).settings = s; }
    void Seek(VoiceId id, double offset) override { r_.voices.at(id).seeks.push_back(offset); }
    // The entry is marked and not erased, so its seeks and last settings can still be examined.
    void Stop(VoiceId id) override { r_.voices.at(id).stopped = true; }
    size_t VoiceCount() const override { return r_.Live().size(); }

private:
    std::shared_ptr<Recording> keep_;  // the world, and so the device, outlives the test's members
    Recording& r_;
    std::string name_ = "Recording";
    VoiceId next_ = 0;
};

class AudioSystemTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override { world->AddSystem<AudioSystem>(std::make_unique<RecordingDevice>(shared)); }

    AudioSource* MakeSource(AudioClipRef clip) {
        SceneObject* o = world->CreateObject("Speaker");
        AudioSource* s = o->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->SetClip(std::move(clip));
        return s;
    }

    std::shared_ptr<Recording> shared = std::make_shared<Recording>();
    // Declared after the pointer it refers to, since members are initialised in order of
    // declaration.
    Recording& rec = *shared;
};

TEST_F(AudioSystemTest, ASoundStartsOnTheDeviceAtTheEndOfTheFrameAndStopsWhenItEnds) {
    AudioSource* s = MakeSource(Clip("Blip", 0.1f));
    s->Play();
    // Play by itself does not reach the device; the voice is started during the frame that
    // follows.
    EXPECT_TRUE(rec.Live().empty());
    Step();
    const auto& v = rec.Only();
    EXPECT_EQ(v.clip, "Blip");
    EXPECT_NEAR(v.startOffset, s->Time(), 1e-6);  // where the source is at the end of the frame
    // With the first frame this makes 0.12 seconds, past the clip's 0.1. The record still holds
    // one voice in total, so the system did not start a second one on the way.
    Step(5);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(rec.Live().empty());
    EXPECT_EQ(rec.voices.size(), 1u);
}

TEST_F(AudioSystemTest, SettingsFollowTheSource) {
    auto mixer = std::make_shared<AudioMixer>();
    auto fx = mixer->AddGroup("FX");
    fx->SetVolumeDecibels(-6.0206f);
    AudioSource* s = MakeSource(Clip("Song", 10));
    s->outputAudioMixerGroup = fx;
    s->volume = 0.8f;
    s->pitch = 1.5f;
    s->loop = true;
    s->Owner().AddComponent<AudioLowPassFilter>()->cutoffFrequency = 600;
    s->Play();
    s->PlayOneShot(Clip("Blip", 1), 0.5f);
    Step();
    // The main clip's voice is started before the one-shot's, so it comes first in the list.
    ASSERT_EQ(rec.Live().size(), 2u);
    const auto& main = rec.voices.at(rec.Live()[0]);
    const auto& shot = rec.voices.at(rec.Live()[1]);
    // The main gain is volume 0.8 times 0.5 for the group, which is 0.4. The one-shot's own scale
    // of 0.5 brings that to 0.2. Looping applies to the main clip and not to the one-shot, though
    // both come from the same source.
    EXPECT_NEAR(main.settings.gain, 0.4f, 1e-4f);
    EXPECT_NEAR(shot.settings.gain, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(main.settings.pitch, 1.5f);
    EXPECT_TRUE(main.settings.looping);
    EXPECT_FALSE(shot.settings.looping);
    EXPECT_NEAR(main.settings.highFrequencyGain, AudioLowPassFilter::HighFrequencyGain(600), 1e-6f);
    EXPECT_FALSE(main.settings.paused);

    // Pausing keeps the voice alive with its paused flag set, and settings go on reaching it: with
    // the group back at 0 dB the gain becomes 0.8.
    s->Pause();
    fx->SetVolumeDecibels(0);
    Step();
    EXPECT_TRUE(rec.voices.at(rec.Live()[0]).settings.paused);
    EXPECT_NEAR(rec.voices.at(rec.Live()[0]).settings.gain, 0.8f, 1e-4f);
}

TEST_F(AudioSystemTest, JumpsAndRestartsReachTheDevice) {
    AudioSource* s = MakeSource(Clip("Song", 10));
    s->SetTime(2);
    s->Play();
    Step();
    const auto first = rec.Live();
    ASSERT_EQ(first.size(), 1u);
    // The position set before Play plus the one frame that has run: 2 + 0.02.
    EXPECT_NEAR(rec.voices.at(first[0]).startOffset, 2.02, 1e-6);
    Step();
    EXPECT_TRUE(rec.voices.at(first[0]).seeks.empty());  // playing on is not a jump
    s->SetTime(5);
    Step();
    ASSERT_EQ(rec.voices.at(first[0]).seeks.size(), 1u);
    // The seek carries the position at the end of the frame, so a jump to 5 arrives as 5.02.
    EXPECT_NEAR(rec.voices.at(first[0]).seeks[0], 5.02, 1e-6);
    s->Play();  // a restart is a new voice
    Step();
    EXPECT_TRUE(rec.voices.at(first[0]).stopped);
    EXPECT_EQ(rec.Live().size(), 1u);
    EXPECT_NE(rec.Live()[0], first[0]);
    EXPECT_NEAR(rec.Only().startOffset, 0.02, 1e-6);
}

TEST_F(AudioSystemTest, VoicesOfDisabledInactiveOrDestroyedSourcesStop) {
    struct Case {
        const char* what;
        // Plain function pointers are enough because the lambdas capture nothing; each gets the
        // world and the source it has to silence.
        void (*end)(World&, AudioSource&);
    };
    const Case cases[] = {
        {"disabled", [](World&, AudioSource& s) { s.SetEnabled(false); }},
        {"object inactive", [](World&, AudioSource& s) { s.Owner().SetActive(false); }},
        {"destroyed", [](World& w, AudioSource& s) { w.Destroy(&s.Owner()); }},
        {"clip taken away", [](World&, AudioSource& s) { s.SetClip(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* s = MakeSource(Clip("Hum", 10));
        s->Play();
        Step();
        // The sources of earlier rows may still exist, but their voices have stopped, so one live
        // voice means that this row's source started its own.
        ASSERT_EQ(rec.Live().size(), 1u);
        // The source must not be used after the next frame, since one of the rows destroys its
        // object.
        c.end(*world, *s);
        Step();
        EXPECT_TRUE(rec.Live().empty());
    }
}

TEST_F(AudioSystemTest, FadesPitchBendsAndCutoffChangesReachTheDeviceFrameByFrame) {
    auto mixer = std::make_shared<AudioMixer>();
    auto music = mixer->AddGroup("Music");
    AudioSource* s = MakeSource(Clip("Song", 10));
    s->outputAudioMixerGroup = music;
    auto* filter = s->Owner().AddComponent<AudioLowPassFilter>();
    s->Play();
    Step();
    // At 0.02 seconds a frame the 0.1-second tweens last five frames. Linear easing changes the
    // values evenly, so the loop can demand a lower gain and a higher pitch after every frame.
    Tweens::Volume(*s, 0.5f, 0.1).SetEase(Ease::Linear);
    Tweens::Pitch(*s, 2, 0.1).SetEase(Ease::Linear);
    Tweens::Cutoff(*filter, 600, 0.1).SetEase(Ease::Linear);
    Tweens::MixerVolume(music, -6.0206f, 0.1).SetEase(Ease::Linear);
    float lastGain = rec.Only().settings.gain, lastPitch = rec.Only().settings.pitch;
    for (int i = 0; i < 5; ++i) {
        Step();
        const VoiceSettings& now = rec.Only().settings;
        EXPECT_LT(now.gain, lastGain);
        EXPECT_GT(now.pitch, lastPitch);
        lastGain = now.gain;
        lastPitch = now.pitch;
    }
    // The source's volume and the group's gain have both reached 0.5, and their product is what
    // the device gets.
    EXPECT_NEAR(rec.Only().settings.gain, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(rec.Only().settings.pitch, 2);
    EXPECT_NEAR(rec.Only().settings.highFrequencyGain, AudioLowPassFilter::HighFrequencyGain(600), 1e-6f);
}

TEST(AudioSystemOutputTest, TheSilentOutputNeverOpensADevice) {
    AudioSystem silent(AudioOutput::Silent);
    EXPECT_TRUE(silent.IsSilent());
    EXPECT_EQ(silent.Device().Name(), "Silent");
}

}  // namespace
