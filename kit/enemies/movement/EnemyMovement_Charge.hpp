#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Routine.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

/// Runs straight ahead at `speed` (its sign is the direction) in the states DEFAULT, CHARGING
/// and FALLING, firing its projectile every `rateOfFire` seconds while it runs.
class EnemyMovement_Charge : public EnemyMovement {
public:
    static inline const std::string overrideName = "SHOOT";

    float speed = 0;
    bool bounceOnHit = false;
    float rateOfFire = 2;
    /// Seconds the shooting override is shown.
    float shootTime = 0.25f;
    std::shared_ptr<Engine::ObjectTemplate> projectileTemplate;
    int32_t damageAmount = 0;
    DamageType damageType = DamageType::NONE;
    AnimationState animationState = AnimationState::WALK;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override { return animationState; }
    int FacingDirection() const override { return speed > 0 ? 1 : (speed < 0 ? -1 : 0); }
    bool DoMove() override;
    void HitCharacter(Character* character, DamageInfo* info) override;
    void SwitchDirection() override { speed = -speed; }
    /// Runs away from the direction: turns when it runs the same way.
    void SetDirection(Engine::Vec2 direction) override;
    virtual void DoShoot();
    virtual Engine::Routine ShootRoutine();

    float FiringTimer() const { return firingTimer; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_Charge>& t) {
        t.Field("speed", &EnemyMovement_Charge::speed)
            .Field("bounceOnHit", &EnemyMovement_Charge::bounceOnHit)
            .Field("rateOfFire", &EnemyMovement_Charge::rateOfFire)
            .Field("shootTime", &EnemyMovement_Charge::shootTime)
            .Field("projectileTemplate", &EnemyMovement_Charge::projectileTemplate)
            .Field("damageAmount", &EnemyMovement_Charge::damageAmount)
            .Field("damageType", &EnemyMovement_Charge::damageType)
            .Field("animationState", &EnemyMovement_Charge::animationState);
    }

protected:
    void Update() override;
    /// The charge's step and shot; the direction of travel is `direction` times the speed.
    bool Charge(float direction);

    float firingTimer = 0;
};

}  // namespace Stridekit
