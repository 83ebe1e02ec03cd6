#include "kit/enemies/EnemyAI_PatrolToAttack.hpp"

#include <array>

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
    // Every collider along the ray counts: a character's own body usually stands on the hurt box's
    // layer in front of it, and the first hit alone would hide the hurt box behind it.
    std::array<Engine::RaycastHit2D, 8> hits;
    const int count = Engine::Physics2D::RaycastNonAlloc(GetTransform().Position2D(),
                                                         {static_cast<float>(e->LastFacedDirection()), 0},
                                                         enemyDistance, characterLayer, hits);
    for (int i = 0; i < count; ++i) {
        const Engine::Collider2D* c = hits[static_cast<size_t>(i)].Collider();
        if (c && c->Owner().GetComponent<CharacterHurtBox>()) return EnemyState::ATTACKING;
    }
    return EnemyState::PATROL;
}

}  // namespace Stridekit
