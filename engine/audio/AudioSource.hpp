#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioMixer.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// Plays clips on its object: one main clip (Play, Pause, Stop, looping, a play position) and
/// any number of overlapping one-shots. The playing state is kept here and moves with the real
/// frame time times the pitch, whether or not sound comes out: the audio system only mirrors it
/// to the output device, and with no device (a headless run, a test) everything behaves the
/// same, silently.
///
/// A disabled source stops; when enabled with `playOnAwake` and a clip it plays. Scene data
/// gives the clip by resource path ("clip": "Audio/Effects/Jump").
class AudioSource : public Component {
public:
    static void Describe(Engine::TypeBuilder<AudioSource>& t);

    /// 0..1 (clamped when used).
    float volume = 1;
    /// Playback rate: 2 plays twice as fast (and an octave higher), up to kMaxPitch. Below 0
    /// counts as 0, which holds the sound where it is.
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    /// The mixer group the sound goes through; none goes through the default output group, and
    /// without one plays at the source's own volume.
    AudioMixerGroupRef outputAudioMixerGroup;
    /// In scene data: the name of a group of the game's mixer (DefaultMixer) to go through when
    /// no group is given in code ("Music" for a tune, so the music volume sets it). Empty, or a
    /// name the mixer lacks, goes through the default output group.
    std::string outputGroup;
    /// The group that every source without a group of its own goes through (none: no group).
    static void SetDefaultOutputGroup(AudioMixerGroupRef group);
    static const AudioMixerGroupRef& DefaultOutputGroup();
    /// The game's mixer, for sources that choose a group of it by name (none: no mixer yet).
    static void SetDefaultMixer(AudioMixerRef mixer);
    static const AudioMixerRef& DefaultMixer();

    /// At most this many one-shots sound at once on a source; a new one beyond it ends the oldest.
    static constexpr size_t kMaxOneShots = 16;

    const AudioClipRef& Clip() const { return clip_; }
    /// Giving another clip stops the main clip (one-shots go on).
    void SetClip(AudioClipRef clip);

    /// Plays the main clip: from the start, or from a position set while stopped. Nothing
    /// without a clip.
    void Play();
    /// Stops the main clip and every one-shot, back to the start.
    void Stop();
    /// Holds everything where it is until UnPause (or Play).
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever the source plays, at `volumeScale` of its volume.
    void PlayOneShot(AudioClipRef clip, float volumeScale = 1);

    /// True while the main clip or a one-shot plays and the source is not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    /// Seconds into the main clip (where it will start when stopped).
    float Time() const;
    /// Moves the main clip to `seconds` (clamped into the clip). Nothing without a clip.
    void SetTime(float seconds);
    size_t OneShotCount() const { return oneShots_.size(); }

    /// The group the sound goes through: the one given in code, else the mixer's group named by
    /// `outputGroup`, else the default output group (none when there is none of them).
    AudioMixerGroupRef OutputGroup() const;
    /// The volume that reaches the output: volume (or 0 when muted) times the mixer group's gain.
    float EffectiveVolume() const;
    /// The high-frequency gain of the low-pass filter on the object (1 without one).
    float HighFrequencyGain() const;

    /// Moves playback on by `realSeconds` (times the pitch): what each frame does.
    void Advance(float realSeconds) { AdvanceVoices(realSeconds, -1); }

    /// One sound this source plays, as the audio system mirrors it: `serial` changes whenever
    /// the sound is (re)started, `seekSerial` whenever it jumps.
    struct Voice {
        AudioClipRef clip;
        double time = 0;
        float volumeScale = 1;
        uint64_t serial = 0;
        uint64_t seekSerial = 0;
        int64_t startFrame = -1;
    };
    /// Calls fn(voice, isMain) for the main clip (when it plays or is paused), then for each
    /// one-shot. The main clip loops when `loop` is set; one-shots never loop.
    template <class F> void ForEachVoice(F&& fn) const {
        if (mainActive_) fn(main_, true);
        for (const Voice& v : oneShots_) fn(v, false);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AdvanceVoices(float realSeconds, int64_t frame);
    int64_t CurrentFrame() const;
    static uint64_t NextSerial();

    AudioClipRef clip_;
    Voice main_;
    bool mainActive_ = false;  // playing or paused
    bool paused_ = false;
    double startAt_ = 0;  // where a stopped main clip starts
    std::vector<Voice> oneShots_;
};

}  // namespace Engine
