/*
 * Turns each step or stroke into one sound on a single audio source, whose clip, volume and pitch
 * are rewritten before it starts. Awake looks that source up once and Play works through the
 * stored handle, so calls made earlier stay silent. A step also reads the hero's form at that
 * moment, which decides the clip and whether a camera shake is requested.
 */
#include "presentation/audio/FootstepSounds.hpp"

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/audio/AudioSourceExtensions.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void FootstepSounds::Describe(Engine::TypeBuilder<FootstepSounds>& t) {
    t.Field("swimSound", &FootstepSounds::swimSound)
        .Field("footstepsSound", &FootstepSounds::footstepsSound)
        .Field("superFootstepsSound", &FootstepSounds::superFootstepsSound)
        .Field("footStepParticles", &FootstepSounds::footStepParticles)
        .Field("superFootstepShake", &FootstepSounds::superFootstepShake)
        .Field("superFootstepPitch", &FootstepSounds::superFootstepPitch)
        .Field("superFootstepVolume", &FootstepSounds::superFootstepVolume);
}

void FootstepSounds::Awake() {
    audioSource_ = Engine::Handle<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance())
        shakeCamera_ = Engine::Handle<Engine::CameraShaker>(rig->GetComponent<Engine::CameraShaker>());
}

void FootstepSounds::Play(const Engine::AudioClipRef& clip, float volume, float pitch) {
    Engine::AudioSource* source = audioSource_.Get();
    if (!source) return;
    // Steps and strokes share this source, so all three values are set on each call; otherwise a
    // sound would inherit the previous one's pitch or volume.
    source->SetClip(clip);
    source->volume = volume;
    source->pitch = pitch;
    source->Play();
}

void FootstepSounds::PlayFootstep() {
    // Looked up at each step, so a change of form shows at the next one; without a hero the normal
    // step plays.
    const Hero* hero = GetComponentInParent<Hero>();
    if (hero && hero->isSuperViri) {
        Play(superFootstepsSound, superFootstepVolume,
             superFootstepPitch + AudioSourceExtensions::RandomRange(-0.1f, 0.1f));
        Services::E_CameraShake shake;
        shake.shakePreset = superFootstepShake;
        Services::Events::Trigger<Services::E_CameraShake>(shake);
    } else {
        Play(footstepsSound, 1, 1.5f + AudioSourceExtensions::RandomRange(-0.1f, 0.1f));
    }
    // Runs for both forms, even when no audio source was found.
    if (Engine::ParticleSystem* dust = footStepParticles.Get()) dust->Play();
}

void FootstepSounds::PlaySwimming() { Play(swimSound, 0.5f, 1.2f + AudioSourceExtensions::RandomRange(-0.2f, 0.2f)); }

}  // namespace Brem
