#pragma once

namespace Stridekit {

/// Registers the ceiling hangs, head stomp, played animation, weapon wield, animator-driven
/// acrobatics with their platform, grappling hook and rail ride, so that a special movement
/// finds them by class name and scenes can hold them directly.
void RegisterSpecialMovementTypes();

}  // namespace Stridekit
