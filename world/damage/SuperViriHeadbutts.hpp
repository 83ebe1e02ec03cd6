#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Engine {
class BoxCollider2D;
}

namespace Brem {

/// The trigger over the super form's head (a descendant of the hero's object): once the hero
/// turns into the super form, whatever it runs into is told "Break", with all its descendants.
class SuperViriHeadbutts : public Engine::Component, public Services::ISuperViriHeadbutts, public Engine::ITriggerListener {
public:
    /// Its own trigger collider, looked up when it starts.
    Engine::Handle<Engine::BoxCollider2D> boxCollider2D;

    void EnableHeadbutts() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Start() override;
};

}  // namespace Brem
