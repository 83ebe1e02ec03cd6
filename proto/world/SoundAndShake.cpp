/*
 * Connects trigger areas and footsteps to audio sources and the camera shaker. Each component
 * resolves its targets in Awake and keeps them as handles, which are checked again at every use,
 * so a missing target makes the event do nothing. MusicArea reacts to the hero alone, while
 * SoundTrigger and ShakeTrigger accept any collider.
 */
#include "proto/world/SoundAndShake.hpp"

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "proto/hero/Hero.hpp"
#include "world/WorldRandom.hpp"

namespace Proto {

void MusicArea::Describe(Engine::TypeBuilder<MusicArea>& t) { t.Field("source", &MusicArea::source); }

void MusicArea::Awake() {
    // A source set beforehand wins; the one on this object is only the fallback.
    if (!source) source = GetComponent<Engine::AudioSource>();
}

void MusicArea::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.Owner().GetComponent<Hero>()) return;
    if (Engine::AudioSource* s = source.Get()) s->Play();
}

void MusicArea::OnTriggerExit2D(Engine::Collider2D& other) {
    if (!other.Owner().GetComponent<Hero>()) return;
    if (Engine::AudioSource* s = source.Get()) s->Stop();
}

void SoundTrigger::Describe(Engine::TypeBuilder<SoundTrigger>& t) {
    t.Field("source", &SoundTrigger::source)
        .Field("sourceToStop", &SoundTrigger::sourceToStop)
        .Field("playing", &SoundTrigger::playing);
}

void SoundTrigger::Awake() {
    if (!source) source = GetComponent<Engine::AudioSource>();
}

void SoundTrigger::OnTriggerEnter2D(Engine::Collider2D&) {
    if (playing) return;
    // Nothing here clears the flag, so the sound starts once. As a described field it can also be
    // loaded as true, which keeps the trigger silent from the outset.
    playing = true;
    if (Engine::AudioSource* s = source.Get()) s->Play();
    if (Engine::AudioSource* s = sourceToStop.Get()) s->Stop();
}

void ShakeTrigger::Describe(Engine::TypeBuilder<ShakeTrigger>& t) {
    t.Field("presetIndex", &ShakeTrigger::presetIndex);
}

void ShakeTrigger::Awake() {
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance())
        shake = rig->Owner().GetComponent<Engine::CameraShaker>();
}

void ShakeTrigger::OnTriggerEnter2D(Engine::Collider2D&) {
    if (Engine::CameraShaker* s = shake.Get()) s->Shake(presetIndex);
}

void FootstepSounds::Describe(Engine::TypeBuilder<FootstepSounds>& t) {
    t.Field("swimSound", &FootstepSounds::swimSound).Field("footstepsSound", &FootstepSounds::footstepsSound);
}

void FootstepSounds::Awake() {
    audioSource = GetComponent<Engine::AudioSource>();
    hero = GetComponentInParent<Hero>();
}

void FootstepSounds::PlayFootstep() {
    Engine::AudioSource* s = audioSource.Get();
    if (!s) return;
    const Hero* h = hero.Get();
    if (h && h->isSwimming) {
        s->SetClip(swimSound);
        // Varies the pitch between 1.0 and 1.4 so that repeated strokes differ; steps on land stay
        // between 1.4 and 1.6.
        s->pitch = 1.2f + Brem::WorldRandom::Range(-0.2f, 0.2f);
    } else {
        s->SetClip(footstepsSound);
        s->pitch = 1.5f + Brem::WorldRandom::Range(-0.1f, 0.1f);
    }
    s->Play();
}

}  // namespace Proto
