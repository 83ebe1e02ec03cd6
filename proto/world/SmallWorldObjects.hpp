#pragma once
// Small pieces of the mini-game's world: kill zones, clouds and objects that go after a while.

#include <vector>

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

/// Whatever falls in is sent back: its object hears "Respawn".
class KillZone : public Engine::Component, public Engine::ITriggerListener {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

/// A cloud that shows one of its pictures, drawn at random when it starts.
class Cloud : public Engine::Component {
public:
    std::vector<Engine::SpriteRef> cloudSprites;

    static void Describe(Engine::TypeBuilder<Cloud>& t);

protected:
    void Start() override;
};

/// Its object is gone `timeToDestroy` seconds after it starts.
class DestroyAfterTime : public Engine::Component {
public:
    float timeToDestroy = 1;

    static void Describe(Engine::TypeBuilder<DestroyAfterTime>& t);

protected:
    void Start() override;
};

}  // namespace Proto
