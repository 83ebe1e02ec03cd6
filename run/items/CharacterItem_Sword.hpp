#pragma once
#include "engine/physics/PhysicsTypes.hpp"
#include "run/items/CharacterItem.hpp"
#include "run/items/Damage.hpp"

namespace Brem {

/// The sword: a use is one swing, and every collider that enters the blade's volume during it
/// gets "OnDamage" with the swing's one record.
class CharacterItem_Sword : public CharacterItem, public Engine::ITriggerListener {
public:
    /// Where the sword's hit lands (the item itself when not set).
    Engine::Handle<Engine::SceneObject> damagePoint;
    /// The record of the current swing.
    Damage damage;

    static void Describe(Engine::TypeBuilder<CharacterItem_Sword>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void OnUse(const std::any& data) override;
};

}  // namespace Brem
