#pragma once
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace App {

/// A place where the hero comes back after a death. A trigger collider on its object makes it the
/// active point when a character's collider enters it (a checkpoint); the level's `isDefault`
/// point is used until another has been reached.
class RespawnPoint : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<RespawnPoint>& t);

    bool isDefault = false;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace App
