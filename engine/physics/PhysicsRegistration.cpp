/*
 * Enters the physics component types in the TypeRegistry under fixed names, giving the base type
 * as second argument for those derived from another type registered here.
 */
#include "engine/physics/PhysicsRegistration.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/DistanceJoint2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/TilemapCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void RegisterPhysicsTypes() {
    // Each base is registered before the types that name it; keep this order when adding one.
    // Scenes and templates refer to components by these strings, so a renamed one no longer
    // matches existing data.
    TypeRegistry::Component<Collider2D>("Collider2D");
    TypeRegistry::Component<BoxCollider2D, Collider2D>("BoxCollider2D");
    TypeRegistry::Component<CircleCollider2D, Collider2D>("CircleCollider2D");
    TypeRegistry::Component<PolygonCollider2D, Collider2D>("PolygonCollider2D");
    TypeRegistry::Component<EdgeCollider2D, Collider2D>("EdgeCollider2D");
    TypeRegistry::Component<TilemapCollider2D, Collider2D>("TilemapCollider2D");
    TypeRegistry::Component<Rigidbody2D>("Rigidbody2D");
    // Registered although abstract: its Describe holds the body and anchor fields that
    // HingeJoint2D's own does not repeat.
    TypeRegistry::Component<Joint2D>("Joint2D");
    TypeRegistry::Component<HingeJoint2D, Joint2D>("HingeJoint2D");
    TypeRegistry::Component<DistanceJoint2D, Joint2D>("DistanceJoint2D");
    TypeRegistry::Component<FixedJoint2D, Joint2D>("FixedJoint2D");
}

}  // namespace Engine
