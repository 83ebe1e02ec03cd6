#pragma once

namespace App {

/// Registers the test level's stand-ins for the world kit (checkpoints, hazard, water, rope pieces,
/// training dummy, camera follow, parallax, drifting and bobbing scenery, placeholder tones).
void RegisterTestLevelTypes();

}  // namespace App
