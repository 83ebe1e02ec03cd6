/*
 * Makes the arena floor fall apart when the collapse event arrives, by giving each piece a physics
 * body with a random mass and spin. `Awake` subscribes to the event and `Collapse` does the work,
 * guarded by a flag.
 */
#include "world/arena/ArenaWeightTrigger.hpp"

#include <functional>

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/WorldRandom.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"

namespace Brem {

void ArenaWeightTrigger::Awake() {
    collapseSound = GetComponent<Engine::AudioSource>();
    // The callback holds a handle instead of `this`, so an event arriving after the component is
    // gone does nothing.
    Engine::Handle<ArenaWeightTrigger> self(this);
    Services::Events::Subscribe<E_CollapseArenaBridge>(&Owner(), std::function<void()>([self] {
                                                           if (ArenaWeightTrigger* floor = self.Get()) floor->Collapse();
                                                       }));
}

void ArenaWeightTrigger::Collapse() {
    if (hasCollapsed) return;
    // Set before the loop, so a second event cannot spin the pieces again.
    hasCollapsed = true;
    for (const auto& element : groundElements) {
        Engine::SceneObject* piece = element.Get();
        if (!piece) continue;
        auto* body = piece->GetComponent<Engine::Rigidbody2D>();
        // Pieces that already have a body keep it and only get a new mass and torque.
        if (!body) body = piece->AddComponent<Engine::Rigidbody2D>();
        body->SetMass(static_cast<float>(WorldRandom::RangeInt(5, 15)));
        // Shifting the 0 to 1 draw by half lets pieces spin either way: a `torqueAmount` of 50
        // gives between -25 and 25.
        body->AddTorque((WorldRandom::Range(0, 1) - 0.5f) * torqueAmount);
        if (Engine::AudioSource* s = collapseSound.Get()) s->Play();
        Services::Events::Trigger<Services::E_CameraShake>({shakePreset});
        if (Engine::ParticleSystem* p = particles.Get()) p->Play();
    }
}

}  // namespace Brem
