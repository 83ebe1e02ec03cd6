#pragma once

namespace Stridekit {

/// Registers the ground and air movement implementations (other than the hero's walk and jump)
/// with their serialized fields, so that a family component finds them by class name and scenes
/// can hold them directly.
void RegisterMovementImplementationTypes();

}  // namespace Stridekit
