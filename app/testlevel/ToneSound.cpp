/*
 * Builds a short tone in memory and plays it through an audio source on the same object. Play
 * finds or creates the source, then asks Clip for the sound, which is made on first use and kept.
 * Later changes to the pitch or length fields therefore have no effect, while volume is read on
 * each play.
 */
#include "app/testlevel/ToneSound.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

namespace {
constexpr int kFrequency = 22050;
constexpr float kFade = 0.005f;  // seconds faded in and out, so that the tone does not click

std::shared_ptr<Engine::AudioClip> Slide(const std::string& name, float from, float to, float seconds) {
    const int count = std::max(1, static_cast<int>(seconds * kFrequency));
    std::vector<float> samples(static_cast<size_t>(count));
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kFrequency;
        const float hz = from + (to - from) * (static_cast<float>(i) / static_cast<float>(count));
        // Summing the phase step by step keeps the wave continuous while the pitch slides;
        // multiplying the current hz by the time would bend the pitch wrongly.
        phase += 2.0 * 3.14159265358979 * hz / kFrequency;
        // The smallest value wins: 0.001 s after the start gives 0.2, the middle of a long tone 1.
        const float fade = std::min({1.0f, t / kFade, (seconds - t) / kFade});
        samples[static_cast<size_t>(i)] = 0.5f * std::max(0.0f, fade) * static_cast<float>(std::sin(phase));
    }
    return Engine::AudioClip::FromSamples(name, samples, 1, kFrequency);
}
}  // namespace

const std::shared_ptr<Engine::AudioClip>& ToneSound::Clip() {
    if (!clip_) {
        // At least 0.01 s leaves just enough room for both fades.
        const float length = std::max(seconds, 0.01f);
        const std::string name = Owner().Name();
        clip_ = endHertz > 0 && endHertz != hertz ? Slide(name, hertz, endHertz, length)
                                                  : Engine::AudioClip::Tone(name, hertz, length);
    }
    return clip_;
}

void ToneSound::Play() {
    Engine::AudioSource* source = source_.Get();
    if (!source) {
        source = GetComponent<Engine::AudioSource>();
        if (!source) {
            source = Owner().AddComponent<Engine::AudioSource>();
            // Only a source made here is changed; one already on the object keeps its setting.
            source->playOnAwake = false;
        }
        source_ = source;
    }
    ++plays_;
    source->PlayOneShot(Clip(), std::clamp(volume, 0.0f, 1.0f));
}

void ToneSound::Describe(Engine::TypeBuilder<ToneSound>& t) {
    t.Field("hertz", &ToneSound::hertz)
        .Field("endHertz", &ToneSound::endHertz)
        .Field("seconds", &ToneSound::seconds)
        .Field("volume", &ToneSound::volume);
}

}  // namespace App
