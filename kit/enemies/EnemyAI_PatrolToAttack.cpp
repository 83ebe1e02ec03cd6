#include "kit/enemies/EnemyAI_PatrolToAttack.hpp"

#include "character/core/Character.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

void EnemyAI_PatrolToAttack::Init(Enemy& owner) {
    EnemyAI::Init(owner);
    myTransform = &GetTransform();
}

EnemyState EnemyAI_PatrolToAttack::Decide() {
    const Enemy* e = enemy.Get();
    if (!e) return EnemyState::PATROL;
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(
        GetTransform().Position2D(), {static_cast<float>(e->LastFacedDirection()), 0}, enemyDistance, characterLayer);
    const Engine::Collider2D* c = hit.Collider();
    return c && c->Owner().GetComponent<CharacterHurtBox>() ? EnemyState::ATTACKING : EnemyState::PATROL;
}

}  // namespace Stridekit
