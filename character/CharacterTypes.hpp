#pragma once

namespace Stridekit {

/// Registers every type of the character engine: the character with its rays, collision
/// resolver, gravity, platform base and frame clock, the input sources, the movement framework
/// with its families, the companion components and the character loaders here, then each part's
/// own list (touch input, the movements of each family, health, attacks, animation bridges).
void RegisterCharacterTypes();

}  // namespace Stridekit
