#include "character/animation/SoundEffect_Bridge.hpp"

#include "character/worldkit/KitObjects.hpp"

namespace Stridekit {

void SoundEffect_Bridge::Start() { LinkToMob("Sound Effect Animation Bridge"); }

void SoundEffect_Bridge::Play(const SoundEffectMapping& mapping) {
    if (auto* sound = dynamic_cast<ISoundEffect*>(mapping.soundEffect.Get())) sound->Play();
}

}  // namespace Stridekit
