/*
 * Turns the hero's entry into the boss's trigger into a knockback. The trigger callback filters
 * out everyone else, Attack strikes and sets the hit flag, and a routine clears the flag half a
 * second later.
 */
#include "world/boss/DarkestMinionHitBox.hpp"

#include "character/core/Damage.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/Enemy.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

namespace {

// Takes a handle and looks it up again after the wait, because the box may be destroyed in the
// meantime.
Engine::Routine Rearm(Engine::Handle<DarkestMinionHitBox> box) {
    co_await Engine::WaitSeconds{0.5f};
    if (DarkestMinionHitBox* b = box.Get()) b->hit = false;
}

}  // namespace

void DarkestMinionHitBox::Awake() { enemy = GetComponentInParent<Stridekit::Enemy>(); }

void DarkestMinionHitBox::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.Owner().GetComponentInParent<Stridekit::CharacterHealth>()) return;
    // Only the hero is thrown back by the boss, and only when it is the one that touched it.
    const Hero* hero = Hero::Instance();
    const Hero* toucher = other.Owner().GetComponentInParent<Hero>();
    if (!hero || toucher != hero) return;
    Attack();
}

void DarkestMinionHitBox::Attack() {
    if (hit) return;
    Hero* hero = Hero::Instance();
    if (!hero) return;
    // Lives on the stack and is passed by address, so it is valid only during the OnHurt call.
    Stridekit::DamageInfo info;
    info.DamageCauser = enemy.Get();
    hero->OnHurt(Stridekit::DamageInfoEventArgs(&info));
    hit = true;
    StartRoutine(Rearm(Engine::Handle<DarkestMinionHitBox>(this)));
}

void DarkestMinionHitBox::OnDisable() {
    // This also cancels a pending Rearm, so the flag must be cleared by hand or the box would
    // never strike again.
    StopAllRoutines();
    hit = false;
}

}  // namespace Brem
