/*
 * Walks the conditions once on waking and switches the targets of those that match, all in the
 * same direction; the type fixes both that direction and whether the walk ends at the first match.
 */
#include "kit/effects/MultiPlatformEnabler.hpp"

#include "engine/SceneObject.hpp"

namespace Stridekit::Extras {

void MultiPlatformEnabler::Awake() {
    const bool enable = enablerType == MultiPlatformEnablerType::ENABLE_FIRST_MATCH ||
                        enablerType == MultiPlatformEnablerType::ENABLE_ALL_MATCHES;
    const bool firstOnly = enablerType == MultiPlatformEnablerType::ENABLE_FIRST_MATCH ||
                           enablerType == MultiPlatformEnablerType::DISABLE_FIRST_MATCH;
    for (const MultiPlatformEnablerCondition& condition : conditions) {
        if (!condition.Matches()) continue;
        if (Engine::SceneObject* target = condition.target.Get()) target->SetActive(enable);
        // Reached even when the matching condition has no live target, so such a match still ends
        // the walk.
        if (firstOnly) break;
    }
}

}  // namespace Stridekit::Extras
