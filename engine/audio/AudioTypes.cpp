#include "engine/audio/AudioTypes.hpp"

#include "engine/Console.hpp"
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
    // A sound that cannot be read costs that sound: a short silence stands in for it and a
    // warning names the file, and the template or scene that names it is read all the same.
    Resources::RegisterFileKind(".wav", [](const std::filesystem::path& file) -> std::shared_ptr<Resource> {
        try {
            return AudioClip::LoadWav(file);
        } catch (const AudioClipError& e) {
            Console::Warning(std::string(e.what()) + "; a silence is played in its place");
            return AudioClip::Tone(file.stem().string(), 440.0f, 0.05f, 0.0f);
        }
    });
}

}  // namespace Engine
