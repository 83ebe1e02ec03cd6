#include "engine/audio/AudioTypes.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioMixerData.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Component<AudioSource>("AudioSource");
    TypeRegistry::Component<AudioLowPassFilter>("AudioLowPassFilter");
    TypeRegistry::Record<AudioMixerGroupEntry>("AudioMixerGroupEntry");
    TypeRegistry::Record<AudioMixerExposedVolume>("AudioMixerExposedVolume");
    TypeRegistry::Asset<AudioMixerData>("AudioMixerData");
    // Sound files are resources too, so a field holding a clip names it by resource path
    // ("Audio/Music/Theme" for data/Audio/Music/Theme.wav).
    Resources::RegisterFileKind(".wav", [](const std::filesystem::path& file) -> std::shared_ptr<Resource> {
        return AudioClip::LoadWav(file);
    });
}

}  // namespace Engine
