#pragma once
#include <cstdint>

#include "engine/Routine.hpp"
#include "kit/pools/Pool.hpp"

namespace Stridekit {

/// A pool that releases its objects by itself: `spawnAmount` of them in all (-1: without end),
/// one every `spawnRate` seconds of the kit's frame time, the first at once or after one wait.
/// Disabling the spawner holds its countdown; it goes on where it was when it is enabled again.
/// A spawn rate of 0 or less releases at most one object per frame.
class Spawner : public Pool {
public:
    int32_t spawnAmount = 0;
    float spawnRate = 0;
    bool delayOnFirstInstance = false;
    int32_t spawnsRemaining = 0;

    /// The pool's start, the count of spawns, then the release routine.
    void Init() override;
    /// The release routine.
    virtual Engine::Routine Spawn();
    /// Releases one object; counts it when one came out.
    virtual void DoSpawn();

    /// Seconds until the next release.
    float SpawnTimer() const { return spawnTimer; }
    /// The release routine is (or, while the spawner is switched off, will be again) running.
    bool Spawning() const { return spawning; }

    static void Describe(Engine::TypeBuilder<Spawner>& t) {
        t.Field("spawnAmount", &Spawner::spawnAmount)
            .Field("spawnRate", &Spawner::spawnRate)
            .Field("delayOnFirstInstance", &Spawner::delayOnFirstInstance);
    }

protected:
    /// The routine ends with the component; it is taken up again (with the countdown where it
    /// stood) when the spawner is enabled once more.
    void OnEnable() override;
    /// Whether the release routine goes on: spawns are left, or it is endless.
    bool SpawnsLeft() const { return spawnsRemaining > 0 || spawnsRemaining == -1; }
    /// Starts the routine once the spawner has started and spawns are left.
    void StartSpawning();

    float spawnTimer = 0;
    bool spawning = false;
    bool started = false;
};

}  // namespace Stridekit
