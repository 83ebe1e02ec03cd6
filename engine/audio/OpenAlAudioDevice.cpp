/*
 * Plays voices through OpenAL, to the system's default output or, for a render device, into memory
 * on request. The two open functions at the end make a device and a current context and hand both
 * to OpenAlAudioDevice, which destroys them. Start creates a source and returns an id by which
 * Update, Seek and Stop find it, and Apply carries the settings over for both Start and Update.
 * Voices own their clips while buffers only watch them, which lets EndFrame delete a buffer once
 * its clip is gone.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/Console.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace Engine {

namespace {

/// Sound through OpenAL Soft: one OpenAL source per voice, one buffer per clip (made on first
/// use, freed once the clip is gone), and an EFX low-pass filter per voice when the driver has
/// the extension. Sounds are not placed in space: every source sits on the listener.
class OpenAlAudioDevice : public AudioDevice {
public:
    // Takes ownership of both handles. The context must already be current, because the al calls
    // here and in every other method act on the current one.
    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render = nullptr)
        : device_(device), context_(context), render_(render) {
        const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        name_ = name ? name : "OpenAL";
        // Without the extension these pointers stay null, Start makes no filters and voices play
        // unfiltered.
        if (alcIsExtensionPresent(device_, "ALC_EXT_EFX")) {
            genFilters_ = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
            deleteFilters_ = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
            filteri_ = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
            filterf_ = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        }
        alDistanceModel(AL_NONE);
    }

    ~OpenAlAudioDevice() override {
        // Sources go first, since OpenAL refuses to delete a buffer that is still attached to one.
        // The context is then made non-current before it is destroyed, and the device is closed
        // last.
        for (auto& [id, v] : voices_) Release(v);
        voices_.clear();
        for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
        buffers_.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool IsSilent() const override { return render_ != nullptr; }
    const std::string& Name() const override { return name_; }
    size_t VoiceCount() const override { return voices_.size(); }

    VoiceId Start(const AudioClipRef& clip, double offset, const VoiceSettings& settings) override {
        // 0 stands for no voice. Real ids start at 1, so Update, Seek and Stop find nothing for 0
        // and do nothing.
        if (!clip || clip->SampleFrames() == 0) return 0;
        ALuint buffer = BufferOf(clip);
        if (!buffer) return 0;
        Voice v;
        v.clip = clip;
        // Clears any earlier error, so that the check below speaks only of alGenSources.
        alGetError();
        alGenSources(1, &v.source);
        if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: this one is not heard
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(v.source, AL_POSITION, 0, 0, 0);
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
        if (genFilters_) {
            genFilters_(1, &v.filter);
            // A voice that gets no filter still plays, only without the low-pass effect.
            if (alGetError() != AL_NO_ERROR) v.filter = 0;
            else filteri_(v.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        }
        // On this first call Apply only records whether the voice is to be held; playing starts
        // below, after the offset is set, so the beginning of the clip is not heard first.
        Apply(v, settings, true);
        alSourcef(v.source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
        if (!v.holding) alSourcePlay(v.source);
        const VoiceId id = ++next_;
        voices_.emplace(id, std::move(v));
        return id;
    }

    void Update(VoiceId id, const VoiceSettings& settings) override {
        auto it = voices_.find(id);
        if (it != voices_.end()) Apply(it->second, settings, false);
    }

    void Seek(VoiceId id, double offset) override {
        auto it = voices_.find(id);
        if (it == voices_.end()) return;
        alSourcef(it->second.source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
    }

    void Stop(VoiceId id) override {
        auto it = voices_.find(id);
        if (it == voices_.end()) return;
        Release(it->second);
        voices_.erase(it);
    }

    bool Render(float* out, size_t frames) override {
        // Only a device from OpenOpenAlRenderDevice can render. Its format is mono float, so `out`
        // needs room for `frames` floats.
        if (!render_ || !out) return false;
        render_(device_, out, static_cast<ALCsizei>(frames));
        return true;
    }

    void EndFrame() override {
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            // An expired clip has no voice left, since each voice owns its clip, so no source
            // still uses this buffer.
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    struct Voice {
        AudioClipRef clip;  // keeps the buffer's clip alive while the voice plays it
        ALuint source = 0;
        ALuint filter = 0;
        // Outside the 0 to 1 range of real gains, so the first Apply sees a difference and
        // attaches the filter.
        float gainHF = -1;
        bool holding = false;  // paused, or at pitch 0
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        ALuint buffer = 0;
    };

    // Returns the clip's buffer, filling one on first use, or 0 when OpenAL cannot make or fill
    // it. A failed buffer is not stored, so the next Start with that clip tries again.
    ALuint BufferOf(const AudioClipRef& clip) {
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end()) {
            // The key is a bare address, which a new clip can reuse after the old one is freed.
            // Comparing the locked weak pointer tells the two apart.
            if (it->second.clip.lock() == clip) return it->second.buffer;
            alDeleteBuffers(1, &it->second.buffer);  // a new clip where a freed one lived
            buffers_.erase(it);
        }
        Buffer b;
        b.clip = clip;
        alGetError();
        alGenBuffers(1, &b.buffer);
        if (alGetError() != AL_NO_ERROR) return 0;
        const auto& s = clip->Samples();
        // OpenAL copies the samples and takes the size in bytes: 1000 samples of int16_t are 2000
        // bytes.
        alBufferData(b.buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, s.data(),
                     static_cast<ALsizei>(s.size() * sizeof(int16_t)), clip->Frequency());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &b.buffer);
            Console::Warning("The sound '" + clip->Name() + "' could not be given to the audio device");
            return 0;
        }
        buffers_.emplace(clip.get(), b);
        return b.buffer;
    }

    void Apply(Voice& v, const VoiceSettings& s, bool first) {
        alSourcef(v.source, AL_GAIN, std::max(0.0f, s.gain));
        // OpenAL accepts only pitches above 0, so the floor of 0.01 stands in for 0 and below, and
        // the hold further down does the actual stopping.
        alSourcef(v.source, AL_PITCH, std::clamp(s.pitch, 0.01f, kMaxPitch));
        alSourcei(v.source, AL_LOOPING, s.looping ? AL_TRUE : AL_FALSE);
        // Changes of 0.0001 or less are skipped, which spares a steady filter from being attached
        // again every frame.
        if (v.filter && std::fabs(s.highFrequencyGain - v.gainHF) > 1e-4f) {
            v.gainHF = s.highFrequencyGain;
            filterf_(v.filter, AL_LOWPASS_GAIN, 1.0f);
            filterf_(v.filter, AL_LOWPASS_GAINHF, std::clamp(v.gainHF, 0.0f, 1.0f));
            // A source takes the filter's values at the moment it is attached, so it has to be
            // attached again after each change.
            alSourcei(v.source, AL_DIRECT_FILTER, static_cast<ALint>(v.filter));
        }
        // Written as a negation so that a NaN pitch holds the voice too, as it does in
        // AudioSource's own clock.
        const bool hold = s.paused || !(s.pitch > 0);
        if (first) {
            v.holding = hold;
            return;
        }
        if (hold == v.holding) return;
        v.holding = hold;
        // The state is asked for because the device may have reached the end by itself. A stopped
        // source is left alone, as playing it again would repeat the sound from the start.
        // AL_INITIAL is a voice that was held from its first frame and has never played.
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (hold && state == AL_PLAYING) alSourcePause(v.source);
        else if (!hold && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(v.source);
    }

    void Release(Voice& v) {
        alSourceStop(v.source);
        // Detaching the buffer leaves it free to be deleted or used by other voices.
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
        if (v.filter && deleteFilters_) deleteFilters_(1, &v.filter);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    LPALGENFILTERS genFilters_ = nullptr;
    LPALDELETEFILTERS deleteFilters_ = nullptr;
    LPALFILTERI filteri_ = nullptr;
    LPALFILTERF filterf_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;  // set for an output into memory
    std::unordered_map<VoiceId, Voice> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
    VoiceId next_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenOpenAlDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // On failure whatever was made is undone in reverse order, since the wrapper that would own it
    // does not exist yet.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlAudioDevice>(device, context);
}

std::unique_ptr<AudioDevice> OpenOpenAlRenderDevice(int frequency) {
    // A null device asks about the library itself, before any device is open. The loopback
    // functions are extensions, so they are fetched by name and all three are needed.
    if (frequency < 1 || !alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    if (!supported(device, frequency, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    // Pairs of key and value ended by a 0. A loopback device has no hardware format to adopt, so
    // the context is told the same format that was checked above.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, frequency, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // Passing `render` is what makes Render work and IsSilent return true for this device.
    return std::make_unique<OpenAlAudioDevice>(device, context, render);
}

}  // namespace Engine
