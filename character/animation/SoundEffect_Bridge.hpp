#pragma once
#include <vector>

#include "character/animation/BridgeLinks.hpp"
#include "character/animation/EffectMappings.hpp"
#include "character/animation/IAnimationBridge.hpp"
#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace Stridekit {

/// Plays sound effects when the mob enters given animation states: optionally only after a
/// given state, only on given ground layers, and repeated while the state lasts.
class SoundEffect_Bridge : public Engine::Component, public IAnimationBridge {
public:
    std::vector<SoundEffectMapping> mappings;

    void Reset() override {}
    Engine::Animator* GetAnimator() const override { return nullptr; }

protected:
    void Start() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);

private:
    bool Matches(const SoundEffectMapping& mapping, AnimationState state, AnimationState previousState) const;
    void Play(const SoundEffectMapping& mapping);
    Engine::Routine Repeat(size_t index);

    MobLink myCharacter;
};

}  // namespace Stridekit
