#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Throws new items into the level: each Spawn() makes up to `spawnsPerHit` copies of randomly
/// chosen templates at the spawner's position plus the offset, with velocities from the list,
/// until `numberToSpawn` items have come out.
class RandomItemSpawner : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> itemTemplates;
    Engine::Vec3 spawnPositionOffset;
    std::vector<Engine::Vec3> spawnVelocities;
    /// How many items remain to be spawned in all.
    int32_t numberToSpawn = 1;
    int32_t spawnsPerHit = 1;
    /// Each template is used once.
    bool removeFromListOnSpawn = false;

    /// Spawns; true while more can be spawned afterwards.
    virtual bool Spawn();

    static void Describe(Engine::TypeBuilder<RandomItemSpawner>& t) {
        t.Field("itemTemplates", &RandomItemSpawner::itemTemplates)
            .Field("spawnPositionOffset", &RandomItemSpawner::spawnPositionOffset)
            .Field("spawnVelocities", &RandomItemSpawner::spawnVelocities)
            .Field("numberToSpawn", &RandomItemSpawner::numberToSpawn)
            .Field("spawnsPerHit", &RandomItemSpawner::spawnsPerHit)
            .Field("removeFromListOnSpawn", &RandomItemSpawner::removeFromListOnSpawn);
    }
};

}  // namespace Stridekit
