/*
 * Enters the special movement components, the breath and swim rotator helpers and the platform in
 * the type registry. A registration gives the component's class, its direct base where it has one
 * to name, and a string name. Base types registered here come before the types derived from them.
 */
#include "character/movements/special/SpecialMovementTypes.hpp"

#include "character/movements/special/Breath.hpp"
#include "character/movements/special/SpecialMovementPlatform.hpp"
#include "character/movements/special/SpecialMovement_AnimatorTargetted.hpp"
#include "character/movements/special/SpecialMovement_DirectionalSwim.hpp"
#include "character/movements/special/SpecialMovement_GrapplingHook.hpp"
#include "character/movements/special/SpecialMovement_HangFromCeiling.hpp"
#include "character/movements/special/SpecialMovement_HangFromCeilingWithClimb.hpp"
#include "character/movements/special/SpecialMovement_JumpOnHead.hpp"
#include "character/movements/special/SpecialMovement_PlayAnimation.hpp"
#include "character/movements/special/SpecialMovement_Rail.hpp"
#include "character/movements/special/SpecialMovement_Swim.hpp"
#include "character/movements/special/SpecialMovement_WeildWeapon.hpp"
#include "character/movements/special/SwimDirectionRotator.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// The string names are literals of their own, so renaming a class does not rename its
// registration.
void RegisterSpecialMovementTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<SpecialMovement_Swim, SpecialMovement>("SpecialMovement_Swim");
    // Names the plain swim as its base rather than SpecialMovement, matching the class
    // declaration; the swim itself is registered just above.
    TypeRegistry::Component<SpecialMovement_DirectionalSwim, SpecialMovement_Swim>("SpecialMovement_DirectionalSwim");
    // The breath and the rotator are registered without a base argument, unlike the movements.
    TypeRegistry::Component<Breath>("Breath");
    TypeRegistry::Component<SwimDirectionRotator>("SwimDirectionRotator");
    TypeRegistry::Component<SpecialMovement_HangFromCeiling, SpecialMovement>("SpecialMovement_HangFromCeiling");
    // Extends the ceiling hang registered before it, so keep these two in this order.
    TypeRegistry::Component<SpecialMovement_HangFromCeilingWithClimb, SpecialMovement_HangFromCeiling>(
        "SpecialMovement_HangFromCeilingWithClimb");
    TypeRegistry::Component<SpecialMovement_JumpOnHead, SpecialMovement>("SpecialMovement_JumpOnHead");
    TypeRegistry::Component<SpecialMovement_PlayAnimation, SpecialMovement>("SpecialMovement_PlayAnimation");
    TypeRegistry::Component<SpecialMovement_WeildWeapon, SpecialMovement>("SpecialMovement_WeildWeapon");
    // The one entry based on Platform: it offers a move to characters and is not a movement
    // itself.
    TypeRegistry::Component<SpecialMovementPlatform, Platform>("SpecialMovementPlatform");
    TypeRegistry::Component<SpecialMovement_AnimatorTargetted, SpecialMovement>("SpecialMovement_AnimatorTargetted");
    TypeRegistry::Component<SpecialMovement_GrapplingHook, SpecialMovement>("SpecialMovement_GrapplingHook");
    TypeRegistry::Component<SpecialMovement_Rail, SpecialMovement>("SpecialMovement_Rail");
}

}  // namespace Stridekit
