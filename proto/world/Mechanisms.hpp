#pragma once
// The lever, the bridge it deploys and the trap door that a hit opens.

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
class SceneObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// A lever: a hit or anything touching it throws it, once; its target hears "Activate".
class Switch : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<Engine::SceneObject> target;
    bool used = false;

    static void Describe(Engine::TypeBuilder<Switch>& t);

    void OnDamage(int amount);
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    void Throw();
};

/// A bridge that the lever deploys: it goes to the place and scale stored by SetTarget, once.
class Bridge : public Engine::Component {
public:
    Engine::Vec3 targetPosition;
    Engine::Vec3 targetScale{1, 1, 1};
    float deployTime = 3;
    bool active = false;

    static void Describe(Engine::TypeBuilder<Bridge>& t);

    /// Where the bridge is now is where it will deploy to.
    void SetTarget();
    void Activate(Engine::Handle<Engine::SceneObject> target);
};

/// A trap door hanging folded from its joint (its parent): a hit lets it fall open, once.
class TrapDoor : public Engine::Component {
public:
    bool folded = true;
    Engine::Handle<Engine::SceneObject> jointTransform;
    float fallTime = 1.5f;

    static void Describe(Engine::TypeBuilder<TrapDoor>& t);

    void OnDamage(int amount);

protected:
    void Start() override;
};

}  // namespace Proto
