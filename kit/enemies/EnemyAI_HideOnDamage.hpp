#pragma once
#include <cstdint>

#include "engine/Object.hpp"
#include "kit/enemies/EnemyAI.hpp"

namespace Stridekit {

class CharacterHitBox;
class DamageInfoEventArgs;
class EnemyMovement;

/// An enemy that hides for `hideStateTime` seconds when it is hit (healed by
/// `addHealthAfterHide` as it starts to hide) and, with `useChargeState`, charges away from the
/// attacker when hit again while hidden, its hit box then hurting others on the attacker's
/// behalf, until it is hit once more and hides anew.
class EnemyAI_HideOnDamage : public EnemyAI {
public:
    float hideStateTime = 5;
    int32_t addHealthAfterHide = 1;
    bool useChargeState = false;

    EnemyState Decide() override;
    bool Sense() override;
    void Init(Enemy& enemy) override;
    void Damaged() override;
    /// The enemy's Damaged and Collided events.
    virtual void EnemyDamaged(Engine::Component& sender, const DamageInfoEventArgs& args);

    float HideStateTimer() const { return hideStateTimer; }
    bool IsCharging() const { return isCharging; }
    EnemyMovement* ChargeMovement() const { return chargeMovement.Get(); }

    static void Describe(Engine::TypeBuilder<EnemyAI_HideOnDamage>& t) {
        t.Field("hideStateTime", &EnemyAI_HideOnDamage::hideStateTime)
            .Field("addHealthAfterHide", &EnemyAI_HideOnDamage::addHealthAfterHide)
            .Field("useChargeState", &EnemyAI_HideOnDamage::useChargeState);
    }

protected:
    void Update() override;
    /// Listening again when a pooled enemy comes back.
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void SwitchHitBox(bool on);

    float hideStateTimer = 0;
    bool isCharging = false;
    Engine::Handle<EnemyMovement> chargeMovement;
    Engine::Handle<CharacterHitBox> characterHitBox;

private:
    int damagedId_ = 0;
    int collidedId_ = 0;
};

}  // namespace Stridekit
