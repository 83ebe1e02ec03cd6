#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

/// An enemy whose body tilts to follow the ground under it: a third, middle foot beside the two
/// of the base enemy, the slope under the outer feet as the target angle, and a turn towards it
/// of at most `rotationSpeed` degrees per second.
class RotatingEnemy : public Enemy {
public:
    float rotationSpeed = 360;
    /// Steeper ground is ignored for the tilt.
    float maxSlopeRotation = 180;
    float minSideAngle = 60;

    /// The body's angle about z, in [-180, 180].
    float SlopeActualRotation() const override;
    float MinSideAngle() const override { return minSideAngle; }
    void Init() override;
    void DoUpdate() override;
    void ApplyFeetCollisions() override;
    virtual void CalculateTargetRotation();
    virtual void DoRotation();

    float Slope() const { return slope; }
    int RotationPoint() const { return rotationPoint; }
    Engine::Collider2D* CurrentGround() const { return currentGround.Get(); }

    static void Describe(Engine::TypeBuilder<RotatingEnemy>& t) {
        t.Field("rotationSpeed", &RotatingEnemy::rotationSpeed)
            .Field("maxSlopeRotation", &RotatingEnemy::maxSlopeRotation)
            .Field("minSideAngle", &RotatingEnemy::minSideAngle);
    }

protected:
    std::unique_ptr<NoAllocationSmartFeetcast> middleFoot;
    float slope = 0;
    Engine::RaycastHit2D leftFootCollision;
    Engine::RaycastHit2D rightFootCollision;
    Engine::RaycastHit2D middleFootCollision;
    /// 0: only the left foot counted, 1: only the right, -1: both.
    int rotationPoint = -1;
    Engine::Handle<Engine::Collider2D> currentGround;
};

}  // namespace Stridekit
