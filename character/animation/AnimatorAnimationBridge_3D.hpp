#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "character/animation/AnimationMappings.hpp"
#include "character/animation/BridgeLinks.hpp"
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

/// Drives an animator whose state machine chooses the animation from parameters: integers
/// "State" and "PreviousState" (AnimationState values), boolean "HasPlayed" (the state has shown
/// for OneShotLength seconds, for one-shot states to leave by), floats "GunPositionX" and
/// "GunPositionY" (the aim), "VelocityX" and "VelocityY" and integer "FacingDirection".
/// Parameters the animator lacks are left out. Override-state strings swap the controller as
/// the 2D bridge does. With `ensureStatePlaysForOneFrame` every state requested reaches the
/// animator and is shown for at least one frame; without it only the latest request of a frame
/// does. On the character's respawn it goes back to IDLE at once.
class AnimatorAnimationBridge_3D : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimatorAnimationBridge_3D>& t);

    static constexpr float OneShotLength = 0.25f;
    static constexpr size_t MaxQueuedStates = 32;

    std::vector<AnimatorControllerMapping> mappings;
    bool ensureStatePlaysForOneFrame = false;

    Engine::Animator* GetAnimator() const { return myAnimator.Get(); }
    virtual void HandleGameUnPaused();
    virtual void HandleGamePaused();

    AnimationState State() const { return state_; }
    AnimationState PreviousState() const { return previousState_; }
    bool HasPlayed() const { return hasPlayed_; }
    /// The states in which the aim parameters are held where they were.
    static bool IsNonAimingState(AnimationState state);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);
    /// Whether the bridge found what it needs when it started.
    bool Initialised() const { return initialised_; }
    IMob* Mob() const { return myCharacter.Get(); }
    /// Sets a parameter when the animator has it.
    void SetFloatParameter(const char* name, float value);
    void SetIntegerParameter(const char* name, int value);
    void SetBoolParameter(const char* name, bool value);

private:
    void HandOver(AnimationState next);
    void HandleRespawned();
    IProjectileAimer* Aimer() const;

    OverrideControllerLookup animationStateOverrideLookup;
    Engine::RuntimeAnimatorControllerRef defaultController;
    MobLink myCharacter;
    Engine::Handle<Character> character_;
    Engine::Handle<Engine::Component> aimer_;
    Engine::Handle<Engine::Animator> myAnimator;
    std::vector<AnimationState> pending_;
    AnimationState state_ = AnimationState::NONE;
    AnimationState previousState_ = AnimationState::NONE;
    int64_t handedOverFrame_ = -1;
    float timeInState_ = 0;
    bool hasPlayed_ = false;
    int respawnedId_ = 0;
    PauseLink pauseLink_;
    bool initialised_ = false;
};

}  // namespace Stridekit
