#pragma once
#include "character/core/BaseMovement.hpp"
#include "character/core/Damage.hpp"

namespace Stridekit {

/// The damage family: the hurt reaction, and, told that the hit is a death, the death reaction.
/// The character hands control to it directly from Damage and Kill.
class DamageMovement : public BaseMovement<DamageMovement> {
public:
    static const MovementInfo& Info() {
        static const MovementInfo info("Damage Movement", "");
        return info;
    }

    /// Starts the reaction to a hit (a death when isDeath); the base does nothing.
    virtual void Damage(DamageInfo* /*info*/, bool /*isDeath*/) {}

    bool ShouldApplyGravity() const override { return false; }
    int AnimationPriority() const override { return isDeath ? 100 : 50; }
    /// Whether the current reaction is a death.
    bool IsDeath() const { return isDeath; }

protected:
    DamageInfo damageInfo;
    bool isDeath = false;
};

/// Selects the character's death reaction: the implementation it names is a damage movement
/// class, which then receives Damage(info, true).
class DeathMovement : public BaseMovement<DeathMovement> {
public:
    static const MovementInfo& Info() {
        static const MovementInfo info("Death Movement", "");
        return info;
    }

    using BaseMovement<DeathMovement>::Init;
    /// Creates the implementation; one that is no damage movement could never play a death,
    /// so it is refused with an error and the character gets none for this slot.
    Movement* Init(Character& character) override;
};

}  // namespace Stridekit
