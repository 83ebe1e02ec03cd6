#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Snaps its local x and y to the pixel grid (1/8 unit), or to the grid moved by half a pixel
/// (x.0625, x.1875, ...) with `offsetHalf`, after every frame's updates. The game runs it only
/// with `runAlways` (elsewhere it is an authoring aid).
class PixelPositionFixer : public Engine::Component {
public:
    bool runAlways = false;
    bool offsetHalf = false;

    static constexpr float PixelsPerUnit = 8;
    static constexpr float HalfPixel = 0.0625f;

    static void Describe(Engine::TypeBuilder<PixelPositionFixer>& t) {
        t.Field("runAlways", &PixelPositionFixer::runAlways).Field("offsetHalf", &PixelPositionFixer::offsetHalf);
    }

    /// One coordinate on the grid (halves to even).
    static float Snap(float value, bool offsetHalf);

protected:
    void LateUpdate() override;
};

}  // namespace Brem
