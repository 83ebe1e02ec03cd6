#pragma once

namespace Stridekit {

/// Registers the wall, climb, ladder and rope movements with their serialized fields (so that a
/// wall or climb movement finds them by class name and scenes can hold them directly), and the
/// ladders' facing override.
void RegisterWallAndClimbMovementTypes();

}  // namespace Stridekit
