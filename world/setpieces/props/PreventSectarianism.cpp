/*
 * Replays layer 0's current state from a random fraction, drawn from one generator that all
 * instances share.
 */
#include "world/setpieces/props/PreventSectarianism.hpp"

#include <random>

#include "engine/Repeatable.hpp"
#include "engine/animation/Animator.hpp"

namespace Brem {

void PreventSectarianism::Start() {
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) return;
    static std::mt19937 engine{Engine::Repeatable::Seed()};
    const float at = std::uniform_real_distribution<float>(0, 1)(engine);
    // Float rounding can yield 1 itself, which becomes 0.
    animator->Play(animator->GetCurrentStateInfo(0).nameHash, 0, at < 1 ? at : 0);
}

}  // namespace Brem
