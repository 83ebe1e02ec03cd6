/*
 * Turns a configured list into a lookup from enemy state to animation and answers from it. Init
 * builds the lookup, and both GetAnimationState and DoMove read it through Mapped; DoMove returns
 * false for a state that has no entry.
 */
#include "kit/enemies/movement/EnemyMovement_PlayAnimationOnly.hpp"

#include "engine/Console.hpp"
#include "engine/EnumNames.hpp"
#include "engine/animation/Animator.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_PlayAnimationOnly::Info() {
    static const MovementInfo info("Play Animation Only", "Shows an animation for each state and moves nothing.");
    return info;
}

EnemyMovement* EnemyMovement_PlayAnimationOnly::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    // Emptied first, so a second Init does not report its own earlier entries as duplicates.
    mappingLookup.clear();
    for (const EnemyStateToAnimation& entry : animations) {
        // emplace leaves an existing entry alone and returns false in second, which is how the
        // first animation wins.
        if (!mappingLookup.emplace(entry.state, entry.animation).second)
            Engine::Console::Error("The state " + Engine::EnumUtils<EnemyState>::ToString(entry.state) +
                                   " has more than one animation; only the first is used.");
    }
    if (sendMoveComplete && !myAnimator.Get()) {
        myAnimator = owner.GetComponentInChildren<Engine::Animator>(true);
        if (!myAnimator.Get())
            Engine::Console::Warning(
                "Send Move Complete is true but no animator is assigned, anbd one could not be found");
    }
    return this;
}

// The pointer leads into the map and is valid until Init clears it; null tells a missing entry
// from one mapped to NONE.
const AnimationState* EnemyMovement_PlayAnimationOnly::Mapped(EnemyState state) const {
    const auto it = mappingLookup.find(state);
    return it == mappingLookup.end() ? nullptr : &it->second;
}

AnimationState EnemyMovement_PlayAnimationOnly::GetAnimationState() const {
    const Enemy* e = enemy.Get();
    const AnimationState* mapped = e ? Mapped(e->State()) : nullptr;
    return mapped ? *mapped : AnimationState::NONE;
}

bool EnemyMovement_PlayAnimationOnly::DoMove() {
    Enemy* e = enemy.Get();
    const AnimationState* mapped = e ? Mapped(e->State()) : nullptr;
    if (!mapped) return false;
    if (sendMoveComplete) {
        if (const Engine::Animator* animator = myAnimator.Get()) {
            const Engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
            // The name check keeps a previous animation, still playing after a state change, from
            // counting; normalizedTime 1 is one full pass.
            if (info.name == AsString(*mapped) && info.normalizedTime >= 1)
                e->MovementComplete();
        }
    }
    return true;
}

}  // namespace Stridekit
