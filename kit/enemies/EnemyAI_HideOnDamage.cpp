/*
 * Turns hits on an enemy into a hide, optionally a charge, then a hide again. The enemy's events
 * only set a timer and a charging flag; Sense() reports when these disagree with the enemy's
 * current state, and Decide() maps them to the state to take. Init() has to run before any hit is
 * heard, since it stores the enemy that Subscribe() needs.
 */
#include "kit/enemies/EnemyAI_HideOnDamage.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/enemies/EnemyHurtBox.hpp"
#include "kit/enemies/movement/EnemyMovement_Charge.hpp"
#include "kit/enemies/movement/EnemyMovement_Distributor.hpp"

namespace Stridekit {

void EnemyAI_HideOnDamage::Init(Enemy& owner) {
    EnemyAI::Init(owner);
    Subscribe();
    if (useChargeState) {
        chargeMovement = nullptr;
        if (auto* distributor = owner.GetComponentInChildren<EnemyMovement_Distributor>(true)) {
            // The first CHARGING row wins; without one the handle stays null and no direction is
            // set when charging.
            for (const EnemyStateToMovement& row : distributor->statesToMovements) {
                if (row.state != EnemyState::CHARGING) continue;
                chargeMovement = row.movement;
                break;
            }
        } else {
            chargeMovement = owner.GetComponentInChildren<EnemyMovement_Charge>(true);
        }
    }
    characterHitBox = GetComponentInChildren<CharacterHitBox>(true);
    if (CharacterHitBox* box = characterHitBox.Get()) {
        // Charging, the box hits for the character that made the enemy run: it must not hit the
        // enemy's own hurt box, which it overlaps.
        auto* hurtBox = owner.GetComponentInChildren<EnemyHurtBox>(true);
        Engine::Collider2D* hurtCollider = hurtBox ? hurtBox->GetComponent<Engine::Collider2D>() : nullptr;
        if (Engine::Collider2D* boxCollider = box->GetComponent<Engine::Collider2D>(); boxCollider && hurtCollider)
            Engine::Physics2D::IgnoreCollision(*boxCollider, *hurtCollider);
        DamageInfo record(1, DamageType::PHYSICAL, Engine::Vec2{});
        box->Init(&record);
    }
}

void EnemyAI_HideOnDamage::Subscribe() {
    Enemy* e = enemy.Get();
    // OnEnable() can come before Init() has stored the enemy. An id of 0 means not subscribed, so
    // a repeated call adds no second handler.
    if (!e || damagedId_ != 0) return;
    auto handler = [this](Engine::Component& sender, const DamageInfoEventArgs& args) { EnemyDamaged(sender, args); };
    damagedId_ = e->Damaged.Add(handler);
    collidedId_ = e->Collided.Add(handler);
}

void EnemyAI_HideOnDamage::OnEnable() { Subscribe(); }

void EnemyAI_HideOnDamage::OnDisable() {
    if (Enemy* e = enemy.Get(); e && damagedId_ != 0) {
        e->Damaged.Remove(damagedId_);
        e->Collided.Remove(collidedId_);
    }
    damagedId_ = 0;
    collidedId_ = 0;
}

void EnemyAI_HideOnDamage::Update() {
    if (hideStateTimer > 0) hideStateTimer -= TimeManager::FrameTime();
}

void EnemyAI_HideOnDamage::SwitchHitBox(bool on) {
    if (CharacterHitBox* box = characterHitBox.Get())
        if (Engine::Collider2D* c = box->Collider()) c->SetEnabled(on);
}

void EnemyAI_HideOnDamage::EnemyDamaged(Engine::Component&, const DamageInfoEventArgs& args) {
    const DamageInfo* info = args.GetDamageInfo();
    // With hideStateTime 5, a first hit finds the timer at 0 and sets it to 5; another while it is
    // still above 0 starts the charge; the next finds isCharging set and hides anew.
    if (!isCharging && useChargeState && hideStateTimer > 0) {
        if (EnemyMovement* charge = chargeMovement.Get())
            charge->SetDirection(info ? info->Direction() : Engine::Vec2{});
        isCharging = true;
        hideStateTimer = -1;
        if (CharacterHitBox* box = characterHitBox.Get()) {
            // Without a character as causer the charge still starts, but the hit box is not
            // switched on here.
            if (auto* character = dynamic_cast<Character*>(info ? info->DamageCauser : nullptr)) {
                box->SetCharacter(character);
                SwitchHitBox(true);
            }
        }
        return;
    }
    isCharging = false;
    hideStateTimer = hideStateTime;
    SwitchHitBox(false);
}

// Refilling on each call holds the countdown at full length until the enemy leaves DAMAGED.
void EnemyAI_HideOnDamage::Damaged() { hideStateTimer = hideStateTime; }

bool EnemyAI_HideOnDamage::Sense() {
    const Enemy* e = enemy.Get();
    if (!e) return false;
    const EnemyState state = e->State();
    // The flag is tested before the timer, as in Decide(), because Damaged() can refill the timer
    // after a charge has begun.
    if (isCharging && state != EnemyState::CHARGING) return true;
    if (hideStateTimer > 0 && state != EnemyState::HIDING) return true;
    return hideStateTimer <= 0 && state == EnemyState::HIDING;
}

EnemyState EnemyAI_HideOnDamage::Decide() {
    if (isCharging) return EnemyState::CHARGING;
    if (hideStateTimer <= 0) return EnemyState::DEFAULT;
    Enemy* e = enemy.Get();
    // The decision timer can ask again during a hide; returning early limits the heal to once per
    // entry into HIDING.
    if (e && e->State() == EnemyState::HIDING) return EnemyState::HIDING;
    if (e && addHealthAfterHide > 0) e->Heal(addHealthAfterHide);
    return EnemyState::HIDING;
}

}  // namespace Stridekit
