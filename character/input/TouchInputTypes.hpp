#pragma once

namespace Stridekit {

/// Registers the touch controls and the touch input source with their serialized fields, so
/// that scenes and object templates can carry them.
void RegisterTouchInputTypes();

}  // namespace Stridekit
