#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/items/Damage.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Brem {

/// A minion's death: a hit throws its corpse one way and its weapon the other (or, against the
/// super form, leaves only blood), and counts the kill for the arena when it is of the kind
/// that may end it in a massacre. A minion that is a world-kit enemy lets its own health decide.
class CorpseSpawner : public Engine::Component {
public:
    float horizontalLaunchPower = 1000;
    float verticalLaunchPower = 1000;
    float rotationPower = 100;
    std::shared_ptr<Engine::ObjectTemplate> corpsePrefab;
    std::shared_ptr<Engine::ObjectTemplate> weaponPrefab;
    std::shared_ptr<Engine::ObjectTemplate> bloodParticles;
    /// Kills by the sword or the shotgun count for the arena's massacre.
    bool canTriggerMassacreEnding = false;
    /// From the hit's source to the spawner.
    Engine::Vec2 direction{};
    double lastParticlesTime = 0;
    bool hasSpawned = false;
    Damage lastDamage;

    static void Describe(Engine::TypeBuilder<CorpseSpawner>& t);

    /// A corpse was spawned (the minion's hit box reads it).
    bool Spawned() const { return spawned_; }
    /// The hit that spawned the corpse counts as a kill for the arena.
    bool CountsKill() const { return canTriggerMassacreEnding && lastDamage.WithWeapon(); }

    void OnDamage(const Damage& damage);
    /// A hit of no item from the hero (the headbutt, a blast).
    void Break();
    void SpawnCorpse();

protected:
    void Start() override;

private:
    bool spawned_ = false;
};

}  // namespace Brem
