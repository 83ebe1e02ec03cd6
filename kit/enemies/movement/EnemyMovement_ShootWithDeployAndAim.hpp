#pragma once
#include <cstdint>

#include "kit/enemies/movement/EnemyMovement_SimpleShoot.hpp"

namespace Stridekit {

/// A turret: it deploys over `deployTime`, then turns towards its decision component's target
/// and shoots; asked to give up control it first undeploys over `deployTime`.
class EnemyMovement_ShootWithDeployAndAim : public EnemyMovement_SimpleShoot {
public:
    enum class DeployState : int32_t { UNDEPLOYED = 0, DEPLOYING = 1, READY = 2, SHOOTING = 3, UNDEPLOYING = 4 };

    float deployTime = 0.5f;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override;
    bool DoMove() override;
    bool LosingControl() override;
    Engine::Routine ShootRoutine() override;

    DeployState State() const { return state; }
    float DeployTimer() const { return deployTimer; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_ShootWithDeployAndAim>& t) {
        t.Field("deployTime", &EnemyMovement_ShootWithDeployAndAim::deployTime);
    }

protected:
    void Update() override;

    DeployState state = DeployState::UNDEPLOYED;
    float deployTimer = 0;
    /// Only ever cleared.
    Engine::Handle<Character> currentTarget;
};

}  // namespace Stridekit
