#pragma once

namespace Brem {

/// Registers the utilities' serialized types (typewriter rules, palettes, the resource
/// initializer, the double-click detector and the small scene components) with the type
/// registry, once.
void RegisterUtilTypes();

}  // namespace Brem
