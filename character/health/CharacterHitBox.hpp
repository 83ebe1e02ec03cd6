#pragma once
#include <cstdint>
#include <vector>

#include "character/core/Character.hpp"  // before the companions, whose inline accessors need it
#include "character/core/CharacterCompanions.hpp"
#include "character/core/Damage.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit {

class Character;
class IHurtable;
class IMob;

/// The trigger collider of an attack. The attack that owns it calls Init once, then switches it
/// on for timed windows; while it is on, the first hurt box that enters it (not its owner's) is
/// damaged with the hit box's own record, and the owner, when it is a character, is told of the
/// hit. Window times count in the character engine's frame time, so a pause freezes them.
class CharacterHitBox : public Engine::Component, public ICharacterReference, public Engine::ITriggerListener {
public:
    /// The owner when it is a character, else none.
    Character* GetCharacter() const override;
    virtual void SetCharacter(Character* character);
    /// Whether the current window has hit.
    virtual bool HasHit() const { return hasHitCharacter; }
    /// Finds the owner (the mob on this object or its parents) and the collider on this object,
    /// and makes the own record from the hit's amount and kind.
    virtual void Init(DamageInfo* info);
    /// Changes the own record's amount and kind (an attack with other values reuses the box).
    virtual void UpdateDamageInfo(int32_t amount, DamageType damageType);
    /// Switches the collider on until ForceStop, for a new window that has not hit yet.
    virtual void Enable();
    /// Restarts the timed window: the collider is on from enableTime to disableTime after this
    /// call (0 switches it on at once).
    virtual void Enable(float enableTime, float disableTime);
    /// Ends any window at once: collider off, timer 0.
    virtual void ForceStop();
    /// The window routine.
    virtual Engine::Routine DoEnable(float enableTime, float disableTime);
    /// Damages the hurt box on `other`'s object once per window; true when it did.
    virtual bool DoHit(Engine::Collider2D& other);

    /// The mob that owns the attack, or none.
    IMob* OwnerMob() const;
    /// The record every hit of this box carries.
    const DamageInfo& GetDamageInfo() const { return damageInfo; }
    /// Seconds of frame time counted in the current window.
    float HitTimer() const { return hitTimer; }
    Engine::Collider2D* Collider() const { return myCollider.Get(); }

    void OnTriggerEnter2D(Engine::Collider2D& other) override { DoHit(other); }

protected:
    /// The hurtable on the collider's object, warning when this box has no owner.
    IHurtable* FindHurtable(Engine::Collider2D& other);
    /// Aims the own record at `other` and damages `hurtable` with it.
    void Strike(IHurtable& hurtable, Engine::Collider2D& other);
    /// Tells an owning character of the hit.
    void TellOwner(IMob* enemy);
    void SetOwner(IMob* owner);
    void SwitchCollider(bool on);

    Engine::Handle<Engine::Collider2D> myCollider;
    float hitTimer = 0;
    bool hasHitCharacter = false;
    DamageInfo damageInfo;

private:
    // The owner is held through its component so that an owner that is gone reads as none.
    IMob* owner_ = nullptr;
    Engine::Handle<Engine::Component> ownerComponent_;
    Engine::RoutineId window_ = 0;
};

/// A hit box whose window hits each distinct mob once instead of only the first one.
class CharacterHitBoxWithMultiHit : public CharacterHitBox {
public:
    void Init(DamageInfo* info) override;
    void Enable() override;
    void Enable(float enableTime, float disableTime) override;
    bool DoHit(Engine::Collider2D& other) override;
    /// Whether the current window has hit that mob.
    virtual bool HasHitMob(IMob* mob) const;

protected:
    std::vector<IMob*> hitMobs;
};

}  // namespace Stridekit
