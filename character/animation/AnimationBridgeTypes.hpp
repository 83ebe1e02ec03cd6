#pragma once

namespace Stridekit {

/// Registers the animation, sound and particle bridges, the facers and their mapping records
/// with the type registry, so scenes and templates can hold them. Calling it again changes
/// nothing.
void RegisterAnimationBridgeTypes();

}  // namespace Stridekit
