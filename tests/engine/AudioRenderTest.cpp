// What comes out of OpenAL for what the sources ask: a pitch that resamples, a jump that starts
// the sound where asked, a low-pass filter that takes the highs away. The output is OpenAL's
// own mix, rendered into memory instead of a speaker.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

constexpr int kRate = 44100;

class AudioRender : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        auto device = OpenOpenAlRenderDevice(kRate);
        if (!device) GTEST_SKIP() << "this OpenAL cannot render into memory";
        output = device.get();
        world->AddSystem<AudioSystem>(std::move(device));
    }

    AudioSource* Play(AudioClipRef clip) {
        AudioSource* s = world->CreateObject("Speaker")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = true;
        s->SetClip(std::move(clip));
        s->Play();
        return s;
    }

    std::vector<float> Render(double seconds) {
        std::vector<float> out(static_cast<size_t>(seconds * kRate));
        EXPECT_TRUE(output->Render(out.data(), out.size()));
        return out;
    }
    static double Frequency(const std::vector<float>& s) {
        int crossings = 0;
        for (size_t i = 1; i < s.size(); ++i)
            if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
        return crossings / 2.0 / (static_cast<double>(s.size()) / kRate);
    }
    static double Rms(const std::vector<float>& s) {
        double sum = 0;
        for (float v : s) sum += static_cast<double>(v) * v;
        return std::sqrt(sum / static_cast<double>(s.size()));
    }

    AudioDevice* output = nullptr;
};

TEST_F(AudioRender, APitchPlaysTheClipFasterOrSlowerAndSoHigherOrLower) {
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(pitch);
        AudioSource* s = Play(AudioClip::Tone("A", 440, 2, 0.5f, 22050));
        s->pitch = pitch;
        Step();
        Render(0.05);  // past the start
        EXPECT_NEAR(Frequency(Render(0.5)), 440 * pitch, 440 * pitch * 0.03);
        world->DestroyImmediate(&s->Owner());
        Step();
    }
}

TEST_F(AudioRender, AJumpStartsTheSoundWhereItWasAsked) {
    // Half a second of silence, then a tone.
    std::vector<float> samples(kRate, 0);
    for (size_t i = kRate / 2; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(2 * Pi * 1000 * static_cast<float>(i) / kRate);
    auto clip = AudioClip::FromSamples("Late", samples, 1, kRate);
    AudioSource* s = Play(clip);
    s->loop = false;
    Step();
    EXPECT_LT(Rms(Render(0.2)), 1e-4);  // from the start: silence
    s->SetTime(0.6f);
    Step();
    EXPECT_GT(Rms(Render(0.1)), 0.2);  // after the jump: the tone at once
    EXPECT_NEAR(s->Time(), 0.62f, 1e-3f);
}

TEST_F(AudioRender, ATweenedCutoffTakesTheHighsAway) {
    AudioSource* s = Play(AudioClip::Tone("High", 8000, 3, 0.5f, kRate));
    auto* filter = s->Owner().AddComponent<AudioLowPassFilter>();
    Step();
    Render(0.05);
    const double open = Rms(Render(0.25));
    ASSERT_GT(open, 0.2);
    dt = 0.05f;
    Tweens::Cutoff(*filter, 600, 0.25);
    Step(6);
    Render(0.05);
    const double muffled = Rms(Render(0.25));
    EXPECT_LT(muffled, open * 0.3);
    Tweens::Cutoff(*filter, AudioLowPassFilter::kOpenCutoff, 0.25);
    Step(6);
    Render(0.05);
    EXPECT_NEAR(Rms(Render(0.25)), open, open * 0.05);
}

}  // namespace
