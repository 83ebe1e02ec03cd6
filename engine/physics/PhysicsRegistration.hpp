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
/// Fields written this way take effect when the component enters the simulation (scenes and
/// templates set them before); at run time the components' setters apply changes at once.
/// Calling it again changes nothing.
void RegisterPhysicsTypes();

}  // namespace Engine
