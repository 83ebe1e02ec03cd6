#pragma once
#include <array>
#include <cstdint>

#include "character/core/AnimationState.hpp"
#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// How a particle effect is placed when its state starts.
PIXELRUN_ENUM(ParticleEffectType, int32_t,
    ATTACHED_TO_CHARACTER = 0,
    DETACHED_FROM_CHARACTER = 1,
    INSTANTIATE_NEW_INSTANCE = 2
)

/// A sound played when the mob enters `state`.
struct SoundEffectMapping {
    static void Describe(Engine::TypeBuilder<SoundEffectMapping>& t) {
        t.Field("state", &SoundEffectMapping::state)
            .Field("soundEffect", &SoundEffectMapping::soundEffect)
            .Field("repeatInterval", &SoundEffectMapping::repeatInterval)
            .Field("groundLayer", &SoundEffectMapping::groundLayer)
            .Field("previousState", &SoundEffectMapping::previousState);
    }

    AnimationState state = AnimationState::IDLE;
    /// The world kit's sound-effect component (an ISoundEffect).
    Engine::Handle<Engine::Component> soundEffect;
    /// Seconds between repeats while the state lasts; 0 or less plays once.
    float repeatInterval = 0;
    /// Ground layers it sounds on; empty: any ground (or none).
    int32_t groundLayer = 0;
    /// Only after this state; NONE: after any.
    AnimationState previousState = AnimationState::NONE;
};

/// A particle effect started (or stopped) when the mob enters `state`.
struct ParticleEffectMapping {
    static void Describe(Engine::TypeBuilder<ParticleEffectMapping>& t) {
        t.Field("state", &ParticleEffectMapping::state)
            .Field("particleSystem", &ParticleEffectMapping::particleSystem)
            .Field("repeatInterval", &ParticleEffectMapping::repeatInterval)
            .Field("groundLayer", &ParticleEffectMapping::groundLayer)
            .Field("previousState", &ParticleEffectMapping::previousState)
            .Field("isStop", &ParticleEffectMapping::isStop)
            .Field("effectType", &ParticleEffectMapping::effectType);
    }

    AnimationState state = AnimationState::IDLE;
    Engine::Handle<Engine::ParticleSystem> particleSystem;
    float repeatInterval = 0;
    int32_t groundLayer = 0;
    AnimationState previousState = AnimationState::NONE;
    /// Stops the particle system instead of playing it.
    bool isStop = false;
    ParticleEffectType effectType = ParticleEffectType::ATTACHED_TO_CHARACTER;
    /// Where the particle system stood from the mob when the bridge started.
    Engine::Vec3 offset;
};

/// Whether a mob standing on `layer` (-1: no ground) passes a mapping's ground-layer mask.
inline bool GroundLayerMatches(int32_t mask, int layer) {
    if (mask == 0) return true;
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

}  // namespace Stridekit
