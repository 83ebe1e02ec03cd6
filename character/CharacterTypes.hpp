#pragma once

namespace Stridekit {

/// Registers the character engine's components and records with their serialized fields: the
/// character with its rays, collision resolver, gravity, platform base and frame clock, the
/// input sources, the movement framework with its families and the hero's movements, the
/// companion components and the character loaders.
void RegisterCharacterTypes();

}  // namespace Stridekit
