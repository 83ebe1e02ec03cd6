/*
 * Enters the wall, climb and ladder components in the type registry, each under a string equal to
 * its class name. Most entries also name a base class, and a base from this same group is
 * registered ahead of the classes derived from it. A new movement of this kind needs its header
 * included above and an entry in the function below.
 */
#include "character/movements/wallclimb/WallAndClimbMovementTypes.hpp"

#include "character/movements/wallclimb/ClimbMovement_FourWay.hpp"
#include "character/movements/wallclimb/ClimbMovement_HorizontalOnly.hpp"
#include "character/movements/wallclimb/ClimbMovement_Rope.hpp"
#include "character/movements/wallclimb/LadderFacingDirectionOverride.hpp"
#include "character/movements/wallclimb/LadderMovement_Digital.hpp"
#include "character/movements/wallclimb/LadderMovement_DigitalForTiles.hpp"
#include "character/movements/wallclimb/WallMovement_AutoStick.hpp"
#include "character/movements/wallclimb/WallMovement_LedgeClimb.hpp"
#include "character/movements/wallclimb/WallMovement_WallCling.hpp"
#include "character/movements/wallclimb/WallMovement_WallClingAndClimb.hpp"
#include "character/movements/wallclimb/WallMovement_WallClingAndRun.hpp"
#include "character/movements/wallclimb/WallMovement_WallJump.hpp"
#include "character/movements/wallclimb/WallMovement_WallJump_V2.hpp"
#include "character/movements/wallclimb/WallMovement_WallJump_V3.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterWallAndClimbMovementTypes() {
    using Engine::TypeRegistry;
    // The second template argument is the base class, here one registered elsewhere than in this
    // function.
    TypeRegistry::Component<WallMovement_WallJump, WallMovement>("WallMovement_WallJump");
    // Names WallMovement_WallJump and not WallMovement as the base, so the entry follows the
    // nearest parent. V3 likewise hangs from WallJump and not from V2.
    TypeRegistry::Component<WallMovement_WallJump_V2, WallMovement_WallJump>("WallMovement_WallJump_V2");
    TypeRegistry::Component<WallMovement_WallJump_V3, WallMovement_WallJump>("WallMovement_WallJump_V3");
    TypeRegistry::Component<WallMovement_WallCling, WallMovement>("WallMovement_WallCling");
    TypeRegistry::Component<WallMovement_WallClingAndClimb, WallMovement_WallCling>("WallMovement_WallClingAndClimb");
    TypeRegistry::Component<WallMovement_WallClingAndRun, WallMovement_WallCling>("WallMovement_WallClingAndRun");
    TypeRegistry::Component<WallMovement_AutoStick, WallMovement>("WallMovement_AutoStick");
    TypeRegistry::Component<WallMovement_LedgeClimb, WallMovement>("WallMovement_LedgeClimb");
    TypeRegistry::Component<ClimbMovement_Rope, ClimbMovement>("ClimbMovement_Rope");
    TypeRegistry::Component<LadderMovement_Digital, ClimbMovement>("LadderMovement_Digital");
    // The base is the plain ladder, whose climbing code this type reuses with its own
    // NextLadderPiece.
    TypeRegistry::Component<LadderMovement_DigitalForTiles, LadderMovement_Digital>("LadderMovement_DigitalForTiles");
    TypeRegistry::Component<ClimbMovement_FourWay, ClimbMovement>("ClimbMovement_FourWay");
    TypeRegistry::Component<ClimbMovement_HorizontalOnly, ClimbMovement_FourWay>("ClimbMovement_HorizontalOnly");
    // A plain component and not a movement, so no base is given. LadderMovement_Digital looks it
    // up on the ladder's object.
    TypeRegistry::Component<LadderFacingDirectionOverride>("LadderFacingDirectionOverride");
}

}  // namespace Stridekit
