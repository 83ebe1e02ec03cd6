/*
 * Passes a parent character's velocity on to the rigid bodies this object collides with, once per
 * collision enter.
 */
#include "kit/pushables/ForceApplier.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Stridekit {

void ForceApplier::Start() {
    if (const auto* body = GetComponent<Engine::Rigidbody2D>();
        body && body->GetBodyType() != Engine::BodyType::Kinematic)
        Engine::Console::Warning("ForceApplier expects its Rigidbody2D to be kinematic");
    character = GetComponentInParent<Character>();
    if (!character) Engine::Console::Warning("Expected to be a child of a Character object");
}

void ForceApplier::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Engine::Rigidbody2D* other = collision.rigidbody.Get();
    const Character* c = character.Get();
    // The push needs a body, a character and a first contact point to act on.
    if (!other || !c || collision.contactCount < 1) return;
    const Engine::Vec2 velocity = c->Velocity();
    // With a modifier of (1, 1), velocity (3, -5) pushes with (3, 0) when downward force is off,
    // else with (3, -5).
    const float yFactor = dontApplyDownForce && velocity.y < 0 ? 0.0f : forceModifier.y;
    other->AddForceAtPosition({velocity.x * forceModifier.x, velocity.y * yFactor}, collision.contacts[0].point,
                              forceMode);
}

}  // namespace Stridekit
