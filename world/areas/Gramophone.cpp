/*
 * Keeps a record's music and its visible effects in step with a trigger area. The flag `playing`
 * makes starts and stops alternate, so a repeated entry does not restart the music. Without a
 * music director both handlers leave the flag and the effects untouched.
 */
#include "world/areas/Gramophone.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "presentation/audio/MusicDirector.hpp"

namespace Brem {

void Gramophone::Describe(Engine::TypeBuilder<Gramophone>& t) {
    t.Field("playing", &Gramophone::playing)
        .Field("animator", &Gramophone::animator)
        .Field("particles", &Gramophone::particles)
        .Field("music", &Gramophone::music);
}

void Gramophone::Start() { ShowEffects(false); }

void Gramophone::ShowEffects(bool show) {
    // Speed 0 freezes the animation on its current frame instead of resetting it.
    if (Engine::Animator* a = animator.Get()) a->speed = show ? 1.0f : 0.0f;
    if (Engine::ParticleSystem* ps = particles.Get()) ps->emissionEnabled = show;
}

void Gramophone::OnTriggerEnterAction(Engine::Collider2D&) {
    if (playing || !MusicDirector::Instance()) return;
    playing = true;
    ShowEffects(true);
    MusicDirector::SwitchMusic(music, 0, -1);
}

void Gramophone::OnTriggerExitAction(Engine::Collider2D&) {
    if (!playing || !MusicDirector::Instance()) return;
    playing = false;
    ShowEffects(false);
    MusicDirector::StopMusic(-1);
}

}  // namespace Brem
