#pragma once
#include <cstdint>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit {

/// The enemy hides in place while its state calls for it (a shell drawn in): it undeploys over
/// `deployTime`, stays hidden (invulnerable, or with its hurt box off, and optionally without
/// its hazard), and when asked to give up control first deploys again over `deployTime`.
class EnemyMovement_HideWithDeploy : public EnemyMovement {
public:
    enum class HideState : int32_t { DEPLOYED = 0, DEPLOYING = 1, HIDING = 2, UNDEPLOYING = 3 };

    float deployTime = 0.5f;
    /// Switch the hurt box off while hidden (instead of being invulnerable).
    bool disableHurtBox = false;
    bool makeInvulnerable = true;
    /// Switch the hazard off while hidden.
    bool removeHazards = false;
    AnimationState defaultAnimationState = AnimationState::IDLE;
    /// Seconds of frame time after coming out before the hazard hurts again.
    float delayForRenablingHazard = 0;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override;
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;
    bool LosingControl() override;

    HideState State() const { return state; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_HideWithDeploy>& t) {
        t.Field("deployTime", &EnemyMovement_HideWithDeploy::deployTime)
            .Field("disableHurtBox", &EnemyMovement_HideWithDeploy::disableHurtBox)
            .Field("makeInvulnerable", &EnemyMovement_HideWithDeploy::makeInvulnerable)
            .Field("removeHazards", &EnemyMovement_HideWithDeploy::removeHazards)
            .Field("defaultAnimationState", &EnemyMovement_HideWithDeploy::defaultAnimationState)
            .Field("delayForRenablingHazard", &EnemyMovement_HideWithDeploy::delayForRenablingHazard);
    }

protected:
    void Update() override;
    /// Out again: hurt box back (or vulnerable), hazard back after its delay.
    void Deployed(bool makeVulnerable);
    Engine::Routine ReenableHazard();
    void SwitchHurtBox(bool on);

    HideState state = HideState::DEPLOYED;
    float deployTimer = 0;
    Engine::Handle<Engine::Collider2D> hurtCollider;
    Engine::Handle<Engine::Collider2D> hazardCollider;
};

}  // namespace Stridekit
