#pragma once

namespace Stridekit {

/// Registers the wall, climb and ladder movements and the ladder facing override.
void RegisterWallAndClimbMovementTypes();

}  // namespace Stridekit
