#pragma once
#include "engine/physics/PhysicsTypes.hpp"
#include "kit/triggers/Trigger.hpp"

namespace Stridekit {

/// A trigger fired by the engine's trigger volume on its own object: any collider entering
/// fires it (with the character that a CharacterReference on the collider names, or the
/// character on the collider's object or its parents, or none), and leaving leaves it.
class EngineTrigger : public Trigger, public Engine::ITriggerListener {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    /// The character a collider belongs to, or null.
    static Character* CharacterOf(Engine::Collider2D& collider);
};

}  // namespace Stridekit
