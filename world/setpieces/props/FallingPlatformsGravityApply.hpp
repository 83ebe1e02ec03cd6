#pragma once
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// A platform that starts to fall when something first touches it.
class FallingPlatformsGravityApply : public Engine::Component, public Engine::ICollisionListener {
public:
    static void Describe(Engine::TypeBuilder<FallingPlatformsGravityApply>&) {}

    void OnCollisionEnter2D(const Engine::Collision2D&) override {
        if (auto* body = GetComponent<Engine::Rigidbody2D>()) body->SetGravityScale(1);
    }
};

}  // namespace Brem
