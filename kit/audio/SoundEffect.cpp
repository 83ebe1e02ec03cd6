/*
 * Plays a clip through the source on the same object, scaled by the kit's sound-effect volume.
 * Init records the source's own volume, and each later UpdateVolume works from that record.
 */
#include "kit/audio/SoundEffect.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "kit/audio/AudioManager.hpp"
#include "kit/util/EnabledList.hpp"

namespace Stridekit {

const std::vector<Engine::Handle<SoundEffect>>& SoundEffect::Enabled() { return EnabledList<SoundEffect>::All(); }

void SoundEffect::OnEnable() { EnabledList<SoundEffect>::Add(this); }

void SoundEffect::OnDisable() { EnabledList<SoundEffect>::Remove(this); }

void SoundEffect::Init() {
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    if (!source) {
        Engine::Console::Warning("No audio source found on the sound effect.");
        return;
    }
    audioSource_ = source;
    // Must be read before UpdateVolume overwrites it. Scaling from the record keeps changes from
    // piling up: 0.5 at a kit volume of 0.4 gives 0.2, and back at 1 gives 0.5 again.
    originalVolume_ = source->volume;
    initialised_ = true;
    UpdateVolume();
    if (playOnStart) Play();
}

void SoundEffect::UpdateVolume() {
    Engine::AudioSource* source = audioSource_.Get();
    // Before Init the recorded volume is only a placeholder, so the source is left alone.
    if (!initialised_ || !source) return;
    const float sfx = AudioManager::CurrentSfxVolume();
    source->volume = multiplyVolume ? originalVolume_ * sfx : sfx;
}

void SoundEffect::Play() {
    // A sound asked for before this component's first frame still plays, from its own source.
    if (!audioSource_) audioSource_ = GetComponent<Engine::AudioSource>();
    Engine::AudioSource* source = audioSource_.Get();
    if (!source) return;
    if (clip && clip != source->Clip()) {
        source->Stop();
        source->SetClip(clip);
    }
    source->Play();
}

}  // namespace Stridekit
