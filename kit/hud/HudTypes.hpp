#pragma once

namespace Stridekit {

/// Registers the kit's HUD widgets and action-bar components.
void RegisterHudTypes();

}  // namespace Stridekit
