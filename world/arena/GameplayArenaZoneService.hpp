#pragma once
#include <memory>

#include "services/container/MulticastEvent.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

/// Asks the minion arena's floor to collapse.
struct E_CollapseArenaBridge {};

/// Counts the minions spawned and killed in the current gameplay scene (a service registered
/// under its own class). From the 120th kill on, every kill either ends the run with the
/// massacre ending, while that ending is still locked and not disabled, or collapses the
/// arena's floor. The counters start over with every gameplay scene of the main game.
class GameplayArenaZoneService {
public:
    GameplayArenaZoneService();
    virtual ~GameplayArenaZoneService();
    GameplayArenaZoneService(const GameplayArenaZoneService&) = delete;
    GameplayArenaZoneService& operator=(const GameplayArenaZoneService&) = delete;

    int massacreThreeshold = 120;

    int EnemiesAlive() const { return enemiesSpawned_ - enemiesKilled_ - enemiesLost_; }
    int EnemiesKilled() const { return enemiesKilled_; }
    /// The edition's spawn rule allows another minion now.
    bool CanSpawnEnemy() const;
    bool EnableMassacreEnding() const { return enableMassacreEnding_; }
    void SetEnableMassacreEnding(bool value) { enableMassacreEnding_ = value; }

    virtual void NotifyEnemySpawned();
    virtual void NotifyEnemyKilled();
    /// A spawned minion left the scene without a counted kill: it no longer lives, and it does
    /// not count for the massacre.
    void NotifyEnemyLost() { ++enemiesLost_; }
    /// Both counters to 0; the ending is enabled while it is locked.
    void RefreshMassacreState();

private:
    std::shared_ptr<Services::ISceneService> scenes_;
    int enemiesKilled_ = 0;
    int enemiesSpawned_ = 0;
    int enemiesLost_ = 0;
    bool enableMassacreEnding_ = false;
    EventToken sceneChanged_ = 0;
};

}  // namespace Brem
