#pragma once
#include "kit/platforms/DepthPlatform.hpp"

namespace Stridekit {

/// A depth platform shaped as a loop: on its steep parts the character cannot jump off.
class LoopPlatform : public DepthPlatform {
public:
    /// Slope angle in degrees from which jumping is not allowed.
    float maxJumpAngle = 30;

    bool SkipMovement(Character& character, Movement& movement) override;

    static void Describe(Engine::TypeBuilder<LoopPlatform>& t) { t.Field("maxJumpAngle", &LoopPlatform::maxJumpAngle); }
};

}  // namespace Stridekit
