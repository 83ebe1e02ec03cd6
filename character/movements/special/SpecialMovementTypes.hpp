#pragma once

namespace Stridekit {

/// Registers the special movements (swimming with its breath and rotator, ceiling hangs, head
/// stomps and the others) and the platform that offers one.
void RegisterSpecialMovementTypes();

}  // namespace Stridekit
