/*
 * Registers the attack records and attack movements with the type registry, and supplies the
 * description text for combo types. RegisterAttackTypes has to run before anything looks these
 * types up by name.
 */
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

// The parameter is unnamed because it has no influence: every combo type gets the same text.
const char* GetDescription(ComboType) { return "No information available."; }

void RegisterAttackTypes() {
    using Engine::TypeRegistry;

    // The second template argument names the base type. Bases stand ahead of the types built on
    // them, as BasicAttackData does before ComboAttackData.
    TypeRegistry::Record<BasicAttackData>("BasicAttackData");
    TypeRegistry::Record<ComboAttackData, BasicAttackData>("ComboAttackData");
    TypeRegistry::Record<MultiProjectileData>("MultiProjectileData");
    TypeRegistry::Record<MultiProjectileAttackData, BasicAttackData>("MultiProjectileAttackData");

    // Movement is named as a base but not registered in this function.
    TypeRegistry::Component<BasicAttacks, Movement>("BasicAttacks");
    TypeRegistry::Component<ComboAttacks, BasicAttacks>("ComboAttacks");
    TypeRegistry::Component<MultiProjectileAttacks, BasicAttacks>("MultiProjectileAttacks");
    TypeRegistry::Component<BlockAttack, BasicAttacks>("BlockAttack");
    TypeRegistry::Component<BasicAttacksWithAutoFire, BasicAttacks>("BasicAttacksWithAutoFire");
    TypeRegistry::Component<DashAttack, BasicAttacks>("DashAttack");
    TypeRegistry::Component<PowerBombAttack, BasicAttacks>("PowerBombAttack");
}

}  // namespace Stridekit
