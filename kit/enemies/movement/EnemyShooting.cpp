/*
 * Turns one enemy shot into a copied projectile. The optional aimer on the movement's object
 * shifts the spawn point and gives the direction, and the copy is then fired with the enemy passed
 * along.
 */
#include "kit/enemies/movement/EnemyShooting.hpp"

#include "character/worldkit/KitObjects.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/util/TemplateCopies.hpp"

namespace Stridekit {

IProjectileAimer* AimerOf(const Engine::Component& movement) { return movement.GetComponent<IProjectileAimer>(); }

bool FireEnemyProjectile(Enemy& enemy, const Engine::Component& movement,
                         const std::shared_ptr<Engine::ObjectTemplate>& projectileTemplate, int32_t damageAmount,
                         DamageType damageType) {
    if (!projectileTemplate) return false;
    IProjectileAimer* aimer = AimerOf(movement);
    Engine::Vec3 position = enemy.GetTransform().Position();
    if (aimer) position += Engine::Vec3(aimer->GetAimOffset(enemy));
    Engine::SceneObject* shot = CopyTemplate(*projectileTemplate, position, "An enemy's shooting movement");
    if (!shot) return false;
    // The result reports that a copy was made: one without an IProjectile is not fired, yet still
    // gives true.
    if (auto* projectile = shot->GetComponent<IProjectile>()) {
        // Without an aimer the shot is horizontal: a last faced direction of -1 gives (-1, 0).
        const Engine::Vec2 direction =
            aimer ? aimer->GetAimDirection(enemy) : Engine::Vec2{static_cast<float>(enemy.LastFacedDirection()), 0};
        projectile->Fire(damageAmount, damageType, direction, &enemy);
    }
    return true;
}

}  // namespace Stridekit
