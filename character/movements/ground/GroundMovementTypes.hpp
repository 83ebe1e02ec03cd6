#pragma once

namespace Stridekit {

/// Registers the ground movement implementations, so that a family component finds them by class
/// name and scenes can hold them directly.
void RegisterGroundMovementTypes();

}  // namespace Stridekit
