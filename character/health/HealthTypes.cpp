/*
 * Registers the health, hurt box and hit box types under their serialized names, with the two row
 * types as records and the rest as components.
 */
#include "character/health/HealthTypes.hpp"

#include "character/health/CharacterHealth.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterHealthTypes() {
    using Engine::TypeRegistry;
    // --- health ---
    TypeRegistry::Record<DamageImmunity>("DamageImmunity");
    TypeRegistry::Record<DeathAction>("DeathAction");
    TypeRegistry::Component<CharacterHealth>("CharacterHealth");

    // --- hurt and hit boxes ---
    TypeRegistry::Component<CharacterHurtBox>("CharacterHurtBox");
    // The second argument names the base class; the blocking box's own Describe leaves out health,
    // which the base's lists.
    TypeRegistry::Component<CharacterBlockingHurtBox, CharacterHurtBox>("CharacterBlockingHurtBox");
    TypeRegistry::Component<CharacterHitBox>("CharacterHitBox");
    TypeRegistry::Component<CharacterHitBoxWithMultiHit, CharacterHitBox>("CharacterHitBoxWithMultiHit");
}

}  // namespace Stridekit
