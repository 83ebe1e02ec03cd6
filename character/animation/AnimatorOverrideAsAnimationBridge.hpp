#pragma once
#include <optional>
#include <string>

#include "character/animation/BridgeLinks.hpp"
#include "character/animation/IAnimationBridge.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/Animator.hpp"

namespace Stridekit {

/// Plays the mob's override-state string as an animator state, ignoring the animation state
/// itself: "IDLE" while there is no override.
class AnimatorOverrideAsAnimationBridge : public Engine::Component, public IAnimationBridge {
public:
    void Reset() override;
    Engine::Animator* GetAnimator() const override { return myAnimator.Get(); }
    virtual void HandleGameUnPaused();
    virtual void HandleGamePaused();

protected:
    void Start() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);

private:
    MobLink myCharacter;
    Engine::Handle<Engine::Animator> myAnimator;
    /// The override string last seen (none: no override).
    std::optional<std::string> overrideState_;
    PauseLink pauseLink_;
    bool initialised_ = false;
};

}  // namespace Stridekit
