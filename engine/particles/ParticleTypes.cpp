#include "engine/particles/ParticleTypes.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterParticleTypes() {
    TypeRegistry::Record<ParticleRange>("ParticleRange")
        .Field("min", &ParticleRange::min)
        .Field("max", &ParticleRange::max);
    TypeRegistry::Record<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
    TypeRegistry::Component<ParticleSystem, Renderer>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("emitAngle", &ParticleSystem::emitAngle)
        .Field("emitSpread", &ParticleSystem::emitSpread)
        .Field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled)
        .Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
        .Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd);
}

}  // namespace Engine
