/*
 * Chooses an enemy's state from one ray cast along its last faced direction. Nothing is remembered
 * between decisions, so the enemy goes back to patrolling at the first decision whose ray finds no
 * hurt box.
 */
#include "kit/enemies/EnemyAI_PatrolToChargeToAttack.hpp"

#include "character/core/Character.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

void EnemyAI_PatrolToChargeToAttack::Init(Enemy& owner) {
    EnemyAI::Init(owner);
    myTransform = &GetTransform();
}

EnemyState EnemyAI_PatrolToChargeToAttack::Decide() {
    const Enemy* e = enemy.Get();
    if (!e) return EnemyState::PATROL;
    const Engine::Vec2 own = GetTransform().Position2D();
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(own, {static_cast<float>(e->LastFacedDirection()), 0},
                                                                chargeDistance, characterLayer);
    const Engine::Collider2D* c = hit.Collider();
    // A hit on a collider whose object has no CharacterHurtBox counts as seeing nothing.
    const auto* hurtBox = c ? c->Owner().GetComponent<CharacterHurtBox>() : nullptr;
    if (!hurtBox) return EnemyState::PATROL;
    if (EnemyMovement* movement = GetComponent<EnemyMovement>()) {
        const float dx = hurtBox->GetTransform().Position().x - own.x;
        movement->SetDirection({dx > 0 ? -1.0f : (dx < 0 ? 1.0f : 0.0f), 0});
    }
    // With an attackDistance of 2, a hit at 2.5 charges and a hit at exactly 2 attacks.
    return hit.distance > attackDistance ? EnemyState::CHARGING : EnemyState::ATTACKING;
}

}  // namespace Stridekit
