#pragma once

namespace Engine {

/// Registers the physics components with their serialized fields, so that scenes and templates
/// can hold them:
///   "Collider2D" (abstract base): "isTrigger", "offset"
///   "BoxCollider2D": "size"
///   "CircleCollider2D": "radius"
///   "PolygonCollider2D": "points"
///   "EdgeCollider2D": "points"
///   "Rigidbody2D": "bodyType" (0 dynamic, 1 kinematic, 2 static), "velocity", "angularVelocity",
///                  "gravityScale", "mass", "drag", "angularDrag", "freezeRotation", "simulated"
///   "Joint2D" (abstract base): "connectedBody", "anchor", "connectedAnchor",
///              "autoConfigureConnectedAnchor", "enableCollision"
///   "HingeJoint2D": "useMotor", "motorSpeed", "maxMotorTorque", "useLimits", "lowerAngle", "upperAngle"
///   "DistanceJoint2D": "distance", "autoConfigureDistance", "maxDistanceOnly"
///   "FixedJoint2D"
/// Fields written this way take effect when the component enters the simulation (scenes and
/// templates set them before); at run time the components' setters apply changes at once.
/// Calling it again changes nothing.
void RegisterPhysicsTypes();

}  // namespace Engine
