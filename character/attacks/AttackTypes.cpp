#include "character/attacks/AttackTypes.hpp"

#include "character/attacks/BasicAttacks.hpp"
#include "character/attacks/BasicAttacksWithAutoFire.hpp"
#include "character/attacks/BlockAttack.hpp"
#include "character/attacks/ComboAttacks.hpp"
#include "character/attacks/DashAttack.hpp"
#include "character/attacks/MultiProjectileAttacks.hpp"
#include "character/attacks/PowerBombAttack.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

const char* ComboTypeExtensions::GetDescription(ComboType) { return "No information available."; }

void RegisterAttackTypes() {
    using Engine::TypeRegistry;

    TypeRegistry::Record<BasicAttackData>("BasicAttackData")
        .Field("name", &BasicAttackData::name)
        .Field("attackType", &BasicAttackData::attackType)
        .Field("attackLocation", &BasicAttackData::attackLocation)
        .Field("animation", &BasicAttackData::animation)
        .Field("attackTime", &BasicAttackData::attackTime)
        .Field("coolDown", &BasicAttackData::coolDown)
        .Field("projectileDelay", &BasicAttackData::projectileDelay)
        .Field("attackHitBoxStart", &BasicAttackData::attackHitBoxStart)
        .Field("attackHitBoxEnd", &BasicAttackData::attackHitBoxEnd)
        .Field("actionButtonIndex", &BasicAttackData::actionButtonIndex)
        .Field("hitBox", &BasicAttackData::hitBox)
        .Field("damageType", &BasicAttackData::damageType)
        .Field("damageAmount", &BasicAttackData::damageAmount)
        .Field("projectilePrefab", &BasicAttackData::projectilePrefab)
        .Field("ammoType", &BasicAttackData::ammoType)
        .Field("blockJump", &BasicAttackData::blockJump)
        .Field("blockWall", &BasicAttackData::blockWall)
        .Field("blockClimb", &BasicAttackData::blockClimb)
        .Field("blockSpecial", &BasicAttackData::blockSpecial)
        .Field("resetVelocityX", &BasicAttackData::resetVelocityX)
        .Field("resetVelocityY", &BasicAttackData::resetVelocityY)
        .Field("applyGravity", &BasicAttackData::applyGravity)
        .Field("fireWhenHeld", &BasicAttackData::fireWhenHeld);
    TypeRegistry::Record<ComboAttackData, BasicAttackData>("ComboAttackData")
        .Field("comboType", &ComboAttackData::comboType)
        .Field("initialAttack", &ComboAttackData::initialAttack)
        .Field("minWindowTime", &ComboAttackData::minWindowTime)
        .Field("maxWindowTime", &ComboAttackData::maxWindowTime);
    TypeRegistry::Record<MultiProjectileData>("MultiProjectileData")
        .Field("projectilePrefab", &MultiProjectileData::projectilePrefab)
        .Field("positionOffset", &MultiProjectileData::positionOffset)
        .Field("delay", &MultiProjectileData::delay)
        .Field("angleOffset", &MultiProjectileData::angleOffset)
        .Field("flipX", &MultiProjectileData::flipX)
        .Field("flipY", &MultiProjectileData::flipY);
    TypeRegistry::Record<MultiProjectileAttackData, BasicAttackData>("MultiProjectileAttackData")
        .Field("projectileData", &MultiProjectileAttackData::projectileData);

    TypeRegistry::Component<BasicAttacks, Movement>("BasicAttacks")
        .Field("attacks", &BasicAttacks::attacks)
        .Field("attackSystemWantsMovementControl", &BasicAttacks::attackSystemWantsMovementControl)
        .Field("attackSystemWantsAnimationStateOverride", &BasicAttacks::attackSystemWantsAnimationStateOverride)
        .Field("deferredAttackIndex", &BasicAttacks::deferredAttackIndex);
    TypeRegistry::Component<ComboAttacks, BasicAttacks>("ComboAttacks")
        .Field("comboAttacks", &ComboAttacks::comboAttacks);
    TypeRegistry::Component<MultiProjectileAttacks, BasicAttacks>("MultiProjectileAttacks")
        .Field("projectileData", &MultiProjectileAttacks::projectileData);
    TypeRegistry::Component<BlockAttack, BasicAttacks>("BlockAttack")
        .Field("blockDirection", &BlockAttack::blockDirection);
    TypeRegistry::Component<BasicAttacksWithAutoFire, BasicAttacks>("BasicAttacksWithAutoFire");
    TypeRegistry::Component<DashAttack, BasicAttacks>("DashAttack")
        .Field("dashSpeed", &DashAttack::dashSpeed)
        .Field("dashDirection", &DashAttack::dashDirection);
    TypeRegistry::Component<PowerBombAttack, BasicAttacks>("PowerBombAttack")
        .Field("pauseTime", &PowerBombAttack::pauseTime)
        .Field("dropGravity", &PowerBombAttack::dropGravity)
        .Field("landingTime", &PowerBombAttack::landingTime)
        .Field("minVelocity", &PowerBombAttack::minVelocity)
        .Field("maxVelocity", &PowerBombAttack::maxVelocity)
        .Field("requireDownKey", &PowerBombAttack::requireDownKey)
        .Field("landingDamageHitHox", &PowerBombAttack::landingDamageHitHox);
}

}  // namespace Stridekit
