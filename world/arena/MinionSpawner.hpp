#pragma once
#include "engine/serialization/ObjectTemplate.hpp"
#include <memory>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

class GameplayArenaZoneService;

/// Adds a minion of the arena at its place every `delayBetweenSpawns` seconds while the
/// edition's spawn rule allows; a refused spawn comes as soon as the rule allows it again.
class MinionSpawner : public Engine::Component {
public:
    std::shared_ptr<Engine::ObjectTemplate> minionPrefab;
    float delayBetweenSpawns = 1;
    float spawnTimer = 0;

    static void Describe(Engine::TypeBuilder<MinionSpawner>& t) {
        t.Field("minionPrefab", &MinionSpawner::minionPrefab).Field("delayBetweenSpawns", &MinionSpawner::delayBetweenSpawns);
    }

protected:
    void Update() override;
};

/// Put on every minion the arena spawns: when the minion leaves the scene without its kill
/// having been counted (a fall, the super form's headbutt, a blast), the arena hears of it, so
/// the count of living minions never keeps a dead one.
class ArenaMinion : public Engine::Component {
public:
    /// The kill was counted already.
    bool reported = false;
    /// The arena that counted the spawn (held weakly: the scene may outlive the services at the
    /// application's end).
    std::weak_ptr<GameplayArenaZoneService> arena;

    static void Describe(Engine::TypeBuilder<ArenaMinion>&) {}

protected:
    void OnDestroy() override;
};

}  // namespace Brem
