/*
 * Turns entering and leaving an area into play and stop events for a configured list of particle
 * kinds.
 */
#include "world/areas/ParticlesArea.hpp"

#include "services/events/Events.hpp"

namespace Brem {

void ParticlesArea::Describe(Engine::TypeBuilder<ParticlesArea>& t) {
    t.Field("particlesToActivate", &ParticlesArea::particlesToActivate);
}

// Sends one event per list entry, so an empty list sends nothing and a kind listed twice is sent
// twice.
void ParticlesArea::Raise(bool play) {
    for (ParticlesType type : particlesToActivate) {
        E_ParticleFX fx;
        fx.type = type;
        fx.play = play;
        Services::Events::Trigger<E_ParticleFX>(fx);
    }
}

void ParticlesArea::OnTriggerEnterAction(Engine::Collider2D&) { Raise(true); }

void ParticlesArea::OnTriggerExitAction(Engine::Collider2D&) { Raise(false); }

}  // namespace Brem
