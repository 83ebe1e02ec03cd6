/*
 * Moves the enemy vertically between two fixed heights by flipping the sign of its speed at either
 * end. Init takes the heights from the starting position, so it must run before DoMove.
 */
#include "kit/enemies/movement/EnemyMovement_FlyUpAndDown.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Transform.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

namespace {

void SetY(Enemy& enemy, float y) {
    Engine::Transform& t = enemy.GetTransform();
    Engine::Vec3 p = t.Position();
    p.y = y;
    t.SetPosition(p);
}

}  // namespace

const MovementInfo& EnemyMovement_FlyUpAndDown::Info() {
    static const MovementInfo info("Fly", "Flies up and down between two heights.");
    return info;
}

EnemyMovement* EnemyMovement_FlyUpAndDown::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    const float y = owner.GetTransform().Position().y;
    // Starting at y 10 with a bottom offset of 2 and a top offset of 3, the enemy flies between 8
    // and 13.
    bottomExtent = y - bottomOffset;
    topExtent = y + topOffset;
    return this;
}

bool EnemyMovement_FlyUpAndDown::DoMove() {
    Enemy* e = enemy.Get();
    if (!e) return false;
    const EnemyState state = e->State();
    // Other states are refused with false, which lets a distributor try its next row.
    if (state != EnemyState::DEFAULT && state != EnemyState::PATROL && state != EnemyState::FLYING) {
        Engine::Console::Warning("The Fly movement cant handle the state: " +
                                 Engine::EnumUtils<EnemyState>::ToString(state));
        return false;
    }
    const float y = e->GetTransform().Position().y;
    const float step = speed * TimeManager::FrameTime();
    if (speed > 0) {
        // An enemy already at or past the end spends this frame turning and does not move.
        if (y >= topExtent) {
            speed = -speed;
            return true;
        }
        e->Translate(0, step, false);
        // An overshoot is cut back to the end: from 12.9 a step of 0.2 reaches 13.1, so the enemy
        // is set to 13 and turns.
        if (e->GetTransform().Position().y > topExtent) {
            SetY(*e, topExtent);
            speed = -speed;
        }
    } else if (speed < 0) {
        if (y <= bottomExtent) {
            speed = -speed;
            return true;
        }
        e->Translate(0, step, false);
        if (e->GetTransform().Position().y < bottomExtent) {
            SetY(*e, bottomExtent);
            speed = -speed;
        }
    }
    // A speed of 0 also counts as handled, with the enemy hovering in place.
    return true;
}

}  // namespace Stridekit
