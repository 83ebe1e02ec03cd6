#pragma once
// What the services need of the level world: the minion arena's spawn rule.

namespace Brem::Services {

/// Whether the minion arena may spawn another minion now.
class IGameplayArenaSpawnBehaviour {
public:
    virtual ~IGameplayArenaSpawnBehaviour() = default;
    virtual bool CanSpawn() = 0;
};

/// Spawning always allowed.
class InfiniteArenaSpawn : public IGameplayArenaSpawnBehaviour {
public:
    bool CanSpawn() override { return true; }
};

}  // namespace Brem::Services
