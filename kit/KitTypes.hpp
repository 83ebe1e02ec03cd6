#pragma once

namespace Stridekit {

/// Registers the world kit: its component and record types with the type registry, its stored
/// records with the XML serializer, its by-name message receivers, and the factories through
/// which the character engine makes the kit's level manager and score keepers.
void RegisterKitTypes();

}  // namespace Stridekit
