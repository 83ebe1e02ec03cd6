/*
 * Lists the fields of an attack record for the type registry, tying each serialized name to its
 * member.
 */
#include "character/attacks/BasicAttackData.hpp"

#include "character/health/CharacterHitBox.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// Each member of the struct has an entry, so a new one needs its line here too. The values are not
// checked at this point, and their units differ: attackTime, coolDown and projectileDelay are
// seconds, while attackHitBoxStart and attackHitBoxEnd are shares of attackTime. Changing
// attackTime therefore moves the hit box window but leaves the projectile's moment where it was.
void BasicAttackData::Describe(Engine::TypeBuilder<BasicAttackData>& t) {
    t.Field("name", &BasicAttackData::name)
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
}

}  // namespace Stridekit
