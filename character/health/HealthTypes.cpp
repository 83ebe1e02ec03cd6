#include "character/health/HealthTypes.hpp"

#include "character/health/CharacterHealth.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "character/movements/DamageMovement.hpp"
#include "character/movements/DamageMovement_AnimationOnly.hpp"
#include "character/movements/DamageMovement_AnimationPerDamageType.hpp"
#include "character/movements/DamageMovement_AnimationWithBobble.hpp"
#include "character/movements/DamageMovement_ExplosiveForce.hpp"
#include "character/movements/DamageMovement_RandomAnimation.hpp"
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
    TypeRegistry::Component<CharacterBlockingHurtBox, CharacterHurtBox>("CharacterBlockingHurtBox");
    TypeRegistry::Component<CharacterHitBox>("CharacterHitBox");
    TypeRegistry::Component<CharacterHitBoxWithMultiHit, CharacterHitBox>("CharacterHitBoxWithMultiHit");

    // --- damage and death reactions (the family components are registered with the framework) ---
    TypeRegistry::Component<DamageMovement_AnimationOnly, DamageMovement>("DamageMovement_AnimationOnly");
    TypeRegistry::Component<DamageMovement_RandomAnimation, DamageMovement_AnimationOnly>(
        "DamageMovement_RandomAnimation");
    TypeRegistry::Record<DamageTypeToDamageAnimation>("DamageTypeToDamageAnimation");
    TypeRegistry::Component<DamageMovement_AnimationPerDamageType, DamageMovement>(
        "DamageMovement_AnimationPerDamageType");
    TypeRegistry::Component<DamageMovement_AnimationWithBobble, DamageMovement>("DamageMovement_AnimationWithBobble");
    TypeRegistry::Component<DamageMovement_ExplosiveForce, DamageMovement>("DamageMovement_ExplosiveForce");
}

}  // namespace Stridekit
