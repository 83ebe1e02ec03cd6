/*
 * Passes the spin to a rotation tweener found on the object or added to it on the first effect,
 * then kept in tweener for later ones.
 */
#include "kit/effects/FX_SpinningObject.hpp"

#include "engine/SceneObject.hpp"

namespace Stridekit::Extras {

void FX_SpinningObject::DoEffect() {
    if (!tweener) {
        RotationBySpeedTweener* found = GetComponent<RotationBySpeedTweener>();
        if (!found) {
            found = Owner().AddComponent<RotationBySpeedTweener>();
            found->UseGameTime = true;
        }
        tweener = found;
    }
    tweener->TweenWithTime(tweenMode, GetTransform(), rotationSpeed, rotationTime);
}

}  // namespace Stridekit::Extras
