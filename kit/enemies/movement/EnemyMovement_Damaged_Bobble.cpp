/*
 * Throws a hurt or killed enemy upwards and integrates its fall with this movement's own gravity.
 * Init derives the launch speed, DoDamage and DoDeath apply it, and DoMove then advances the body
 * frame by frame. Damage ends at the height stored when the hit came, while death has no such
 * floor.
 */
#include "kit/enemies/movement/EnemyMovement_Damaged_Bobble.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/movement/EnemyMovement_Damage_PlayAnimationOnly.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_Damaged_Bobble::Info() {
    static const MovementInfo info("Bobble (Damage and Death Only)",
                                   "Bounces the enemy up when hurt; when killed it bounces and falls away.");
    return info;
}

EnemyMovement* EnemyMovement_Damaged_Bobble::Init(Enemy& owner) {
    EnemyMovement::Init(owner);
    // A rising gravity or a negative height would ask for the root of a negative number.
    const float squared = gravity * -2.0f * bobbleHeight;
    // Launch speed for a rise of h under gravity g is the root of -2gh: gravity -35 and height 2
    // give the root of 140, about 11.8. It is computed here only, so later changes to either field
    // need another Init.
    initialBobbleVelocity = squared > 0 ? std::sqrt(squared) : 0.0f;
    return this;
}

AnimationState EnemyMovement_Damaged_Bobble::GetAnimationState() const {
    const Enemy* e = enemy.Get();
    return e && e->State() == EnemyState::DEAD ? AnimationState::DEATH : AnimationState::HURT_NORMAL;
}

void EnemyMovement_Damaged_Bobble::DoDamage(DamageInfo*) {
    Enemy* e = enemy.Get();
    if (!e) return;
    originalHeight = e->GetTransform().Position().y;
    e->SetVelocityY(initialBobbleVelocity);
}

void EnemyMovement_Damaged_Bobble::DoDeath(DamageInfo*) {
    Enemy* e = enemy.Get();
    if (!e) return;
    e->SetVelocityY(initialBobbleVelocity);
    // No feet pass and no enemy gravity: the body falls through the ground.
    e->characterCanFall = false;
    if (destroyDelay > 0) DestroyAfterDelay(*this, destroyDelay);
}

bool EnemyMovement_Damaged_Bobble::DoMove() {
    Enemy* e = enemy.Get();
    if (!e) return false;
    const float frameTime = TimeManager::FrameTime();
    e->AddVelocity(0, frameTime * gravity);
    e->Translate(0, e->Velocity().y * frameTime, true);
    // A dead body skips the height check below and keeps falling.
    if (e->State() == EnemyState::DEAD) return true;
    Engine::Transform& t = e->GetTransform();
    if (t.Position().y <= originalHeight) {
        Engine::Vec3 p = t.Position();
        // A frame's step can end below the stored height, so the enemy is put back exactly on it
        // before false ends the bobble.
        p.y = originalHeight;
        t.SetPosition(p);
        return false;
    }
    return true;
}

}  // namespace Stridekit
