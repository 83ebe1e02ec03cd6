#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "character/animation/AnimationMappings.hpp"
#include "character/animation/BridgeLinks.hpp"
#include "character/animation/IAnimationBridge.hpp"
#include "character/animation/PriorityQueue.hpp"
#include "character/core/AnimationState.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/Animator.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// Plays the mob's animation states on the engine animator, one animator state per
/// AnimationState of the same name. Requests wait in a queue and reach the animator in the
/// order they came, at most one per frame; a lower-priority request waits until the animation
/// shown plays through once. An override-state string swaps the animator to a mapped override
/// controller, carrying the running animation on at the same point.
class AnimatorAnimationBridge_2D : public Engine::Component, public IAnimationBridge {
public:
    static void Describe(Engine::TypeBuilder<AnimatorAnimationBridge_2D>& t);

    /// The longest queue of waiting requests; beyond it the oldest waiting request is dropped.
    static constexpr size_t MaxQueuedStates = 32;

    std::vector<AnimatorControllerMapping> mappings;

    void Reset() override;
    Engine::Animator* GetAnimator() const override { return myAnimator.Get(); }
    virtual void HandleGameUnPaused();
    virtual void HandleGamePaused();

    /// The state last handed to the animator and its priority.
    AnimationState State() const { return state; }
    int32_t Priority() const { return priority; }
    const std::vector<AnimationState>& QueuedStates() const { return queuedStates; }
    const PriorityQueue& QueuedPriorities() const { return queuedPriorities; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);

private:
    void Enqueue(AnimationState newState, int32_t newPriority);
    void DropHead();

    OverrideControllerLookup animationStateOverrideLookup;
    Engine::RuntimeAnimatorControllerRef defaultController;
    MobLink myCharacter;
    Engine::Handle<Engine::Animator> myAnimator;
    AnimationState state = AnimationState::NONE;
    std::vector<AnimationState> queuedStates;
    int32_t priority = -1;
    PriorityQueue queuedPriorities;
    PauseLink pauseLink_;
    ReportedNames missingStates_;
    bool initialised_ = false;
};

}  // namespace Stridekit
