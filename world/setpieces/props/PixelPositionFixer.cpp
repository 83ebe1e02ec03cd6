/*
 * Rounds local x and y to the grid late in the frame and keeps z.
 */
#include "world/setpieces/props/PixelPositionFixer.hpp"

#include <cmath>

#include "engine/Transform.hpp"

namespace Brem {

float PixelPositionFixer::Snap(float value, bool offsetHalf) {
    const float o = offsetHalf ? HalfPixel : 0;
    // 0.3 gives 0.25; with the half offset, 0.3625 * 8 = 2.9 rounds to 3, giving 0.375 - 0.0625 =
    // 0.3125.
    return std::nearbyint((o + value) * PixelsPerUnit) / PixelsPerUnit - o;
}

void PixelPositionFixer::LateUpdate() {
    if (!runAlways) return;
    const Engine::Vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({Snap(p.x, offsetHalf), Snap(p.y, offsetHalf), p.z});
}

}  // namespace Brem
