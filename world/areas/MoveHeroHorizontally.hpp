#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class SceneObject;
}

namespace Brem {

/// Whatever enters pulls the hero back to the column of `respawn` (his height stays).
class MoveHeroHorizontally : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<Engine::SceneObject> respawn;
    /// The hero's object, remembered on first use.
    Engine::Handle<Engine::SceneObject> heroTransform;

    static void Describe(Engine::TypeBuilder<MoveHeroHorizontally>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Brem
