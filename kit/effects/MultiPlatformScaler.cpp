/*
 * Scales the targets of matching conditions once, on waking, relative to the local scale they
 * already have.
 */
#include "kit/effects/MultiPlatformScaler.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Stridekit::Extras {

void MultiPlatformScaler::Awake() {
    for (const MultiPlatformEnablerCondition& condition : conditions) {
        if (!condition.Matches()) continue;
        if (Engine::SceneObject* target = condition.target.Get()) {
            const Engine::Vec3 s = target->GetTransform().LocalScale();
            // Conditions that share a target compound: with a factor of 2, two matches take a
            // scale of 1 to 4.
            target->GetTransform().SetLocalScale({s.x * scalingFactor.x, s.y * scalingFactor.y, s.z * scalingFactor.z});
        }
    }
}

}  // namespace Stridekit::Extras
