/*
 * Moves an enemy up and down a fixed vertical range according to what a ray cast upwards finds.
 * DoMove first lets CheckForPlayer choose the state, then moves by that state and finally holds
 * the height within the range. Init must come first, since it records the range and settles
 * conflicting settings.
 */
#include "kit/enemies/movement/EnemyMovement_VerticalSnapper.hpp"

#include <algorithm>

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemySight.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_VerticalSnapper::Info() {
    static const MovementInfo info("Vertical Snapper", "Snaps up at a character above it and retreats.");
    return info;
}

EnemyMovement* EnemyMovement_VerticalSnapper::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    startingYPos = owner.GetTransform().Position().y;
    endingYPos = startingYPos + moveRange;
    // DoMove supplies the direction itself, so a negative speed would reverse the motion; it is
    // replaced by 0.
    if (retractSpeed < 0) {
        Engine::Console::Warning("Retract speed was smaller than 0");
        retractSpeed = 0;
    }
    if (speed < 0) {
        Engine::Console::Warning("Charge speed was smaller than 0");
        speed = 0;
    }
    // Otherwise a character still in sight would turn each retreat from the top straight back into
    // a charge.
    if (autoRetractAtTop && !mustFullyRetract) {
        Engine::Console::Warning(
            "It doesn't make sense to have autoRetract == true and mustFullyRetract == false. Setting mustFullyRetract "
            "to true.");
        mustFullyRetract = true;
    }
    return this;
}

AnimationState EnemyMovement_VerticalSnapper::GetAnimationState() const {
    if (state == SnapperState::CHARGING) return animationState;
    if (state == SnapperState::RETRACTING) return animationStateRetract;
    return AnimationState::IDLE;
}

void EnemyMovement_VerticalSnapper::CheckForPlayer() {
    Enemy* e = enemy.Get();
    if (!e) return;
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(e->GetTransform().Position2D(), {0, 1}, sightRange, sightLayers);
    const bool seen = CharacterOf(hit.Collider()) != nullptr;
    if (seen) {
        // Without mustFullyRetract, a sighting also turns a retreat into a charge halfway down.
        if (state == SnapperState::IDLE || !mustFullyRetract) state = SnapperState::CHARGING;
    } else if (state == SnapperState::CHARGING && e->GetTransform().Position().y >= endingYPos) {
        // Reached only at the top, so a charge runs its full height even if the character leaves
        // early.
        state = SnapperState::RETRACTING;
    }
}

bool EnemyMovement_VerticalSnapper::DoMove() {
    Enemy* e = enemy.Get();
    if (!e) return true;
    CheckForPlayer();
    const float frameTime = TimeManager::FrameTime();
    Engine::Transform& t = e->GetTransform();
    if (state == SnapperState::CHARGING) {
        e->Translate(0, speed * frameTime, true);
        // The height may overshoot here: with a start of 1 and moveRange 2, reaching 3.05 begins
        // the retreat and the clamp below sets 3.
        if (autoRetractAtTop && t.Position().y >= endingYPos) state = SnapperState::RETRACTING;
    } else if (state == SnapperState::RETRACTING) {
        e->Translate(0, -retractSpeed * frameTime, true);
        if (t.Position().y <= startingYPos) state = SnapperState::IDLE;
    }
    Engine::Vec3 p = t.Position();
    // This applies in IDLE too. std::clamp needs its lower bound not above the upper one, so a
    // negative moveRange pins the enemy at its starting height.
    p.y = std::clamp(p.y, startingYPos, std::max(startingYPos, endingYPos));
    t.SetPosition(p);
    return true;
}

}  // namespace Stridekit
