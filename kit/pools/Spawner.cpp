#include "kit/pools/Spawner.hpp"

#include "character/common/TimeManager.hpp"

namespace Stridekit {

void Spawner::Init() {
    Pool::Init();
    spawnsRemaining = spawnAmount;
    spawnTimer = delayOnFirstInstance ? spawnRate : 0.0f;
    started = true;
    StartSpawning();
}

void Spawner::OnEnable() {
    if (started && spawning) StartSpawning();
}

void Spawner::StartSpawning() {
    spawning = SpawnsLeft();
    if (spawning) StartRoutine(Spawn());
}

Engine::Routine Spawner::Spawn() {
    while (SpawnsLeft()) {
        if (spawnTimer > 0) {
            co_await TimeManager::CountDown(spawnTimer, [this] { return SpawnsLeft(); });
            continue;
        }
        DoSpawn();
        spawnTimer = spawnRate;
        // Without a wait between releases an endless spawner (or one whose pool is dry) would
        // never give the frame back.
        if (spawnTimer <= 0) co_await Engine::NextFrame{};
    }
    spawning = false;
}

void Spawner::DoSpawn() {
    if (GetInstance() && spawnsRemaining >= 1) --spawnsRemaining;
}

}  // namespace Stridekit
