/*
 * Two independent spawn checks, one on frame rate and one on living enemies, each copying its
 * limit from the data when constructed.
 */
#include "world/arena/ArenaSpawnRules.hpp"

#include "services/container/Core.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"

namespace Brem::Services {

FPSControlledArenaSpawn::FPSControlledArenaSpawn(const std::shared_ptr<ArenaZoneSpawningBehaviourData>& data)
    : limit_(data->fpsLimit), fps_(Core::Get<FPSCounter>()) {}

// The counter was fetched once in the constructor and is kept for the rule's lifetime.
bool FPSControlledArenaSpawn::CanSpawn() { return fps_->Average() >= limit_; }

MaxEnemiesGameplayArenaSpawn::MaxEnemiesGameplayArenaSpawn(const std::shared_ptr<ArenaZoneSpawningBehaviourData>& data)
    : maxEnemies_(data->maxEnemiesAlive) {}

bool MaxEnemiesGameplayArenaSpawn::CanSpawn() {
    // Strictly less: with a limit of 10, 9 alive allows a spawn and 10 does not.
    return Core::Get<GameplayArenaZoneService>()->EnemiesAlive() < maxEnemies_;
}

}  // namespace Brem::Services
