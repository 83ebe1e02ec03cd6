/*
 * Ties each ground movement class to a text name and to the class it builds on, through one
 * registry call per class. The first type argument is the class being registered, the second is
 * its parent, and the string is the name it is found by. Nothing is created or moved here; the
 * single function only fills the registry, so it has to run before anything looks up one of these
 * names.
 */
#include "character/movements/ground/GroundMovementTypes.hpp"

#include "character/movements/ground/GroundMovement_AnimatorAnimationDriven.hpp"
#include "character/movements/ground/GroundMovement_BalanceOnEdge.hpp"
#include "character/movements/ground/GroundMovement_Crouch.hpp"
#include "character/movements/ground/GroundMovement_CrouchNoCrawl.hpp"
#include "character/movements/ground/GroundMovement_CrouchWithCrawl.hpp"
#include "character/movements/ground/GroundMovement_CrouchWithSlide.hpp"
#include "character/movements/ground/GroundMovement_CrouchWithSlideAndCrawl.hpp"
#include "character/movements/ground/GroundMovement_CurveDriven.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "character/movements/ground/GroundMovement_DigitalDoubleTapRun.hpp"
#include "character/movements/ground/GroundMovement_DigitalStopOnUpDown.hpp"
#include "character/movements/ground/GroundMovement_DigitalWithRun.hpp"
#include "character/movements/ground/GroundMovement_DigitalWithSlide.hpp"
#include "character/movements/ground/GroundMovement_LandWithDamage.hpp"
#include "character/movements/ground/GroundMovement_PassDown.hpp"
#include "character/movements/ground/GroundMovement_PassDownByTimeOnly.hpp"
#include "character/movements/ground/GroundMovement_Physics.hpp"
#include "character/movements/ground/GroundMovement_PhysicsWithLoop.hpp"
#include "character/movements/ground/GroundMovement_PhysicsWithRun.hpp"
#include "character/movements/ground/GroundMovement_Pull.hpp"
#include "character/movements/ground/GroundMovement_Push.hpp"
#include "character/movements/ground/GroundMovement_RollOnLand.hpp"
#include "character/movements/ground/GroundMovement_SimpleLand.hpp"
#include "character/movements/ground/GroundMovement_Stairs.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// A new ground movement needs its header included above and a line here. Parents come before the
// classes that name them, so keep a new entry below its parent's. GroundMovement itself is named
// only as a parent and is not registered in this function.
void RegisterGroundMovementTypes() {
    using Engine::TypeRegistry;
    // The string is spelled out separately from the type, so renaming the class in C++ leaves the
    // registered name as it was. Changing the string changes the name that lookups must use.
    TypeRegistry::Component<GroundMovement_Digital, GroundMovement>("GroundMovement_Digital");
    TypeRegistry::Component<GroundMovement_DigitalWithRun, GroundMovement_Digital>("GroundMovement_DigitalWithRun");
    // Unlike the other Digital variants, this one names GroundMovement as its parent, so it is not
    // registered as a kind of GroundMovement_Digital.
    TypeRegistry::Component<GroundMovement_DigitalStopOnUpDown, GroundMovement>("GroundMovement_DigitalStopOnUpDown");
    TypeRegistry::Component<GroundMovement_DigitalDoubleTapRun, GroundMovement_Digital>(
        "GroundMovement_DigitalDoubleTapRun");
    TypeRegistry::Component<GroundMovement_CurveDriven, GroundMovement_Digital>("GroundMovement_CurveDriven");
    // The constructor of this class is protected, so outside code cannot make one directly. It is
    // listed as the parent that the crouches below refer to.
    TypeRegistry::Component<GroundMovement_Crouch, GroundMovement>("GroundMovement_Crouch");
    TypeRegistry::Component<GroundMovement_CrouchNoCrawl, GroundMovement_Crouch>("GroundMovement_CrouchNoCrawl");
    TypeRegistry::Component<GroundMovement_CrouchWithCrawl, GroundMovement_Crouch>("GroundMovement_CrouchWithCrawl");
    TypeRegistry::Component<GroundMovement_CrouchWithSlide, GroundMovement_Crouch>("GroundMovement_CrouchWithSlide");
    // Two levels below the base crouch: its parent is the sliding crouch, which therefore has to
    // stay above it.
    TypeRegistry::Component<GroundMovement_CrouchWithSlideAndCrawl, GroundMovement_CrouchWithSlide>(
        "GroundMovement_CrouchWithSlideAndCrawl");
    TypeRegistry::Component<GroundMovement_BalanceOnEdge, GroundMovement>("GroundMovement_BalanceOnEdge");
    TypeRegistry::Component<GroundMovement_Pull, GroundMovement>("GroundMovement_Pull");
    TypeRegistry::Component<GroundMovement_Push, GroundMovement>("GroundMovement_Push");
    TypeRegistry::Component<GroundMovement_PassDown, GroundMovement>("GroundMovement_PassDown");
    TypeRegistry::Component<GroundMovement_PassDownByTimeOnly, GroundMovement>("GroundMovement_PassDownByTimeOnly");
    TypeRegistry::Component<GroundMovement_SimpleLand, GroundMovement>("GroundMovement_SimpleLand");
    // Registered as a kind of GroundMovement_SimpleLand, whereas GroundMovement_RollOnLand below
    // hangs directly on GroundMovement.
    TypeRegistry::Component<GroundMovement_LandWithDamage, GroundMovement_SimpleLand>("GroundMovement_LandWithDamage");
    TypeRegistry::Component<GroundMovement_RollOnLand, GroundMovement>("GroundMovement_RollOnLand");
    TypeRegistry::Component<GroundMovement_Stairs, GroundMovement>("GroundMovement_Stairs");
    TypeRegistry::Component<GroundMovement_DigitalWithSlide, GroundMovement_Digital>("GroundMovement_DigitalWithSlide");
    TypeRegistry::Component<GroundMovement_Physics, GroundMovement>("GroundMovement_Physics");
    TypeRegistry::Component<GroundMovement_PhysicsWithRun, GroundMovement_Physics>("GroundMovement_PhysicsWithRun");
    TypeRegistry::Component<GroundMovement_PhysicsWithLoop, GroundMovement_Physics>("GroundMovement_PhysicsWithLoop");
    // Its parent is the physics movement, whose velocity steps it reuses while replacing DoMove.
    TypeRegistry::Component<GroundMovement_AnimatorAnimationDriven, GroundMovement_Physics>(
        "GroundMovement_AnimatorAnimationDriven");
}

}  // namespace Stridekit
