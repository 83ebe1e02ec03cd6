#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class Character;

/// A kinematic body carried by a character (on its hands or feet) that hands the character's
/// velocity to whatever physics body it bumps into.
class ForceApplier : public Engine::Component, public Engine::ICollisionListener {
public:
    Engine::ForceMode2D forceMode = Engine::ForceMode2D::Impulse;
    Engine::Vec2 forceModifier{1, 1};
    /// A character moving down does not push what it lands on.
    bool dontApplyDownForce = true;
    Engine::Handle<Character> character;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    static void Describe(Engine::TypeBuilder<ForceApplier>& t) {
        t.Field("forceModifier", &ForceApplier::forceModifier)
            .Field("dontApplyDownForce", &ForceApplier::dontApplyDownForce)
            .Field("forceMode", &ForceApplier::forceMode);
    }

protected:
    void Start() override;
};

}  // namespace Stridekit
