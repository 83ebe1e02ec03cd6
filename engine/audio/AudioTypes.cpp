#include "engine/audio/AudioTypes.hpp"

#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Component<AudioSource>("AudioSource");
    TypeRegistry::Component<AudioLowPassFilter>("AudioLowPassFilter");
}

}  // namespace Engine
