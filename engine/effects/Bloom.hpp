#pragma once
#include <array>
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
    // Kept between frames so that a steady frame allocates nothing: the half-resolution light
    // (red, green and blue planes), the light of each cell row spread to full width, one picture
    // row of glow, the blur's scratch space and the light a pixel gives off per brightest channel.
    struct Column {
        int a, b;  // the cells to the left and right
        float t;   // the share of the right one
    };
    std::array<std::vector<float>, 3> light_, wide_, glow_;
    std::vector<float> scratch_;
    std::vector<Column> columns_;
    std::array<float, 256> share_{};
};

}  // namespace Engine
