/*
 * Registers each component type under a string name, together with its base component where one is
 * given. The calls are grouped by kind of object, and within them a base from this list comes
 * before the types derived from it. Platform is named as a base but is not registered here.
 */
#include "kit/platforms/PlatformKitTypes.hpp"

#include "character/core/Platform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/doors/Door.hpp"
#include "kit/doors/EnterableDoor.hpp"
#include "kit/doors/RisingDoor.hpp"
#include "kit/platforms/BackAndForthPlatform.hpp"
#include "kit/platforms/ConveyerPlatform.hpp"
#include "kit/platforms/DamageAfterTimePlatform.hpp"
#include "kit/platforms/DepthPlatform.hpp"
#include "kit/platforms/DepthSwitchPlatform.hpp"
#include "kit/platforms/DestroyOnHeadbutt.hpp"
#include "kit/platforms/DestructiblePlatform.hpp"
#include "kit/platforms/FallingPlatform.hpp"
#include "kit/platforms/HorizontalSpringboardPlatform.hpp"
#include "kit/platforms/IgnoreColliderPlatform.hpp"
#include "kit/platforms/LoopPlatform.hpp"
#include "kit/platforms/ParentOnStandPlatform.hpp"
#include "kit/platforms/RailPlatform.hpp"
#include "kit/platforms/RotatingPlatform.hpp"
#include "kit/platforms/SpawnOnHeadbutt.hpp"
#include "kit/platforms/SpringboardPlatform.hpp"
#include "kit/platforms/Stairs.hpp"
#include "kit/platforms/StompOnHead.hpp"
#include "kit/platforms/TrapdoorPlatform.hpp"
#include "kit/platforms/TriggerPlatform.hpp"
#include "kit/platforms/UpAndDownPlatform.hpp"
#include "kit/platforms/UpAndDownPlatformWithReturn.hpp"
#include "kit/platforms/WaypointMoverPlatform.hpp"
#include "kit/pushables/ForceApplier.hpp"
#include "kit/pushables/Pushable.hpp"
#include "kit/pushables/PushablePullable.hpp"
#include "kit/ropes/Rope.hpp"
#include "kit/ropes/RopeAnchor.hpp"
#include "kit/ropes/RopeMotor.hpp"
#include "kit/ropes/RopeSection.hpp"

namespace Stridekit {

// To add a component, include its header above and add one call below its base's call. The
// template arguments are the type and then its direct base, and the string repeats the class name.
void RegisterPlatformKitTypes() {
    using Engine::TypeRegistry;

    // --- moving platforms ---
    TypeRegistry::Component<ParentOnStandPlatform, Platform>("ParentOnStandPlatform");
    TypeRegistry::Component<UpAndDownPlatform, ParentOnStandPlatform>("UpAndDownPlatform");
    // The base is UpAndDownPlatform, not ParentOnStandPlatform: the direct parent is named, and
    // the chain goes on through that parent's own call.
    TypeRegistry::Component<UpAndDownPlatformWithReturn, UpAndDownPlatform>("UpAndDownPlatformWithReturn");
    TypeRegistry::Component<BackAndForthPlatform, ParentOnStandPlatform>("BackAndForthPlatform");
    TypeRegistry::Component<WaypointMoverPlatform, ParentOnStandPlatform>("WaypointMoverPlatform");
    TypeRegistry::Component<RotatingPlatform, ParentOnStandPlatform>("RotatingPlatform");
    TypeRegistry::Component<RailPlatform, ParentOnStandPlatform>("RailPlatform");

    // --- reactive platforms ---
    TypeRegistry::Component<FallingPlatform, Platform>("FallingPlatform");
    // Reacts to standing like its neighbours here, but builds on ParentOnStandPlatform, which the
    // first group has registered.
    TypeRegistry::Component<DamageAfterTimePlatform, ParentOnStandPlatform>("DamageAfterTimePlatform");
    TypeRegistry::Component<DestroyOnHeadbutt, Platform>("DestroyOnHeadbutt");
    TypeRegistry::Component<SpawnOnHeadbutt, Platform>("SpawnOnHeadbutt");
    // The class also implements IHurtable, but only the component base is named here.
    TypeRegistry::Component<DestructiblePlatform, Platform>("DestructiblePlatform");
    TypeRegistry::Component<StompOnHead, Platform>("StompOnHead");
    TypeRegistry::Component<ConveyerPlatform, Platform>("ConveyerPlatform");
    TypeRegistry::Component<TriggerPlatform, Platform>("TriggerPlatform");

    // --- springboards, stairs and pass-through platforms ---
    TypeRegistry::Component<SpringboardPlatform, Platform>("SpringboardPlatform");
    TypeRegistry::Component<HorizontalSpringboardPlatform, Platform>("HorizontalSpringboardPlatform");
    TypeRegistry::Component<Stairs, Platform>("Stairs");
    TypeRegistry::Component<IgnoreColliderPlatform, Platform>("IgnoreColliderPlatform");
    TypeRegistry::Component<DepthPlatform, Platform>("DepthPlatform");
    // LoopPlatform's own Describe lists just maxJumpAngle; zLayer is described by DepthPlatform,
    // the base given here.
    TypeRegistry::Component<LoopPlatform, DepthPlatform>("LoopPlatform");
    TypeRegistry::Component<DepthSwitchPlatform, Platform>("DepthSwitchPlatform");
    TypeRegistry::Component<TrapdoorPlatform, Platform>("TrapdoorPlatform");

    // --- doors and ropes ---
    TypeRegistry::Component<Door, Platform>("Door");
    // Both special doors follow Door, their base.
    TypeRegistry::Component<RisingDoor, Door>("RisingDoor");
    TypeRegistry::Component<EnterableDoor, Door>("EnterableDoor");
    // No base is given for the rope types, apart from the anchor, which builds on RopeSection.
    TypeRegistry::Component<Rope>("Rope");
    TypeRegistry::Component<RopeSection>("RopeSection");
    TypeRegistry::Component<RopeAnchor, RopeSection>("RopeAnchor");
    TypeRegistry::Component<RopeMotor>("RopeMotor");

    // --- pushable objects ---
    TypeRegistry::Component<Pushable>("Pushable");
    // Follows Pushable for the same reason of order.
    TypeRegistry::Component<PushablePullable, Pushable>("PushablePullable");
    TypeRegistry::Component<ForceApplier>("ForceApplier");
}

}  // namespace Stridekit
