#pragma once
#include <cstdint>

#include "kit/pools/Spawner.hpp"

namespace Stridekit {

/// A spawner of enemies: it keeps at most `maxAlive` of its pool's enemies about (0 or less: no
/// cap; an enemy counts while its object is active, dead or not) and puts each reused enemy back
/// into its starting condition before it is shown again.
class EnemySpawner : public Spawner {
public:
    int32_t maxAlive = 0;

    void Init() override;
    void Reset(Engine::SceneObject& instance) override;
    Engine::Routine Spawn() override;
    /// False once the count of active pooled objects reaches maxAlive.
    virtual bool CheckAliveCount();

    int32_t DefaultHealth() const { return defaultHealth; }
    bool DefaultCanCharacterFall() const { return defaultCanCharacterFall; }

    static void Describe(Engine::TypeBuilder<EnemySpawner>& t) { t.Field("maxAlive", &EnemySpawner::maxAlive); }

protected:
    int32_t defaultHealth = 0;
    bool defaultCanCharacterFall = false;
};

}  // namespace Stridekit
