/*
 * Copies the configured order into the particle system beside it once; without a particle system
 * nothing happens.
 */
#include "kit/effects/RenderParticlesOnLayer.hpp"

#include "engine/particles/ParticleSystem.hpp"

namespace Stridekit::Extras {

void RenderParticlesOnLayer::Start() {
    if (Engine::ParticleSystem* particles = GetComponent<Engine::ParticleSystem>())
        particles->sortingOrder = orderInLayer;
}

}  // namespace Stridekit::Extras
