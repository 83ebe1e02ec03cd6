/*
 * Keeps the playing state of a source: one main voice, a list of one-shots and a single pause flag
 * that holds them all. Play, PlayOneShot and SetTime change that state and stamp it with fresh
 * serials, by which the audio system notices new sounds and jumps. Update moves the voices on by
 * real time and drops those that reach their end. The default mixer and default output group are
 * shared by all sources and are consulted whenever a source's volume is worked out.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

// One counter serves every source, for starts and seeks alike. The first value is 1, so 0 is left
// to mean that a voice has not been started or moved.
uint64_t AudioSource::NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

int64_t AudioSource::CurrentFrame() const { return GetWorld().GetTime().frameCount; }

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    mainActive_ = false;
    main_ = Voice{};
    startAt_ = 0;
    // The pause covers the one-shots too, so it is lifted only when none is left to hold.
    if (oneShots_.empty()) paused_ = false;
}

void AudioSource::Play() {
    paused_ = false;
    if (!clip_) return;
    // A position set by SetTime counts only when the clip is stopped; Play on a playing or paused
    // clip restarts it at 0. The new serial below makes the audio system replace the old device
    // voice.
    const double from = mainActive_ ? 0.0 : startAt_;
    main_.clip = clip_;
    main_.time = from;
    main_.volumeScale = 1;
    main_.serial = NextSerial();
    main_.seekSerial = 0;
    main_.startFrame = CurrentFrame();
    mainActive_ = true;
    startAt_ = 0;
}

void AudioSource::Stop() {
    mainActive_ = false;
    main_ = Voice{};
    oneShots_.clear();
    paused_ = false;
    startAt_ = 0;
}

void AudioSource::Pause() {
    // With nothing to hold the flag stays off, otherwise a later one-shot would start out frozen.
    if (mainActive_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(AudioClipRef clip, float volumeScale) {
    if (!clip) {
        Console::Warning("PlayOneShot on '" + Owner().Name() + "' was given no clip");
        return;
    }
    // New one-shots are appended, so the front is the oldest: with 16 held, the next one pushes
    // out the first.
    if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    Voice v;
    v.clip = std::move(clip);
    v.volumeScale = std::max(volumeScale, 0.0f);
    v.serial = NextSerial();
    v.startFrame = CurrentFrame();
    oneShots_.push_back(std::move(v));
}

bool AudioSource::IsPlaying() const { return !paused_ && (mainActive_ || !oneShots_.empty()); }

float AudioSource::Time() const { return static_cast<float>(mainActive_ ? main_.time : startAt_); }

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    const double length = clip_->Length();
    double t = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    if (length <= 0) t = 0;
    else if (t >= length) t = std::nextafter(length, 0.0);
    if (mainActive_) {
        main_.time = t;
        main_.seekSerial = NextSerial();
    } else {
        startAt_ = t;
    }
}

namespace {
AudioMixerGroupRef& DefaultGroup() {
    static AudioMixerGroupRef group;
    return group;
}
AudioMixerRef& DefaultMixerRef() {
    static AudioMixerRef mixer;
    return mixer;
}
}  // namespace

void AudioSource::SetDefaultOutputGroup(AudioMixerGroupRef group) { DefaultGroup() = std::move(group); }
void AudioSource::SetDefaultMixer(AudioMixerRef mixer) { DefaultMixerRef() = std::move(mixer); }
const AudioMixerRef& AudioSource::DefaultMixer() { return DefaultMixerRef(); }
const AudioMixerGroupRef& AudioSource::DefaultOutputGroup() { return DefaultGroup(); }

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    // NaN is caught first because std::clamp would let it through. The group gain comes after the
    // clamp: volume 0.5 through a group at -6 dB gives about 0.25.
    float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (const AudioMixerGroupRef& group = OutputGroup()) v *= group->EffectiveGain();
    return v;
}

AudioMixerGroupRef AudioSource::OutputGroup() const {
    if (outputAudioMixerGroup) return outputAudioMixerGroup;
    // The name is looked up on each call, so a default mixer set after the source was made still
    // takes effect.
    if (!outputGroup.empty() && DefaultMixerRef())
        if (AudioMixerGroupRef named = DefaultMixerRef()->FindGroup(outputGroup)) return named;
    return DefaultGroup();
}

float AudioSource::HighFrequencyGain() const {
    const AudioLowPassFilter* f = GetComponent<AudioLowPassFilter>();
    return f ? f->CurrentHighFrequencyGain() : 1.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Unscaled time keeps sounds at their own speed when game time is slowed or stopped.
void AudioSource::Update() { AdvanceVoices(GetWorld().GetTime().unscaledDeltaTime, CurrentFrame()); }

void AudioSource::AdvanceVoices(float realSeconds, int64_t frame) {
    if (paused_) return;
    const double rate = std::isnan(pitch) ? 0.0 : std::clamp(pitch, 0.0f, kMaxPitch);
    // Seconds of clip to move: a 0.02 s frame at pitch 2 gives 0.04.
    const double step = std::max(0.0f, realSeconds) * rate;
    // A sound started during this frame begins to move in the next one, whichever of this
    // source and its starter ran first.
    // Real time summed from frame steps ends a hair short of the clip's end (5 x 0.02f is
    // 0.0999...); within a microsecond of it counts as there.
    constexpr double kSlack = 1e-6;
    auto advance = [&](Voice& v, bool looping) {
        if (v.startFrame == frame) return true;
        const double length = v.clip ? v.clip->Length() : 0;
        v.time += step;
        if (v.time + kSlack < length) return true;
        // A clip of no length ends even when looping, as fmod by 0 would give NaN.
        if (looping && length > kSlack) {
            // The slack is added before the wrap and taken off after it. With a 1 s clip, 2.25
            // becomes 0.25, while 0.9999995 wraps to slightly below 0 and is raised to 0.
            v.time = std::max(0.0, std::fmod(v.time + kSlack, length) - kSlack);
            return true;
        }
        return false;
    };
    if (mainActive_) {
        if (!advance(main_, loop)) {
            mainActive_ = false;
            main_ = Voice{};
        }
    }
    std::erase_if(oneShots_, [&](Voice& v) { return !advance(v, false); });
}

// The clip is bound to clip_ itself, not through SetClip. A group given in code has no field here;
// data can only name one through outputGroup.
void AudioSource::Describe(Engine::TypeBuilder<AudioSource>& t) {
    t.Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("clip", &AudioSource::clip_)
        .Field("outputGroup", &AudioSource::outputGroup);
}

}  // namespace Engine
