#pragma once
#include "character/worldkit/KitObjects.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class Rigidbody2D;
}

namespace Stridekit {

/// A physics object (crate, boulder) that the character's push movement moves: a push is
/// stored and applied on the next physics step, with the body keeping its own gravity, so a
/// push never lifts it and it falls when pushed over an edge.
class Pushable : public Engine::Component, public IPushable {
public:
    /// Pushing does not tip the body over for this long after the last push (kit frame time).
    static constexpr float canRotateTime = 0.066f;

    /// A push first zeroes the body's velocity.
    bool resetVelocityOnPush = true;
    /// Extra sliding friction.
    float additionalDynamicFriction = 0;
    /// Height of the body after the last applied move.
    float originalY = 0;
    bool targetSet = false;
    /// A pending move by offset.
    Engine::Vec2 targetPosition;
    bool forceSet = false;
    Engine::Vec2 force;
    /// The body's mass at start.
    float mass = 1;
    bool physicsUpdatedThisFrame = false;
    Engine::Handle<Engine::Rigidbody2D> body2D;
    /// The body's rotation is not frozen in its settings.
    bool canRotate = false;
    float canRotateTimer = 0;

    /// Moves the object by `amount`, or pushes it with that force.
    void Push(IMob& character, Engine::Vec2 amount, bool isForce) override;
    float Mass() const override { return mass; }

    static void Describe(Engine::TypeBuilder<Pushable>& t) {
        t.Field("resetVelocityOnPush", &Pushable::resetVelocityOnPush)
            .Field("additionalDynamicFriction", &Pushable::additionalDynamicFriction);
    }

protected:
    /// Stops the body's own motion before a push or pull, except a fall under way.
    static void ResetVelocity(Engine::Rigidbody2D& body);
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace Stridekit
