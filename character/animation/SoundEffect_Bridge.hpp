#pragma once
#include "character/animation/EffectBridge.hpp"
#include "character/animation/EffectMappings.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// Plays sound effects when the mob enters given animation states: optionally only after a
/// given state, only on given ground layers, and repeated while the state lasts.
class SoundEffect_Bridge : public EffectBridge<SoundEffectMapping> {
public:
    static void Describe(Engine::TypeBuilder<SoundEffect_Bridge>& t);

protected:
    void Start() override;
    void Play(const SoundEffectMapping& mapping) override;
};

}  // namespace Stridekit
