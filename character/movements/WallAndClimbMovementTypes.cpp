/*
 * Describes the wall, rope and ladder movements to the type registry, together with one helper
 * component for ladders. Two families are kept apart by their parents: the wall classes lead back
 * to WallMovement, the rope, ladder and four-way classes to ClimbMovement. A variant names the
 * class it extends as parent and follows it in the list. Where fields are given, each text name is
 * paired with a member pointer, so the member must be accessible from this free function.
 */
#include "character/movements/WallAndClimbMovementTypes.hpp"

#include "character/movements/ClimbMovement_FourWay.hpp"
#include "character/movements/ClimbMovement_HorizontalOnly.hpp"
#include "character/movements/ClimbMovement_Rope.hpp"
#include "character/movements/LadderFacingDirectionOverride.hpp"
#include "character/movements/LadderMovement_Digital.hpp"
#include "character/movements/LadderMovement_DigitalForTiles.hpp"
#include "character/movements/WallMovement_AutoStick.hpp"
#include "character/movements/WallMovement_LedgeClimb.hpp"
#include "character/movements/WallMovement_WallCling.hpp"
#include "character/movements/WallMovement_WallClingAndClimb.hpp"
#include "character/movements/WallMovement_WallClingAndRun.hpp"
#include "character/movements/WallMovement_WallJump.hpp"
#include "character/movements/WallMovement_WallJump_V2.hpp"
#include "character/movements/WallMovement_WallJump_V3.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterWallAndClimbMovementTypes() {
    using Engine::TypeRegistry;

    // Parent of both later wall jump versions, so its seven fields are described once, here.
    TypeRegistry::Component<WallMovement_WallJump, WallMovement>("WallMovement_WallJump")
        .Field("controlType", &WallMovement_WallJump::controlType)
        .Field("jumpHeight", &WallMovement_WallJump::jumpHeight)
        .Field("controlLeeway", &WallMovement_WallJump::controlLeeway)
        .Field("minSpeedForWallJump", &WallMovement_WallJump::minSpeedForWallJump)
        .Field("speedWhereWallJumpEnds", &WallMovement_WallJump::speedWhereWallJumpEnds)
        .Field("clingGravity", &WallMovement_WallJump::clingGravity)
        .Field("clingTargetSpeed", &WallMovement_WallJump::clingTargetSpeed);
    // V2 and V3 are siblings: each extends the first wall jump, and V3 does not build on V2.
    TypeRegistry::Component<WallMovement_WallJump_V2, WallMovement_WallJump>("WallMovement_WallJump_V2");
    TypeRegistry::Component<WallMovement_WallJump_V3, WallMovement_WallJump>("WallMovement_WallJump_V3");

    // The six fields follow the order of the movement data indices 2 to 7. The timers, the cached
    // wall and the jumped flag are running state: they are protected and stay out of the list. The
    // members start at 0 or false, so the class's defaults, such as a jump height of 2, apply only
    // once something assigns them.
    TypeRegistry::Component<WallMovement_WallCling, WallMovement>("WallMovement_WallCling")
        .Field("clingGravity", &WallMovement_WallCling::clingGravity)
        .Field("gravityDelay", &WallMovement_WallCling::gravityDelay)
        .Field("jumpHeight", &WallMovement_WallCling::jumpHeight)
        .Field("ignoreClingAfterJumpTime", &WallMovement_WallCling::ignoreClingAfterJumpTime)
        .Field("mustHoldToMaintainCling", &WallMovement_WallCling::mustHoldToMaintainCling)
        .Field("ignoreJumpTime", &WallMovement_WallCling::ignoreJumpTime);
    // Adds only the climbing fields; cling gravity, delays and jump height belong to the parent's
    // entry.
    TypeRegistry::Component<WallMovement_WallClingAndClimb, WallMovement_WallCling>("WallMovement_WallClingAndClimb")
        .Field("climbUpSpeed", &WallMovement_WallClingAndClimb::climbUpSpeed)
        .Field("slideDownSpeed", &WallMovement_WallClingAndClimb::slideDownSpeed)
        .Field("clingDrag", &WallMovement_WallClingAndClimb::clingDrag);
    // A sibling of the climbing variant, not its child, so slideDownSpeed and clingDrag are listed
    // again for this class. Its speedWhereWallJumpEnds is likewise separate from the field of the
    // same name in WallMovement_WallJump.
    TypeRegistry::Component<WallMovement_WallClingAndRun, WallMovement_WallCling>("WallMovement_WallClingAndRun")
        .Field("runSpeed", &WallMovement_WallClingAndRun::runSpeed)
        .Field("slideDownSpeed", &WallMovement_WallClingAndRun::slideDownSpeed)
        .Field("clingDrag", &WallMovement_WallClingAndRun::clingDrag)
        .Field("runTimeLimit", &WallMovement_WallClingAndRun::runTimeLimit)
        .Field("oppositeLookTime", &WallMovement_WallClingAndRun::oppositeLookTime)
        .Field("speedWhereWallJumpEnds", &WallMovement_WallClingAndRun::speedWhereWallJumpEnds);
    // Descends from WallMovement directly, not from the cling, and so lists its own clingGravity
    // and jumpHeight. The five fields match movement data indices 2 to 6. The two air speeds are
    // independent: raising airSpeed above airSpeedWhenRunning would make the jump away slower with
    // run held.
    TypeRegistry::Component<WallMovement_AutoStick, WallMovement>("WallMovement_AutoStick")
        .Field("clingGravity", &WallMovement_AutoStick::clingGravity)
        .Field("jumpHeight", &WallMovement_AutoStick::jumpHeight)
        .Field("awayDistance", &WallMovement_AutoStick::awayDistance)
        .Field("airSpeed", &WallMovement_AutoStick::airSpeed)
        .Field("airSpeedWhenRunning", &WallMovement_AutoStick::airSpeedWhenRunning);
    // The upper grasp leeway is listed before the lower one. Each text belongs to the pointer
    // beside it, so keep the pairs together when reordering.
    TypeRegistry::Component<WallMovement_LedgeClimb, WallMovement>("WallMovement_LedgeClimb")
        .Field("ledgeDetection", &WallMovement_LedgeClimb::ledgeDetection)
        .Field("gapDetection", &WallMovement_LedgeClimb::gapDetection)
        .Field("animationTargeting", &WallMovement_LedgeClimb::animationTargeting)
        .Field("ledgeOffset", &WallMovement_LedgeClimb::ledgeOffset)
        .Field("graspingBone", &WallMovement_LedgeClimb::graspingBone)
        .Field("standOffset", &WallMovement_LedgeClimb::standOffset)
        .Field("maxGraspLeeway", &WallMovement_LedgeClimb::maxGraspLeeway)
        .Field("minGraspLeeway", &WallMovement_LedgeClimb::minGraspLeeway)
        .Field("minimumReachTime", &WallMovement_LedgeClimb::minimumReachTime)
        .Field("fallTime", &WallMovement_LedgeClimb::fallTime)
        .Field("dismountOffset", &WallMovement_LedgeClimb::dismountOffset);

    // The rope shares no fields with the ladder beyond ClimbMovement, hence its own climbSpeed,
    // leeway and availableDismounts.
    TypeRegistry::Component<ClimbMovement_Rope, ClimbMovement>("ClimbMovement_Rope")
        .Field("climbSpeed", &ClimbMovement_Rope::climbSpeed)
        .Field("leeway", &ClimbMovement_Rope::leeway)
        .Field("availableDismounts", &ClimbMovement_Rope::availableDismounts)
        .Field("onlyClimbRopes", &ClimbMovement_Rope::onlyClimbRopes)
        .Field("downforce", &ClimbMovement_Rope::downforce)
        .Field("impartForceOnLatch", &ClimbMovement_Rope::impartForceOnLatch)
        .Field("impartForceOnJump", &ClimbMovement_Rope::impartForceOnJump)
        .Field("autograb", &ClimbMovement_Rope::autograb)
        .Field("swingForce", &ClimbMovement_Rope::swingForce)
        .Field("calculateAngles", &ClimbMovement_Rope::calculateAngles)
        .Field("handOffset", &ClimbMovement_Rope::handOffset)
        .Field("baseJumpHeight", &ClimbMovement_Rope::baseJumpHeight);
    TypeRegistry::Component<LadderMovement_Digital, ClimbMovement>("LadderMovement_Digital")
        .Field("climbSpeed", &LadderMovement_Digital::climbSpeed)
        .Field("leeway", &LadderMovement_Digital::leeway)
        .Field("centeringRate", &LadderMovement_Digital::centeringRate)
        .Field("availableDismounts", &LadderMovement_Digital::availableDismounts);
    // Adds no fields to the list; its settings are those described for LadderMovement_Digital.
    TypeRegistry::Component<LadderMovement_DigitalForTiles, LadderMovement_Digital>("LadderMovement_DigitalForTiles");
    // Climbing up and sideways have separate speeds, so both need a value for movement in all four
    // directions.
    TypeRegistry::Component<ClimbMovement_FourWay, ClimbMovement>("ClimbMovement_FourWay")
        .Field("climbSpeed", &ClimbMovement_FourWay::climbSpeed)
        .Field("horizontalSpeed", &ClimbMovement_FourWay::horizontalSpeed)
        .Field("requiredColliders", &ClimbMovement_FourWay::requiredColliders)
        .Field("availableDismounts", &ClimbMovement_FourWay::availableDismounts);
    // Although it is the narrower movement, it extends the four-way climb and comes after it.
    TypeRegistry::Component<ClimbMovement_HorizontalOnly, ClimbMovement_FourWay>("ClimbMovement_HorizontalOnly");
    // A plain component placed on the ladder and not a movement, so no parent is named. Its value
    // starts at 1, so adding it without setting the field makes the climber face right.
    TypeRegistry::Component<LadderFacingDirectionOverride>("LadderFacingDirectionOverride")
        .Field("facingDirection", &LadderFacingDirectionOverride::facingDirection);
}

}  // namespace Stridekit
