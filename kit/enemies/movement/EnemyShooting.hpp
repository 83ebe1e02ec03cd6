#pragma once
#include <cstdint>
#include <memory>

#include "character/core/Damage.hpp"

namespace Engine {
class Component;
class ObjectTemplate;
}  // namespace Engine

namespace Stridekit {

class Enemy;
class IProjectileAimer;

/// The one shot of a shooting enemy movement: a copy of the projectile template at the enemy's
/// position (plus the aimer's muzzle offset when the movement's object has an aimer), fired with
/// the movement's damage towards the aimer's direction, or straight ahead without one. False
/// when nothing could be made (no template).
bool FireEnemyProjectile(Enemy& enemy, const Engine::Component& movement,
                         const std::shared_ptr<Engine::ObjectTemplate>& projectileTemplate, int32_t damageAmount,
                         DamageType damageType);

/// The aimer on a movement's object, or none.
IProjectileAimer* AimerOf(const Engine::Component& movement);

}  // namespace Stridekit
