#pragma once
#include "character/animation/AnimatorAnimationBridge_3D.hpp"

namespace Stridekit {

/// The 3D animator bridge that also sets the float "SlopeRotation" (the mob's actual slope
/// rotation, in degrees).
class AnimatorAnimationBridge_3DExtraParams : public AnimatorAnimationBridge_3D {
protected:
    void Update() override;
};

}  // namespace Stridekit
