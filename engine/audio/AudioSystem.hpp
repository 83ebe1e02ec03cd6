#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace Engine {

class AudioSource;

enum class AudioOutput {
    Automatic,  // the system's default output, or silence when it cannot be opened
    Silent,     // never opens an output (tests, headless runs)
};

/// Brings what the world's audio sources play to the output device once a frame, after the
/// frame's callbacks: new sounds start there, jumps are passed on, ended sounds stop, and gain
/// (volume and mixer groups), pitch, looping, pause and low-pass filtering follow the sources.
///
/// Only one OpenAL output is open at a time: a second audio system made while one is open
/// (a second world) is silent.
class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(AudioOutput output = AudioOutput::Automatic);
    /// Over a device of the caller's (a recording device in tests).
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    int Priority() const override { return 900; }
    void OnLateFrameEnd(World& world) override;

    bool IsSilent() const { return device_->IsSilent(); }
    AudioDevice& Device() { return *device_; }
    /// Voices playing on the device now.
    size_t VoiceCount() const { return device_->VoiceCount(); }

private:
    struct DeviceVoice {
        uint64_t serial;
        uint64_t seekSerial;
        AudioDevice::VoiceId id;
        bool seen;
    };
    struct Tracked {
        std::vector<DeviceVoice> voices;
        bool seen = false;
    };
    using Key = std::pair<uint32_t, uint32_t>;  // the source's slot and generation

    void Sync(const AudioSource& source, Tracked& tracked);

    std::unique_ptr<AudioDevice> device_;
    bool ownsOpenAl_ = false;
    std::map<Key, Tracked> tracked_;
};

}  // namespace Engine
