#pragma once

namespace Brem {

/// Registers the world's scene components with the type registry and their by-name messages.
void RegisterWorldTypes();

}  // namespace Brem
