#pragma once
#include <cstdint>

#include "kit/enemies/EnemyAI.hpp"

namespace Stridekit {

/// Charges at a character's hurt box seen within `chargeDistance` ahead of it, attacks it once
/// it is within `attackDistance`, and patrols otherwise.
class EnemyAI_PatrolToChargeToAttack : public EnemyAI {
public:
    float chargeDistance = 0;
    float attackDistance = 0;
    int32_t characterLayer = 0;

    EnemyState Decide() override;
    void Init(Enemy& enemy) override;

    static void Describe(Engine::TypeBuilder<EnemyAI_PatrolToChargeToAttack>& t) {
        t.Field("chargeDistance", &EnemyAI_PatrolToChargeToAttack::chargeDistance)
            .Field("attackDistance", &EnemyAI_PatrolToChargeToAttack::attackDistance)
            .Field("characterLayer", &EnemyAI_PatrolToChargeToAttack::characterLayer);
    }

protected:
    Engine::Transform* myTransform = nullptr;
};

}  // namespace Stridekit
