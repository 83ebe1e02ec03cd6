#include "character/animation/AnimatorAnimationBridge_3DExtraParams.hpp"

namespace Stridekit {

void AnimatorAnimationBridge_3DExtraParams::Update() {
    AnimatorAnimationBridge_3D::Update();
    if (!Initialised()) return;
    if (IMob* mob = Mob()) SetFloatParameter("SlopeRotation", mob->SlopeActualRotation());
}

}  // namespace Stridekit
