#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

namespace Services {
struct E_ActivateTornado;
}

/// The tornado of time: asked by E_ActivateTornado, its sprite sweeps from beyond the screen's
/// left edge to beyond its right edge at a constant speed, calling back as it passes the
/// requested point and once it is gone.
class TornadoOfTime : public Engine::Component {
public:
    /// How far beyond each screen edge the sweep starts and ends.
    float offset = 0.5f;
    float fadeTime = 0.5f;
    /// The whole sweep, in seconds.
    float time = 5;
    /// The game camera (found when it wakes).
    Engine::Handle<Engine::Camera> camera;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;

    static void Describe(Engine::TypeBuilder<TornadoOfTime>& t);

    void OnActivateTornado(const Services::E_ActivateTornado& e);
    /// A sweep through the camera's position that logs its two moments.
    void ActivateTornado();

    /// The running sweep.
    const Engine::Sequence& Sweep() const { return sweep_; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Sequence sweep_;
};

}  // namespace Brem
