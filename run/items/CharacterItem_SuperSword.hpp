#pragma once
#include "engine/physics/PhysicsTypes.hpp"
#include "run/items/CharacterItem.hpp"
#include "run/items/Damage.hpp"

namespace Engine {
class BoxCollider2D;
}

namespace Brem {

/// The blade of the hero's super form, among the hero's children. A slash turns its collider on
/// for `slashDuration` seconds; what the blade touches gets "OnDamage" sent upwards (to it and
/// to each of its parents): a tilemap six records, breaking a block two cells wide and three
/// high, anything else one.
class CharacterItem_SuperSword : public CharacterItem, public Engine::ITriggerListener {
public:
    int damageAmount = 10;
    float slashDuration = 0.1f;
    /// The last record sent.
    Damage damage;

    static void Describe(Engine::TypeBuilder<CharacterItem_SuperSword>& t);

    /// The blade strikes once.
    void Slash();
    Engine::BoxCollider2D* SwordCollider() const;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void OnStart() override;

private:
    void Send(Engine::SceneObject& target, Engine::Vec2 at);

    Engine::Handle<Engine::BoxCollider2D> swordCollider_;
};

}  // namespace Brem
