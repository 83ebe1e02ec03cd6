#pragma once

namespace Brem {

/// Registers the streamer mode's component, requirement and record types.
void RegisterStreamerTypes();

}  // namespace Brem
