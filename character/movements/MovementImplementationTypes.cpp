/*
 * Fills the type registry with ground and air movement classes, one call per class. Each call
 * hands over the class, its parent in the movement hierarchy and the text name under which it is
 * looked up. Parents that are registered here come before their children, for instance
 * GroundMovement_Crouch before its three direct variants. GroundMovement, AirMovement,
 * GroundMovement_Digital and AirMovement_Variable appear only as parents. The function keeps no
 * state of its own; its whole effect is on the registry.
 */
#include "character/movements/MovementImplementationTypes.hpp"

#include "character/movements/AirMovement_AnimatorDrivenAnimation.hpp"
#include "character/movements/AirMovement_CrouchJump.hpp"
#include "character/movements/AirMovement_DelayedJump.hpp"
#include "character/movements/AirMovement_Digital.hpp"
#include "character/movements/AirMovement_DigitalNoDirChange.hpp"
#include "character/movements/AirMovement_Digital_V2.hpp"
#include "character/movements/AirMovement_DoubleJumpJetpack.hpp"
#include "character/movements/AirMovement_Float.hpp"
#include "character/movements/AirMovement_Fly.hpp"
#include "character/movements/AirMovement_JetPack.hpp"
#include "character/movements/AirMovement_Physics.hpp"
#include "character/movements/AirMovement_TeleportJump.hpp"
#include "character/movements/AirMovement_Variable.hpp"
#include "character/movements/AirMovement_VariableDoubleJumpOnly.hpp"
#include "character/movements/AirMovement_VariableWithDoubleJump.hpp"
#include "character/movements/AirMovement_VariableWithInertia.hpp"
#include "character/movements/AirMovement_VariableWithInertiaAndDouble.hpp"
#include "character/movements/AirMovement_VariableWithInertiaV2.hpp"
#include "character/movements/AirMovement_Wrapper.hpp"
#include "character/movements/GroundMovement_BalanceOnEdge.hpp"
#include "character/movements/GroundMovement_Crouch.hpp"
#include "character/movements/GroundMovement_CrouchNoCrawl.hpp"
#include "character/movements/GroundMovement_CrouchWithCrawl.hpp"
#include "character/movements/GroundMovement_CrouchWithSlide.hpp"
#include "character/movements/GroundMovement_CrouchWithSlideAndCrawl.hpp"
#include "character/movements/GroundMovement_CurveDriven.hpp"
#include "character/movements/GroundMovement_Digital.hpp"
#include "character/movements/GroundMovement_DigitalDoubleTapRun.hpp"
#include "character/movements/GroundMovement_DigitalStopOnUpDown.hpp"
#include "character/movements/GroundMovement_DigitalWithRun.hpp"
#include "character/movements/GroundMovement_DigitalWithSlide.hpp"
#include "character/movements/GroundMovement_LandWithDamage.hpp"
#include "character/movements/GroundMovement_PassDown.hpp"
#include "character/movements/GroundMovement_PassDownByTimeOnly.hpp"
#include "character/movements/GroundMovement_Pull.hpp"
#include "character/movements/GroundMovement_Push.hpp"
#include "character/movements/GroundMovement_RollOnLand.hpp"
#include "character/movements/GroundMovement_SimpleLand.hpp"
#include "character/movements/GroundMovement_Stairs.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// Has to run before one of these classes is looked up by name, since the lookup can only find what
// has been registered.
void RegisterMovementImplementationTypes() {
    using Engine::TypeRegistry;

    // The text is the lookup key and the compiler does not compare it with the class. Renaming the
    // class therefore leaves the key as it was, and changing the key breaks the match with names
    // already stored in scenes.
    TypeRegistry::Component<GroundMovement_DigitalWithRun, GroundMovement_Digital>("GroundMovement_DigitalWithRun");
    // Despite its name this one descends straight from GroundMovement, unlike the digital variants
    // with run, double tap run and slide, whose parent is GroundMovement_Digital.
    TypeRegistry::Component<GroundMovement_DigitalStopOnUpDown, GroundMovement>("GroundMovement_DigitalStopOnUpDown");
    TypeRegistry::Component<GroundMovement_DigitalDoubleTapRun, GroundMovement_Digital>(
        "GroundMovement_DigitalDoubleTapRun");
    TypeRegistry::Component<GroundMovement_CurveDriven, GroundMovement_Digital>("GroundMovement_CurveDriven");
    // Root of the crouch branch, so it precedes the entries that name it as their parent.
    TypeRegistry::Component<GroundMovement_Crouch, GroundMovement>("GroundMovement_Crouch");
    TypeRegistry::Component<GroundMovement_CrouchNoCrawl, GroundMovement_Crouch>("GroundMovement_CrouchNoCrawl");
    TypeRegistry::Component<GroundMovement_CrouchWithCrawl, GroundMovement_Crouch>("GroundMovement_CrouchWithCrawl");
    TypeRegistry::Component<GroundMovement_CrouchWithSlide, GroundMovement_Crouch>("GroundMovement_CrouchWithSlide");
    // Two levels below the plain crouch: its parent is the slide variant, not the crawl variant,
    // although the name mentions both.
    TypeRegistry::Component<GroundMovement_CrouchWithSlideAndCrawl, GroundMovement_CrouchWithSlide>(
        "GroundMovement_CrouchWithSlideAndCrawl");
    TypeRegistry::Component<GroundMovement_BalanceOnEdge, GroundMovement>("GroundMovement_BalanceOnEdge");
    TypeRegistry::Component<GroundMovement_Pull, GroundMovement>("GroundMovement_Pull");
    TypeRegistry::Component<GroundMovement_Push, GroundMovement>("GroundMovement_Push");
    TypeRegistry::Component<GroundMovement_PassDown, GroundMovement>("GroundMovement_PassDown");
    // A sibling of GroundMovement_PassDown rather than a child, so the two share only what
    // GroundMovement gives them.
    TypeRegistry::Component<GroundMovement_PassDownByTimeOnly, GroundMovement>("GroundMovement_PassDownByTimeOnly");
    TypeRegistry::Component<GroundMovement_SimpleLand, GroundMovement>("GroundMovement_SimpleLand");
    // Builds on the simple landing, whereas the roll on landing below is a separate child of
    // GroundMovement.
    TypeRegistry::Component<GroundMovement_LandWithDamage, GroundMovement_SimpleLand>("GroundMovement_LandWithDamage");
    TypeRegistry::Component<GroundMovement_RollOnLand, GroundMovement>("GroundMovement_RollOnLand");
    TypeRegistry::Component<GroundMovement_Stairs, GroundMovement>("GroundMovement_Stairs");
    TypeRegistry::Component<GroundMovement_DigitalWithSlide, GroundMovement_Digital>("GroundMovement_DigitalWithSlide");
    TypeRegistry::Component<AirMovement_Digital, AirMovement>("AirMovement_Digital");
    TypeRegistry::Component<AirMovement_Digital_V2, AirMovement_Digital>("AirMovement_Digital_V2");
    // Sits directly under AirMovement, so changes made to AirMovement_Digital do not reach it,
    // while they can reach AirMovement_Digital_V2.
    TypeRegistry::Component<AirMovement_DigitalNoDirChange, AirMovement>("AirMovement_DigitalNoDirChange");
    // This class and the next have AirMovement as parent, not AirMovement_Variable, in spite of
    // their names.
    TypeRegistry::Component<AirMovement_VariableDoubleJumpOnly, AirMovement>("AirMovement_VariableDoubleJumpOnly");
    TypeRegistry::Component<AirMovement_VariableWithDoubleJump, AirMovement>("AirMovement_VariableWithDoubleJump");
    TypeRegistry::Component<AirMovement_VariableWithInertia, AirMovement_Variable>("AirMovement_VariableWithInertia");
    // Extends the first inertia version instead of replacing it, so both names stay available for
    // lookup and a change to the first can affect this one.
    TypeRegistry::Component<AirMovement_VariableWithInertiaV2, AirMovement_VariableWithInertia>(
        "AirMovement_VariableWithInertiaV2");
    // Takes the double jump branch as its parent, not the inertia one: the chain is AirMovement,
    // AirMovement_VariableWithDoubleJump, then this class.
    TypeRegistry::Component<AirMovement_VariableWithInertiaAndDouble, AirMovement_VariableWithDoubleJump>(
        "AirMovement_VariableWithInertiaAndDouble");
    TypeRegistry::Component<AirMovement_Physics, AirMovement>("AirMovement_Physics");
    TypeRegistry::Component<AirMovement_AnimatorDrivenAnimation, AirMovement>("AirMovement_AnimatorDrivenAnimation");
    TypeRegistry::Component<AirMovement_Float, AirMovement>("AirMovement_Float");
    TypeRegistry::Component<AirMovement_Fly, AirMovement>("AirMovement_Fly");
    TypeRegistry::Component<AirMovement_JetPack, AirMovement>("AirMovement_JetPack");
    // The parent is the jetpack, so this class is no relative of the double jump movements above
    // beyond AirMovement.
    TypeRegistry::Component<AirMovement_DoubleJumpJetpack, AirMovement_JetPack>("AirMovement_DoubleJumpJetpack");
    TypeRegistry::Component<AirMovement_TeleportJump, AirMovement>("AirMovement_TeleportJump");
    // Parent of the delayed jump and the crouch jump below, which is why it is registered ahead of
    // them.
    TypeRegistry::Component<AirMovement_Wrapper, AirMovement>("AirMovement_Wrapper");
    TypeRegistry::Component<AirMovement_DelayedJump, AirMovement_Wrapper>("AirMovement_DelayedJump");
    TypeRegistry::Component<AirMovement_CrouchJump, AirMovement_Wrapper>("AirMovement_CrouchJump");
}

}  // namespace Stridekit
