#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Routine.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

/// Fires its projectile every `rateOfFire` seconds without moving. It never claims the frame,
/// so other rows of a distributor still run.
class EnemyMovement_SimpleShoot : public EnemyMovement {
public:
    static inline const std::string overrideName = "SHOOT";

    float rateOfFire = 1;
    /// Seconds the shooting override (and animation) is shown.
    float shootTime = 0.25f;
    std::shared_ptr<Engine::ObjectTemplate> projectileTemplate;
    int32_t damageAmount = 0;
    DamageType damageType = DamageType::NONE;
    /// Show ATTACK_SHOOT while shooting and IDLE otherwise; without it, no opinion (NONE).
    bool setAnimationState = false;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override;
    bool DoMove() override;
    virtual void DoShoot();
    virtual Engine::Routine ShootRoutine();

    float FiringTimer() const { return firingTimer; }
    bool IsShooting() const { return isShooting; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_SimpleShoot>& t) {
        t.Field("rateOfFire", &EnemyMovement_SimpleShoot::rateOfFire)
            .Field("shootTime", &EnemyMovement_SimpleShoot::shootTime)
            .Field("projectileTemplate", &EnemyMovement_SimpleShoot::projectileTemplate)
            .Field("damageAmount", &EnemyMovement_SimpleShoot::damageAmount)
            .Field("damageType", &EnemyMovement_SimpleShoot::damageType)
            .Field("setAnimationState", &EnemyMovement_SimpleShoot::setAnimationState);
    }

protected:
    void Update() override;
    /// Fires one projectile; false when there is nothing to fire.
    bool Fire();

    float firingTimer = 0;
    bool isShooting = false;
};

}  // namespace Stridekit
