#pragma once
#include <array>
#include <set>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class ParticleSystem;
}

namespace Brem {

class Hero;

/// The hero's environment effects.
PIXELRUN_ENUM(ParticlesType, int, Undefined = 0, Blood = 1, SplashWater = 2, InWater = 3, SplashLava = 4, InLava = 5)

/// An environment effect turns on or off (the level's particle areas raise it as the hero enters
/// and leaves them).
struct E_ParticleFX {
    ParticlesType type = ParticlesType::Undefined;
    bool play = false;
};

/// Plays the hero's environment particles (splashes, staying in water or lava, bloody
/// footsteps) as the level's areas report them.
class ParticleEffects : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::ParticleSystem>> bloodSplatParticles;
    Engine::Handle<Engine::ParticleSystem> splashWater;
    Engine::Handle<Engine::ParticleSystem> inWater;
    Engine::Handle<Engine::ParticleSystem> splashLava;
    Engine::Handle<Engine::ParticleSystem> inLava;

    static void Describe(Engine::TypeBuilder<ParticleEffects>& t);

    const std::set<ParticlesType>& ParticlesActivated() const { return particlesActivated_; }
    /// The walk animation's footstep: blood, while the hero walks in it.
    void PlayFootstepBloodParticles();
    Hero* GetHero() const;
    void OnParticleFX(const E_ParticleFX& e);

protected:
    void Start() override;

private:
    std::set<ParticlesType> particlesActivated_;
};

}  // namespace Brem
