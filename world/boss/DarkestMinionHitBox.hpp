#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {
class Enemy;
}

namespace Brem {

/// The boss's contact box: the hero touching it is knocked back (no health is taken), at most
/// once every half second. Another character touching it is left alone.
class DarkestMinionHitBox : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<Stridekit::Enemy> enemy;
    /// The box has struck and is re-arming.
    bool hit = false;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    /// Knocks the hero back away from the boss.
    void Attack();

    static void Describe(Engine::TypeBuilder<DarkestMinionHitBox>&) {}

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace Brem
