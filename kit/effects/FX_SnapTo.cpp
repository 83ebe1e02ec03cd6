/*
 * Sets the position directly; a relative offset is applied afresh each time, so repeats add up.
 */
#include "kit/effects/FX_SnapTo.hpp"

#include "engine/Transform.hpp"

namespace Stridekit::Extras {

void FX_SnapTo::DoEffect() {
    toPosition = isRelative ? GetTransform().Position() + targetPosition : targetPosition;
    GetTransform().SetPosition(toPosition);
}

}  // namespace Stridekit::Extras
