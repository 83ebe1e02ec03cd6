#pragma once
#include <cstdint>

#include "character/core/Damage.hpp"
#include "character/movements/GroundMovement_SimpleLand.hpp"

namespace Stridekit {

/// A landing that also hurts the character when the fall was fast enough.
class GroundMovement_LandWithDamage : public GroundMovement_SimpleLand {
public:
    static constexpr int MinSpeedForDamageIndex = 2;
    static constexpr int ConstantDamageIndex = 3;
    static constexpr int DamageAmountIndex = 4;
    static constexpr int MovementVariableCount = 5;
    static const MovementInfo& Info();

    /// Landings whose previous-frame vertical velocity is at or below this hurt.
    float minSpeedForDamage = 0;
    /// Every hurting landing deals damageAmount; otherwise the amount grows with the speed.
    bool constantDamage = false;
    float damageAmount = 0;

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
