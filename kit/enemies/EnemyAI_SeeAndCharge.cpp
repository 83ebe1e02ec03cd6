/*
 * Sight and decision meet only in chargeTimer: Sense refills it, Update runs it down and Decide
 * reads it. A charge therefore outlasts the moment the character leaves the ray.
 */
#include "kit/enemies/EnemyAI_SeeAndCharge.hpp"

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/physics/Physics2D.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemySight.hpp"
#include "kit/util/KitRandom.hpp"

namespace Stridekit {

// The offset is built once here, so a later change to yOffset does not move the ray.
void EnemyAI_SeeAndCharge::Awake() { offset = Engine::Vec3(0, yOffset, 0); }

void EnemyAI_SeeAndCharge::Update() {
    if (chargeTimer > 0) chargeTimer -= TimeManager::FrameTime();
}

bool EnemyAI_SeeAndCharge::Sense() {
    const Enemy* e = enemy.Get();
    if (!e) return false;
    const Engine::Vec2 from = (GetTransform().Position() + offset).xy();
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(from, {static_cast<float>(e->LastFacedDirection()), 0}, sightDistance, sightLayers);
    if (!CarriesCharacter(hit.Collider())) return false;
    chargeTimer = chargeTime;
    return true;
}

EnemyState EnemyAI_SeeAndCharge::Decide() {
    const int r = KitRandom::Range(0, 100);
    if (chargeTimer > 0) return EnemyState::CHARGING;
    // The draw is 0 to 99, so a value of 25 turns the enemy on draws 0 to 24.
    if (static_cast<float>(r) < changeSightDirection)
        if (Enemy* e = enemy.Get()) e->SwitchDirection();
    return EnemyState::DEFAULT;
}

}  // namespace Stridekit
