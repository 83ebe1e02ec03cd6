#pragma once
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace App {

/// The level's transformation place, standing in for the world's: the hero entering its trigger
/// takes on the super form (or its dark-lord variant).
class SuperFormShrine : public Engine::Component, public Engine::ITriggerListener {
public:
    bool darkLord = false;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace App
