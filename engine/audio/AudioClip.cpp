/*
 * Builds 16-bit PCM clips from WAV bytes, float samples or a generated tone, and keeps those
 * loaded from the content folder in a process-wide map. Load vets the path, looks in the map and
 * otherwise goes through LoadWav to ParseWav, while Tone goes through FromSamples. Both routes end
 * in the constructor, which enforces the channel and frequency rules and trims the samples to
 * whole frames.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Assembles the value byte by byte, so neither the host's byte order nor the alignment of `p`
// matters. The caller must have checked that the bytes exist.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Scaling by 32767 keeps both ends symmetric: 1 becomes 32767, -1 becomes -32767 and 0.5 becomes
// 16384. NaN is caught first because clamp would let it through to lround, which has no defined
// result for it.
int16_t ToPcm16(float v) {
    if (!(v == v)) return 0;  // NaN
    v = std::clamp(v, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(v * 32767.0f));
}

// Keyed by the content folder joined with the relative path, so the same relative path under
// another content folder is a separate entry.
std::map<fs::path, AudioClipRef>& Cache() {
    static std::map<fs::path, AudioClipRef> cache;
    return cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency) {
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("Audio clip '" + name_ + "': " + std::to_string(channels_) +
                                    " channels (1 or 2 are played)");
    if (frequency_ < 1) throw std::invalid_argument("Audio clip '" + name_ + "': a frequency below 1");
    // Must follow the channel check, since SampleFrames divides by the channel count. Five stereo
    // samples make two frames, so the fifth is dropped.
    samples_.resize(SampleFrames() * static_cast<size_t>(channels_));  // whole frames only
}

AudioClipRef AudioClip::FromSamples(std::string name, std::span<const float> samples, int channels, int frequency) {
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    for (float v : samples) pcm.push_back(ToPcm16(v));
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

AudioClipRef AudioClip::Tone(std::string name, float hertz, float seconds, float amplitude, int frequency) {
    frequency = std::max(frequency, 1);
    // A negative or NaN duration comes out as 0 and gives an empty clip; 0.1 s at 22050 gives 2205
    // samples.
    const size_t count = static_cast<size_t>(std::max(0.0, std::round(static_cast<double>(seconds) * frequency)));
    // The length of each fade in samples, 110.25 at 22050. The envelope takes the lower of the two
    // ramps, so the first and last samples are zero and a tone shorter than both fades together
    // never reaches full amplitude.
    const double fade = 0.005 * frequency;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        double envelope = 1;
        const double fromStart = static_cast<double>(i), fromEnd = static_cast<double>(count - 1 - i);
        if (fade > 0) envelope = std::min({1.0, fromStart / fade, fromEnd / fade});
        samples[i] = static_cast<float>(amplitude * envelope *
                                        std::sin(2.0 * 3.14159265358979323846 * hertz * fromStart / frequency));
    }
    return FromSamples(std::move(name), samples, 1, frequency);
}

// Walks the chunks until the sample data, skipping kinds it does not know. The walk stops at the
// data chunk, so a format chunk placed after it is not seen and the file is refused.
AudioClipRef AudioClip::ParseWav(std::span<const uint8_t> bytes, std::string name) {
    auto fail = [&](const std::string& why) -> AudioClipRef {
        throw AudioClipError("Cannot read the sound \"" + name + "\": " + why);
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAV file");

    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;

    size_t at = 12;
    // Needs a whole 8-byte chunk header, which also keeps the subtraction for `available` from
    // wrapping below zero.
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t size = U32(chunk + 4);
        const size_t available = bytes.size() - (at + 8);
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > available) return fail("a broken format chunk");
            format = U16(body);
            channels = U16(body + 2);
            rate = U32(body + 4);
            bits = U16(body + 14);
            if (format == kFormatExtensible) {
                // The size was already held against `available`, so 40 declared bytes are really
                // there and the read at offset 24 stays in bounds.
                if (size < 40) return fail("a broken extensible format chunk");
                format = U16(body + 24);  // the sub-format's first two bytes are its format code
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = body;
            dataSize = std::min(size, available);  // a writer that never patched the size: take what is there
            break;
        }
        // A chunk that claims more than the file holds ends the walk, so `at` is advanced only by
        // sizes that fit. A 5-byte chunk moves it by 8 + 5 + 1 = 14.
        if (size > available) break;
        at += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    if (!haveFormat) return fail("no format chunk");
    if (!data) return fail("no sample data");
    if (channels != 1 && channels != 2) return fail(std::to_string(channels) + " channels (mono or stereo are played)");
    if (rate < 1 || rate > 384000) return fail("a sample rate of " + std::to_string(rate));
    const bool isFloat = format == kFormatFloat;
    if (format != kFormatPcm && !isFloat) return fail("format " + std::to_string(format) + " (PCM or float are read)");
    if ((isFloat && bits != 32) || (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return fail(std::to_string(bits) + "-bit samples");

    // The checks above leave a width of 1 to 4 bytes, so the division is sound. A partial sample
    // at the end is dropped: 7 bytes of 24-bit data give 2 samples.
    const size_t width = bits / 8;
    const size_t count = dataSize / width;
    std::vector<int16_t> pcm;
    pcm.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * width;
        int16_t v = 0;
        if (isFloat) {
            float f;
            std::memcpy(&f, s, 4);
            v = ToPcm16(f);
        } else if (bits == 8) {
            // Moves the midpoint 128 to 0 and widens the range: 0 becomes -32768 and 255 becomes
            // 32512.
            v = static_cast<int16_t>((static_cast<int>(s[0]) - 128) * 256);  // 8-bit WAV is unsigned
        } else {
            // The top two bytes of a little-endian signed sample of 16, 24 or 32 bits.
            v = static_cast<int16_t>(U16(s + width - 2));
        }
        pcm.push_back(v);
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), channels, static_cast<int>(rate));
}

AudioClipRef AudioClip::LoadWav(const fs::path& file) {
    // Read with the engine's size limit: a runaway file is refused before it takes the memory.
    std::vector<uint8_t> bytes;
    try {
        bytes = FileSystem::ReadAllBytes(file);
    } catch (const FileError& e) {
        // Rethrown as AudioClipError so that a failed read and a bad format reach the caller as
        // the same type.
        throw AudioClipError("Cannot read the sound \"" + file.string() + "\": " + e.what());
    }
    AudioClipRef clip = ParseWav(bytes, file.string());
    // ParseWav was given the full path for its error messages; the finished clip is known by the
    // bare file name without extension.
    clip->name_ = file.stem().string();
    return clip;
}

AudioClipRef AudioClip::Load(const std::string& contentPath) {
    fs::path rel(contentPath);
    // The root name is tested separately because a Windows path such as "C:a.wav" is not absolute,
    // yet joining it could discard the content folder.
    if (contentPath.empty() || rel.is_absolute() || rel.has_root_name())
        throw std::invalid_argument("Sound path must be relative to the content folder: \"" + contentPath + "\"");
    // Refuses every ".." part, even in a path like "a/../b.wav" that would end up inside.
    for (const fs::path& part : rel)
        if (part == "..")
            throw std::invalid_argument("Sound path must stay inside the content folder: \"" + contentPath + "\"");
    fs::path file = Application::ContentPath() / rel;
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    // The text of the path stays inside; a symbolic link on the way may still lead out.
    if (!FileSystem::IsInside(file, Application::ContentPath()))
        throw std::invalid_argument("Sound path must stay inside the content folder: \"" + contentPath + "\"");
    // Throws on failure before anything is stored, so a failed load is tried again on the next
    // call.
    AudioClipRef clip = LoadWav(file);
    cache.emplace(file, clip);
    return clip;
}

// Clips still held elsewhere live on, but the next Load of the same path reads the file again and
// returns a different object.
void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace Engine
