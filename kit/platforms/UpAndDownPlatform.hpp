#pragma once
#include "engine/Math.hpp"
#include "kit/platforms/ParentOnStandPlatform.hpp"

namespace Stridekit {

/// Runs up and down between two heights set relative to where it starts, carrying its riders.
class UpAndDownPlatform : public ParentOnStandPlatform {
public:
    /// Distance of the top extent above the start position.
    float topOffset = 0;
    /// Distance of the bottom extent below the start position.
    float bottomOffset = 0;
    /// Signed vertical speed in units per second; positive moves up first.
    float speed = 0;
    /// World heights of the two extents, fixed when the platform initialises.
    float topExtent = 0;
    float bottomExtent = 0;
    Engine::Vec2 startingPosition;

    void Init() override;
    void DoMove() override;

    static void Describe(Engine::TypeBuilder<UpAndDownPlatform>& t) {
        t.Field("topOffset", &UpAndDownPlatform::topOffset)
            .Field("bottomOffset", &UpAndDownPlatform::bottomOffset)
            .Field("speed", &UpAndDownPlatform::speed);
    }
};

}  // namespace Stridekit
