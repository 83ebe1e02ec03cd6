#pragma once
#include "kit/enemies/movement/EnemyMovement_Charge.hpp"

namespace Stridekit {

/// A charge that hops: every landing throws it up again at `bounceSpeed`.
class EnemyMovement_ChargeWithBounce : public EnemyMovement_Charge {
public:
    float bounceSpeed = 0;

    bool DoMove() override;

    static void Describe(Engine::TypeBuilder<EnemyMovement_ChargeWithBounce>& t) {
        t.Field("bounceSpeed", &EnemyMovement_ChargeWithBounce::bounceSpeed);
    }

protected:
    bool hasLeftGround = true;
};

}  // namespace Stridekit
