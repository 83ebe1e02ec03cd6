#pragma once

namespace Brem {

/// Registers the component and record types of the skins, mods, streamer mode and platform
/// services.
void RegisterSkinsTypes();

}  // namespace Brem
