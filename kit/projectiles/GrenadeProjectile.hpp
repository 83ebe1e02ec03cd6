#pragma once
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "kit/projectiles/ProjectileTypes.hpp"

namespace Engine {
class Rigidbody2D;
}

namespace Stridekit {

/// A thrown grenade: physics carries it (every throw is lifted by one unit of direction
/// upwards); it goes off at its first contact or a fixed time after the throw, `triggerDelay`
/// seconds later: its hit box is live, the body stops, and after `destroyDelay` it is gone.
/// Hits never end it early.
class GrenadeProjectile : public Projectile, public Engine::ICollisionListener {
public:
    GrenadeType grenadeTrigger = GrenadeType::EXPLODE_ON_HIT;
    float triggerDelay = 0;
    bool triggered = false;
    /// The rigid body on the same object; taken there when left empty.
    Engine::Handle<Engine::Rigidbody2D> body2D;

    void Fire(int32_t damageAmount, DamageType damageType, Engine::Vec2 direction, IMob* character) override;
    void DestroyProjectile(bool) override {}
    virtual Engine::Routine DoTrigger();

    IMob* Thrower() const;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    static void Describe(Engine::TypeBuilder<GrenadeProjectile>& t) {
        t.Field("grenadeTrigger", &GrenadeProjectile::grenadeTrigger)
            .Field("triggerDelay", &GrenadeProjectile::triggerDelay)
            .Field("body2D", &GrenadeProjectile::body2D);
    }

protected:
    /// Physics moves it.
    void Update() override {}
    void StartTrigger();

private:
    Engine::Handle<Engine::Component> character_;
};

}  // namespace Stridekit
