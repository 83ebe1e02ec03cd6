/*
 * Turns a blow into a starting velocity and then plays it out with drag and the enemy's own
 * gravity. DoDamage and DoDeath both go through Knock, and DoMove carries the velocity on from
 * frame to frame. The knock can end on landing, which also makes the enemy vulnerable again.
 */
#include "kit/enemies/movement/EnemyMovement_Damaged_Knockback.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/movement/EnemyMovement_Damage_PlayAnimationOnly.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_Damaged_Knockback::Info() {
    static const MovementInfo info("Knockback - Explosive Force", "Throws the enemy away from the blow.");
    return info;
}

EnemyMovement* EnemyMovement_Damaged_Knockback::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    if (cancelOnGrounded && !owner.characterCanFall)
        Engine::Console::Warning("Cancel on grounded is true but enemy cannot fall, this probably wont work.");
    return this;
}

AnimationState EnemyMovement_Damaged_Knockback::GetAnimationState() const {
    const Enemy* e = enemy.Get();
    return e && e->State() == EnemyState::DEAD ? AnimationState::DEATH : AnimationState::HURT_NORMAL;
}

void EnemyMovement_Damaged_Knockback::Knock(const DamageInfo* info) {
    Enemy* e = enemy.Get();
    if (!e) return;
    // A new blow starts a new flight, so an earlier one must not count towards its landing.
    hasLeftGround = false;
    const Engine::Vec2 direction = info ? info->Direction() : Engine::Vec2{};
    // Scaled force follows the blow's direction: 0.5 with a multiplier of 8 gives -4. Fixed force
    // uses only the side, and a direction of 0, as with no info, throws towards positive x.
    const float x =
        fixedForceInX ? (direction.x > 0 ? -forceMultiplier.x : forceMultiplier.x) : -(direction.x * forceMultiplier.x);
    const float y = fixedForceInY ? forceMultiplier.y : -(forceMultiplier.y * direction.y);
    e->SetVelocityX(x);
    e->SetVelocityY(y);
}

void EnemyMovement_Damaged_Knockback::DoDamage(DamageInfo* info) {
    Knock(info);
    isDeath = false;
}

void EnemyMovement_Damaged_Knockback::DoDeath(DamageInfo* info) {
    Knock(info);
    isDeath = true;
    if (destroyDelay > 0) DestroyAfterDelay(*this, destroyDelay);
}

bool EnemyMovement_Damaged_Knockback::DoMove() {
    Enemy* e = enemy.Get();
    if (!e) return false;
    const float frameTime = TimeManager::FrameTime();
    float x = e->Velocity().x;
    if (x > 0) {
        x -= x * drag * frameTime;
        // Drag may slow the enemy but not reverse it: speed 4 with drag 20 over 0.1 seconds would
        // give -4, so it stops at 0.
        if (x < 0) x = 0;
    } else if (x < 0) {
        x -= x * drag * frameTime;
        if (x > 0) x = 0;
    }
    e->SetVelocityX(x);
    e->Translate(x * frameTime, 0, true);
    if (!e->Grounded()) {
        e->AddVelocity(0, e->Gravity() * frameTime);
        // The enemy may still be grounded when the blow lands, so only a grounded frame after an
        // airborne one counts as the landing.
        if (cancelOnGrounded && e->characterCanFall) hasLeftGround = true;
    } else if (cancelOnGrounded && e->characterCanFall && hasLeftGround) {
        e->MakeVulnerable();
        return false;
    }
    e->Translate(0, e->Velocity().y * frameTime, true);
    if (e->detectSideCollisions) e->ApplySideCollisions();
    return true;
}

}  // namespace Stridekit
