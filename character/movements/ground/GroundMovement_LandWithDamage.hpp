#pragma once
#include <cstdint>
#include "character/core/MovementParameters.hpp"

#include "character/core/Damage.hpp"
#include "character/movements/ground/GroundMovement_SimpleLand.hpp"

namespace Stridekit {

/// A landing that also hurts the character when the fall was fast enough.
class GroundMovement_LandWithDamage : public GroundMovement_SimpleLand {
public:
    static const MovementInfo& Info();

    /// Landings whose previous-frame vertical velocity is at or below this hurt.
    float minSpeedForDamage = 0;
    /// Every hurting landing deals damageAmount; otherwise the amount grows with the speed.
    bool constantDamage = false;
    float damageAmount = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_LandWithDamage, (MinSpeedForDamage, 2, minSpeedForDamage),
                            (ConstantDamage, 3, constantDamage), (DamageAmount, 4, damageAmount))

    using GroundMovement_SimpleLand::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    /// The damage of a landing at that vertical velocity; 0 above the threshold. Past the
    /// threshold every unit per second of extra speed adds another damageAmount, so a harder
    /// landing never hurts less than a softer one.
    int32_t DamageForLanding(float previousVelocityY) const;

protected:
    void Landed(float previousVelocityY) override;

private:
    DamageInfo damageInfo_;
};

}  // namespace Stridekit
