/*
 * Spawns arena minions on a timer and keeps the arena's count in step with them. Each minion
 * carries a tag that points back to the arena, through which its destruction is reported once
 * unless its kill was already counted.
 */
#include "world/arena/MinionSpawner.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "services/container/Core.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"

namespace Brem {

void MinionSpawner::Update() {
    spawnTimer += Engine::Time::DeltaTime();
    if (spawnTimer <= delayBetweenSpawns || !minionPrefab) return;
    auto arena = Core::Get<GameplayArenaZoneService>();
    if (!arena || !arena->CanSpawnEnemy()) return;
    // Reset only after the arena agrees, so a refused spawn is tried again on the next frame.
    spawnTimer = 0;
    const Engine::Transform& at = GetTransform();
    Engine::SceneObject* minion = Engine::Templates::Instantiate(*minionPrefab, at.Parent(), at.Position());
    if (!minion) return;
    minion->GetTransform().SetRotation(0);
    auto* tag = minion->GetComponent<ArenaMinion>();
    if (!tag) tag = minion->AddComponent<ArenaMinion>();
    tag->arena = arena;
    arena->NotifyEnemySpawned();
}

void ArenaMinion::OnDestroy() {
    if (reported) return;
    reported = true;
    if (auto counted = arena.lock()) counted->NotifyEnemyLost();
}

}  // namespace Brem
