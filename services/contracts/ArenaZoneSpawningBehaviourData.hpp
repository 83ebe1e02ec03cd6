#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem::Services {

PIXELRUN_ENUM(GameplayArenaZoneSpawningType, int, Infinite = 0, FPSControlled = 1, MaxEnemies = 2)

/// The minion arena's spawn rule of an edition. The start-up reads only `spawningBehaviour`;
/// the limits belong to the arena's rules.
class ArenaZoneSpawningBehaviourData : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<ArenaZoneSpawningBehaviourData>& t) {
        t.Field("spawningBehaviour", &ArenaZoneSpawningBehaviourData::spawningBehaviour)
            .Field("fpsLimit", &ArenaZoneSpawningBehaviourData::fpsLimit)
            .Field("maxEnemiesAlive", &ArenaZoneSpawningBehaviourData::maxEnemiesAlive);
    }

    GameplayArenaZoneSpawningType spawningBehaviour = GameplayArenaZoneSpawningType::Infinite;
    std::int32_t fpsLimit = 30;
    std::int32_t maxEnemiesAlive = 20;
};

}  // namespace Brem::Services
