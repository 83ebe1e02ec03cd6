/*
 * When the game-destroying event arrives, a sequence waits for FireDelay and then plays the fire
 * particles.
 */
#include "world/characters/NPCExplossion.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void NPCExplossion::Awake() {
    Services::Events::Subscribe<Services::E_DestroyGame>(&Owner(), std::function<void()>([this] {
        // The delayed callback works on its own copy of the handle, so it does not reach through
        // this component and does nothing if the particles have gone.
        Engine::Handle<Engine::ParticleSystem> fire = fireParticles;
        delay_ = Engine::Tweens::NewSequence();
        delay_.AppendInterval(FireDelay).AppendCallback([fire] {
            if (Engine::ParticleSystem* particles = fire.Get()) particles->Play();
        });
    }));
}

}  // namespace Brem
