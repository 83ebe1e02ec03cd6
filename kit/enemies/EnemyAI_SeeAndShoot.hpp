#pragma once
#include <cstdint>

#include "engine/Math.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "kit/enemies/EnemyAI.hpp"

namespace Stridekit {

/// Shoots for `shootStateTime` seconds after it last saw a character ahead of it (keeping that
/// character as its target); otherwise patrols with a chance of `activityRate` percent at each
/// decision, and stands by the rest of the time.
class EnemyAI_SeeAndShoot : public EnemyAI {
public:
    float sightDistance = 5;
    float yOffset = 0;
    int32_t sightLayers = 0;
    float shootStateTime = 0;
    /// Percent.
    float activityRate = 0;

    EnemyState Decide() override;
    bool Sense() override;
    void Init(Enemy& enemy) override;

    float ShootStateTimer() const { return shootStateTimer; }

    static void Describe(Engine::TypeBuilder<EnemyAI_SeeAndShoot>& t) {
        t.Field("sightDistance", &EnemyAI_SeeAndShoot::sightDistance)
            .Field("yOffset", &EnemyAI_SeeAndShoot::yOffset)
            .Field("sightLayers", &EnemyAI_SeeAndShoot::sightLayers)
            .Field("shootStateTime", &EnemyAI_SeeAndShoot::shootStateTime)
            .Field("activityRate", &EnemyAI_SeeAndShoot::activityRate);
    }

protected:
    void Update() override;
    /// The sight ray: ahead of the enemy from the component's position plus the offset.
    Engine::RaycastHit2D SightRay() const;
    /// The see-and-shoot decision for a number r of 0..99.
    EnemyState DecideWith(int r) const;
    /// The see-and-shoot sense: a character in sight becomes the target and starts the timer.
    bool SenseBySight();

    float shootStateTimer = 0;
    Engine::Vec3 offset;
};

}  // namespace Stridekit
