// Fuzz target of the WAV reader: any bytes either read as a clip with samples that fit its
// channels or are an AudioClipError.
#include "FuzzSupport.hpp"
#include "engine/audio/AudioClip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<Engine::AudioClip> clip;
    try {
        clip = Engine::AudioClip::ParseWav({data, size}, "Fuzz.wav");
    } catch (const Engine::AudioClipError&) {
        return 0;
    }
    if (!clip) Fuzz::Fail("sound fuzz", "no clip and no error");
    if (clip->Channels() != 1 && clip->Channels() != 2) Fuzz::Fail("sound fuzz", "a clip of odd channels");
    if (clip->Samples().size() % static_cast<std::size_t>(clip->Channels()) != 0)
        Fuzz::Fail("sound fuzz", "samples that do not fill whole frames");
    return 0;
}
