#pragma once
#include "kit/platforms/ParentOnStandPlatform.hpp"

namespace Stridekit {

/// Spins about its own position, riders turning with it. A character on it cannot cling to
/// walls.
class RotatingPlatform : public ParentOnStandPlatform {
public:
    /// Degrees per second about the z axis, signed.
    float rotationSpeed = 0;

    void Init() override;
    void DoMove() override;
    /// Every wall movement is skipped.
    bool SkipMovement(Character& character, Movement& movement) override;

    static void Describe(Engine::TypeBuilder<RotatingPlatform>& t) {
        t.Field("rotationSpeed", &RotatingPlatform::rotationSpeed);
    }
};

}  // namespace Stridekit
