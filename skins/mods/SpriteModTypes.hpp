#pragma once

namespace Brem {

/// Registers the sprite and tilemap mods' component and asset types.
void RegisterSpriteModTypes();

}  // namespace Brem
