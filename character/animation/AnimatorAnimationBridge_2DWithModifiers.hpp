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

class Character;
class IProjectileAimer;

/// The 2D animator bridge whose animator state names carry modifiers: "_UP" or "_DOWN" while
/// the character aims up or down (for the states in the aim lists) and "_RIGHT" or "_LEFT" for
/// the side faced (for the states in the left-right list), so ATTACK_SHOOT aimed up while facing
/// left plays ATTACK_SHOOT_UP_LEFT. A change of aim class replays the current state.
class AnimatorAnimationBridge_2DWithModifiers : public Engine::Component, public IAnimationBridge {
public:
    static void Describe(Engine::TypeBuilder<AnimatorAnimationBridge_2DWithModifiers>& t);

    static constexpr size_t MaxQueuedStates = 32;
    /// An aim direction's y at or beyond this counts as up (or, negated, down).
    static constexpr float AimThreshold = 0.33f;

    std::vector<AnimatorControllerMapping> mappings;
    std::vector<AnimationState> statesWithAimUpModifer;
    std::vector<AnimationState> statesWithAimDownModifer;
    std::vector<AnimationState> statesWithLeftRightModifer;

    void Reset() override;
    Engine::Animator* GetAnimator() const override { return myAnimator.Get(); }
    virtual void HandleGameUnPaused();
    virtual void HandleGamePaused();

    /// The animator state name for a change: the state's name with its modifiers.
    std::string GetNewStateString(const AnimationEventArgs& args) const;

    /// The state string last handed to the animator ("NONE" before the first) and its priority.
    const std::string& State() const { return state; }
    int32_t Priority() const { return priority; }
    size_t QueuedCount() const { return queue_.Count(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);

private:
    /// 1 up, -1 down, 0 level; 0 without an aimer.
    int AimClass() const;
    IProjectileAimer* Aimer() const;

    OverrideControllerLookup animationStateOverrideLookup;
    Engine::RuntimeAnimatorControllerRef defaultController;
    MobLink myCharacter;
    Engine::Handle<Character> character_;
    Engine::Handle<Engine::Component> aimer_;
    Engine::Handle<Engine::Animator> myAnimator;
    std::string state = "NONE";
    int32_t priority = -1;
    NamedStateQueue queue_{MaxQueuedStates};
    PauseLink pauseLink_;
    ReportedNames missingStates_;
    /// What the character last published, for replaying it when the aim changes.
    AnimationEventArgs lastArgs_;
    int previousAimClass_ = 0;
    bool playedThisFrame_ = false;
    bool initialised_ = false;
};

}  // namespace Stridekit
