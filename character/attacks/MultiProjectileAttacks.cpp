/*
 * Fires a volley from one attack by giving its projectiles a routine each, next to the routine
 * that counts the attack's time. PostInit() appends the records to the inherited attack list, and
 * RecordOf() maps an attack index back to the record that holds the projectiles. StartAttack()
 * sets the running attack and its timer before the routines begin, since they read that shared
 * state.
 */
#include "character/attacks/MultiProjectileAttacks.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

const MovementInfo& MultiProjectileAttacks::Info() {
    static const MovementInfo info("Multi Projectile Attacks",
                                   "Projectile attacks that luanch more than one projectile.");
    return info;
}

void MultiProjectileAttacks::PostInit() {
    // Appends only once, however often start-up runs, and before the base start-up, which prepares
    // the cool-down timers per attack. The copies keep just the BasicAttackData part, so the
    // projectile lists stay in projectileData.
    if (!recordsAppended) {
        recordOffset = static_cast<int>(attacks.size());
        attacks.insert(attacks.end(), projectileData.begin(), projectileData.end());
        recordsAppended = true;
    }
    BasicAttacks::PostInit();
}

const MultiProjectileAttackData* MultiProjectileAttacks::RecordOf(int attackIndex) const {
    // With two inherited attacks recordOffset is 2: attack 3 gives record 1, and attack 1 gives
    // -1, hence null.
    const int k = attackIndex - recordOffset;
    return k >= 0 && static_cast<size_t>(k) < projectileData.size() ? &projectileData[static_cast<size_t>(k)] : nullptr;
}

void MultiProjectileAttacks::StartAttack(int attackIndex) {
    // Shots of an earlier attack that are still waiting out their delay are dropped here, even
    // when the new index is bad.
    StopAllRoutines();
    if (!ValidIndex(attackIndex)) return;
    currentAttack = attackIndex;
    currentAttackTimer = 0;
    StartRoutine(DoProjectileAttack(attackIndex));
}

Engine::Routine MultiProjectileAttacks::DoProjectileAttack(int attackIndex) {
    // Delays run side by side from the attack's start, not one after another. An inherited attack
    // has no record, so it launches nothing and only counts its time.
    if (const MultiProjectileAttackData* record = RecordOf(attackIndex))
        for (const MultiProjectileData& data : record->projectileData)
            StartRoutine(FireSingleProjectile(attackIndex, data));
    co_await TimeManager::CountUpWhile(currentAttackTimer, [this, attackIndex] {
        // The index is checked again on each test, because the list may change while the routine
        // is suspended.
        return ValidIndex(attackIndex) && currentAttackTimer < attacks[static_cast<size_t>(attackIndex)].attackTime;
    });
    EndAttack(attackIndex);
}

// The projectile data is taken by value, so the routine owns its copy across the wait.
Engine::Routine MultiProjectileAttacks::FireSingleProjectile(int attackIndex, MultiProjectileData data) {
    // Like a projectile attack's own delay, no delay fires in the frame the attack starts.
    if (data.delay > 0) co_await Engine::WaitSeconds{data.delay};
    // Checked after the wait, as the character or the list may have changed meanwhile; the
    // reference below is taken only now for the same reason.
    if (!character || !ValidIndex(attackIndex)) co_return;
    const BasicAttackData& attack = attacks[static_cast<size_t>(attackIndex)];
    const float facing = static_cast<float>(character->LastFacedDirection());
    if (data.projectilePrefab) {
        Engine::Vec3 position = ProjectilePosition();
        position.x += data.positionOffset.x * facing;
        position.y += data.positionOffset.y;
        Engine::SceneObject* copy = Engine::Templates::Instantiate(*data.projectilePrefab, nullptr, position);
        if (IProjectile* projectile = copy ? copy->GetComponent<IProjectile>() : nullptr) {
            Engine::Vec2 d = ProjectileDirection();
            // Multiplying by the facing mirrors the turn: with 30 degrees, (1, 0) facing right
            // becomes about (0.87, 0.5), and (-1, 0) facing left becomes (-0.87, 0.5). The flips
            // apply after this rotation.
            const float radians = data.angleOffset * facing * 0.017453292f;
            const float c = std::cos(radians);
            const float s = std::sin(radians);
            d = Engine::Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
            if (data.flipX) d.x = -d.x;
            if (data.flipY) d.y = -d.y;
            projectile->Fire(attack.damageAmount, attack.damageType, d, character);
            projectile->Finish();
        }
    }
    // Runs once per shot, also when no projectile could be spawned.
    ConsumeAmmo(attack);
}

// The index-less call ends up here too, so an animation event only logs this message and spawns
// nothing.
void MultiProjectileAttacks::InstantiateProjectile(int) {
    Engine::Console::Info("Multi-projectile attack does not support InstantiateProjectile() being called directly");
}

void MultiProjectileData::Describe(Engine::TypeBuilder<MultiProjectileData>& t) {
    t.Field("projectilePrefab", &MultiProjectileData::projectilePrefab)
        .Field("positionOffset", &MultiProjectileData::positionOffset)
        .Field("delay", &MultiProjectileData::delay)
        .Field("angleOffset", &MultiProjectileData::angleOffset)
        .Field("flipX", &MultiProjectileData::flipX)
        .Field("flipY", &MultiProjectileData::flipY);
}

void MultiProjectileAttackData::Describe(Engine::TypeBuilder<MultiProjectileAttackData>& t) {
    t.Field("projectileData", &MultiProjectileAttackData::projectileData);
}

void MultiProjectileAttacks::Describe(Engine::TypeBuilder<MultiProjectileAttacks>& t) {
    t.Field("projectileData", &MultiProjectileAttacks::projectileData);
}

}  // namespace Stridekit
