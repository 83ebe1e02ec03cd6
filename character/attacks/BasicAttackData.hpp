#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "character/attacks/AttackTypes.hpp"
#include "character/core/AnimationState.hpp"
#include "character/core/Damage.hpp"
#include "engine/Object.hpp"

namespace Engine {
class ObjectTemplate;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Stridekit {

class CharacterHitBox;

/// One attack of an attack movement, as set in the scene: where and with which button it
/// starts, how long it lasts, when its hit box is live or its projectile leaves, the damage it
/// does, its ammunition, its cool-down and what it blocks while it runs.
struct BasicAttackData {
    /// Reported in the character's attack events.
    std::string name;
    AttackType attackType = AttackType::MELEE;
    AttackLocation attackLocation = AttackLocation::GROUNDED;
    /// The state shown while the attack runs.
    AnimationState animation = AnimationState::ATTACK;
    /// Seconds the attack lasts.
    float attackTime = 0;
    /// Seconds after the attack ends before it may start again.
    float coolDown = 0;
    /// Seconds from the start until the projectile leaves.
    float projectileDelay = 0;
    /// The hit box's live window, as fractions of attackTime.
    float attackHitBoxStart = 0;
    float attackHitBoxEnd = 0;
    /// The input's action button that starts the attack.
    int32_t actionButtonIndex = 0;
    /// The melee hit box, or none.
    Engine::Handle<CharacterHitBox> hitBox;
    DamageType damageType = DamageType::PHYSICAL;
    int32_t damageAmount = 0;
    /// The projectile to spawn.
    std::shared_ptr<Engine::ObjectTemplate> projectilePrefab;
    /// The item type used up per projectile; empty for none.
    std::string ammoType;
    /// While the attack runs, movements of these families may not take control.
    bool blockJump = false;
    bool blockWall = false;
    bool blockClimb = false;
    bool blockSpecial = false;
    /// Melee: that velocity component is set to 0 when the attack starts.
    bool resetVelocityX = false;
    bool resetVelocityY = false;
    /// Gravity while the attack holds movement control.
    bool applyGravity = false;
    /// A held button starts the attack too, not only a fresh press.
    bool fireWhenHeld = false;

    static void Describe(Engine::TypeBuilder<BasicAttackData>& t);
};

}  // namespace Stridekit
