#pragma once
#include <map>
#include <vector>

#include "engine/Object.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/EnemyState.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Engine {
class Animator;
}

namespace Stridekit {

/// The animation an enemy shows in one state.
struct EnemyStateToAnimation {
    EnemyState state = EnemyState::DEFAULT;
    AnimationState animation = AnimationState::IDLE;

    static void Describe(Engine::TypeBuilder<EnemyStateToAnimation>& t) {
        t.Field("state", &EnemyStateToAnimation::state).Field("animation", &EnemyStateToAnimation::animation);
    }
};

/// Shows an animation per state and moves nothing; with `sendMoveComplete` it tells the enemy
/// when the animation has played once through.
class EnemyMovement_PlayAnimationOnly : public EnemyMovement, public ICompletableMovement {
public:
    std::vector<EnemyStateToAnimation> animations;
    bool sendMoveComplete = false;
    /// The first animator in the enemy's hierarchy when left empty (and needed).
    Engine::Handle<Engine::Animator> myAnimator;

    static const MovementInfo& Info();

    /// The animation of the enemy's state; NONE for a state it has none for.
    AnimationState GetAnimationState() const override;
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;

    static void Describe(Engine::TypeBuilder<EnemyMovement_PlayAnimationOnly>& t) {
        t.Field("animations", &EnemyMovement_PlayAnimationOnly::animations)
            .Field("sendMoveComplete", &EnemyMovement_PlayAnimationOnly::sendMoveComplete)
            .Field("myAnimator", &EnemyMovement_PlayAnimationOnly::myAnimator);
    }

protected:
    /// The mapped animation of a state, or none.
    const AnimationState* Mapped(EnemyState state) const;

    std::map<EnemyState, AnimationState> mappingLookup;
};

}  // namespace Stridekit
