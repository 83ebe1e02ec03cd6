#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "character/core/Damage.hpp"
#include "character/core/Movement.hpp"
#include "engine/EnumNames.hpp"

namespace Stridekit {

class IMob;

/// Where an attack may start.
PIXELRUN_ENUM(AttackLocation, int32_t, GROUNDED = 0, AIRBORNE = 1, ANY_BUT_SPECIAL = 2, ANY = 3)

/// What the character asks of an attack movement. The attack movements (the basic, combo and
/// projectile attacks) derive from this; the character asks them before every other movement
/// and keeps the running attack's bookkeeping. The defaults are those of a movement that never
/// attacks.
class AttackMovement : public Movement {
public:
    virtual bool IsAttacking() const { return false; }
    virtual const std::string* ActiveAttackName() const { return nullptr; }
    virtual float ActiveAttackNormalisedTime() const { return -1; }
    virtual AttackLocation ActiveAttackLocation() const { return AttackLocation::ANY; }
    virtual bool ActiveAttackHasHit() const { return false; }
    /// A combo movement may start an attack while another one runs.
    virtual bool IsComboAttacks() const { return false; }

    virtual bool WantsAttack() { return false; }
    /// Starts the wanted attack; true when it takes movement control.
    virtual bool Attack() { return false; }
    virtual void InterruptAttack() {}
    /// While the running attack says so, movements of that family may not take control.
    virtual bool BlockJump() { return false; }
    virtual bool BlockWall() { return false; }
    virtual bool BlockClimb() { return false; }
    virtual bool BlockSpecial() { return false; }
    /// True: the running attack sets the character's animation state instead of the movement.
    virtual bool WantsToSetAnimationState() { return false; }
    /// One of this movement's attacks damaged something.
    virtual void HitEnemy(IMob* /*enemy*/, DamageInfo* /*info*/) {}
};

/// Marks the hurt box of a character: the collider on its scene object is switched off when the
/// character is killed and on again when it respawns.
class ICharacterHurtBox {
public:
    virtual ~ICharacterHurtBox() = default;
};

}  // namespace Stridekit
