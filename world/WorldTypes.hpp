#pragma once

namespace Brem {

/// Registers the world's scene components with the type registry and their by-name messages.
void RegisterWorldTypes();
/// The minion arena, the boss and the minimap (part of RegisterWorldTypes).
void RegisterArenaBossAndMinimapTypes();

}  // namespace Brem
