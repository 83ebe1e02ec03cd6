#pragma once

namespace Engine {

/// Registers the particle system with the type registry (after the render types: it is a
/// renderer).
void RegisterParticleTypes();

}  // namespace Engine
