#pragma once
#include "character/health/IHurtable.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

class Enemy;

/// The collider (on the enemy's object or a child of it) through which characters, projectiles
/// and level objects hurt an enemy: hits go to the enemy's Damage.
class EnemyHurtBox : public Engine::Component, public IHurtable {
public:
    /// Found on this object or its parents at start when left empty.
    Engine::Handle<Enemy> enemy;

    void Damage(DamageInfo* info) override;
    IMob* Mob() override;
    virtual Stridekit::Enemy* GetEnemy() const { return enemy.Get(); }
    virtual bool IsInvulnerable() const;

    static void Describe(Engine::TypeBuilder<EnemyHurtBox>& t) { t.Field("enemy", &EnemyHurtBox::enemy); }

protected:
    void Start() override;
};

}  // namespace Stridekit
