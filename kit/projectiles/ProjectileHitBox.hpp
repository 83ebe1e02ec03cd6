#pragma once
#include "character/health/CharacterHitBox.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class Projectile;

/// The trigger of a projectile: it hurts what it touches (not its shooter), once unless
/// `allowMultiHit`, and spends the projectile as the projectile's flags say.
class ProjectileHitBox : public CharacterHitBox {
public:
    bool allowMultiHit = false;
    /// Copied from the projectile when it is fired.
    bool destroyOnEnemyHit = false;
    bool destroyOnSceneryHit = false;
    Engine::Handle<Projectile> projectile;

    /// Readies the box for a shot: the record, the shooter, the projectile and its flags; the
    /// collider is switched on.
    virtual void Init(DamageInfo* info, IMob* mob, Projectile* owner, bool destroyOnEnemyHit, bool destroyOnSceneryHit);
    using CharacterHitBox::Init;
    /// Whether something was hurt.
    bool DoHit(Engine::Collider2D& other) override;

    void OnTriggerStay2D(Engine::Collider2D& other) override { DoHit(other); }

    static void Describe(Engine::TypeBuilder<ProjectileHitBox>& t) {
        t.Field("allowMultiHit", &ProjectileHitBox::allowMultiHit);
    }
};

}  // namespace Stridekit
