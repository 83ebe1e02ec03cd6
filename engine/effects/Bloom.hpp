#pragma once
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/CameraEffect.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// A glow around the bright parts of the picture of the camera on its object. Each pixel gives
/// off what its brightest channel has above `threshold` (0 to 1; a pixel at or below it gives
/// off nothing); that light is blurred over a few pixels at half resolution and added back,
/// times `intensity`. An intensity of 0 leaves the picture as it is.
class Bloom : public CameraEffect {
public:
    float intensity = 1;
    float threshold = 0.8f;

    int EffectOrder() const override { return CameraEffectOrder::Bloom; }
    void Apply(RenderView& view) override;

    static void Describe(TypeBuilder<Bloom>& t);

private:
    // Half-resolution light and a scratch row for the blur; kept between frames so that a
    // steady frame allocates nothing.
    struct Column {
        int a, b;  // the cells to the left and right
        float t;   // the share of the right one
    };
    std::vector<Vec3> light_, scratch_;
    std::vector<Column> columns_;
};

}  // namespace Engine
