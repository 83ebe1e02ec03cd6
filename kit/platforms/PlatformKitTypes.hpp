#pragma once

namespace Stridekit {

/// Registers the kit's platforms, doors, ropes and pushable objects with the type registry
/// (called by RegisterKitTypes).
void RegisterPlatformKitTypes();

}  // namespace Stridekit
