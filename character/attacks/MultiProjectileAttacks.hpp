#pragma once
#include <memory>
#include <vector>

#include "character/attacks/BasicAttacks.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// One of the projectiles of a multi-projectile attack.
struct MultiProjectileData {
    static void Describe(Engine::TypeBuilder<MultiProjectileData>& t);

    std::shared_ptr<Engine::ObjectTemplate> projectilePrefab;
    /// From the character's position, x in the character's facing.
    Engine::Vec2 positionOffset;
    /// Seconds after the attack starts.
    float delay = 0;
    /// Degrees, turned towards the character's facing.
    float angleOffset = 0;
    bool flipX = false;
    bool flipY = false;
};

/// An attack that fires several projectiles.
struct MultiProjectileAttackData : BasicAttackData {
    static void Describe(Engine::TypeBuilder<MultiProjectileAttackData>& t);

    std::vector<MultiProjectileData> projectileData;
};

/// Projectile attacks that fire several projectiles each, every one at its own delay, offset
/// and angle, each using one unit of ammunition.
class MultiProjectileAttacks : public BasicAttacks {
public:
    static void Describe(Engine::TypeBuilder<MultiProjectileAttacks>& t);

    static const MovementInfo& Info();

    std::vector<MultiProjectileAttackData> projectileData;

    /// The records join the attack list (their place in projectileData is their attack index
    /// when the inherited list is left empty), then the base start-up.
    void PostInit() override;
    /// Starts the attack as a projectile attack whatever its type.
    void StartAttack(int attackIndex) override;
    using BasicAttacks::InstantiateProjectile;
    /// Not supported: the projectiles leave on their own delays.
    void InstantiateProjectile(int attackIndex) override;

protected:
    Engine::Routine DoProjectileAttack(int attackIndex) override;
    /// Waits the projectile's delay, then spawns and fires it and uses one unit of ammunition.
    virtual Engine::Routine FireSingleProjectile(int attackIndex, MultiProjectileData data);
    /// The record of an attack index, or null.
    const MultiProjectileAttackData* RecordOf(int attackIndex) const;

    int recordOffset = 0;
    bool recordsAppended = false;
};

}  // namespace Stridekit
