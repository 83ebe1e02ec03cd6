#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "character/animation/AnimationMappings.hpp"
#include "character/animation/BridgeLinks.hpp"
#include "character/animation/IAnimationBridge.hpp"
#include "character/core/AnimationState.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/Animator.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// The 2D animator bridge that plays an animator state of its own for chosen changes of state:
/// a change listed in `transitions` plays "<previous>_TO_<new>" (FALL_TO_LAND) instead of the
/// new state's name. A lower-priority request also goes through while the shown animation loops.
class AnimatorAnimationBridge_2DWithTransitions : public Engine::Component, public IAnimationBridge {
public:
    static void Describe(Engine::TypeBuilder<AnimatorAnimationBridge_2DWithTransitions>& t);

    static constexpr size_t MaxQueuedStates = 32;

    std::vector<AnimatorControllerMapping> mappings;
    std::vector<AnimationTransitionMapping> transitions;

    void Reset() override;
    Engine::Animator* GetAnimator() const override { return myAnimator.Get(); }
    virtual void HandleGameUnPaused();
    virtual void HandleGamePaused();

    /// The animator state name for a change: the first matching transition's name, else the
    /// new state's name.
    std::string GetNewStateString(const AnimationEventArgs& args) const;

    const std::string& State() const { return state; }
    int32_t Priority() const { return priority; }
    size_t QueuedCount() const { return queue_.Count(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);

private:
    OverrideControllerLookup animationStateOverrideLookup;
    Engine::RuntimeAnimatorControllerRef defaultController;
    MobLink myCharacter;
    Engine::Handle<Engine::Animator> myAnimator;
    std::string state = "NONE";
    int32_t priority = -1;
    NamedStateQueue queue_{MaxQueuedStates};
    PauseLink pauseLink_;
    ReportedNames missingStates_;
    bool initialised_ = false;
};

}  // namespace Stridekit
