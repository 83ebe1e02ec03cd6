#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"

namespace Engine {

/// The fastest a sound plays: a higher pitch plays at this one (the output resamples no faster).
constexpr float kMaxPitch = 8;

/// How one sound is played right now on the output.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool looping = false;
    bool paused = false;
    /// Gain of the high frequencies (1: no low-pass filtering).
    float highFrequencyGain = 1;
};

/// Where sound comes out. The audio system starts, updates and stops voices on it to mirror
/// what the audio sources play; the sources' own state never depends on it.
class AudioDevice {
public:
    using VoiceId = uint64_t;  // 0 is none

    virtual ~AudioDevice() = default;
    /// True when nothing is heard (no output device, or the silent device was asked for).
    virtual bool IsSilent() const = 0;
    virtual const std::string& Name() const = 0;
    /// Starts a clip `offsetSeconds` in; 0 when the voice cannot be made (it is then not heard).
    virtual VoiceId Start(const AudioClipRef& clip, double offsetSeconds, const VoiceSettings& settings) = 0;
    virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Seek(VoiceId voice, double offsetSeconds) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Called once a frame after the voices were brought up to date (frees what is unused).
    virtual void EndFrame() {}
    virtual size_t VoiceCount() const = 0;
    /// A device that plays into memory mixes the next `frames` frames of its output (mono, -1..1)
    /// into `out` and answers true; a device that plays to a speaker or not at all answers false.
    virtual bool Render(float* out, size_t frames) {
        (void)out;
        (void)frames;
        return false;
    }
};

/// The device of a machine without sound output, and of tests: it keeps track of its voices
/// and makes no sound.
class SilentAudioDevice : public AudioDevice {
public:
    bool IsSilent() const override { return true; }
    const std::string& Name() const override { return name_; }
    VoiceId Start(const AudioClipRef&, double, const VoiceSettings&) override {
        ++voices_;
        return ++next_;
    }
    void Update(VoiceId, const VoiceSettings&) override {}
    void Seek(VoiceId, double) override {}
    void Stop(VoiceId voice) override {
        if (voice && voices_) --voices_;
    }
    size_t VoiceCount() const override { return voices_; }

private:
    std::string name_ = "Silent";
    VoiceId next_ = 0;
    size_t voices_ = 0;
};

/// Opens the system's default output through OpenAL; nullptr when there is none.
std::unique_ptr<AudioDevice> OpenOpenAlDevice();
/// An OpenAL output that plays into memory at `frequency` frames a second, mixed by Render:
/// the same resampling, gains and filters as a speaker gets, without one (offline rendering,
/// and tests of what is heard). nullptr when OpenAL cannot make one. Like any OpenAL output it
/// takes the process's one OpenAL context while it is open.
std::unique_ptr<AudioDevice> OpenOpenAlRenderDevice(int frequency);

}  // namespace Engine
