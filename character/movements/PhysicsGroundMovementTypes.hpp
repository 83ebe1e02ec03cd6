#pragma once

namespace Stridekit {

/// Registers the physics ground movements under their class names, so that a ground movement
/// component can create them by name and scenes can configure them directly.
void RegisterPhysicsGroundMovementTypes();

}  // namespace Stridekit
