/*
 * Describes the special movements to the type registry: class, parent, lookup name and, for most
 * of them, a chain of fields. Each Field call pairs a text name with a member pointer, through
 * which the registry can reach that member in an instance. The local aliases only shorten the C++
 * side; the registered texts keep the full class names. The ceiling hang comes before the climbing
 * hang that extends it.
 */
#include "character/movements/SpecialMovementTypes.hpp"

#include "character/movements/SpecialMovementPlatform.hpp"
#include "character/movements/SpecialMovement_AnimatorTargetted.hpp"
#include "character/movements/SpecialMovement_GrapplingHook.hpp"
#include "character/movements/SpecialMovement_HangFromCeiling.hpp"
#include "character/movements/SpecialMovement_HangFromCeilingWithClimb.hpp"
#include "character/movements/SpecialMovement_JumpOnHead.hpp"
#include "character/movements/SpecialMovement_PlayAnimation.hpp"
#include "character/movements/SpecialMovement_Rail.hpp"
#include "character/movements/SpecialMovement_WeildWeapon.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterSpecialMovementTypes() {
    using Engine::TypeRegistry;
    using Hang = SpecialMovement_HangFromCeiling;
    // The compiler checks the member pointers but not the texts beside them. Swapping the pointers
    // of climbStartOffset and climbEndOffset, for example, would still build and would exchange
    // the two values on loading.
    TypeRegistry::Component<Hang, SpecialMovement>("SpecialMovement_HangFromCeiling")
        .Field("fallTime", &Hang::fallTime)
        .Field("yOffset", &Hang::yOffset)
        .Field("canClimb", &Hang::canClimb)
        .Field("climbStartOffset", &Hang::climbStartOffset)
        .Field("climbEndOffset", &Hang::climbEndOffset)
        .Field("climbableLayers", &Hang::climbableLayers)
        .Field("facingDirection", &Hang::facingDirection)
        .Field("hangableLayers", &Hang::hangableLayers);
    using HangWithClimb = SpecialMovement_HangFromCeilingWithClimb;
    // Lists only the three fields this class adds; the eight of the plain hang stay in the
    // parent's entry. They follow the order of the class's movement data indices 8, 9 and 10.
    TypeRegistry::Component<HangWithClimb, Hang>("SpecialMovement_HangFromCeilingWithClimb")
        .Field("horizontalClimbLayers", &HangWithClimb::horizontalClimbLayers)
        .Field("horizontalClimbSpeed", &HangWithClimb::horizontalClimbSpeed)
        .Field("dismountOnExtent", &HangWithClimb::dismountOnExtent);
    TypeRegistry::Component<SpecialMovement_JumpOnHead, SpecialMovement>("SpecialMovement_JumpOnHead")
        .Field("damageAmount", &SpecialMovement_JumpOnHead::damageAmount)
        .Field("bobbleHeight", &SpecialMovement_JumpOnHead::bobbleHeight)
        .Field("kickHidingEnemies", &SpecialMovement_JumpOnHead::kickHidingEnemies)
        .Field("enemyLayerMask", &SpecialMovement_JumpOnHead::enemyLayerMask);
    // The member names double as field names here, but only by convention: renaming a member does
    // not rename its text, so stored data keeps matching until the text is changed.
    TypeRegistry::Component<SpecialMovement_PlayAnimation, SpecialMovement>("SpecialMovement_PlayAnimation")
        .Field("loopUntilInterrupted", &SpecialMovement_PlayAnimation::loopUntilInterrupted)
        .Field("shouldApplyGravity", &SpecialMovement_PlayAnimation::shouldApplyGravity)
        .Field("fallAnimationState", &SpecialMovement_PlayAnimation::fallAnimationState);
    // The key must be spelled exactly like this, since lookup goes by the text and a different
    // spelling would be a different name.
    TypeRegistry::Component<SpecialMovement_WeildWeapon, SpecialMovement>("SpecialMovement_WeildWeapon")
        .Field("overrideName", &SpecialMovement_WeildWeapon::overrideName)
        .Field("actionButton", &SpecialMovement_WeildWeapon::actionButton)
        .Field("weaponMovements", &SpecialMovement_WeildWeapon::weaponMovements)
        .Field("nonWeaponMovements", &SpecialMovement_WeildWeapon::nonWeaponMovements);
    // The one entry outside the special movement family: its parent is Platform, so it is not a
    // candidate when a special movement is wanted.
    TypeRegistry::Component<SpecialMovementPlatform, Platform>("SpecialMovementPlatform")
        .Field("movement", &SpecialMovementPlatform::movement)
        .Field("targetPosition", &SpecialMovementPlatform::targetPosition)
        .Field("requiredFacingDirection", &SpecialMovementPlatform::requiredFacingDirection);
    using Targetted = SpecialMovement_AnimatorTargetted;
    // Both ends of the targeting time span are separate fields, so a change to one does not move
    // the other.
    TypeRegistry::Component<Targetted, SpecialMovement>("SpecialMovement_AnimatorTargetted")
        .Field("requiresJumpButton", &Targetted::requiresJumpButton)
        .Field("requiredSpeed", &Targetted::requiredSpeed)
        .Field("targetLimb", &Targetted::targetLimb)
        .Field("targetStartTime", &Targetted::targetStartTime)
        .Field("targetEndTime", &Targetted::targetEndTime)
        .Field("animationState", &Targetted::animationState);
    using Grapple = SpecialMovement_GrapplingHook;
    // Normal and slingshot retraction have their own speed fields, so tuning retractSpeed leaves
    // slingshotRetractSpeed as it was.
    TypeRegistry::Component<Grapple, SpecialMovement>("SpecialMovement_GrapplingHook")
        .Field("handOffset", &Grapple::handOffset)
        .Field("maxDistance", &Grapple::maxDistance)
        .Field("controlType", &Grapple::controlType)
        .Field("retractSpeed", &Grapple::retractSpeed)
        .Field("gravity", &Grapple::gravity)
        .Field("hookTemplate", &Grapple::hookTemplate)
        .Field("ropeTemplate", &Grapple::ropeTemplate)
        .Field("slowDownType", &Grapple::slowDownType)
        .Field("drag", &Grapple::drag)
        .Field("slingshotRetractSpeed", &Grapple::slingshotRetractSpeed)
        .Field("slingshotLaunchVelocity", &Grapple::slingshotLaunchVelocity)
        .Field("canLaunchWhenGrounded", &Grapple::canLaunchWhenGrounded)
        .Field("launchVelocityBoost", &Grapple::launchVelocityBoost)
        .Field("launchVelocityMultiplier", &Grapple::launchVelocityMultiplier);
    // Registered by class and name alone, with no fields of its own listed.
    TypeRegistry::Component<SpecialMovement_Rail, SpecialMovement>("SpecialMovement_Rail");
}

}  // namespace Stridekit
