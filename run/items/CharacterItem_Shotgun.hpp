#pragma once
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/tween/Tween.hpp"
#include "run/items/CharacterItem.hpp"
#include "run/items/Damage.hpp"

namespace Engine {
class ParticleSystem;
}

namespace Brem {

/// The shotgun: a use is one shot with a recoil of the gun, and every collider entering its
/// volume during the shot gets "OnDamage" with a record of its own. Gaining it raises
/// E_ShotgunPicked.
class CharacterItem_Shotgun : public CharacterItem, public Engine::ITriggerListener {
public:
    /// The muzzle effect.
    Engine::Handle<Engine::ParticleSystem> shootParticles;
    /// A shot animation runs.
    bool shooting = false;

    static void Describe(Engine::TypeBuilder<CharacterItem_Shotgun>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnUse(const std::any& data) override;

private:
    Engine::Sequence shot_;
};

}  // namespace Brem
