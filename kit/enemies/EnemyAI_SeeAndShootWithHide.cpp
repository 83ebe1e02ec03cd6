/*
 * Adds a hiding timer on top of see-and-shoot. The enemy's Damaged event fills the timer, and
 * while it runs both Sense and Decide bypass the inherited behaviour.
 */
#include "kit/enemies/EnemyAI_SeeAndShootWithHide.hpp"

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/util/KitRandom.hpp"

namespace Stridekit {

void EnemyAI_SeeAndShootWithHide::Init(Enemy& owner) {
    EnemyAI_SeeAndShoot::Init(owner);
    Subscribe();
}

void EnemyAI_SeeAndShootWithHide::Subscribe() {
    Enemy* e = enemy.Get();
    // Init and OnEnable both come here, so a non-zero id marks an existing subscription and
    // prevents a second one.
    if (!e || damagedId_ != 0) return;
    damagedId_ = e->Damaged.Add(
        [this](Engine::Component& sender, const DamageInfoEventArgs& args) { EnemyDamaged(sender, args); });
}

void EnemyAI_SeeAndShootWithHide::OnEnable() { Subscribe(); }

void EnemyAI_SeeAndShootWithHide::OnDisable() {
    // The handler captures this component, so it must not stay registered while the component is
    // disabled.
    if (Enemy* e = enemy.Get(); e && damagedId_ != 0) e->Damaged.Remove(damagedId_);
    damagedId_ = 0;
}

void EnemyAI_SeeAndShootWithHide::Update() {
    // The shooting timer keeps running down during hiding, when no sighting can refill it.
    EnemyAI_SeeAndShoot::Update();
    if (hideStateTimer > 0) hideStateTimer -= TimeManager::FrameTime();
}

void EnemyAI_SeeAndShootWithHide::EnemyDamaged(Engine::Component&, const DamageInfoEventArgs&) {
    hideStateTimer = hideStateTime;
}

bool EnemyAI_SeeAndShootWithHide::Sense() {
    if (hideStateTimer <= 0) return SenseBySight();
    SetCurrentTarget(nullptr);
    return false;
}

EnemyState EnemyAI_SeeAndShootWithHide::Decide() {
    const int r = KitRandom::Range(0, 100);
    if (hideStateTimer > 0) return EnemyState::HIDING;
    return DecideWith(r);
}

}  // namespace Stridekit
