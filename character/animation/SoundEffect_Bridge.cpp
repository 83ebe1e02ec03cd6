/*
 * Links to the mob at start and plays the sound a mapping names.
 */
#include "character/animation/SoundEffect_Bridge.hpp"

#include "character/worldkit/KitObjects.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void SoundEffect_Bridge::Start() { LinkToMob("Sound Effect Animation Bridge"); }

void SoundEffect_Bridge::Play(const SoundEffectMapping& mapping) {
    // The cast gives null for an empty handle or a component without ISoundEffect, and the mapping
    // is then silent.
    if (auto* sound = dynamic_cast<ISoundEffect*>(mapping.soundEffect.Get())) sound->Play();
}

void SoundEffect_Bridge::Describe(Engine::TypeBuilder<SoundEffect_Bridge>& t) {
    t.Field("mappings", &SoundEffect_Bridge::mappings);
}

}  // namespace Stridekit
