/*
 * Releases pooled enemies at intervals while limiting how many are active. Init reads the starting
 * values from the template, Reset writes them back into an instance, and Spawn is the loop that
 * paces the releases. The cap is checked afresh at each release.
 */
#include "kit/enemies/EnemySpawner.hpp"

#include <exception>
#include <memory>

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

void EnemySpawner::Init() {
    if (poolTemplate) {
        // The template's own values, read without building it.
        std::unique_ptr<Enemy> enemy;
        try {
            // A template that cannot be read is treated like one without an Enemy: it only causes
            // the warning.
            enemy = poolTemplate->ReadRootComponent<Enemy>();
        } catch (const std::exception&) { enemy = nullptr; }
        if (enemy) {
            defaultHealth = enemy->health;
            defaultCanCharacterFall = enemy->characterCanFall;
        } else {
            Engine::Console::Warning("Enemy spawner prefab must have an Enemy component attached.");
        }
    }
    Spawner::Init();
}

void EnemySpawner::Reset(Engine::SceneObject& instance) {
    if (Enemy* enemy = instance.GetComponent<Enemy>()) {
        enemy->health = defaultHealth;
        enemy->characterCanFall = defaultCanCharacterFall;
        enemy->MakeVulnerable();
        enemy->Reset();
    }
    instance.GetTransform().SetPosition(GetTransform().Position());
}

bool EnemySpawner::CheckAliveCount() {
    int32_t alive = 0;
    for (const auto& handle : pooledObjects) {
        const Engine::SceneObject* object = handle.Get();
        // With maxAlive 3, the third active object ends the count. Callers must rule out a cap of
        // 0 first, since one active object would already reach it.
        if (object && object->ActiveInHierarchy() && ++alive >= maxAlive) return false;
    }
    return true;
}

Engine::Routine EnemySpawner::Spawn() {
    while (SpawnsLeft()) {
        if (spawnTimer > 0) {
            co_await TimeManager::CountDown(spawnTimer, [this] { return SpawnsLeft(); });
            // Returns to the loop condition, as the spawns may have run out during the wait.
            continue;
        }
        if (!(maxAlive > 0 && !CheckAliveCount())) DoSpawn();
        // The timer restarts even when the cap blocked the release, so a free place is filled at
        // the next interval.
        spawnTimer = spawnRate;
        // Without a wait between releases an endless spawner (or one held by its cap) would
        // never give the frame back.
        if (spawnTimer <= 0) co_await Engine::NextFrame{};
    }
    spawning = false;
}

}  // namespace Stridekit
