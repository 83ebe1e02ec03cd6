#pragma once
#include "engine/physics/PhysicsTypes.hpp"
#include "proto/items/CharacterItem.hpp"

namespace Proto {

/// The sword: while it swings (its collider enabled) whatever enters its volume takes one hit.
class CharacterItem_Sword : public CharacterItem, public Engine::ITriggerListener {
public:
    static constexpr int kDamage = 1;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Proto
