#pragma once
#include "character/animation/BridgeLinks.hpp"
#include "character/animation/IAnimationBridge.hpp"
#include "engine/Component.hpp"

namespace Stridekit {

/// Writes every animation state the mob publishes to the log, with its priority.
class AnimationBridge_DebugLog : public Engine::Component, public IAnimationBridge {
public:
    void Reset() override {}
    Engine::Animator* GetAnimator() const override { return nullptr; }

protected:
    void Start() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);

private:
    MobLink myCharacter;
};

}  // namespace Stridekit
