/*
 * Extends sight with a circle check beside the enemy, tried only when the ray finds no character.
 * Either range is turned off by a value of zero or less.
 */
#include "kit/enemies/EnemyAI_SenseAndShoot.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Physics2D.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemySight.hpp"

namespace Stridekit {

void EnemyAI_SenseAndShoot::Init(Enemy& owner) {
    EnemyAI_SeeAndShoot::Init(owner);
    proximityColliders.fill(nullptr);
    if (sightDistance <= 0 && senseRadius <= 0)
        Engine::Console::Error("Both sense ranges are zero or smaller, enemy will not be able to sense anything.");
}

bool EnemyAI_SenseAndShoot::Sense() {
    if (sightDistance > 0 && SenseBySight()) return true;
    const Enemy* e = enemy.Get();
    if (senseRadius > 0 && e) {
        Engine::Vec2 at = senseOffset;
        // The offset is written for the other facing: (1, 0.5) becomes (-1, 0.5) when the enemy
        // faces -1.
        if (e->FacingDirection() == -1) at.x = -at.x;
        const int found = Engine::Physics2D::OverlapCircleNonAlloc(GetTransform().Position2D() + at, senseRadius,
                                                                   senseLayers, proximityColliders);
        if (found > 0) {
            // Only the first collider found is examined, and shooting starts even if it yields no
            // character.
            SetCurrentTarget(CharacterOf(proximityColliders[0]));
            shootStateTimer = shootStateTime;
            return true;
        }
    }
    SetCurrentTarget(nullptr);
    return false;
}

}  // namespace Stridekit
