#pragma once
#include "engine/Object.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Brem {

/// A gramophone that plays its record while something stands at it: the horn moves, notes rise
/// and its music replaces the scene's; leaving stops the music.
class Gramophone : public TriggerArea {
public:
    bool playing = false;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::ParticleSystem> particles;
    Engine::AudioClipRef music;

    static void Describe(Engine::TypeBuilder<Gramophone>& t);

protected:
    void Start() override;
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;

private:
    void ShowEffects(bool show);
};

}  // namespace Brem
