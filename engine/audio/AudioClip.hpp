#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/serialization/Resource.hpp"

namespace Engine {

/// A sound file that cannot be read or is not a sound we play; the message names the file.
class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A sound held in memory: 16-bit PCM samples, one or two channels interleaved, at `Frequency()`
/// samples per second per channel. Clips are shared by every source that plays them.
class AudioClip : public Resource {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    /// Sample frames (one sample per channel each).
    size_t SampleFrames() const { return samples_.size() / static_cast<size_t>(channels_); }
    /// Seconds the clip lasts at pitch 1.
    float Length() const { return static_cast<float>(static_cast<double>(SampleFrames()) / frequency_); }
    const std::vector<int16_t>& Samples() const { return samples_; }

    /// A clip from samples in -1..1 (interleaved when stereo); values outside are clipped.
    /// std::invalid_argument for a channel count other than 1 or 2 or a frequency below 1.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples, int channels,
                                                  int frequency);
    /// A placeholder sound: a sine tone of `hertz` for `seconds`, faded in and out over 5 ms so
    /// it does not click.
    static std::shared_ptr<AudioClip> Tone(std::string name, float hertz, float seconds, float amplitude = 0.5f,
                                           int frequency = 22050);

    /// Reads a WAV file (integer PCM of 8, 16, 24 or 32 bits or 32-bit float, mono or stereo).
    /// AudioClipError naming the file when it cannot.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
    /// The same from the bytes of a WAV file; `name` is used in error messages and as the name.
    static std::shared_ptr<AudioClip> ParseWav(std::span<const uint8_t> bytes, std::string name);
    /// A WAV file of the content folder by relative path ("Audio/Jump.wav"), read once and
    /// shared. std::invalid_argument for a path that would leave the content folder.
    static std::shared_ptr<AudioClip> Load(const std::string& contentPath);
    /// Forgets the clips read by Load.
    static void ClearCache();

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int channels_;
    int frequency_;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace Engine
