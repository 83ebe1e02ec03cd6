#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/camera/CameraTypes.hpp"

namespace Engine {
class AudioSource;
class CameraShaker;
class ParticleSystem;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// The hero's steps and swimming strokes, on the hero's body next to its animator: the walk and
/// swim animations call PlayFootstep and PlaySwimming as events, and each call plays one sound
/// on the audio source of this object. In the super form a step sounds heavier and shakes the
/// camera.
class FootstepSounds : public Engine::Component {
public:
    Engine::AudioClipRef swimSound;
    Engine::AudioClipRef footstepsSound;
    Engine::AudioClipRef superFootstepsSound;
    /// Dust at each step; may be none.
    Engine::Handle<Engine::ParticleSystem> footStepParticles;
    /// The camera shake of each step in the super form.
    Engine::ShakePreset superFootstepShake;
    float superFootstepPitch = 1;
    float superFootstepVolume = 1;

    /// One step: the super form's heavy step (and a shake) or the normal one, a little
    /// different in pitch each time, with its dust.
    void PlayFootstep();
    /// One swimming stroke.
    void PlaySwimming();

    static void Describe(Engine::TypeBuilder<FootstepSounds>& t);

protected:
    void Awake() override;

private:
    /// Plays `clip` on the source at the given volume and pitch; nothing without a source.
    void Play(const Engine::AudioClipRef& clip, float volume, float pitch);

    Engine::Handle<Engine::AudioSource> audioSource_;
    /// The rig's shake extension, noted at wake; the super step shakes through the event bus so
    /// that the camera controller stops the running shake first.
    Engine::Handle<Engine::CameraShaker> shakeCamera_;
};

}  // namespace Brem
