#pragma once

namespace Stridekit {

/// Registers the damage and death reactions (their family components are registered with the
/// movement framework).
void RegisterDamageMovementTypes();

}  // namespace Stridekit
