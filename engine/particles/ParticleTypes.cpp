/*
 * Enters the particle value types and the particle component, with Renderer as its base, into the
 * type registry by name.
 */
#include "engine/particles/ParticleTypes.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterParticleTypes() {
    TypeRegistry::Record<ParticleRange>("ParticleRange");
    TypeRegistry::Record<ParticleBurst>("ParticleBurst");
    TypeRegistry::Component<ParticleSystem, Renderer>("ParticleSystem");
}

}  // namespace Engine
