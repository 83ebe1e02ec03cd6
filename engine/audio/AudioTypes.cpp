#include "engine/audio/AudioTypes.hpp"

#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Component<AudioSource>("AudioSource")
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute);
    TypeRegistry::Component<AudioLowPassFilter>("AudioLowPassFilter")
        .Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency);
}

}  // namespace Engine
