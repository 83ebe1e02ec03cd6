/*
 * Settles a destination, then has a position tweener carry the object there by speed.
 */
#include "kit/effects/FX_MoveTo.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Stridekit::Extras {

void FX_MoveTo::EnsureToPosition() {
    // Without this guard a relative move by 3 from x 2 would go to 5, and to 8 when run again.
    if (hasSetToPosition) return;
    toPosition = isRelative ? GetTransform().Position() + targetPosition : targetPosition;
    hasSetToPosition = true;
}

void FX_MoveTo::DoEffect() {
    EnsureToPosition();
    if (!tweener) {
        PositionTweener* found = GetComponent<PositionTweener>();
        if (!found) {
            found = Owner().AddComponent<PositionTweener>();
            found->UseGameTime = TweenOnGameTime();
        }
        tweener = found;
    }
    tweener->TweenWithRate(tweenMode, GetTransform(), toPosition, moveSpeed);
}

}  // namespace Stridekit::Extras
