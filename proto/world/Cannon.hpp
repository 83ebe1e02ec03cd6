#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class ParticleSystem;
class SceneObject;
class TweenPath;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

class Hero;

/// A cannon that takes the hero in, swells, fires and flies it along its path, once a scene.
class Cannon : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr float kFlightTime = 5.0f;
    static constexpr int kParticles = 30;

    /// Stands for the hero while it is loaded.
    Engine::Handle<Engine::SceneObject> heroDummy;
    Engine::Handle<Engine::ParticleSystem> ps;
    Engine::Handle<Engine::SceneObject> trail;
    Engine::Handle<Engine::TweenPath> path;
    bool fired = false;
    std::vector<Engine::Vec3> pathPoints;
    Engine::Sequence sequence;

    static void Describe(Engine::TypeBuilder<Cannon>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void Fire(Hero& hero);

protected:
    void OnDestroy() override;
};

}  // namespace Proto
