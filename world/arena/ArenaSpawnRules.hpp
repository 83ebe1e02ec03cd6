#pragma once
#include <memory>

#include "services/contracts/ArenaZoneSpawningBehaviourData.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/util/FPSCounter.hpp"

namespace Brem::Services {

/// Spawning allowed while the game keeps its frame rate: the counter's average over the last
/// frames is at least the edition's limit.
class FPSControlledArenaSpawn : public IGameplayArenaSpawnBehaviour {
public:
    explicit FPSControlledArenaSpawn(const std::shared_ptr<ArenaZoneSpawningBehaviourData>& data);
    bool CanSpawn() override;
    int Limit() const { return limit_; }

private:
    int limit_;
    std::shared_ptr<FPSCounter> fps_;
};

/// Spawning allowed while fewer minions than the edition's limit are alive in the arena.
class MaxEnemiesGameplayArenaSpawn : public IGameplayArenaSpawnBehaviour {
public:
    explicit MaxEnemiesGameplayArenaSpawn(const std::shared_ptr<ArenaZoneSpawningBehaviourData>& data);
    bool CanSpawn() override;
    int MaxEnemies() const { return maxEnemies_; }

private:
    int maxEnemies_;
};

}  // namespace Brem::Services
