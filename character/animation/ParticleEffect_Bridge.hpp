#pragma once
#include <vector>

#include "character/animation/BridgeLinks.hpp"
#include "character/animation/EffectMappings.hpp"
#include "character/animation/IAnimationBridge.hpp"
#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace Stridekit {

/// Starts or stops particle effects when the mob enters given animation states: attached to
/// the character, left behind where the mob stood (mirrored with its facing), or as a new copy;
/// optionally only after a given state, only on given ground layers, and repeated while the
/// state lasts.
class ParticleEffect_Bridge : public Engine::Component, public IAnimationBridge {
public:
    std::vector<ParticleEffectMapping> mappings;

    void Reset() override {}
    Engine::Animator* GetAnimator() const override { return nullptr; }

protected:
    void Start() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);

private:
    bool Matches(const ParticleEffectMapping& mapping, AnimationState state, AnimationState previousState) const;
    void Play(const ParticleEffectMapping& mapping);
    Engine::Routine Repeat(size_t index);

    MobLink myCharacter;
};

}  // namespace Stridekit
