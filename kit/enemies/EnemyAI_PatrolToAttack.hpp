#pragma once
#include <cstdint>

#include "kit/enemies/EnemyAI.hpp"

namespace Stridekit {

/// Attacks when a character's hurt box is within `enemyDistance` ahead of it; patrols otherwise.
class EnemyAI_PatrolToAttack : public EnemyAI {
public:
    float enemyDistance = 0;
    int32_t characterLayer = 0;

    EnemyState Decide() override;
    void Init(Enemy& enemy) override;

    static void Describe(Engine::TypeBuilder<EnemyAI_PatrolToAttack>& t) {
        t.Field("enemyDistance", &EnemyAI_PatrolToAttack::enemyDistance)
            .Field("characterLayer", &EnemyAI_PatrolToAttack::characterLayer);
    }

protected:
    Engine::Transform* myTransform = nullptr;
};

}  // namespace Stridekit
