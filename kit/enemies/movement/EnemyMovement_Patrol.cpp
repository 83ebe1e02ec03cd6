/*
 * Moves the enemy between two x limits and turns it at each. Init fixes the limits from the
 * starting position, DoMove works out a signed step for the frame, and PatrolStep applies it and
 * flips speed through its reference.
 */
#include "kit/enemies/movement/EnemyMovement_Patrol.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

namespace {

void SetX(Enemy& enemy, float x) {
    Engine::Transform& t = enemy.GetTransform();
    Engine::Vec3 p = t.Position();
    p.x = x;
    t.SetPosition(p);
}

}  // namespace

// The step must carry the sign of speed; at speed 0 nothing happens. With rightExtent 5, x 4.9 and
// step 0.3 the enemy reaches 5.2, is put back to 5 and turns.
void PatrolStep(Enemy& enemy, float& speed, float leftExtent, float rightExtent, float step) {
    const float x = enemy.GetTransform().Position().x;
    if (speed > 0) {
        if (x >= rightExtent) {
            speed = -speed;
            return;
        }
        enemy.Translate(step, 0, false);
        if (enemy.GetTransform().Position().x > rightExtent) {
            SetX(enemy, rightExtent);
            speed = -speed;
        }
    } else if (speed < 0) {
        if (x <= leftExtent) {
            speed = -speed;
            return;
        }
        enemy.Translate(step, 0, false);
        if (enemy.GetTransform().Position().x < leftExtent) {
            SetX(enemy, leftExtent);
            speed = -speed;
        }
    }
}

const MovementInfo& EnemyMovement_Patrol::Info() {
    static const MovementInfo info("Patrol", "Walks to and fro between two points.");
    return info;
}

int EnemyMovement_Patrol::FacingDirection() const { return speed > 0 ? 1 : (speed < 0 ? -1 : 0); }

EnemyMovement* EnemyMovement_Patrol::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    const float x = owner.GetTransform().Position().x;
    // Later changes to the offsets have no effect until Init runs again.
    leftExtent = x - leftOffset;
    rightExtent = x + rightOffset;
    return this;
}

bool EnemyMovement_Patrol::DoMove() {
    Enemy* e = enemy.Get();
    if (!e) return true;
    // On a 60 degree slope the cosine is 0.5, so speed 4 gives 2 units a second. The absolute
    // value keeps the step's sign that of speed.
    const float slope = std::fabs(std::cos(e->SlopeTargetRotation() * Engine::Deg2Rad));
    PatrolStep(*e, speed, leftExtent, rightExtent, speed * slope * TimeManager::FrameTime());
    return true;
}

void EnemyMovement_Patrol::HitCharacter(Character*, DamageInfo*) {
    if (bounceOnHit) speed = -speed;
}

}  // namespace Stridekit
