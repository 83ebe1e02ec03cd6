#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/items/Damage.hpp"
#include "world/damage/IBreakable.hpp"

namespace Engine {
class ObjectTemplate;
class Rigidbody2D;
}  // namespace Engine

namespace Brem {

/// A loose physical body that hits push away from where they came from (a block's fragments, a
/// crate, a bucket).
class PushableRigidbody : public Engine::Component, public IBreakable {
public:
    /// Spawned where the body is pushed, at most every 0.25 s.
    std::shared_ptr<Engine::ObjectTemplate> spawnOnPush;
    /// The object's own body when not set.
    Engine::Handle<Engine::Rigidbody2D> rb;
    float horizontalLaunchPower = 100;
    float verticalLaunchPower = 100;
    float rotationPower = 10;
    double lastParticlesTime = 0;
    bool initialized = false;

    static void Describe(Engine::TypeBuilder<PushableRigidbody>& t);

    void Initialize();
    void OnDamage(const Damage& damage);
    void Push(Engine::Vec2 direction);
    /// Pushed away from the hero.
    void Break() override;

protected:
    void Start() override { Initialize(); }
};

}  // namespace Brem
