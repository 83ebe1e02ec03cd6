/*
 * Steers a charge by the position of the enemy's target instead of the sign of the speed.
 * FacingDirection compares the two x positions, and DoMove passes its answer to Charge as a factor
 * on the speed. Requests to turn from outside have no effect on the run.
 */
#include "kit/enemies/movement/EnemyMovement_ChargeAtTarget.hpp"

#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/SequenceDrivenEnemy.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_ChargeAtTarget::Info() {
    static const MovementInfo info("Charge at Target", "Runs at the enemy's target, turning when it passes it.");
    return info;
}

EnemyMovement* EnemyMovement_ChargeAtTarget::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    if (!dynamic_cast<SequenceDrivenEnemy*>(&owner))
        Engine::Console::Warning(
            "EnemyMovememt_ChargeAtTarget expects a SequenceDrivenEnemy. The Base Enemy class doesn't set a target");
    if (bounceOnHit)
        Engine::Console::Warning(
            "EnemyMovememt_ChargeAtTarget doesn't support bounceOnHit == true. It always runs at the player.");
    return this;
}

// Returns 0 without an enemy or a target. The leeway keeps the enemy from flipping while it stands
// on its target: with 0.25, an enemy at x 0 facing right still runs right for a target at -0.2 and
// turns left for one at -0.3.
int EnemyMovement_ChargeAtTarget::FacingDirection() const {
    const Enemy* e = enemy.Get();
    const Engine::Transform* target = e ? e->CurrentTargetTransform() : nullptr;
    if (!target) return 0;
    const float own = e->GetTransform().Position().x;
    const float at = target->Position().x;
    if (e->LastFacedDirection() > 0) return at + turnLeeway < own ? -1 : 1;
    return own < at - turnLeeway ? 1 : -1;
}

bool EnemyMovement_ChargeAtTarget::DoMove() { return Charge(static_cast<float>(FacingDirection())); }

void EnemyMovement_ChargeAtTarget::SetDirection(Engine::Vec2) {
    Engine::Console::Warning("EnemyMovememt_ChargeAtTarget doesn't support SetDirection . It always runs at target");
}

}  // namespace Stridekit
