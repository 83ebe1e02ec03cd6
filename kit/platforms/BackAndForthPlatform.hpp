#pragma once
#include "engine/Math.hpp"
#include "kit/platforms/ParentOnStandPlatform.hpp"

namespace Stridekit {

/// Runs left and right between two points set relative to where it starts, carrying its riders.
class BackAndForthPlatform : public ParentOnStandPlatform {
public:
    float rightOffset = 0;
    float leftOffset = 0;
    /// Signed horizontal speed in units per second; positive moves right first.
    float speed = 0;
    float rightExtent = 0;
    float leftExtent = 0;
    Engine::Vec2 startingPosition;

    void Init() override;
    void DoMove() override;

    static void Describe(Engine::TypeBuilder<BackAndForthPlatform>& t) {
        t.Field("rightOffset", &BackAndForthPlatform::rightOffset)
            .Field("leftOffset", &BackAndForthPlatform::leftOffset)
            .Field("speed", &BackAndForthPlatform::speed);
    }
};

}  // namespace Stridekit
