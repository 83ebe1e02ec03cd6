/*
 * Turns effect events into particle playback. Start subscribes to E_ParticleFX, and OnParticleFX
 * records each event in a set before it starts or stops the matching system. Blood has no system
 * to switch: its entry in the set is what PlayFootstepBloodParticles checks at a footstep.
 */
#include "run/hero/ParticleEffects.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

namespace {

// An effect whose handle is empty is skipped, so a hero may lack some of the systems.
void Switch(const Engine::Handle<Engine::ParticleSystem>& system, bool play) {
    Engine::ParticleSystem* p = system.Get();
    if (!p) return;
    if (play) p->Play();
    else p->Stop();
}

}  // namespace

void ParticleEffects::Describe(Engine::TypeBuilder<ParticleEffects>& t) {
    t.Field("bloodSplatParticles", &ParticleEffects::bloodSplatParticles)
        .Field("splashWater", &ParticleEffects::splashWater)
        .Field("inWater", &ParticleEffects::inWater)
        .Field("splashLava", &ParticleEffects::splashLava)
        .Field("inLava", &ParticleEffects::inLava);
}

Hero* ParticleEffects::GetHero() const { return Hero::Instance(); }

void ParticleEffects::Start() {
    Engine::Handle<ParticleEffects> self(this);
    Core::Get<Services::IEventService>()->Subscribe<E_ParticleFX>(&Owner(), [self](const E_ParticleFX& e) {
        if (ParticleEffects* effects = self.Get()) effects->OnParticleFX(e);
    });
}

void ParticleEffects::OnParticleFX(const E_ParticleFX& e) {
    // A set, not a count: after two events that turn a type on, a single one that turns it off
    // clears it. The record is kept even when nothing is played, as for lava with the normal hero.
    if (e.play) particlesActivated_.insert(e.type);
    else particlesActivated_.erase(e.type);
    switch (e.type) {
        case ParticlesType::SplashWater: Switch(splashWater, e.play); break;
        case ParticlesType::InWater: Switch(inWater, e.play); break;
        case ParticlesType::SplashLava: Switch(splashLava, e.play); break;
        case ParticlesType::InLava: {
            // The normal hero does not stay in lava: only the super form shows it.
            const Hero* hero = GetHero();
            if (hero && hero->isSuperViri) Switch(inLava, e.play);
            break;
        }
        case ParticlesType::Blood:
        case ParticlesType::Undefined: break;
    }
}

void ParticleEffects::PlayFootstepBloodParticles() {
    if (!particlesActivated_.contains(ParticlesType::Blood)) return;
    // One particle from each system per call, so the amount of blood follows the pace of the
    // steps.
    for (const auto& system : bloodSplatParticles)
        if (Engine::ParticleSystem* p = system.Get()) p->Emit(1);
}

}  // namespace Brem
