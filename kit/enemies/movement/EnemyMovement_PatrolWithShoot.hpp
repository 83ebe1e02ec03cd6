/*
 * Extends the simple shooter with a walking range, taking the firing timer, projectile and shoot
 * routine from its base.
 */
#pragma once
#include "kit/enemies/movement/EnemyMovement_SimpleShoot.hpp"

namespace Stridekit {

/// Patrols between two extents (as the patrol, without the slope factor) and shoots as it goes.
class EnemyMovement_PatrolWithShoot : public EnemyMovement_SimpleShoot {
public:
    // Starting at x 10 with leftOffset 2 and rightOffset 3, the enemy walks between 8 and 13.
    float rightOffset = 0;
    float leftOffset = 0;
    // The sign is the direction, so this configured value changes at run time whenever the patrol
    // turns.
    float speed = 0;
    /// Stored only.
    bool bounceOnHit = false;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override;
    int FacingDirection() const override { return speed > 0 ? 1 : (speed < 0 ? -1 : 0); }
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;

    float RightExtent() const { return rightExtent; }
    float LeftExtent() const { return leftExtent; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_PatrolWithShoot>& t) {
        t.Field("rightOffset", &EnemyMovement_PatrolWithShoot::rightOffset)
            .Field("leftOffset", &EnemyMovement_PatrolWithShoot::leftOffset)
            .Field("speed", &EnemyMovement_PatrolWithShoot::speed)
            .Field("bounceOnHit", &EnemyMovement_PatrolWithShoot::bounceOnHit);
    }

protected:
    // World x limits; both stay 0 until Init derives them from the offsets.
    float rightExtent = 0;
    float leftExtent = 0;
};

}  // namespace Stridekit
