/*
 * Turns the contacts of an attack's trigger collider into damage. Init has to run first, because
 * it finds the owner and the collider that the later steps use. A timed Enable starts DoEnable as
 * a routine, and HitWindow then switches the collider; a trigger entry reaches DoHit, which goes
 * through FindHurtable, Strike and TellOwner. All hits of a box share one damage record, aimed
 * anew for each hit. The plain box stops after one hit through hasHitCharacter, while the
 * multi-hit box looks mobs up in hitMobs.
 */
#include "character/health/CharacterHitBox.hpp"

#include <algorithm>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/core/IMob.hpp"
#include "character/health/HitWindow.hpp"
#include "character/health/IHurtable.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

// --- CharacterHitBox ---

IMob* CharacterHitBox::OwnerMob() const { return ownerComponent_ ? owner_ : nullptr; }

Character* CharacterHitBox::GetCharacter() const { return dynamic_cast<Character*>(OwnerMob()); }

void CharacterHitBox::SetCharacter(Character* character) { SetOwner(character); }

void CharacterHitBox::SetOwner(IMob* owner) {
    owner_ = owner;
    // The cast gives null for a null owner and for a mob that is not a component; OwnerMob reports
    // no owner in both cases, whatever owner_ holds.
    ownerComponent_ = dynamic_cast<Engine::Component*>(owner);
}

void CharacterHitBox::Init(DamageInfo* info) {
    SetOwner(GetComponentInParent<IMob>());
    myCollider = GetComponent<Engine::Collider2D>();
    if (!myCollider) Engine::Console::Error("A CharacterHitBox must be on the same SceneObject as a Collider2D");
    // Only amount and type are taken from info; the direction stays zero until Strike sets it. The
    // causer is the owner found above, so SetOwner must come first. A null info gives a record of
    // amount 0 and type NONE.
    damageInfo = info ? DamageInfo(info->Amount(), info->GetDamageType(), Engine::Vec2{}, OwnerMob())
                      : DamageInfo(0, DamageType::NONE, Engine::Vec2{}, OwnerMob());
}

void CharacterHitBox::UpdateDamageInfo(int32_t amount, DamageType damageType) {
    damageInfo.SetAmount(amount);
    damageInfo.SetDamageType(damageType);
}

void CharacterHitBox::SwitchCollider(bool on) {
    if (Engine::Collider2D* c = myCollider.Get()) c->SetEnabled(on);
}

void CharacterHitBox::Enable() {
    hasHitCharacter = false;
    SwitchCollider(true);
}

void CharacterHitBox::Enable(float enableTime, float disableTime) {
    // A restart in the middle of a window must begin with the collider off, and the old routine
    // must stop, or two routines would count on the same hitTimer.
    SwitchCollider(false);
    if (window_ != 0) StopRoutine(window_);
    window_ = StartRoutine(DoEnable(enableTime, disableTime));
}

void CharacterHitBox::ForceStop() {
    if (window_ != 0) StopRoutine(window_);
    window_ = 0;
    SwitchCollider(false);
    hitTimer = 0;
}

Engine::Routine CharacterHitBox::DoEnable(float enableTime, float disableTime) {
    hasHitCharacter = false;
    co_await HitWindow(hitTimer, enableTime, disableTime, myCollider);
}

IHurtable* CharacterHitBox::FindHurtable(Engine::Collider2D& other) {
    IHurtable* hurtable = other.Owner().GetComponent<IHurtable>();
    // A missing owner only draws a warning; the hit still goes ahead, with no causer in the
    // record.
    if (!OwnerMob()) Engine::Console::Warning("Tried to DoHit() but no character has been set");
    return hurtable;
}

void CharacterHitBox::Strike(IHurtable& hurtable, Engine::Collider2D& other) {
    // The direction points from the hurt object towards the hit box: a box at (3, 1) striking an
    // object at (1, 1) gives (2, 0).
    damageInfo.SetDirection(GetTransform().Position2D() - other.GetTransform().Position2D());
    damageInfo.DamageCauser = OwnerMob();
    hurtable.Damage(&damageInfo);
}

void CharacterHitBox::TellOwner(IMob* enemy) {
    if (Character* c = GetCharacter()) c->HitEnemy(enemy, &damageInfo);
}

bool CharacterHitBox::DoHit(Engine::Collider2D& other) {
    IHurtable* hurtable = FindHurtable(other);
    if (!hurtable || hasHitCharacter) return false;
    IMob* mob = hurtable->Mob();
    // Nobody hits themselves. A box without owner has no self to spare, so it still hurts.
    if (OwnerMob() && mob == OwnerMob()) return false;
    Strike(*hurtable, other);
    TellOwner(mob);
    hasHitCharacter = true;
    return true;
}

// --- CharacterHitBoxWithMultiHit ---

void CharacterHitBoxWithMultiHit::Init(DamageInfo* info) {
    CharacterHitBox::Init(info);
    hitMobs.clear();
}

void CharacterHitBoxWithMultiHit::Enable() {
    // Cleared before the base opens the window, or mobs hit in the last window would be skipped in
    // this one.
    hitMobs.clear();
    CharacterHitBox::Enable();
}

void CharacterHitBoxWithMultiHit::Enable(float enableTime, float disableTime) {
    hitMobs.clear();
    CharacterHitBox::Enable(enableTime, disableTime);
}

bool CharacterHitBoxWithMultiHit::HasHitMob(IMob* mob) const {
    return std::find(hitMobs.begin(), hitMobs.end(), mob) != hitMobs.end();
}

bool CharacterHitBoxWithMultiHit::DoHit(Engine::Collider2D& other) {
    IHurtable* hurtable = FindHurtable(other);
    if (!hurtable) return false;
    IMob* mob = hurtable->Mob();
    if (HasHitMob(mob)) return false;
    if (OwnerMob() && mob == OwnerMob()) return false;
    Strike(*hurtable, other);
    hitMobs.push_back(mob);
    hasHitCharacter = true;
    TellOwner(mob);
    return true;
}

}  // namespace Stridekit
