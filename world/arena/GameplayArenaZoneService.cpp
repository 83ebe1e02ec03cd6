/*
 * Keeps the arena's tally and decides what a kill leads to. A spawner asks CanSpawnEnemy first and
 * reports a spawn afterwards, while kills and losses both lower the living count and only kills
 * move towards the threshold. Construction and each matching scene change run the same reset.
 */
#include "world/arena/GameplayArenaZoneService.hpp"

#include "run/RunEvents.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/Events.hpp"

namespace Brem {

GameplayArenaZoneService::GameplayArenaZoneService() {
    // The reset asks the progression service, so that service must be available before this one is
    // constructed.
    RefreshMassacreState();
    scenes_ = Core::Get<Services::ISceneService>();
    sceneChanged_ = scenes_->AddOnSceneChanged([this](Services::SceneData scene) {
        if (scene.HasSame(Services::SceneTypes::Gameplay, Services::SceneFamilies::Main)) RefreshMassacreState();
    });
}

GameplayArenaZoneService::~GameplayArenaZoneService() { scenes_->RemoveOnSceneChanged(sceneChanged_); }

bool GameplayArenaZoneService::CanSpawnEnemy() const {
    return Core::Get<Services::IGameplayArenaSpawnBehaviour>()->CanSpawn();
}

void GameplayArenaZoneService::NotifyEnemySpawned() { ++enemiesSpawned_; }

void GameplayArenaZoneService::NotifyEnemyKilled() {
    ++enemiesKilled_;
    if (enemiesKilled_ < massacreThreeshold) return;
    if (enableMassacreEnding_)
        Services::Events::Trigger<E_TriggerEndingOnGameplay>({EndingTypes::HundredMinionsMassacre, 0.5f});
    else Services::Events::Trigger<E_CollapseArenaBridge>();
}

void GameplayArenaZoneService::RefreshMassacreState() {
    enemiesKilled_ = 0;
    enemiesSpawned_ = 0;
    enemiesLost_ = 0;
    // Read only at a reset: unlocking the ending during a scene leaves the flag as it is until the
    // next reset or SetEnableMassacreEnding.
    enableMassacreEnding_ =
        !Core::Get<Services::IProgressionService>()->IsEndingUnlocked(EndingTypes::HundredMinionsMassacre);
}

}  // namespace Brem
