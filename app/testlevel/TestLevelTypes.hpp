#pragma once

namespace App {

/// Registers the test level's stand-ins for the world kit (checkpoints, hazards and a hazard that
/// is a mob, water, a loose treasure and an inventory for the HUD, the training dummy, a letterbox
/// stretch, drifting and bobbing scenery, placeholder tones).
void RegisterTestLevelTypes();

}  // namespace App
