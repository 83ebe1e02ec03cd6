#pragma once
#include "character/animation/EffectBridge.hpp"
#include "character/animation/EffectMappings.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// Starts or stops particle effects when the mob enters given animation states: attached to
/// the character, left behind where the mob stood (mirrored with its facing), or as a new copy;
/// optionally only after a given state, only on given ground layers, and repeated while the
/// state lasts.
class ParticleEffect_Bridge : public EffectBridge<ParticleEffectMapping> {
public:
    static void Describe(Engine::TypeBuilder<ParticleEffect_Bridge>& t);

protected:
    void Start() override;
    void Play(const ParticleEffectMapping& mapping) override;
};

}  // namespace Stridekit
