#pragma once

namespace Engine {

/// Registers the image effects with their serialized fields:
///   "LutVolume" (record): "lookupTexture", "exposure", "blendAmount", "enterBlendTime", "priority"
///   "ColorGrading": "defaultLut", "blendAmount", "time"
///   "Bloom": "intensity", "threshold"
///   "ScreenFlash": "color", "amount", "time"
/// Calling it again changes nothing.
void RegisterEffectTypes();

}  // namespace Engine
