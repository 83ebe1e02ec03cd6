#pragma once
#include <array>
#include <cstdint>

#include "engine/Math.hpp"
#include "kit/enemies/EnemyAI_SeeAndShoot.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit {

/// A see-and-shoot enemy that also senses anything within `senseRadius` of a point beside it
/// (mirrored with its facing); anything sensed there starts the shooting, with its character
/// (if any) as the target.
class EnemyAI_SenseAndShoot : public EnemyAI_SeeAndShoot {
public:
    static constexpr int MaxColliders = 8;

    float senseRadius = 1;
    Engine::Vec2 senseOffset;
    int32_t senseLayers = 0;

    bool Sense() override;
    void Init(Enemy& enemy) override;

    static void Describe(Engine::TypeBuilder<EnemyAI_SenseAndShoot>& t) {
        t.Field("senseRadius", &EnemyAI_SenseAndShoot::senseRadius)
            .Field("senseOffset", &EnemyAI_SenseAndShoot::senseOffset)
            .Field("senseLayers", &EnemyAI_SenseAndShoot::senseLayers);
    }

protected:
    std::array<Engine::Collider2D*, MaxColliders> proximityColliders{};
};

}  // namespace Stridekit
