/*
 * Turns sight into a timed shooting state and a current target. Sense casts the ray and refills
 * shootStateTimer, Update runs the timer down, and Decide looks at the timer before it considers
 * patrolling. The parts are split into helpers that derived enemies can combine in their own way.
 */
#include "kit/enemies/EnemyAI_SeeAndShoot.hpp"

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/physics/Physics2D.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemySight.hpp"
#include "kit/util/KitRandom.hpp"

namespace Stridekit {

void EnemyAI_SeeAndShoot::Init(Enemy& owner) {
    EnemyAI::Init(owner);
    offset = Engine::Vec3(0, yOffset, 0);
}

void EnemyAI_SeeAndShoot::Update() {
    if (shootStateTimer > 0) shootStateTimer -= TimeManager::FrameTime();
}

Engine::RaycastHit2D EnemyAI_SeeAndShoot::SightRay() const {
    const Enemy* e = enemy.Get();
    // Without an enemy there is no facing to cast along, so an empty hit is returned.
    if (!e) return {};
    const Engine::Vec2 from = (GetTransform().Position() + offset).xy();
    return Engine::Physics2D::Raycast(from, {static_cast<float>(e->LastFacedDirection()), 0}, sightDistance,
                                      sightLayers);
}

bool EnemyAI_SeeAndShoot::SenseBySight() {
    if (Character* seen = CharacterOf(SightRay().Collider())) {
        shootStateTimer = shootStateTime;
        SetCurrentTarget(seen);
        return true;
    }
    SetCurrentTarget(nullptr);
    return false;
}

bool EnemyAI_SeeAndShoot::Sense() { return SenseBySight(); }

// The number is passed in so that an override can make its own draw first. With an activityRate of
// 30, draws 0 to 29 patrol.
EnemyState EnemyAI_SeeAndShoot::DecideWith(int r) const {
    if (shootStateTimer > 0) return EnemyState::SHOOTING;
    if (static_cast<float>(r) < activityRate) return EnemyState::PATROL;
    return EnemyState::DEFAULT;
}

EnemyState EnemyAI_SeeAndShoot::Decide() { return DecideWith(KitRandom::Range(0, 100)); }

}  // namespace Stridekit
