#pragma once
#include "character/attacks/BasicAttacks.hpp"
#include "character/common/HandlerList.hpp"
#include "character/core/EventRecords.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// A dive from the air: the character hangs still for pauseTime, drops under dropGravity until
/// it lands, then its landing hit box strikes, PowerBombLand is raised and the character holds
/// still for landingTime. It may start only in the air while the vertical velocity lies
/// strictly between minVelocity and maxVelocity (and, with requireDownKey, while down is held).
class PowerBombAttack : public BasicAttacks {
public:
    static void Describe(Engine::TypeBuilder<PowerBombAttack>& t);

    float pauseTime = 0;
    /// Units per second squared added while dropping (negative is down).
    float dropGravity = 0;
    float landingTime = 0;
    float minVelocity = 0;
    float maxVelocity = 0;
    bool requireDownKey = false;
    /// Live for landingTime from the landing, with the first attack's damage.
    Engine::Handle<CharacterHitBox> landingDamageHitHox;

    /// The character landed from a dive (the attack is the sender).
    HandlerList<AttackEventArgs> PowerBombLand;

    bool CanHaveMultipleAttacks() const override { return false; }
    bool CanUserSetAttackType() const override { return false; }
    bool ShouldApplyGravity() const override { return false; }
    /// Also readies the landing hit box and the landing event's record.
    void PostInit() override;
    bool WantsAttack() override;
    void StartAttack(int attackIndex) override;
    void InterruptAttack() override;
    void DoMove() override;

    float PausedTimer() const { return isPausedTimer; }
    float LandedTimer() const { return hasLandedTimer; }

protected:
    /// In the air, within the velocity band, and down held when that is asked for.
    bool DiveAllowed() const;
    bool Landed() const;
    Engine::Routine DoPowerBomb(int attackIndex);

    float isPausedTimer = 0;
    float hasLandedTimer = 0;
    AttackEventArgs landArgs{nullptr};
};

}  // namespace Stridekit
