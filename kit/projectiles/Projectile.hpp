#pragma once
#include <cstdint>

#include "character/core/Damage.hpp"
#include "character/common/HandlerList.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/projectiles/ProjectileHitBox.hpp"

namespace Stridekit {

class ProjectileHitBox;

/// A shot made from an object template: once fired it flies in a straight line at `speed`,
/// hurts what it touches through its hit box, and removes itself when spent (by a hit, by
/// touching scenery when asked, or when its lifetime is over).
class Projectile : public Engine::Component, public IProjectile {
public:
    bool destroyOnEnemyHit = false;
    bool destroyOnSceneryHit = false;
    float speed = 0;
    /// Required.
    Engine::Handle<ProjectileHitBox> projectileHitBox;
    /// Seconds of flight; 0 or less: unlimited.
    float autoExplodeDelay = 0;
    /// Seconds between being spent and removal.
    float destroyDelay = 0;
    /// Turn to face the direction when fired.
    bool rotate = true;
    DamageInfo damageInfo;
    Engine::Vec2 direction;
    bool fired = false;
    float actualSpeed = 0;
    float remainingLifetime = 0;

    /// Sender the projectile; the damage record when it hurt something, else none.
    HandlerList<DamageInfoEventArgs> ProjectileDestroyed;

    void Fire(int32_t damageAmount, DamageType damageType, Engine::Vec2 direction, IMob* character) override;
    void Finish() override {}
    virtual void OnProjectileDestroyed(DamageInfo* info);
    /// One frame of flight.
    virtual void Move();
    /// Spent: stops, switches the hit box off, tells the listeners and removes itself later.
    virtual void DestroyProjectile(bool isEnemyHit);
    virtual Engine::Routine DoDestroy(bool isEnemyHit);

    static void Describe(Engine::TypeBuilder<Projectile>& t) {
        t.Field("destroyOnEnemyHit", &Projectile::destroyOnEnemyHit)
            .Field("destroyOnSceneryHit", &Projectile::destroyOnSceneryHit)
            .Field("speed", &Projectile::speed)
            .Field("projectileHitBox", &Projectile::projectileHitBox)
            .Field("autoExplodeDelay", &Projectile::autoExplodeDelay)
            .Field("destroyDelay", &Projectile::destroyDelay)
            .Field("rotate", &Projectile::rotate);
    }

protected:
    void Update() override;
    /// The fired state and the record, shared by the projectile kinds.
    void Arm(int32_t damageAmount, DamageType damageType, Engine::Vec2 direction, IMob* character);
    /// Removes the projectile's object after `destroyDelay` seconds of game time.
    void RemoveLater();

    DamageInfoEventArgs destroyedArgs;
};

}  // namespace Stridekit
