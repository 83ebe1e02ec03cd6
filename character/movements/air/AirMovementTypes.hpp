#pragma once

namespace Stridekit {

/// Registers the air movement implementations.
void RegisterAirMovementTypes();

}  // namespace Stridekit
