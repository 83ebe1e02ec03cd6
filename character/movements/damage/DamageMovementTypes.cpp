/*
 * Makes the damage movement classes known to the type registry by name. Each component is
 * registered together with its parent type, and the row struct used by the per-type reaction is
 * registered as a record.
 */
#include "character/movements/damage/DamageMovementTypes.hpp"

#include "character/movements/damage/DamageMovement_AnimationOnly.hpp"
#include "character/movements/damage/DamageMovement_AnimationPerDamageType.hpp"
#include "character/movements/damage/DamageMovement_AnimationWithBobble.hpp"
#include "character/movements/damage/DamageMovement_ExplosiveForce.hpp"
#include "character/movements/damage/DamageMovement_RandomAnimation.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterDamageMovementTypes() {
    using Engine::TypeRegistry;
    // The random variant names the animation-only reaction as its parent, not DamageMovement,
    // matching a deeper level of inheritance.
    TypeRegistry::Component<DamageMovement_AnimationOnly, DamageMovement>("DamageMovement_AnimationOnly");
    TypeRegistry::Component<DamageMovement_RandomAnimation, DamageMovement_AnimationOnly>(
        "DamageMovement_RandomAnimation");
    // This is a plain data row and not a movement; the component registered next holds two lists
    // of it.
    TypeRegistry::Record<DamageTypeToDamageAnimation>("DamageTypeToDamageAnimation");
    TypeRegistry::Component<DamageMovement_AnimationPerDamageType, DamageMovement>(
        "DamageMovement_AnimationPerDamageType");
    TypeRegistry::Component<DamageMovement_AnimationWithBobble, DamageMovement>("DamageMovement_AnimationWithBobble");
    TypeRegistry::Component<DamageMovement_ExplosiveForce, DamageMovement>("DamageMovement_ExplosiveForce");
}

}  // namespace Stridekit
