/*
 * Converts the vertical velocity of a landing into damage for the character's health component.
 * Landed filters out soft landings, and DamageForLanding computes the amount, which RoundedAmount
 * turns into a whole number. Downward velocities are negative, so a harder fall is a smaller
 * number and the threshold test is "at or below".
 */
#include "character/movements/ground/GroundMovement_LandWithDamage.hpp"

#include <cmath>
#include <limits>

#include "character/core/Character.hpp"
#include "character/core/ICharacterHealth.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

namespace {

int32_t RoundedAmount(double amount) {
    // Half-up rounding as the constant amount has always been read; kept inside int range.
    const double rounded = std::trunc(amount + 0.4999);
    // Written as a negation so that NaN also yields 0. By the sum above, 2.6 becomes 3 while 2.5
    // becomes 2. The upper bound is tested before the cast because converting an out-of-range
    // double is undefined.
    if (!(rounded > 0)) return 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

}  // namespace

const MovementInfo& GroundMovement_LandWithDamage::Info() {
    static const MovementInfo info("Special/Land With Damage", "A landing that hurts after a fast fall.");
    return info;
}

Movement* GroundMovement_LandWithDamage::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    if (ReadMovementData(*this, data)) ReadMovementData<GroundMovement_SimpleLand>(*this, data);
    return this;
}

int32_t GroundMovement_LandWithDamage::DamageForLanding(float previousVelocityY) const {
    if (!(previousVelocityY <= minSpeedForDamage)) return 0;
    if (constantDamage) return RoundedAmount(damageAmount);
    // damageAmount at the threshold, one more damageAmount per unit of speed beyond it.
    const double excess = static_cast<double>(minSpeedForDamage) - static_cast<double>(previousVelocityY);
    // With a threshold of -10 and an amount of 2, landing at -10 deals 2 and landing at -12 deals
    // 2 * (1 + 2) = 6.
    return RoundedAmount(static_cast<double>(damageAmount) * (1.0 + excess));
}

void GroundMovement_LandWithDamage::Landed(float previousVelocityY) {
    if (!character || !(previousVelocityY <= minSpeedForDamage)) return;
    ICharacterHealth* health = character->Owner().GetComponent<ICharacterHealth>();
    if (!health) {
        Engine::Console::Warning("Land with damage requires a CharacterHealth component to be on the cahracter");
        return;
    }
    // Kept in a member, so the pointer passed on stays valid after this call; the next hurting
    // landing overwrites its contents.
    damageInfo_ = DamageInfo(DamageForLanding(previousVelocityY), DamageType::LANDING, {0, -1});
    health->Damage(&damageInfo_);
}

}  // namespace Stridekit
