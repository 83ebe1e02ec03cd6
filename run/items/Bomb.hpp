#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// The bomb the hero's bomb item places against a boulder: it pulses for three seconds, then
/// blows up every boulder within reach, and ends the run when the hero is still close to it.
class Bomb : public Engine::Component {
public:
    static constexpr float FuseTime = 3;
    static constexpr float BlastRadius = 2;

    /// Lower and upper bound of the explosion sound's pitch.
    Engine::Vec2 pitchRange{-3, 3};
    /// A preset without duration shakes nothing.
    Engine::ShakePreset cameraShakePreset;
    /// The fuse is lit.
    bool placed = false;

    Bomb() { cameraShakePreset.duration = 0; }

    static void Describe(Engine::TypeBuilder<Bomb>& t);

    void PlaceBomb();
    void Explode();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer_;
    Engine::Handle<Engine::ParticleSystem> ps_;
    Engine::Handle<Engine::AudioSource> audioSource_;
    Engine::Tween pulse_;
    Engine::Sequence fuse_;
};

}  // namespace Brem
