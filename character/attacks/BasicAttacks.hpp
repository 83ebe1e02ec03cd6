#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "character/attacks/BasicAttackData.hpp"
#include "character/core/AttackMovement.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class IItemManager;
class IProjectileAimer;

/// The character's attack movement: an ordered list of attacks, of which the first whose place,
/// button and ammunition fit starts. A started attack either takes movement control for its
/// duration or runs beside the active movement; it swings its hit box for a window of its time
/// or fires one projectile, then cools down. The character asks it before every other movement.
class BasicAttacks : public AttackMovement {
public:
    static void Describe(Engine::TypeBuilder<BasicAttacks>& t);

    static const MovementInfo& Info();

    /// The attacks in order: the first that fits wins.
    std::vector<BasicAttackData> attacks;
    /// A started attack takes movement control.
    bool attackSystemWantsMovementControl = false;
    /// A running attack sets the character's animation state.
    bool attackSystemWantsAnimationStateOverride = false;
    /// The attack whose projectile the index-less InstantiateProjectile() fires (animation events).
    int32_t deferredAttackIndex = 0;

    // --- queries of the running attack ---
    bool IsAttacking() const override { return currentAttack != -1; }
    /// Null while idle.
    const std::string* ActiveAttackName() const override;
    /// Time since the start over the attack's time; -1 while idle.
    float ActiveAttackNormalisedTime() const override;
    /// ANY while idle.
    AttackLocation ActiveAttackLocation() const override;
    bool ActiveAttackHasHit() const override;
    /// Editor hints.
    virtual bool CanHaveMultipleAttacks() const { return true; }
    virtual bool CanUserSetAttackType() const { return true; }
    /// The running attack (null while idle).
    const BasicAttackData* CurrentAttackData() const;
    int CurrentAttack() const { return currentAttack; }
    float CurrentAttackTimer() const { return currentAttackTimer; }

    // --- what the character asks ---
    using AttackMovement::Init;
    /// The movement base's initialisation, then PostInit().
    Movement* Init(Character& character) override;
    /// Readies the hit boxes, the inventory for ammunition, the cool-down timers and the aimer.
    virtual void PostInit();
    bool WantsAttack() override;
    bool WantsToSetAnimationState() override;
    /// Starts the first attack that fits; true when it took movement control.
    bool Attack() override;
    /// Ends the running attack at once (damage, death, cancelling combos); no cool-down follows.
    void InterruptAttack() override;
    void HitEnemy(IMob* enemy, DamageInfo* info) override;
    /// The attack's cool-down; 0 for a bad index or when no attack cools down.
    virtual float GetAttackCoolDown(int attackIndex) const;
    virtual float GetAttackCoolDownRemaining(int attackIndex) const;
    virtual bool CheckLocation(const BasicAttackData& attackData);
    virtual bool CheckInput(const BasicAttackData& attackData);
    virtual bool CheckAmmo(const BasicAttackData& attackData);
    /// Every additional condition of the movement lets it attack.
    virtual bool CheckConditions();
    virtual void ConsumeAmmo(const BasicAttackData& attackData);
    virtual void StartAttack(int attackIndex);
    /// Fires the projectile of deferredAttackIndex.
    void InstantiateProjectile() { InstantiateProjectile(-1); }
    /// Spawns the attack's projectile and fires it (-1: deferredAttackIndex).
    virtual void InstantiateProjectile(int attackIndex);
    bool BlockJump() override;
    bool BlockWall() override;
    bool BlockClimb() override;
    bool BlockSpecial() override;

    // --- as a movement ---
    bool ShouldApplyGravity() const override;
    AnimationState GetAnimationState() const override;
    /// The running attack's animation name when neither setting flag is on, so that an attack
    /// beside another movement switches the bridges to the override registered under it.
    const std::string* OverrideState() const override;
    int AnimationPriority() const override { return IsAttacking() ? 10 : 0; }
    bool ForceMaintainControl() override;

protected:
    void Update() override;

    /// The melee attack: resets velocity, opens the hit box window and counts the attack's time.
    virtual Engine::Routine DoAttack(int attackIndex);
    /// The projectile attack: counts the attack's time and fires once the delay has passed.
    virtual Engine::Routine DoProjectileAttack(int attackIndex);
    /// The normal end of an attack: the override removed, the hit box stopped, the character
    /// told, then the attack's cool-down started.
    void EndAttack(int attackIndex);
    /// The direction a projectile leaves in: the aimer's, else the facing.
    Engine::Vec2 ProjectileDirection() const;
    /// Where a projectile leaves: the character's position plus the aimer's offset.
    Engine::Vec3 ProjectilePosition() const;
    IItemManager* ItemManager() const;
    IProjectileAimer* ProjectileAimer() const;
    bool ValidIndex(int attackIndex) const {
        return attackIndex >= 0 && static_cast<size_t>(attackIndex) < attacks.size();
    }

    int currentAttack = -1;
    float currentAttackTimer = 0;
    /// One per attack, made only when some attack cools down.
    std::vector<float> cooldownTimers;
    Engine::Handle<Engine::Component> projectileAimer;
    Engine::Handle<Engine::Component> itemManager;
    /// The animation names of the attacks, made once so that the override costs no allocation.
    std::vector<std::string> animationNames;
};

}  // namespace Stridekit
